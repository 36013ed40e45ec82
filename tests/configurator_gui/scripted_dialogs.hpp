#pragma once
// The user side for the configurator's GUI tests: message boxes and file choosers
// answer from a script and are recorded; the shell's own dialogs are the real widgets,
// driven by the script and confirmed with their own OK logic.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <deque>
#include <string>
#include <vector>

#include "configurator/shell/copy_dialog.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/save_dialog.hpp"
#include "configurator/shell/soluble_names_dialog.hpp"
#include "configurator/shell/user_dialogs.hpp"
#include "tests/support/scripted_dialogs.hpp"

namespace mervik::test {

// What the user does in the save dialog.
struct SaveScript {
  enum Choice { AsOffered, Keep, ForVm, ForAll, Cancel } choice = AsOffered;
  QString vm_text;
};

// The configurator's: its own dialogs on the real widgets besides the boxes.
class ScriptedUserDialogs : public UserDialogs, public ScriptedDialogs {
 public:
  explicit ScriptedUserDialogs(SettingsStore* store = nullptr) : store_(store) {}

  std::deque<SaveScript> save_scripts;
  std::optional<CopyRequest> copy_answer;  // nothing: Cancel
  std::array<QString, 6> soluble_names_typed;
  bool soluble_names_ok = true;

  int save_dialogs_shown = 0;
  std::vector<std::string> save_dialog_texts;  // name line and explanation of the last one
  int soluble_dialogs_shown = 0;

  std::optional<CopyRequest> ask_copy(QWidget* parent) override {
    CopyDialog dialog(parent);
    if (!copy_answer) return std::nullopt;
    dialog.snack_box()->setChecked(copy_answer->snack);
    dialog.hot_box()->setChecked(copy_answer->hot);
    (copy_answer->from == 0 ? dialog.one_to_two() : dialog.two_to_one())->setChecked(true);
    return dialog.request();
  }
  SaveDialogResult run_save_dialog(QWidget* parent, SaveDialogInput& input) override {
    ++save_dialogs_shown;
    SaveDialog dialog(input, *this, parent);
    save_dialog_texts = {dialog.name_label()->text().toStdString(), dialog.explanation()->text().toStdString()};
    SaveScript script = save_scripts.empty() ? SaveScript{} : save_scripts.front();
    if (!save_scripts.empty()) save_scripts.pop_front();
    switch (script.choice) {
      case SaveScript::Cancel: return SaveDialogResult::Cancel;
      case SaveScript::Keep: dialog.keep_button()->setChecked(true); break;
      case SaveScript::ForVm:
        dialog.for_vm_button()->setChecked(true);
        dialog.vm_edit()->setText(script.vm_text);
        break;
      case SaveScript::ForAll: dialog.for_all_button()->setChecked(true); break;
      case SaveScript::AsOffered: break;
    }
    dialog.press_ok();
    return dialog.outcome();  // a refused OK leaves Cancel: the user gave up then
  }
  bool run_soluble_names(QWidget* parent, bool first_start) override {
    ++soluble_dialogs_shown;
    SolubleNamesDialog dialog(
        first_start, *this,
        [this, parent](const std::array<std::u16string, 6>& names) {
          if (store_) store_soluble_names(*store_, names, *this, parent);
          else program_settings().soluble_names = names;
        },
        parent);
    if (!soluble_names_ok) return false;
    for (int i = 0; i < 6; ++i)
      if (!soluble_names_typed[static_cast<size_t>(i)].isNull()) dialog.field(i)->setText(soluble_names_typed[static_cast<size_t>(i)]);
    dialog.press_ok();
    return dialog.result() == QDialog::Accepted;
  }

 private:
  SettingsStore* store_;
};

}  // namespace mervik::test
