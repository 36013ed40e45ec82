#pragma once
// The real dialogs: message boxes with buttons in the current language, the
// system's file choosers, and the shell's own dialogs run modally.
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

class SettingsStore;

class QtUserDialogs : public UserDialogs {
 public:
  explicit QtUserDialogs(SettingsStore& store) : store_(store) {}
  void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) override;
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override;
  void show_questions(QWidget* parent, const QString& caption, const QString& summary, const QString& listing) override;
  std::optional<QString> open_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                        const QString& start) override;
  std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                        const QString& start) override;
  std::optional<CopyRequest> ask_copy(QWidget* parent) override;
  SaveDialogResult run_save_dialog(QWidget* parent, SaveDialogInput& input) override;
  bool run_soluble_names(QWidget* parent, bool first_start) override;

 private:
  SettingsStore& store_;
};

}  // namespace mervik
