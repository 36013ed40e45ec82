#pragma once
// The dialog every save passes through: it tells which machines will take a file
// of the chosen name and lets the user keep the name or replace it by the name
// for one machine or for all machines.
#include <QDialog>

#include "configurator/shell/user_dialogs.hpp"
#include "configurator/shell/vm_number.hpp"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace mervik {

class SaveDialog : public QDialog {
  Q_OBJECT
 public:
  SaveDialog(SaveDialogInput& input, UserDialogs& dialogs, QWidget* parent = nullptr);

  SaveNameKind name_kind() const { return kind_; }
  QRadioButton* keep_button() const { return keep_; }
  QRadioButton* for_vm_button() const { return for_vm_; }
  QRadioButton* for_all_button() const { return for_all_; }
  QLineEdit* vm_edit() const { return vm_edit_; }
  QLabel* name_label() const { return name_label_; }
  QLabel* explanation() const { return explanation_; }

  // OK: ends the dialog with its result, or keeps it open after a message.
  void press_ok();
  SaveDialogResult outcome() const { return outcome_; }

 private:
  bool confirm_all_vms();
  void finish(SaveDialogResult result);

  SaveDialogInput& input_;
  UserDialogs& dialogs_;
  SaveNameKind kind_;
  QRadioButton* keep_;
  QRadioButton* for_vm_;
  QRadioButton* for_all_;
  QLineEdit* vm_edit_;
  QLabel* name_label_;
  QLabel* explanation_;
  SaveDialogResult outcome_ = SaveDialogResult::Cancel;
};

}  // namespace mervik
