/*
 * Binds widgets to document fields through IntField, a pointer tagged with the field's integer
 * type. Each editor's show_value loads its field into the widgets, store_value writes them back,
 * and user edits mark the page changed through PageContext. ChoiceGroup and ListChoice map their
 * choices to values, with a fixed value for "don't change". CheckedNumber, CheckedHex, MoneyEdit
 * and CheckedText use a check box to say whether the field is set, and unchecking stores a cleared
 * value.
 */
#include "configurator/shell/editors.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/display_charset.hpp"
#include "configurator/model/money_decimals.hpp"
#include "configurator/shell/hex_code.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/money_text.hpp"
#include "configurator/shell/page.hpp"

namespace mervik {

// Reads through the type tag and widens every width to int64_t; S8 keeps its sign.
int64_t IntField::get() const {
  switch (kind_) {
    case U8: return *static_cast<uint8_t*>(p_);
    case U16: return *static_cast<uint16_t*>(p_);
    case U32: return *static_cast<uint32_t*>(p_);
    case S8: return *static_cast<int8_t*>(p_);
  }
  return 0;
}

// Narrows by cast, so out-of-range values wrap: 300 stored as U8 becomes 44.
void IntField::set(int64_t value) const {
  switch (kind_) {
    case U8: *static_cast<uint8_t*>(p_) = static_cast<uint8_t>(value); break;
    case U16: *static_cast<uint16_t*>(p_) = static_cast<uint16_t>(value); break;
    case U32: *static_cast<uint32_t*>(p_) = static_cast<uint32_t>(value); break;
    case S8: *static_cast<int8_t*>(p_) = static_cast<int8_t>(value); break;
  }
}

ChoiceGroup::ChoiceGroup(PageContext& context, const Message& title, IntField field, std::vector<Choice> choices,
                         int64_t dont_change_value, int columns)
    : QGroupBox(qtext(title)), context_(context), field_(field), choices_(std::move(choices)),
      dont_change_(dont_change_value) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setVerticalSpacing(0);
  // The stretch column after the last one keeps the buttons packed to the left.
  layout->setColumnStretch(columns, 1);
  auto* group = new QButtonGroup(this);
  for (const Choice& c : choices_) {
    auto* button = new QRadioButton(qtext(*c.label));
    group->addButton(button);
    int index = static_cast<int>(buttons_.size());
    // Buttons fill rows left to right: with 3 columns, the fourth choice goes to row 1, column 0.
    layout->addWidget(button, index / columns, index % columns, Qt::AlignLeft);
    buttons_.push_back(button);
    // Only the button turning on reports, so one click counts once even though another button
    // turns off.
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      context_.changed();
      emit selection_changed();
    });
  }
}

// Checks the first choice whose value matches, or else the last choice without a value; when there
// is neither, no button changes.
void ChoiceGroup::select_value(int64_t value) {
  size_t dont_change_button = buttons_.size();
  for (size_t i = 0; i < choices_.size(); ++i) {
    if (!choices_[i].value) dont_change_button = i;
    if (choices_[i].value && *choices_[i].value == value) {
      buttons_[i]->setChecked(true);
      return;
    }
  }
  if (dont_change_button < buttons_.size()) buttons_[dont_change_button]->setChecked(true);
}

void ChoiceGroup::show_value() { select_value(field_.get()); }

int64_t ChoiceGroup::selected_value() const {
  for (size_t i = 0; i < choices_.size(); ++i)
    if (buttons_[i]->isChecked() && choices_[i].value) return *choices_[i].value;
  // Nothing checked, or a valueless choice checked, gives dont_change_.
  return dont_change_;
}

void ChoiceGroup::store_value() const { field_.set(selected_value()); }

CheckedNumber::CheckedNumber(PageContext& context, IntField field, const Spec& spec)
    : context_(context), field_(field), spec_(spec) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  check_ = new QCheckBox(qtext(*spec.label));
  spin_ = new QSpinBox;
  spin_->setRange(spec.min, spec.max);
  spin_->setMinimumWidth(60);
  layout->addWidget(check_);
  layout->addWidget(spin_);
  if (spec.unit) layout->addWidget(new QLabel(qtext(*spec.unit)));
  layout->addStretch();
  connect(check_, &QCheckBox::toggled, this, [this](bool on) {
    spin_->setEnabled(on);
    context_.changed();
  });
  connect(spin_, &QSpinBox::textChanged, this, [this] { context_.changed(); });
}

