#pragma once
// DAYZONE: the period of one discount or blocking picked on a 7 x 7 grid of the
// machine's day zones and the weekdays. The check boxes of the zone rows and day
// columns make the period; the grid shows it with the slot kind's icon.
#include <QDialog>
#include <array>
#include <cstdint>

#include "configurator/catalogue/period_text.hpp"

class QCheckBox;
class QLabel;

namespace mervik {

// The eight periods of a product while a dialog or page edits it: cash discount, cash
// blocking, card 1 discount, card 1 blocking ... card 3 blocking.
using PeriodSlots = std::array<Period, 8>;
constexpr bool is_blocking_slot(unsigned slot) { return (slot & 1) != 0; }

class DayZoneDialog : public QDialog {
  Q_OBJECT
 public:
  // `time_ranges`: the six zone boundaries, or nullptr when the zones have no times.
  DayZoneDialog(Period& period, unsigned slot, const uint32_t* time_ranges, QWidget* parent = nullptr);

  QCheckBox* zone_box(unsigned zone) const { return zone_boxes_[zone - 1]; }        // zone 1..7
  QCheckBox* day_box(unsigned weekday) const { return day_boxes_[weekday]; }        // 0 = Monday
  QLabel* zone_label(unsigned zone) const { return zone_labels_[zone - 1]; }
  // Whether the grid cell shows the slot's icon (zone 1..7, weekday 0 = Monday).
  bool cell_marked(unsigned zone, unsigned weekday) const;
  // The period as the boxes make it now.
  Period boxes_period() const;
  void press_ok();

 private:
  void draw_grid();

  Period& period_;
  bool blocking_;
  std::array<QCheckBox*, 7> zone_boxes_{};
  std::array<QCheckBox*, 7> day_boxes_{};
  std::array<QLabel*, 7> zone_labels_{};
  std::array<std::array<QLabel*, 7>, 7> cells_{};  // [zone - 1][weekday]
};

// Opens the dialog on a slot: true on OK (the slot holds the new period).
bool edit_period(QWidget* owner, PeriodSlots& periods, unsigned slot, const uint32_t* time_ranges);

}  // namespace mervik
