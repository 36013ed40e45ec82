#pragma once
// The real dialogs: the message boxes and file choosers of both programs, with
// buttons in the current language, and the shell's own dialogs run modally.
#include "common/widgets/dialogs.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

class SettingsStore;

class QtUserDialogs : public UserDialogs, public QtDialogs {
 public:
  explicit QtUserDialogs(SettingsStore& store) : store_(store) {}
  std::optional<CopyRequest> ask_copy(QWidget* parent) override;
  SaveDialogResult run_save_dialog(QWidget* parent, SaveDialogInput& input) override;
  bool run_soluble_names(QWidget* parent, bool first_start) override;

 private:
  uint8_t language_index() const override;
  SettingsStore& store_;
};

}  // namespace mervik
