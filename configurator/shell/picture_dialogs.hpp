#pragma once
// The configurator's dialogs in picture mode (MERVIK_SCREENSHOT), when nobody is there
// to answer: no box is shown. Each question is answered as `mervik --strict` answers a
// reader (No, or Cancel where the box has it): the first-start question, a file's first
// question (which ends its load). Messages and questions are written to standard error;
// file choosers and the shell's own dialogs are cancelled.
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

class PictureDialogs : public UserDialogs {
 public:
  void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) override;
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override;
  void show_questions(QWidget* parent, const QString& caption, const QString& summary, const QString& listing) override;
  std::optional<QString> open_file_name(QWidget*, const QString&, const QStringList&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> save_file_name(QWidget*, const QString&, const QStringList&, const QString&) override {
    return std::nullopt;
  }
  std::optional<CopyRequest> ask_copy(QWidget*) override { return std::nullopt; }
  SaveDialogResult run_save_dialog(QWidget*, SaveDialogInput&) override { return SaveDialogResult::Cancel; }
  bool run_soluble_names(QWidget*, bool) override { return false; }
};

}  // namespace mervik
