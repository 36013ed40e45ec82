#pragma once
// "Coins" and "Bills": one page body given the coin table or the bill table. Entry 0
// ("Enabling all coins") is a row; entries 1 to 16 are boxes with "Don't change",
// "Enable" and the amount.
#include <array>

#include "configurator/pages/payment_entries.hpp"
#include "configurator/shell/row_page.hpp"

class QCheckBox;
class QLineEdit;

namespace mervik {

class MoneyTablePage : public RowPage {
  Q_OBJECT
 public:
  // kCoinsPage or kBillsPage.
  MoneyTablePage(int number, PageContext& context);

 protected:
  QWidget* build_hook(int id) override;
  void show_hook(int id) override;
  bool store_hook(int id) override;

 private:
  MoneyTableEntry* table() const;
  void update_enabled(unsigned entry);

  struct EntryControls {
    QCheckBox* dont_change = nullptr;
    QCheckBox* enable = nullptr;
    QLineEdit* value = nullptr;
  };
  std::array<EntryControls, kMoneyTableEntries> entries_{};  // 1..16 used
};

}  // namespace mervik
