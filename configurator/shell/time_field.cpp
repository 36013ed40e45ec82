/*
 * Keeps a time of day as three part values, the active part and a pending flag for a half-typed
 * two-digit entry. Every value change goes through set_active_value, which clamps to the part's
 * maximum and reports whether the value moved. Part moves, Home, End and the up-down clear the
 * pending flag, so the next digit starts the part afresh.
 */
#include "configurator/shell/time_field.hpp"

#include <cstdio>

namespace mervik {

void TimeField::set_hhmmss(uint32_t hhmmss) {
  // Two decimal digits per part, e.g. 73005 gives 7, 30 and 5; larger parts such as 99 minutes are
  // clamped just below.
  value_[Hours] = hhmmss / 10000 % 100;
  value_[Minutes] = hhmmss / 100 % 100;
  value_[Seconds] = hhmmss % 100;
  for (Part p : {Hours, Minutes, Seconds})
    if (value_[p] > part_max(p)) value_[p] = part_max(p);
  pending_ = false;
}

std::string TimeField::text() const {
  const char* format = "%2u:%02u:%02u";
  // The pending part is printed with %2u, so its lone digit shows after a blank, e.g. minutes 3 as
  // " 3".
  if (pending_ && active_ == Minutes) format = "%2u:%2u:%02u";
  if (pending_ && active_ == Seconds) format = "%2u:%02u:%2u";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value_[Hours], value_[Minutes], value_[Seconds]);
  return buffer;
}

void TimeField::click(int caret_position) {
  pending_ = false;
  // Positions 0 to 2 pick hours, 3 to 5 minutes, 6 on seconds.
  active_ = caret_position <= 2 ? Hours : caret_position > 5 ? Seconds : Minutes;
}

void TimeField::previous_part() {
  pending_ = false;
  active_ = active_ == Hours ? Seconds : static_cast<Part>(active_ - 1);
}

void TimeField::next_part() {
  pending_ = false;
  active_ = active_ == Seconds ? Hours : static_cast<Part>(active_ + 1);
}

bool TimeField::set_active_value(unsigned v) {
  if (v > part_max(active_)) v = part_max(active_);
  bool changed = value_[active_] != v;
  value_[active_] = v;
  return changed;
}

bool TimeField::home() {
  pending_ = false;
  return set_active_value(0);
}

bool TimeField::end() {
  pending_ = false;
  return set_active_value(part_max(active_));
}

bool TimeField::set_from_updown(int value) {
  pending_ = false;
  return set_active_value(value < 0 ? 0 : static_cast<unsigned>(value));
}

bool TimeField::type_digit(int digit) {
  if (digit < 0 || digit > 9) return false;
  unsigned d = static_cast<unsigned>(digit);
  if (pending_) {
    unsigned first = value_[active_];
    // The second digit completes the part only when the two-digit value fits: hours 2 then 3 gives
    // 23, but 2 then 5 falls through and leaves 5 pending.
    bool completes = active_ == Hours ? (first <= 1 || (first == 2 && d <= 3)) : first <= 5;
    if (completes) {
      pending_ = false;
      return set_active_value(first * 10 + d);
    }
  }
  // A first digit: it replaces the part and waits for a second one.
  pending_ = true;
  return set_active_value(d);
}

}  // namespace mervik
