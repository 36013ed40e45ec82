#pragma once
// Saving a file so that a failure never leaves a half-written file in place of a good
// one: the content goes to a temporary file in the same folder, is flushed to the
// medium, and only then replaces the target.
#include <functional>
#include <string>

#include "configurator/model/settings_record.hpp"

namespace mervik {

// Calls `write` with a descriptor open on the temporary file; when it returns true,
// the temporary file is synced and renamed over `path`. On any failure the temporary
// file is removed, `path` is untouched, and `error` holds the errno (ENOSPC for a
// short write).
bool save_atomically(const std::string& path, const std::function<bool(int fd)>& write, int& error);

// The configuration file written by write_configuration_file, saved atomically.
bool save_configuration_file(const std::string& path, const SettingsRecord& record, int& error);

}  // namespace mervik
