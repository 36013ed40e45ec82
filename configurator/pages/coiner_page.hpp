#pragma once
// The coin changer page ("Coiner"): the changer type with the protocol and inhibit
// choices of a parallel changer, stored as one byte, and the sixteen channels, each of
// which can be left "Don't change".
#include <array>

#include "configurator/pages/payment_entries.hpp"
#include "configurator/shell/row_page.hpp"

class QButtonGroup;
class QRadioButton;

namespace mervik {

class MoneyEntryGrid;

class CoinerPage : public RowPage {
  Q_OBJECT
 public:
  explicit CoinerPage(PageContext& context);

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  QWidget* build_type();
  payment_form::ChangerChoice changer_choice() const;
  void update_enabled();

  QButtonGroup* type_ = nullptr;
  QButtonGroup* protocol_ = nullptr;
  QButtonGroup* inhibit_ = nullptr;
  std::array<QRadioButton*, 4> protocol_buttons_{};  // Italian, German, Normal, Inverted
  MoneyEntryGrid* channels_ = nullptr;
};

}  // namespace mervik
