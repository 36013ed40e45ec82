#pragma once
// The configurator's dialogs in picture mode (MERVIK_SCREENSHOT), when nobody is there
// to answer: the boxes of both programs' picture mode (the first-start question and a
// file's first question answered as `mervik --strict` answers a reader), and the shell's
// own dialogs cancelled.
#include "common/widgets/dialogs.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

class PictureDialogs : public UserDialogs, public UnattendedDialogs {
 public:
  std::optional<CopyRequest> ask_copy(QWidget*) override { return std::nullopt; }
  SaveDialogResult run_save_dialog(QWidget*, SaveDialogInput&) override { return SaveDialogResult::Cancel; }
  bool run_soluble_names(QWidget*, bool) override { return false; }

 private:
  uint8_t language_index() const override;
};

}  // namespace mervik
