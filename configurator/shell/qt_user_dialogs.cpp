/*
 * Runs the shell's own dialogs modally over the given parent and returns what the user chose. The
 * soluble-names dialog saves through the store given at construction.
 */
#include "configurator/shell/qt_user_dialogs.hpp"

#include "configurator/shell/copy_dialog.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/save_dialog.hpp"
#include "configurator/shell/soluble_names_dialog.hpp"
#include "configurator/shell/ui_language.hpp"

namespace mervik {

uint8_t QtUserDialogs::language_index() const { return ui_language().language_index; }

std::optional<CopyRequest> QtUserDialogs::ask_copy(QWidget* parent) {
  CopyDialog dialog(parent);
  // A rejected or closed dialog yields no request.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.request();
}

SaveDialogResult QtUserDialogs::run_save_dialog(QWidget* parent, SaveDialogInput& input) {
  SaveDialog dialog(input, *this, parent);
  // The result is read from the dialog's outcome, whatever exec returns.
  dialog.exec();
  return dialog.outcome();
}

bool QtUserDialogs::run_soluble_names(QWidget* parent, bool first_start) {
  // The dialog calls back with the accepted names; store_soluble_names takes them into memory and
  // writes them, with this object reporting any write failure.
  SolubleNamesDialog dialog(
      first_start, *this,
      [this, parent](const std::array<std::u16string, 6>& names) { store_soluble_names(store_, names, *this, parent); },
      parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace mervik
