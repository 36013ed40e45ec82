/*
 * Serves both the Coins and Bills pages from one class, choosing by page number the form, the
 * table in the document and the title of each box. build_hook creates a box for each table entry
 * from 1 on, and show_hook fills the boxes from the table using the current money decimals.
 * store_hook writes the boxes back in order and stops at the first refusal. Every control change
 * calls context().changed(), and entry 0 of each table is left to the rows.
 */
#include "configurator/pages/money_table_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/pages/payment_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::payment_pages;

MoneyTablePage::MoneyTablePage(int number, PageContext& context)
    : RowPage(number, context, number == kBillsPage ? bills_page_form() : coins_page_form()) {
  build();
}

MoneyTableEntry* MoneyTablePage::table() const {
  PaymentSettings& pay = context().document.payment;
  // Returns a pointer into the open document, so writes through it change the document directly.
  return number() == kBillsPage ? pay.bill_table : pay.coin_table;
}

// Sixteen boxes in four columns: [x] Don't change, then [x] Enable [amount].
QWidget* MoneyTablePage::build_hook(int id) {
  if (id != kTableEntriesHook) return nullptr;
  auto* w = new QWidget;
  auto* grid = new QGridLayout(w);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  const QString prefix = number() == kBillsPage ? "bill_table_" : "coin_table_";
  // The loop starts at 1 because entry 0 is shown as a row, not as a box.
  for (unsigned n = 1; n < kMoneyTableEntries; ++n) {
    const QString name = prefix + QString::number(n);
    const QString title = qtext(number() == kBillsPage ? m::bill_box : m::coin_box, {MessageArg(n)});
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* inside = new QGridLayout(box);
    inside->setContentsMargins(8, 4, 8, 4);
    inside->setVerticalSpacing(2);
    EntryControls& c = entries_[n];
    c.dont_change = new QCheckBox(qtext(msg::shell::dont_change));
    c.dont_change->setObjectName(name + ".dont_change");
    c.dont_change->setAccessibleName(title + " " + c.dont_change->text());
    c.enable = new QCheckBox(qtext(msg::shell::choice_enable));
    c.enable->setObjectName(name + ".enable");
    c.enable->setAccessibleName(title + " " + c.enable->text());
    c.value = new QLineEdit;
    c.value->setObjectName(name + ".value");
    c.value->setMaxLength(16);
    c.value->setMinimumWidth(fontMetrics().horizontalAdvance(QString(6, QChar('W'))));
    c.value->setAccessibleName(title);
    inside->addWidget(c.dont_change, 0, 0, 1, 2);
    inside->addWidget(c.enable, 1, 0);
    inside->addWidget(c.value, 1, 1);
    // Grid positions count from 0, so entry 1 sits at row 0, column 0 and entry 5 at row 0, column
    // 1.
    const int index = static_cast<int>(n) - 1;
    grid->addWidget(box, index % 4, index / 4);
    // Ticking "Don't change" disables the entry's Enable box and amount before the change is
    // reported.
    connect(c.dont_change, &QCheckBox::toggled, this, [this, n] {
      update_enabled(n);
      context().changed();
    });
    connect(c.enable, &QCheckBox::toggled, this, [this] { context().changed(); });
    connect(c.value, &QLineEdit::textEdited, this, [this] { context().changed(); });
  }
  return w;
}

void MoneyTablePage::update_enabled(unsigned n) {
  const bool set = !entries_[n].dont_change->isChecked();
  entries_[n].enable->setEnabled(set);
  entries_[n].value->setEnabled(set);
}

void MoneyTablePage::show_hook(int id) {
  if (id != kTableEntriesHook) return;
  const MoneyTableEntry* t = table();
  for (unsigned n = 1; n < kMoneyTableEntries; ++n) {
    // Amounts are shown with the document's money decimals, so the same stored value reads
    // differently when the decimals differ.
    payment_form::TableEntryState s = payment_form::show_table_entry(t[n], env().money_decimals);
    entries_[n].dont_change->setChecked(s.dont_change);
    entries_[n].enable->setChecked(s.enabled);
    entries_[n].value->setText(QString::fromStdString(s.amount));
    // setChecked emits toggled only on a change of state, so the enabled state is set here as
    // well.
    update_enabled(n);
  }
}

// Entries 1 to 16 in order; the first that cannot be stored refuses, the ones before
// it keep their new values.
bool MoneyTablePage::store_hook(int id) {
  if (id != kTableEntriesHook) return true;
  MoneyTableEntry* t = table();
  for (unsigned n = 1; n < kMoneyTableEntries; ++n) {
    const EntryControls& c = entries_[n];
    const payment_form::TableEntryState s{c.dont_change->isChecked(), c.enable->isChecked(),
                                          c.value->text().toStdString()};
    // The last argument tells the store whether this is the bill table.
    form::Refusal r = payment_form::store_table_entry(s, t[n], env().money_decimals, number() == kBillsPage);
    if (!r) continue;
    // Focus moves to the refused entry's amount so the user lands on it.
    c.value->setFocus();
    const MessageArg number[] = {MessageArg(n)};
    // The refusal's name text takes the entry number and is formatted in the current interface
    // language, so for n=3 it names entry 3.
    const std::string name = format_message(*r.name, ui_language().language_index, number);
    // Whatever refuse returns becomes the page's answer.
    return refuse(*r.message, {MessageArg(name)});
  }
  return true;
}

}  // namespace mervik
