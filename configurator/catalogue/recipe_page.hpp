#pragma once
// The recipe pages ("Coffee 1 Recipes", "Coffee 2 Recipes"): the section's set recipes
// as a list, edited through the recipe dialog.
#include <functional>

#include "configurator/catalogue/recipe_dialog.hpp"
#include "configurator/shell/page.hpp"

class QPushButton;

namespace mervik {

class RowListView;
class TextListModel;

class RecipePage : public Page {
  Q_OBJECT
 public:
  RecipePage(int number, PageContext& context);
  unsigned hot_section() const { return section_; }
  RowListView* view() const { return view_; }
  const TextListModel& model() const { return *model_; }
  QPushButton* add_button() const { return add_; }
  QPushButton* edit_button() const { return edit_; }
  QPushButton* remove_button() const { return remove_; }
  bool select_drink(unsigned drink);

  // Runs the recipe dialog and returns the drink it stored, 0 when cancelled.
  std::function<unsigned(RecipeDialog& dialog)> run_dialog;

 protected:
  void show_values() override;
  bool store_values() override { return true; }

 private:
  void refill(unsigned select);
  void open_dialog(unsigned drink);
  void remove_selected();
  std::optional<unsigned> selected_drink() const;

  unsigned section_;
  RowListView* view_;
  TextListModel* model_;
  QPushButton* add_;
  QPushButton* edit_;
  QPushButton* remove_;
};

}  // namespace mervik
