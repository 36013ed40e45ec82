#pragma once
// Everything the shell asks of the user: message boxes, file choosers and its own
// dialogs. The program answers with real dialogs; the tests from a script, while
// the dialogs' own logic is exercised on the real widgets.
#include <QString>
#include <QStringList>
#include <optional>

#include "common/load_questions.hpp"
#include "common/prompter.hpp"

class QWidget;

namespace mervik {

enum class BoxIcon { None, Information, Warning, Error };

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

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  virtual void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) = 0;
  // Yes or No.
  virtual bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) = 0;
  // Yes, No or Cancel.
  virtual Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) = 0;
  // A reader's continue prompt: Yes, "Yes to all" or No.
  virtual ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) = 0;
  // After a load that asked something: the questions with their lines, to read and copy.
  virtual void show_questions(QWidget* parent, const QString& caption, const QString& summary,
                              const QString& listing) = 0;

  // filters: "EVA-DTS (*.DTS)" ...; nothing when the user cancels.
  virtual std::optional<QString> open_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                const QString& start) = 0;
  virtual std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                const QString& start) = 0;

  virtual std::optional<CopyRequest> ask_copy(QWidget* parent) = 0;
  // The dialog may put a new name into `file_name`.
  virtual SaveDialogResult run_save_dialog(QWidget* parent, SaveDialogInput& input) = 0;
  // The soluble-names dialog; true when the names were taken over.
  virtual bool run_soluble_names(QWidget* parent, bool first_start) = 0;
};

// The reader's questions as message boxes.
class DialogPrompter : public LoadPrompter {
 public:
  DialogPrompter(UserDialogs& dialogs, QWidget* parent);
  // Offers the list of this load's questions, when it asked any.
  void offer_questions();

 private:
  ContinueChoice show_continue(const std::string& text) override;
  Answer show_once_only(const std::string& text) override;

  UserDialogs& dialogs_;
  QWidget* parent_;
};

}  // namespace mervik
