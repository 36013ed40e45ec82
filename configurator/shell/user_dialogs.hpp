#pragma once
// Everything the shell asks of the user: the message boxes and file choosers of both
// programs, and the shell's own dialogs. The program answers with real dialogs; the
// tests from a script, while the dialogs' own logic is exercised on the real widgets.
#include <QString>

#include "common/widgets/dialogs.hpp"

class QWidget;

namespace mervik {

// What the master / slave copy dialog returns.
struct CopyRequest {
  bool snack = true;
  bool hot = true;
  int from = 0;  // section index, 0 or 1
  int to = 1;
};

// What the save dialog is shown with, and what it decides.
struct SaveDialogInput {
  QString file_name;   // the name part of the path
  QString vm_number;   // the record's VM number, may be empty
};
enum class SaveDialogResult { Cancel = 0, NewName = 1, KeepName = 2 };

class UserDialogs : public virtual Dialogs {
 public:
  virtual std::optional<CopyRequest> ask_copy(QWidget* parent) = 0;
  // The dialog may put a new name into `file_name`.
  virtual SaveDialogResult run_save_dialog(QWidget* parent, SaveDialogInput& input) = 0;
  // The soluble-names dialog; true when the names were taken over.
  virtual bool run_soluble_names(QWidget* parent, bool first_start) = 0;
};

}  // namespace mervik
