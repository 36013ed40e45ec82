#pragma once
// The planogram pages ("Snack 1 Plan." ... "Coffee 2 Plan."): the section's present
// cells as a list, edited through the cell dialog, and the section's "Not specified
// products" choice. Leaving the page checks that cells of one article agree.
#include <functional>

#include "configurator/catalogue/cell_dialog.hpp"
#include "configurator/shell/page.hpp"

class QPushButton;
class QRadioButton;

namespace mervik {

class RowListView;
class TextListModel;

class PlanogramPage : public Page {
  Q_OBJECT
 public:
  PlanogramPage(int number, PageContext& context);
  PlanogramSection section() const { return section_; }

  RowListView* view() const { return view_; }
  const TextListModel& model() const { return *model_; }
  QPushButton* add_button() const { return add_; }
  QPushButton* edit_button() const { return edit_; }
  QPushButton* remove_button() const { return remove_; }
  QPushButton* change_all_button() const { return change_all_; }
  QRadioButton* not_specified(int index) const { return index == 0 ? keep_ : disable_; }  // "Don't change", "Disable"
  // Selects the row of a cell; false when the cell is not listed.
  bool select_cell(unsigned number);

  // Runs the cell dialog and returns the cell it stored, 0 when cancelled. Tests put
  // their own here to drive the real dialog.
  std::function<unsigned(CellDialog& dialog)> run_dialog;

 protected:
  void show_values() override;
  bool store_values() override;

 private:
  void refill(unsigned select_number);
  void open_dialog(unsigned number, bool change_all);
  void remove_selected();
  std::optional<unsigned> selected_cell() const;
  void store_not_specified();

  PlanogramSection section_;
  RowListView* view_;
  TextListModel* model_;
  QPushButton* add_;
  QPushButton* edit_;
  QPushButton* remove_;
  QPushButton* change_all_;
  QRadioButton* keep_;
  QRadioButton* disable_;
};

}  // namespace mervik
