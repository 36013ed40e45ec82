/*
 * Shows the recipes set in one hot section of the document as a read-only table with Add, Edit and
 * Remove buttons. recipe_list turns the document into texts, TextListModel holds them and
 * RowListView shows them. A selected row maps back to its drink number through the list's numbers.
 * Edits run through RecipeDialog via run_dialog, and each stored change marks the context changed
 * and rebuilds the list from the document.
 */
#include "configurator/catalogue/recipe_page.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/config_reader_messages.hpp"
#include "configurator/catalogue/recipe_messages.hpp"
#include "configurator/catalogue/row_list_view.hpp"
#include "configurator/catalogue/text_list_model.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/program_settings.hpp"

namespace mervik {

namespace m = msg::recipe_dialog;

RecipePage::RecipePage(int number, PageContext& context)
    : Page(number, context), section_(number == kCoffee2RecipesPage ? 1 : 0) {
  // The default runs the dialog modally, and a rejected dialog yields 0, which open_dialog treats
  // as nothing stored. As a public std::function it can be swapped for one that does not call
  // exec.
  run_dialog = [](RecipeDialog& d) { return d.exec() == QDialog::Accepted ? d.stored_drink() : 0u; };
  view_ = new RowListView(qtext(page_info(number)->title));
  model_ = new TextListModel(this);
  view_->setModel(model_);
  view_->horizontalHeader()->setStretchLastSection(true);
  connect(view_, &RowListView::row_chosen, this, [this] {
    if (auto d = selected_drink()) open_dialog(*d);
  });
  add_ = new QPushButton(qtext(m::add));
  edit_ = new QPushButton(qtext(m::edit));
  remove_ = new QPushButton(qtext(m::remove));
  // Add passes 0 rather than a selected drink.
  connect(add_, &QPushButton::clicked, this, [this] { open_dialog(0); });
  connect(edit_, &QPushButton::clicked, this, [this] {
    if (auto d = selected_drink()) open_dialog(*d);
    else this->context().show_error(m::select_before_editing);
  });
  connect(remove_, &QPushButton::clicked, this, &RecipePage::remove_selected);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add_, edit_, remove_}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);
}

void RecipePage::show_values() { refill(0); }

void RecipePage::refill(unsigned select) {
  // The list is rebuilt whole from the document each time, so the table never shows entries the
  // document lacks.
  model_->set_list(recipe_list(context().document, section_, program_settings().soluble_names,
                               ui_language().language_index));
  view_->resizeColumnsToContents();
  // 0 means select nothing. A drink missing from the rebuilt list leaves the selection alone,
  // since select_drink then returns false.
  if (select) select_drink(select);
}

bool RecipePage::select_drink(unsigned drink) {
  const int row = model_->row_of(drink);
  if (row < 0) return false;
  view_->selectRow(row);
  view_->scrollTo(model_->index(row, 0));
  return true;
}

std::optional<unsigned> RecipePage::selected_drink() const {
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  // recipe_list fills rows and numbers in step, so view row i is drink numbers[i]. If only drinks
  // 3, 7 and 9 are set, row 1 is drink 7.
  return model_->list().numbers[static_cast<size_t>(rows.front().row())];
}

void RecipePage::open_dialog(unsigned drink) {
  RecipeDialog dialog({context().document, section_, context().dialogs, program_settings().soluble_names, drink}, this);
  const unsigned stored = run_dialog(dialog);
  if (stored == 0) return;
  // The context is marked changed before the refill, and the refill then selects the stored drink
  // so it stays in view.
  context().changed();
  refill(stored);
}

void RecipePage::remove_selected() {
  std::optional<unsigned> drink = selected_drink();
  if (!drink) {
    context().show_error(m::select_before_removing);
    return;
  }
  if (!context().dialogs.ask_yes_no(this, qtext(msg::caption_warning), qtext(m::remove_recipe, {MessageArg(*drink)}),
                                    BoxIcon::Warning))
    return;
  // Drinks are numbered from 1, so drink 1 is slot 0. The slot is reset to a default RecipeEntry
  // and the list is rebuilt from the document.
  context().document.hot.recipes[section_][*drink - 1] = RecipeEntry{};
  context().changed();
  refill(0);
}

}  // namespace mervik
