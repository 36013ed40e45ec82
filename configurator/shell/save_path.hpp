#pragma once
// Every save: the save dialog with the machines' naming rule, the overwrite
// question, the file written through a temporary file, and the messages.
#include <QString>
#include <functional>

#include "configurator/model/document_state.hpp"
#include "configurator/model/settings_record.hpp"

class QWidget;

namespace mervik {

class UserDialogs;

// `path` is the full path (the save dialog may replace its file-name part). On
// success the document is no longer modified, `path` becomes its current path and
// `saved` runs before the success message (the window updates its title).
// Returns 1 when the file was written or could not be created, 0 when the user
// gave up or writing failed.
int save_configuration(QWidget* parent, QString& path, const SettingsRecord& document, DocumentState& state,
                       UserDialogs& dialogs, const std::function<void()>& saved);

}  // namespace mervik
