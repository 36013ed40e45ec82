/*
 * Builds a reusable block of entry boxes, each holding a "Don't change" box, an "Enable" box and
 * an amount edit, placed four to a column. show_entries copies a table into the controls, and
 * store_entries writes the controls back through payment_form, stopping at the first entry it
 * refuses. The grid reports edits through the changed signal, and control slot i always matches
 * entries[i].
 */
#include "configurator/pages/money_entry_grid.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::payment_pages;

MoneyEntryGrid::MoneyEntryGrid(const QString& prefix, QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  // i is the zero-based slot, and n is the entry number shown to the user and used in object
  // names.
  for (unsigned i = 0; i < kEntries; ++i) {
    const unsigned n = i + 1;
    const QString name = prefix + QString::number(n);
    const QString title = qtext(m::coin_box, {MessageArg(n)});
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* inside = new QGridLayout(box);
    inside->setContentsMargins(8, 4, 8, 4);
    inside->setVerticalSpacing(2);
    EntryControls& c = entries_[i];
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
    // Entries fill the columns downwards, with i%4 as the row and i/4 as the column, so entry 5
    // (i=4) lands at row 0, column 1 and entry 16 at row 3, column 3.
    grid->addWidget(box, static_cast<int>(i) % 4, static_cast<int>(i) / 4);
    // Ticking "Don't change" first greys out the Enable box and the amount, then reports the edit.
    connect(c.dont_change, &QCheckBox::toggled, this, [this, i] {
      update_enabled(i);
      emit changed();
    });
    // textEdited, unlike textChanged, fires for typing but not for setText.
    connect(c.enable, &QCheckBox::toggled, this, &MoneyEntryGrid::changed);
    connect(c.value, &QLineEdit::textEdited, this, &MoneyEntryGrid::changed);
  }
}

void MoneyEntryGrid::update_enabled(unsigned i) {
  // An entry left as "Don't change" keeps the document's value, so its own controls are disabled.
  const bool set = !entries_[i].dont_change->isChecked();
  entries_[i].enable->setEnabled(set);
  entries_[i].value->setEnabled(set);
}

void MoneyEntryGrid::show_entries(std::span<const MoneyTableEntry, kEntries> entries, unsigned decimals) {
  for (unsigned i = 0; i < kEntries; ++i) {
    const payment_form::TableEntryState s = payment_form::show_table_entry(entries[i], decimals);
    entries_[i].dont_change->setChecked(s.dont_change);
    entries_[i].enable->setChecked(s.enabled);
    entries_[i].value->setText(QString::fromStdString(s.amount));
    // setChecked emits toggled only when the state actually changes, so the enabled state is set
    // here directly.
    update_enabled(i);
  }
}

bool MoneyEntryGrid::store_entries(std::span<MoneyTableEntry, kEntries> entries, const form::FormEnv& env,
                                   const std::function<bool(const form::Refusal&, QWidget* field)>& refuse) {
  for (unsigned i = 0; i < kEntries; ++i) {
    const EntryControls& c = entries_[i];
    const payment_form::TableEntryState s{c.dont_change->isChecked(), c.enable->isChecked(),
                                          c.value->text().toStdString()};
    form::Refusal r = payment_form::store_table_entry(s, entries[i], env);
    // An empty Refusal means the entry was stored.
    if (!r) continue;
    // Entry numbers start at 1, so for i=2 the refusal names entry 3.
    r.name_number = i + 1;
    // The loop stops at the first refusal, so later entries are left untouched and earlier ones
    // keep what was just stored.
    return refuse(r, c.value);
  }
  return true;
}

}  // namespace mervik
