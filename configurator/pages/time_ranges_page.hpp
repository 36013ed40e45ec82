#pragma once
// The time-ranges page: "Set time zones" and the ends of zones 1 to 6. A changed end
// moves the ends before it that lie later and the ends after it that lie earlier,
// so the six stay in order, and each zone's start follows the end before it.
#include <array>

#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QLabel;

namespace mervik {

class TimeEdit;

class TimeRangesPage : public RowPage {
  Q_OBJECT
 public:
  explicit TimeRangesPage(PageContext& context);

  QCheckBox* set_box() const { return box_; }
  // Zone ends 1 to 6 (index 0 to 5) and zone starts 1 to 7 (index 0 to 6).
  TimeEdit* zone_end(int index) const { return ends_[static_cast<size_t>(index)]; }
  QLabel* zone_start(int index) const { return starts_[static_cast<size_t>(index)]; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  void end_edited(size_t index);
  void show_start(size_t zone, uint32_t hhmmss);
  void update_enabled();

  QCheckBox* box_ = nullptr;
  std::array<TimeEdit*, 6> ends_{};
  std::array<QLabel*, 7> starts_{};
};

}  // namespace mervik
