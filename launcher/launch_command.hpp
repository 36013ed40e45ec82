#pragma once
// What the launcher starts: the program beside its own executable and the file
// argument, passed on unchanged.
#include <string>
#include <string_view>

#include "common/file_classification.hpp"

namespace mervik {

inline constexpr std::string_view kAuditViewerProgram = "Mervik_audit";
inline constexpr std::string_view kConfiguratorProgram = "Mervik_Configurator";

// The command, written out as `"<program path>" "<argument>"` with a terminator, must
// fit in this many bytes; a longer one starts nothing. The launcher has always had
// this limit, so the same paths are refused on every installation.
inline constexpr size_t kCommandLimit = 8192;

struct LaunchCommand {
  std::string program;   // absolute path of the program to start
  std::string argument;  // the file argument, byte for byte
};

std::string_view program_for(DtsFileKind kind);

// Puts `program_name` in place of the file name of `own_path` (the launcher's own
// executable). False, and nothing to start, when the own path is empty or the
// command would not fit in kCommandLimit.
bool build_launch_command(std::string_view own_path, std::string_view program_name,
                          std::string_view argument, LaunchCommand& command);

}  // namespace mervik
