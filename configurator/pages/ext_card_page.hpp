#pragma once
// The external card page: its rows (ext_card_page_rows.cpp), the bank terminal's
// terminal and merchant numbers, and the check that a ticked terminal text is filled.
#include "configurator/shell/row_page.hpp"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace mervik {

class ExtCardPage : public RowPage {
  Q_OBJECT
 public:
  explicit ExtCardPage(PageContext& context);

  // A number of digits that may be "Don't change" or "Don't update" (not used).
  struct DigitsChoice {
    QGroupBox* group = nullptr;
    QRadioButton* dont_change = nullptr;
    QRadioButton* dont_update = nullptr;
    QRadioButton* set = nullptr;
    QLineEdit* field = nullptr;
  };
  const DigitsChoice& terminal_number() const { return terminal_; }
  const DigitsChoice& merchant_number() const { return merchant_; }

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  QWidget* build_digits(DigitsChoice& choice, const Message& title, int digits, const char* name);
  void show_digits(DigitsChoice& choice, uint64_t value, uint64_t none, int digits);
  // The typed number, when it is 1 to `digits` decimal digits.
  static std::optional<uint64_t> typed_number(const DigitsChoice& choice, int digits);

  DigitsChoice terminal_;
  DigitsChoice merchant_;
};

}  // namespace mervik
