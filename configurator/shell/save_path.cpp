#include "configurator/shell/save_path.hpp"

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "common/display_charset.hpp"
#include "common/widgets/qt_text.hpp"
#include "configurator/dts/configuration_save.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

namespace m = msg::shell;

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
  SaveResult result = save_configuration_file(QFile::encodeName(path).toStdString(), document);
  if (!result.ok()) {
    // The old file, if any, is untouched either way. A target that cannot be replaced
    // (read-only, not a file) or a folder that takes no new file is "cannot create";
    // the rest (a full disk, an I/O error) happened while writing.
    if (result.outcome != SaveOutcome::WriteFailed) {
      dialogs.inform(parent, qtext(m::caption_error), qtext(m::cannot_create_file), BoxIcon::Error);
      return 1;
    }
    dialogs.inform(parent, qtext(m::caption_error), qtext(m::saving_error), BoxIcon::Error);
    return 0;
  }
  state.modified = false;
  set_current_path(state, to_u16(path));
  if (saved) saved();
  dialogs.inform(parent, qtext(m::caption_ok), qtext(m::file_saved, {MessageArg(path.toStdString())}), BoxIcon::Information);
  return 1;
}

}  // namespace mervik
