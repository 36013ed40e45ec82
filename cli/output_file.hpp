#pragma once
// Writing an output of the tool: "-" is standard output, written directly; any other
// name goes through the safe save, so a failure leaves the file that was there.
#include <span>
#include <string>

#include "cli/command.hpp"
#include "common/safe_save.hpp"

namespace mervik::cli {

inline bool is_standard_output(const std::string& path) { return path == "-"; }

// Before anything is read: refuses (with the message) an output that names one of the
// inputs, through links too. True when the output may be written.
bool output_allowed(const std::string& path, std::span<const FileIdentity> inputs, const Context& context);

// Writes the output; 0 when written, else 2 after the message. The inputs are never
// replaced.
int write_output(const std::string& path, const ContentWriter& write, std::span<const FileIdentity> inputs,
                 const Context& context);

}  // namespace mervik::cli
