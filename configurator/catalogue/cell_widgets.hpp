#pragma once
// The parts of a product cell that the cell dialog and the combo page both show and
// that are no plain row: the best-before date, and a price list's discount and
// blocking periods with the price after the discount.
#include <QGroupBox>
#include <array>
#include <functional>

#include "common/widgets/value_label.hpp"
#include "configurator/catalogue/cell_form.hpp"
#include "configurator/pages/day_zone_dialog.hpp"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mervik {

class TimeEdit;

// "Best before date": "Don't change" / "Disable" / "Set:" a date and a time.
class BestBeforeBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit BestBeforeBox(QWidget* parent = nullptr);
  QRadioButton* button(int index) const { return buttons_[static_cast<size_t>(index)]; }
  QDateEdit* date() const { return date_; }
  TimeEdit* time() const { return time_; }
  void show_form(const CellForm& form);
  // False when "Set:" holds no valid date and time (nothing is stored then).
  bool store_form(CellForm& form) const;

 private:
  std::array<QRadioButton*, 3> buttons_{};
  QDateEdit* date_;
  TimeEdit* time_;
};

// How a period is chosen: the day-zone dialog, or a test's stand-in.
using ChoosePeriod = std::function<bool(PeriodSlots& periods, unsigned slot)>;

// The "Discounts / surcharges" and "Blockings" periods of one price list, each with
// "..." (choose) and "C" (clear), and "Price after discount / surcharge:".
class PricePeriods : public QWidget {
  Q_OBJECT
 public:
  PricePeriods(unsigned list, PeriodSlots& periods, const uint32_t* time_ranges, const ChoosePeriod& choose,
               QWidget* parent = nullptr);
  QLineEdit* text(unsigned kind) const { return texts_[kind]; }  // 0 discount, 1 blocking
  QPushButton* choose_button(unsigned kind) const { return choose_[kind]; }
  QPushButton* clear_button(unsigned kind) const { return clear_[kind]; }
  ValueLabel* price_after() const { return price_after_; }
  void show_periods();

 private:
  unsigned list_;
  PeriodSlots& periods_;
  const uint32_t* time_ranges_;
  const ChoosePeriod& choose_period_;
  std::array<QLineEdit*, 2> texts_{};
  std::array<QPushButton*, 2> choose_{};
  std::array<QPushButton*, 2> clear_{};
  ValueLabel* price_after_;
};

// The price of a price list's editors after its discount, as the label shows it.
class RowEditor;
QString price_after_text(const RowEditor* price, const RowEditor* discount, unsigned money_decimals);

}  // namespace mervik
