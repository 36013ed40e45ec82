/*
 * Presents one planogram section as a list of its cells, together with a radio choice for products
 * the planogram does not specify. show_values reads the section's bit in section_flags into the
 * radio buttons and fills the list with refill. Add, edit, change-all and a chosen row open the
 * cell dialog through run_dialog; a nonzero result means a cell was stored, so the flag is
 * written, the document is marked changed and the list is rebuilt. Removing a cell asks first and
 * then resets it. store_values writes the flag and refuses to leave while cells with one article
 * id disagree.
 */
#include "configurator/catalogue/planogram_page.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/config_reader_messages.hpp"
#include "configurator/catalogue/planogram_messages.hpp"
#include "configurator/catalogue/row_list_view.hpp"
#include "configurator/catalogue/text_list_model.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::planogram;

namespace {

// Maps a page number to its section: Snack 2 gives {false, 1}, Coffee 1 gives {true, 0} and Coffee
// 2 gives {true, 1}. Any other number, Snack 1 included, falls to {false, 0}.
PlanogramSection section_of_page(int number) {
  switch (number) {
    case kSnack2PlanogramPage: return {false, 1};
    case kCoffee1PlanogramPage: return {true, 0};
    case kCoffee2PlanogramPage: return {true, 1};
    default: return {false, 0};
  }
}

}  // namespace

PlanogramPage::PlanogramPage(int number, PageContext& context)
    : Page(number, context), section_(section_of_page(number)) {
  // By default the dialog runs modally. Its stored number is returned only when it is accepted; 0
  // means nothing was stored, which open_dialog relies on.
  run_dialog = [](CellDialog& dialog) { return dialog.exec() == QDialog::Accepted ? dialog.stored_number() : 0u; };
  view_ = new RowListView(qtext(page_info(number)->title));
  model_ = new TextListModel(this);
  view_->setModel(model_);
  view_->setShowGrid(true);
  // A chosen row edits the selected cell. Nothing happens when no row is selected.
  connect(view_, &RowListView::row_chosen, this, [this] {
    if (auto n = selected_cell()) open_dialog(*n, false);
  });

  add_ = new QPushButton(qtext(m::add));
  edit_ = new QPushButton(qtext(m::edit));
  remove_ = new QPushButton(qtext(m::remove));
  change_all_ = new QPushButton(qtext(m::change_all));
  // Number 0 opens the dialog with no existing cell.
  connect(add_, &QPushButton::clicked, this, [this] { open_dialog(0, false); });
  connect(edit_, &QPushButton::clicked, this, [this] {
    if (auto n = selected_cell()) open_dialog(*n, false);
    else this->context().show_error(m::select_before_editing);
  });
  connect(remove_, &QPushButton::clicked, this, &PlanogramPage::remove_selected);
  // Change all also passes number 0, with the change_all flag set.
  connect(change_all_, &QPushButton::clicked, this, [this] { open_dialog(0, true); });

  auto* not_specified = new QGroupBox(qtext(m::not_specified));
  auto* choices = new QHBoxLayout(not_specified);
  keep_ = new QRadioButton(qtext(msg::shell::dont_change));
  disable_ = new QRadioButton(qtext(msg::shell::choice_disable));
  // A QButtonGroup is exclusive by default, so exactly one of keep_ and disable_ stays checked
  // once either is set.
  auto* group = new QButtonGroup(this);
  group->addButton(keep_);
  group->addButton(disable_);
  choices->addWidget(keep_);
  choices->addWidget(disable_);
  // A click only marks the document changed. The flag itself is written later, by
  // store_not_specified.
  connect(group, &QButtonGroup::buttonClicked, this, [this] { this->context().changed(); });

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add_, edit_, remove_, change_all_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(not_specified);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);
}

void PlanogramPage::show_values() {
  // The section's bit in section_flags being set means "Disable"; a clear bit means "Don't
  // change".
  const bool blocked = (context().document.products.section_flags & section_flag(section_)) != 0;
  (blocked ? disable_ : keep_)->setChecked(true);
  refill(0);
}

void PlanogramPage::refill(unsigned select_number) {
  // The environment is rebuilt on every refill, so the list follows the current language, money
  // decimals and time ranges.
  const ListEnv env{ui_language().language_index, context().money_decimals(), context().document.time.time_ranges};
  model_->set_list(planogram_list(context().document, section_, env));
  view_->resizeColumnsToContents();
  // 0 selects nothing. A number that is not listed is ignored, since select_cell then returns
  // false.
  if (select_number) select_cell(select_number);
}

bool PlanogramPage::select_cell(unsigned number) {
  // row_of returns a negative row when the cell is not in the list.
  const int row = model_->row_of(number);
  if (row < 0) return false;
  view_->selectRow(row);
  view_->scrollTo(model_->index(row, 0));
  return true;
}

std::optional<unsigned> PlanogramPage::selected_cell() const {
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  // Maps the first selected row to its cell number through the list's numbers, which are indexed
  // by row.
  return model_->list().numbers[static_cast<size_t>(rows.front().row())];
}

void PlanogramPage::store_not_specified() {
  uint32_t& flags = context().document.products.section_flags;
  // Only this section's bit changes. For example, with flags 0b0101, a section bit of 0b0010 and
  // "Disable" checked, the result is 0b0111; with "Don't change" checked the result stays 0b0101.
  flags = disable_->isChecked() ? (flags | section_flag(section_)) : (flags & ~section_flag(section_));
}

void PlanogramPage::open_dialog(unsigned number, bool change_all) {
  CellDialog dialog({context().document, section_, context().dialogs, context().money_decimals(), number, change_all,
                     wide_cell_dialog()},
                    this);
  const unsigned stored = run_dialog(dialog);
  // A cancelled dialog leaves the document as it was, so nothing is marked changed and the list is
  // not rebuilt.
  if (stored == 0) return;
  // The radio choice is written into the document together with the dialog's change, before the
  // document is marked changed.
  store_not_specified();
  context().changed();
  // selected_cell is evaluated before refill replaces the list, so after Change all the previously
  // selected cell is selected again (0 when none was). Otherwise the stored cell is selected.
  refill(change_all ? selected_cell().value_or(0) : stored);
}

void PlanogramPage::remove_selected() {
  std::optional<unsigned> n = selected_cell();
  if (!n) {
    context().show_error(m::select_before_removing);
    return;
  }
  // Hot sections ask with the number in decimal; the others ask in hexadecimal.
  const QString question = section_.hot ? qtext(m::remove_cell, {MessageArg(*n)}) : qtext(m::remove_cell_hex, {MessageArg(*n)});
  if (!context().dialogs.ask_yes_no(this, qtext(msg::caption_warning), question, BoxIcon::Warning)) return;
  // The cell is overwritten with a default-constructed ProductCell.
  section_cell(context().document, section_, *n) = ProductCell{};
  context().changed();
  refill(0);
}

bool PlanogramPage::store_values() {
  store_not_specified();
  // The flag is written before the check, so it is kept even when leaving is refused. On a
  // conflict, refuse gets the conflict's message and its two cell numbers, and its result is
  // returned.
  if (std::optional<ArticleConflict> conflict = check_same_articles(context().document, section_))
    return refuse(*conflict->message, {MessageArg(conflict->first), MessageArg(conflict->second)});
  return true;
}

}  // namespace mervik