void CheckedNumber::show_value() {
  int64_t v = field_.get();
  // A value in [min, max] counts as set; any other shows the box unchecked with shown_when_unset
  // in the spin box.
  bool set = v >= spec_.min && v <= spec_.max;
  check_->setChecked(set);
  spin_->setValue(set ? static_cast<int>(v) : spec_.shown_when_unset);
  spin_->setEnabled(set);
}

std::optional<int> CheckedNumber::number() const {
  // While the spin box text does not parse, there is no number.
  if (!spin_->hasAcceptableInput()) return std::nullopt;
  return spin_->value();
}

bool CheckedNumber::store_value() {
  if (!check_->isChecked()) {
    field_.set(spec_.cleared);
    return true;
  }
  std::optional<int> n = number();
  // Unparsed or out-of-range input is refused and the field keeps its value.
  if (!n || *n < spec_.min || *n > spec_.max) return false;
  field_.set(*n);
  return true;
}

ListChoice::ListChoice(PageContext& context, IntField field, std::vector<const Message*> items,
                       const Message& dont_change_item, int64_t dont_change_value)
    : context_(context), field_(field), dont_change_(dont_change_value) {
  // The don't-change item always comes last, so each real item's index is its stored value.
  for (const Message* item : items) addItem(qtext(*item));
  addItem(qtext(dont_change_item));
  connect(this, &QComboBox::currentIndexChanged, this, [this] { context_.changed(); });
}

void ListChoice::show_value() {
  int64_t v = field_.get();
  int last = count() - 1;
  // Example: with items 0 to 2 and don't-change at 3, a stored 5 or -1 selects the don't-change
  // item.
  setCurrentIndex(v >= 0 && v < last ? static_cast<int>(v) : last);
}

bool ListChoice::store_value() const {
  int index = currentIndex();
  // -1 means nothing is selected.
  if (index < 0) return false;
  field_.set(index == count() - 1 ? dont_change_ : index);
  return true;
}

MoneyEdit::MoneyEdit(PageContext& context, const Message& label, const Message& field_name, uint32_t& field,
                     uint8_t* presence_mask, uint8_t presence_bit)
    : context_(context), field_name_(field_name), field_(field), presence_(presence_mask), bit_(presence_bit) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  check_ = new QCheckBox(qtext(label));
  edit_ = new QLineEdit;
  edit_->setMaxLength(16);
  edit_->setMinimumWidth(90);
  layout->addWidget(check_);
  layout->addWidget(edit_);
  layout->addStretch();
  connect(check_, &QCheckBox::toggled, this, [this](bool on) {
    edit_->setEnabled(on);
    context_.changed();
  });
  connect(edit_, &QLineEdit::textEdited, this, [this] { context_.changed(); });
}

unsigned MoneyEdit::decimals() const {
  uint8_t d = context_.document.machine.decimal_point;
  // A decimal_point from 0 to 3 is used as it is; anything larger falls back to
  // money_decimal_places.
  return d <= 3 ? d : money_decimal_places;
}

void MoneyEdit::show_value() {
  // With a presence mask, its bit says whether the amount is set; without one, 0xFFFFFFFF in the
  // field means unset, and an unset amount shows as 0.
  bool set = presence_ ? (*presence_ >> bit_ & 1) != 0 : field_ != 0xFFFFFFFFu;
  check_->setChecked(set);
  edit_->setText(QString::fromStdString(format_money(set ? field_ : 0, decimals())));
  edit_->setEnabled(set);
}

