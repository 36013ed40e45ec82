#pragma once
// "Coins" and "Bills": one page body given the coin table or the bill table. Entry 0
// ("Enabling all coins") is a row; entries 1 to 16 are boxes with "Don't change",
// "Enable" and the amount.
#include "configurator/pages/payment_entries.hpp"
#include "configurator/shell/row_page.hpp"

namespace mervik {

class MoneyEntryGrid;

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

  MoneyEntryGrid* entries_ = nullptr;
};

}  // namespace mervik
