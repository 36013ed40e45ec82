#pragma once
// The payment pages built from their rows alone ("Payments", "Cash", "Tokens"), and
// "Cards" with its bonus box.
#include "configurator/pages/payment_entries.hpp"
#include "configurator/shell/row_page.hpp"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace mervik {

class NumberSpin;

// A page whose every step is a row.
class PlainPaymentPage : public RowPage {
  Q_OBJECT
 public:
  PlainPaymentPage(int number, PageContext& context, const form::PageForm& form);
};

class CardsPage : public RowPage {
  Q_OBJECT
 public:
  explicit CardsPage(PageContext& context);

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  payment_form::CardBonusState bonus_state() const;
  void update_enabled();

  QCheckBox* bonus_set_ = nullptr;
  QLineEdit* bonus_threshold_ = nullptr;
  NumberSpin* bonus_percent_ = nullptr;
};

// "Tokens": every step a row; the title over each amount is a label that wraps.
class TokensPage : public RowPage {
  Q_OBJECT
 public:
  explicit TokensPage(PageContext& context);

 protected:
  QWidget* build_hook(int id) override;

 private:
  std::vector<QLabel*> price_titles_;  // per token, in order
};

}  // namespace mervik