bool MoneyEdit::store_value() {
  // Cleared first, so error_ names only a problem from this call.
  error_ = nullptr;
  if (!check_->isChecked()) {
    // With a mask, only the bit is cleared and the old amount stays in the field.
    if (presence_)
      *presence_ &= static_cast<uint8_t>(~(1u << bit_));
    else
      field_ = 0xFFFFFFFFu;
    return true;
  }
  MoneyResult r = parse_money(edit_->text().toStdString(), decimals());
  if (!r.ok()) {
    // Points at the message for the parse failure; the field is left unchanged.
    error_ = &money_error_message(r.error);
    return false;
  }
  field_ = r.value;
  if (presence_) *presence_ |= static_cast<uint8_t>(1u << bit_);
  return true;
}

namespace {

// A check box in front of an edit that it enables; both mark the page changed.
void pair_box_and_edit(QWidget* owner, PageContext& context, QCheckBox* check, QLineEdit* edit, bool below = false) {
  // The layout is parented to owner. The lambdas capture context by reference, so it must outlive
  // owner's connections.
  auto* layout = new QBoxLayout(below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(check);
  layout->addWidget(edit);
  QObject::connect(check, &QCheckBox::toggled, owner, [&context, edit](bool on) {
    edit->setEnabled(on);
    context.changed();
  });
  QObject::connect(edit, &QLineEdit::textEdited, owner, [&context] { context.changed(); });
}

}  // namespace

CheckedHex::CheckedHex(PageContext& context, IntField field, const Spec& spec)
    : context_(context), field_(field), spec_(spec), check_(new QCheckBox(qtext(*spec.label))), edit_(new QLineEdit) {
  edit_->setMaxLength(spec.digits);
  // Limits the edit to about the width of its digits plus two more.
  edit_->setMaximumWidth(fontMetrics().horizontalAdvance(QString(spec.digits + 2, QChar('W'))));
  pair_box_and_edit(this, context, check_, edit_);
}

void CheckedHex::show_value() {
  int64_t v = field_.get();
  bool set = v >= spec_.min && v <= spec_.max;
  check_->setChecked(set);
  // An unset field shows an empty edit.
  edit_->setText(set ? QString::fromStdString(format_hex_code(static_cast<uint32_t>(v))) : QString());
  edit_->setEnabled(set);
}

bool CheckedHex::store_value() {
  if (!check_->isChecked()) {
    field_.set(spec_.cleared);
    return true;
  }
  // The parsed code must also lie in [min, max], or nothing is stored.
  std::optional<uint32_t> code = parse_hex_code(edit_->text().toStdString(), static_cast<size_t>(spec_.digits));
  if (!code || *code < spec_.min || *code > spec_.max) return false;
  field_.set(*code);
  return true;
}

CheckedText::CheckedText(PageContext& context, const Message& label, char16_t* field, size_t capacity, bool edit_below)
    : context_(context), field_(field), capacity_(capacity), check_(new QCheckBox(qtext(label))), edit_(new QLineEdit) {
  // Typing is capped at capacity - 1 characters, the same bound store_value checks.
  edit_->setMaxLength(static_cast<int>(capacity - 1));
  pair_box_and_edit(this, context, check_, edit_, edit_below);
}

void CheckedText::show_value() {
  // Empty text counts as unset.
  std::u16string_view text = wide_view(field_, capacity_);
  check_->setChecked(!text.empty());
  edit_->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  edit_->setEnabled(!text.empty());
}

CheckedText::Problem CheckedText::store_value() {
  if (!check_->isChecked()) {
    // Unchecking stores empty text.
    copy_wide(u"", field_, capacity_);
    return Problem::None;
  }
  QString typed = edit_->text();
  std::u16string text(reinterpret_cast<const char16_t*>(typed.utf16()), static_cast<size_t>(typed.size()));
  if (text.size() > capacity_ - 1) return Problem::TooLong;
  std::string bytes;
  // On a failed conversion, the edit shows the text read back from the converted bytes, and the
  // field is left as it was.
  if (!to_display_charset(text, bytes)) {
    std::u16string shown = from_display_charset(bytes);
    edit_->setText(QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size())));
    return Problem::WrongSymbols;
  }
  copy_wide(text, field_, capacity_);
  return Problem::None;
}

}  // namespace mervik
