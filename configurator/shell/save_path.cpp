#include "configurator/shell/save_path.hpp"

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "common/display_charset.hpp"
#include "configurator/dts/atomic_save.hpp"
#include <cerrno>
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

namespace m = msg::shell;

namespace {

// Failures that mean the file cannot be made in that place at all; the others
// (a full disk, an I/O error) happen while writing.
bool could_not_create(int error) {
  switch (error) {
    case EACCES: case EPERM: case EROFS: case ENOENT: case ENOTDIR: case EISDIR: case ENAMETOOLONG: case ELOOP:
    case EEXIST: case ETXTBSY: case EBUSY: return true;
    default: return false;
  }
}

}  // namespace

int save_configuration(QWidget* parent, QString& path, const SettingsRecord& document, DocumentState& state,
                       UserDialogs& dialogs, const std::function<void()>& saved) {
  QFileInfo info(path);
  SaveDialogInput input;
  input.file_name = info.fileName();
  input.vm_number = QString::fromLatin1(document.machine.vm_number,
                                        static_cast<qsizetype>(strnlen(document.machine.vm_number, sizeof document.machine.vm_number)));
  SaveDialogResult choice = dialogs.run_save_dialog(parent, input);
  if (choice == SaveDialogResult::Cancel) return 0;
  if (choice == SaveDialogResult::NewName) {
    path = info.dir().filePath(input.file_name);
    if (QFileInfo::exists(path) &&
        !dialogs.ask_yes_no(parent, qtext(m::caption_shell_warning), qtext(m::file_exists, {MessageArg(input.file_name.toStdString())}),
                            BoxIcon::Warning))
      return 0;
  }

  // The document keeps its path in 1023 characters: a longer one could not be saved again.
  if (path.size() >= static_cast<qsizetype>(std::size(state.current_path))) {
    dialogs.inform(parent, qtext(m::caption_error), qtext(m::cannot_create_file), BoxIcon::Error);
    return 1;
  }
  int error = 0;
  if (!save_configuration_file(QFile::encodeName(path).toStdString(), document, error)) {
    // The old file, if any, is untouched either way.
    if (could_not_create(error)) {
      dialogs.inform(parent, qtext(m::caption_error), qtext(m::cannot_create_file), BoxIcon::Error);
      return 1;
    }
    dialogs.inform(parent, qtext(m::caption_error), qtext(m::saving_error), BoxIcon::Error);
    return 0;
  }
  state.modified = false;
  set_current_path(state, std::u16string(reinterpret_cast<const char16_t*>(path.utf16()), static_cast<size_t>(path.size())));
  if (saved) saved();
  dialogs.inform(parent, qtext(m::caption_ok), qtext(m::file_saved, {MessageArg(path.toStdString())}), BoxIcon::Information);
  return 1;
}

}  // namespace mervik
