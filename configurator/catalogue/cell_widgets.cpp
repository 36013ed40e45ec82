/*
 * Supplies the cell dialog's own widgets. BestBeforeBox shows and stores the best-before group of
 * a CellForm. PricePeriods shows one price list's discount and blocking periods and edits them in
 * a PeriodSlots array it holds by reference, shared with its owner; its texts are rebuilt after
 * each choose or clear. price_after_text works out the price a list's rows currently give after
 * the discount.
 */
#include "configurator/catalogue/cell_widgets.hpp"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/display_charset.hpp"
#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/shell/gui_text.hpp"
#include "common/money_text.hpp"
#include "configurator/shell/row_editor.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/time_edit.hpp"

namespace mervik {

namespace m = msg::cell;

BestBeforeBox::BestBeforeBox(QWidget* parent) : QGroupBox(qtext(m::best_before), parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  auto* group = new QButtonGroup(this);
  // Button ids 0, 1 and 2 stand for "don't change", disable and set, the order show_form and
  // store_form rely on.
  const Message* labels[3] = {&msg::shell::dont_change, &msg::shell::choice_disable, &m::set_colon};
  for (int i = 0; i < 3; ++i) {
    buttons_[static_cast<size_t>(i)] = new QRadioButton(qtext(*labels[i]));
    group->addButton(buttons_[static_cast<size_t>(i)], i);
    layout->addWidget(buttons_[static_cast<size_t>(i)], i, 0);
  }
  date_ = new QDateEdit;
  date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  // This range matches store_form, which keeps two year digits and accepts only 2000 to 2099.
  date_->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
  date_->setCalendarPopup(true);
  date_->setAccessibleName(qtext(m::best_before));
  time_ = new TimeEdit;
  time_->setAccessibleName(qtext(m::best_before_time));
  auto* when = new QHBoxLayout;
  when->addWidget(date_);
  when->addWidget(time_);
  layout->addLayout(when, 2, 1);
  // Whichever button toggles, the date and time are enabled only while "Set:" is checked.
  connect(group, &QButtonGroup::idToggled, this, [this] {
    date_->setEnabled(buttons_[2]->isChecked());
    time_->setEnabled(buttons_[2]->isChecked());
  });
}

void BestBeforeBox::show_form(const CellForm& f) {
  // end_choice picks the button: disable gives 1, set gives 2, and anything else, kFormDontChange8
  // included, gives 0.
  const int choice = f.end_choice == kEndDateDisable ? 1 : f.end_choice == kEndDateSet ? 2 : 0;
  buttons_[static_cast<size_t>(choice)]->setChecked(true);
  date_->setEnabled(choice == 2);
  time_->setEnabled(choice == 2);
  // If the stored date fails the check, or "Set:" is not the choice, the date field shows today.
  if (choice == 2 && valid_best_before(f.end_date, f.end_time)) {
    // The two-digit year goes back to a full one, so 240229 becomes 29 February 2024.
    date_->setDate(QDate(2000 + static_cast<int>(f.end_date / 10000), static_cast<int>(f.end_date / 100 % 100),
                         static_cast<int>(f.end_date % 100)));
    time_->set_hhmmss(f.end_time);
  } else {
    date_->setDate(QDate::currentDate());
  }
}

bool BestBeforeBox::store_form(CellForm& f) const {
  if (buttons_[0]->isChecked()) {
    f.end_choice = kFormDontChange8;
  } else if (buttons_[1]->isChecked()) {
    f.end_choice = kEndDateDisable;
    // Date and time are zeroed, the same values overlay_cell_form stores for disable.
    f.end_date = f.end_time = 0;
  } else {
    const QDate d = date_->date();
    // Example: 29 February 2024 becomes 24 * 10000 + 2 * 100 + 29 = 240229.
    const auto date = static_cast<uint32_t>((d.year() % 100) * 10000 + d.month() * 100 + d.day());
    // On false nothing is written, so the form keeps its previous best-before values.
    if (!d.isValid() || d.year() < 2000 || d.year() > 2099 || !valid_best_before(date, time_->hhmmss())) return false;
    f.end_choice = kEndDateSet;
    f.end_date = date;
    f.end_time = time_->hhmmss();
  }
  return true;
}

PricePeriods::PricePeriods(unsigned list, PeriodSlots& periods, const uint32_t* time_ranges,
                           const ChoosePeriod& choose, QWidget* parent)
    : QWidget(parent), list_(list), periods_(periods), time_ranges_(time_ranges), choose_period_(choose) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  for (unsigned kind = 0; kind < 2; ++kind) {
    // The discount period takes the even slot and the blocking period the odd one, the order of
    // CellForm::periods; list 1 uses slots 2 and 3.
    const unsigned slot = 2 * list + kind;
    auto* label = new QLabel(qtext(kind == 0 ? m::discounts : m::blockings));
    texts_[kind] = new QLineEdit;
    texts_[kind]->setReadOnly(true);
    texts_[kind]->setMinimumWidth(180);
    label->setBuddy(texts_[kind]);
    texts_[kind]->setAccessibleName(label->text());
    choose_[kind] = new QPushButton(qtext(m::choose_period));
    choose_[kind]->setAccessibleName(label->text());
    choose_[kind]->setFixedWidth(32);
    clear_[kind] = new QPushButton(qtext(m::clear_period));
    // The suffix separates the clear button from the choose button, which share the label text.
    clear_[kind]->setAccessibleName(label->text() + QStringLiteral(": C"));
    clear_[kind]->setFixedWidth(32);
    connect(choose_[kind], &QPushButton::clicked, this, [this, slot] {
      // The text is redrawn only when a chooser is set and reports a change.
      if (choose_period_ && choose_period_(periods_, slot)) show_periods();
    });
    connect(clear_[kind], &QPushButton::clicked, this, [this, slot] {
      // Clearing empties the slot in the shared array and redraws at once.
      periods_[slot] = {};
      show_periods();
    });
    grid->addWidget(label, static_cast<int>(2 * kind), 0, 1, 3);
    grid->addWidget(texts_[kind], static_cast<int>(2 * kind + 1), 0);
    grid->addWidget(choose_[kind], static_cast<int>(2 * kind + 1), 1);
    grid->addWidget(clear_[kind], static_cast<int>(2 * kind + 1), 2);
  }
  auto* after = new QLabel(qtext(m::price_after));
  price_after_ = new ValueLabel(after->text(), ui_language().language_index);
  price_after_->setObjectName("price_after");
  grid->addWidget(after, 4, 0);
  grid->addWidget(price_after_, 4, 1, 1, 2);
}

void PricePeriods::show_periods() {
  for (unsigned kind = 0; kind < 2; ++kind)
    texts_[kind]->setText(QString::fromStdString(
        describe_period(periods_[2 * list_ + kind], time_ranges_, ui_language().language_index)));
}

QString price_after_text(const RowEditor* price, const RowEditor* discount, unsigned decimals) {
  // Returns empty text when the price row is unchecked or its text does not parse as money.
  if (!price || !price->state().checked) return {};
  MoneyResult p = parse_money(utf16_to_utf8(price->state().texts[0]), decimals, ui_language().language_index);
  if (!p.ok()) return {};
  uint32_t after = p.value;
  // An unchecked or out-of-range discount leaves the price as it is. For example, 150 with a
  // discount of 120 gives 180.
  if (discount && discount->state().checked) {
    std::optional<int64_t> d = form::parse_number(discount->state().texts[0]);
    if (d && *d >= 0 && *d <= 200) after = price_after_discount(p.value, static_cast<unsigned>(*d));
  }
  return QString::fromStdString(format_money(after, decimals));
}

}  // namespace mervik
