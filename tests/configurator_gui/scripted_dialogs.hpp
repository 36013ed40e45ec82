#pragma once
// The user side for GUI tests: message boxes and file choosers answer from a
// script and are recorded; the shell's own dialogs are the real widgets, driven
// by the script and confirmed with their own OK logic.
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

namespace mervik::test {

struct ShownBox {
  std::string caption;
  std::string text;
  BoxIcon icon;
};

// What the user does in the save dialog.
struct SaveScript {
  enum Choice { AsOffered, Keep, ForVm, ForAll, Cancel } choice = AsOffered;
  QString vm_text;
};

class ScriptedDialogs : public UserDialogs {
 public:
  explicit ScriptedDialogs(SettingsStore* store = nullptr) : store_(store) {}

  std::deque<bool> yes_no;            // default yes
  std::deque<Answer> yes_no_cancel;   // default yes
  std::deque<ContinueChoice> continue_choices;  // reader's continue prompts; else from yes_no
  std::vector<std::pair<std::string, std::string>> question_lists;  // summary, listing
  std::deque<std::optional<QString>> file_names;
  std::deque<SaveScript> save_scripts;
  std::optional<CopyRequest> copy_answer;  // nothing: Cancel
  std::array<QString, 6> soluble_names_typed;
  bool soluble_names_ok = true;

  std::vector<ShownBox> boxes;  // every box shown, questions included
  QStringList last_filters;
  QString last_file_title;
  QString last_file_start;  // the path the last file chooser started from
  int save_dialogs_shown = 0;
  std::vector<std::string> save_dialog_texts;  // name line and explanation of the last one
  int soluble_dialogs_shown = 0;

  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const ShownBox& b : boxes) t.push_back(b.text);
    return t;
  }

  void inform(QWidget*, const QString& caption, const QString& text, BoxIcon icon) override {
    boxes.push_back({caption.toStdString(), text.toStdString(), icon});
  }
  bool ask_yes_no(QWidget*, const QString& caption, const QString& text, BoxIcon icon) override {
    boxes.push_back({caption.toStdString(), text.toStdString(), icon});
    if (yes_no.empty()) return true;
    bool answer = yes_no.front();
    yes_no.pop_front();
    return answer;
  }
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override {
    if (continue_choices.empty()) return ask_yes_no(parent, caption, text, BoxIcon::Warning) ? ContinueChoice::Yes : ContinueChoice::No;
    boxes.push_back({caption.toStdString(), text.toStdString(), BoxIcon::Warning});
    ContinueChoice choice = continue_choices.front();
    continue_choices.pop_front();
    return choice;
  }
  void show_questions(QWidget*, const QString&, const QString& summary, const QString& listing) override {
    question_lists.emplace_back(summary.toStdString(), listing.toStdString());
  }
  Answer ask_yes_no_cancel(QWidget*, const QString& caption, const QString& text) override {
    boxes.push_back({caption.toStdString(), text.toStdString(), BoxIcon::Warning});
    if (yes_no_cancel.empty()) return Answer::Yes;
    Answer answer = yes_no_cancel.front();
    yes_no_cancel.pop_front();
    return answer;
  }
  std::optional<QString> next_file(const QString& title, const QStringList& filters, const QString& start) {
    last_filters = filters;
    last_file_start = start;
    last_file_title = title;
    if (file_names.empty()) return std::nullopt;
    const bool chosen = file_names.front().has_value();
    const QString name = chosen ? *file_names.front() : QString();
    file_names.pop_front();
    if (!chosen) return std::nullopt;  // Cancel
    return name;
  }
  std::optional<QString> open_file_name(QWidget*, const QString& title, const QStringList& filters,
                                        const QString& start) override {
    return next_file(title, filters, start);
  }
  std::optional<QString> save_file_name(QWidget*, const QString& title, const QStringList& filters,
                                        const QString& start) override {
    return next_file(title, filters, start);
  }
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
