#include "configurator/pages/money_table_page.hpp"

#include "configurator/pages/money_entry_grid.hpp"
#include "configurator/pages/payment_page_rows.hpp"

namespace mervik {

MoneyTablePage::MoneyTablePage(int number, PageContext& context)
    : RowPage(number, context, number == kBillsPage ? bills_page_form() : coins_page_form()) {
  build();
}

MoneyTableEntry* MoneyTablePage::table() const {
  PaymentSettings& pay = context().document.payment;
  return number() == kBillsPage ? pay.bill_table : pay.coin_table;
}

QWidget* MoneyTablePage::build_hook(int id) {
  if (id != kTableEntriesHook) return nullptr;
  entries_ = new MoneyEntryGrid(number() == kBillsPage ? "bill_table_" : "coin_table_");
  connect(entries_, &MoneyEntryGrid::changed, this, [this] { context().changed(); });
  return entries_;
}

void MoneyTablePage::show_hook(int id) {
  if (id != kTableEntriesHook) return;
  entries_->show_entries(std::span<const MoneyTableEntry, MoneyEntryGrid::kEntries>(table() + 1, MoneyEntryGrid::kEntries),
                         env().money_decimals);
}

bool MoneyTablePage::store_hook(int id) {
  if (id != kTableEntriesHook) return true;
  return entries_->store_entries(
      std::span<MoneyTableEntry, MoneyEntryGrid::kEntries>(table() + 1, MoneyEntryGrid::kEntries), env(),
      [this](const form::Refusal& r, QWidget* field) { return refuse_value(r, field); });
}

}  // namespace mervik
