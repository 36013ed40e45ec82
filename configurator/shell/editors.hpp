#pragma once
// The editors every page is built from, each bound to one field of the document:
// a "Don't change" radio group, a check box in front of a number, a list with a
// "don't change" entry, a check box in front of a money text. Each shows the
// field (show_value) and stores it (store_value: false, with error() set, when
// the control holds nothing it can store).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/message.hpp"

namespace mervik {

struct PageContext;

// An integer field of any width, signed or not.
class IntField {
 public:
  IntField(uint8_t& f) : p_(&f), kind_(U8) {}
  IntField(uint16_t& f) : p_(&f), kind_(U16) {}
  IntField(uint32_t& f) : p_(&f), kind_(U32) {}
  IntField(int8_t& f) : p_(&f), kind_(S8) {}
  int64_t get() const;
  void set(int64_t value) const;

 private:
  void* p_;
  enum Kind { U8, U16, U32, S8 } kind_;
};

// One button of a radio group: a label and the value it stores; no value is the
// "Don't change" button, which stores the group's don't-change value.
struct Choice {
  const Message* label;
  std::optional<int64_t> value;
};

class ChoiceGroup : public QGroupBox {
  Q_OBJECT
 public:
  ChoiceGroup(PageContext& context, const Message& title, IntField field, std::vector<Choice> choices,
              int64_t dont_change_value = 0xFF, int columns = 1);
  void show_value();
  void store_value() const;
  // The value of the checked button, or the don't-change value.
  int64_t selected_value() const;
  void select_value(int64_t value);
  QRadioButton* button(int index) const { return buttons_[static_cast<size_t>(index)]; }

 signals:
  void selection_changed();

 private:
  PageContext& context_;
  IntField field_;
  std::vector<Choice> choices_;
  std::vector<QRadioButton*> buttons_;
  int64_t dont_change_;
};

// "Set ...:" [x] [ 5 ]^v unit. The box is checked when the field lies in
// min..max; clearing it stores the cleared value.
class CheckedNumber : public QWidget {
  Q_OBJECT
 public:
  struct Spec {
    const Message* label;
    int min, max;
    int64_t cleared;
    int shown_when_unset;
    const Message* unit = nullptr;
    const Message* error = nullptr;  // shown when the number cannot be read
  };
  CheckedNumber(PageContext& context, IntField field, const Spec& spec);
  void show_value();
  bool store_value();
  const Message* error() const { return spec_.error; }
  QCheckBox* check() const { return check_; }
  QSpinBox* spin() const { return spin_; }
  bool is_set() const { return check_->isChecked(); }
  // The shown number, when it can be read.
  std::optional<int> number() const;

 private:
  PageContext& context_;
  IntField field_;
  Spec spec_;
  QCheckBox* check_;
  QSpinBox* spin_;
};

// A list of choices at positions 0..n-1 and a last "don't change" entry.
class ListChoice : public QComboBox {
  Q_OBJECT
 public:
  ListChoice(PageContext& context, IntField field, std::vector<const Message*> items, const Message& dont_change_item,
             int64_t dont_change_value = 0xFF);
  void show_value();
  bool store_value() const;  // false when nothing is selected

 private:
  PageContext& context_;
  IntField field_;
  int64_t dont_change_;
};

// [x] "Set max. credit:" [ 12.50 ]: a money amount with the record's decimal
// point. `presence` (a mask and its bit) marks amounts whose whole 32-bit range
// is valid; without it 0xFFFFFFFF is "don't change".
class MoneyEdit : public QWidget {
  Q_OBJECT
 public:
  MoneyEdit(PageContext& context, const Message& label, const Message& field_name, uint32_t& field,
            uint8_t* presence_mask = nullptr, uint8_t presence_bit = 0);
  void show_value();
  bool store_value();
  const Message* error() const { return error_; }
  // The field's name with the error, as the message's "%s".
  const Message& field_name() const { return field_name_; }
  QCheckBox* check() const { return check_; }
  QLineEdit* edit() const { return edit_; }

 private:
  unsigned decimals() const;

  PageContext& context_;
  const Message& field_name_;
  uint32_t& field_;
  uint8_t* presence_;
  uint8_t bit_;
  QCheckBox* check_;
  QLineEdit* edit_;
  const Message* error_ = nullptr;
};

// [x] "Set:" [ 0643 ]: a hexadecimal code of 1 to `digits` digits in min..max,
// shown with four (or more) upper-case digits; clearing the box stores `cleared`.
class CheckedHex : public QWidget {
  Q_OBJECT
 public:
  struct Spec {
    const Message* label;
    int digits;
    uint32_t min, max;
    int64_t cleared;
    const Message* error;  // the text cannot be read or lies outside min..max
  };
  CheckedHex(PageContext& context, IntField field, const Spec& spec);
  void show_value();
  bool store_value();
  const Message* error() const { return spec_.error; }
  QCheckBox* check() const { return check_; }
  QLineEdit* edit() const { return edit_; }

 private:
  PageContext& context_;
  IntField field_;
  Spec spec_;
  QCheckBox* check_;
  QLineEdit* edit_;
};

// [x] "Set greeting:" [ MERVIK ]: a text the machine shows, in a fixed wide field
// of `capacity` units (terminator included). Characters the display cannot show
// are refused: the text is shown again with "?" for each of them.
class CheckedText : public QWidget {
  Q_OBJECT
 public:
  CheckedText(PageContext& context, const Message& label, char16_t* field, size_t capacity, bool edit_below = false);
  void show_value();
  // False when the text is too long (error: too_long) or has characters the
  // display cannot show (error: wrong_symbols).
  enum class Problem { None, TooLong, WrongSymbols };
  Problem store_value();
  QCheckBox* check() const { return check_; }
  QLineEdit* edit() const { return edit_; }

 private:
  PageContext& context_;
  char16_t* field_;
  size_t capacity_;
  QCheckBox* check_;
  QLineEdit* edit_;
};

}  // namespace mervik
