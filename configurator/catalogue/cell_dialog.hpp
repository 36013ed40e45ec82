#pragma once
// PRODDIALOG ("Editing planogram cell") and its wide layout PRODDIALOG_HORIZ: one
// product cell of a planogram section, or in the "Change all" mode the groups to set
// in every cell of the section. Nothing reaches the document until every check has
// passed; moving a product to another cell asks before it overwrites or exchanges.
#include <QDialog>
#include <array>
#include <functional>

#include "configurator/catalogue/cell_form.hpp"
#include "configurator/catalogue/cell_widgets.hpp"
#include "configurator/catalogue/planogram.hpp"
#include "configurator/pages/day_zone_dialog.hpp"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mervik {

class CellNumberSpin;
class FormPanel;
class TimeEdit;
class UserDialogs;

class CellDialog : public QDialog {
  Q_OBJECT
 public:
  struct Setup {
    SettingsRecord& document;
    PlanogramSection section;
    UserDialogs& dialogs;
    unsigned money_decimals = 2;
    unsigned number = 0;       // the cell to edit; 0 for a new cell
    bool change_all = false;
    bool wide = false;         // PRODDIALOG_HORIZ
  };
  CellDialog(const Setup& setup, QWidget* parent = nullptr);

  // After OK: the cell stored into (any non-zero value in the "Change all" mode).
  unsigned stored_number() const { return stored_; }
  void press_ok();

  FormPanel* panel() const { return panel_; }
  CellNumberSpin* cell_number() const { return cell_number_; }
  QPushButton* select_button() const { return select_; }
  QRadioButton* best_before_button(int index) const { return best_before_->button(index); }
  QDateEdit* best_before_date() const { return best_before_->date(); }
  TimeEdit* best_before_time() const { return best_before_->time(); }
  QComboBox* icon_names() const { return icon_names_; }
  QLineEdit* period_text(unsigned slot) const { return prices_[slot / 2]->text(slot % 2); }
  QPushButton* period_button(unsigned slot) const { return prices_[slot / 2]->choose_button(slot % 2); }
  QPushButton* clear_button(unsigned slot) const { return prices_[slot / 2]->clear_button(slot % 2); }
  ValueLabel* price_after(unsigned list) const { return prices_[list]->price_after(); }

  // How a period is chosen; the day-zone dialog unless a test puts its own here.
  ChoosePeriod choose_period;

 private:
  QWidget* build_hook(int hook);
  void show_hook(int hook);
  bool store_hook(int hook);
  void update_prices_after();
  void fill_name_from_article();
  void pick_product();
  void offer_displayable_name();
  void show_error(const Message& text, std::initializer_list<MessageArg> args = {});
  bool ask(const Message& text, std::initializer_list<MessageArg> args = {});

  Setup setup_;
  CellForm form_;
  CellForm opened_;
  PeriodSlots periods_{};
  unsigned stored_ = 0;
  std::u16string dictionary_name_;  // the name last filled in from the product dictionary

  FormPanel* panel_ = nullptr;
  CellNumberSpin* cell_number_ = nullptr;
  QPushButton* select_ = nullptr;
  BestBeforeBox* best_before_ = nullptr;
  QComboBox* icon_names_ = nullptr;
  std::array<PricePeriods*, 4> prices_{};
};

// Whether the screen is wide enough for PRODDIALOG_HORIZ.
bool wide_cell_dialog();

}  // namespace mervik
