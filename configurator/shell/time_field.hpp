#pragma once
// The time-of-day field: "hh:mm:ss" edited part by part with the caret keys, an
// up-down control and two-digit typing. The widget is a skin over this state.
#include <cstdint>
#include <string>

namespace mervik {

class TimeField {
 public:
  enum Part { Hours = 0, Minutes = 1, Seconds = 2 };

  // Starts at the given time (hhmmss; the widget passes the local time).
  explicit TimeField(uint32_t hhmmss = 0) { set_hhmmss(hhmmss); }

  void set_hhmmss(uint32_t hhmmss);
  uint32_t hhmmss() const { return value_[Hours] * 10000u + value_[Minutes] * 100u + value_[Seconds]; }
  unsigned part_value(Part p) const { return value_[p]; }

  Part active() const { return active_; }
  bool pending() const { return pending_; }
  static unsigned part_max(Part p) { return p == Hours ? 23 : 59; }
  // Where the active part stands in the text (start, length).
  int part_start() const { return active_ * 3; }
  static constexpr int kPartLength = 2;

  // " 7:05:00", with the part waiting for its second digit shown with a blank.
  std::string text() const;

  // Each returns true when the time changed (the page is told then).
  void click(int caret_position);  // selects the part under the caret
  void previous_part();
  void next_part();
  bool home();
  bool end();
  bool set_from_updown(int value);  // clamped to the active part's range
  bool type_digit(int digit);
  void focus_lost() { pending_ = false; }

 private:
  bool set_active_value(unsigned v);

  unsigned value_[3] = {0, 0, 0};
  Part active_ = Hours;
  bool pending_ = false;
};

}  // namespace mervik
