#pragma once
// The tool's help, in the chosen language: all commands, one group's ("config",
// "audit") or one command's.
#include <cstdio>
#include <string_view>

#include "cli/command.hpp"

namespace mervik::cli {

// Every command when `group` is empty, else the commands whose first word it is.
void print_help(std::FILE* out, uint8_t language_index, std::string_view group = {});
void print_command_help(std::FILE* out, uint8_t language_index, const Command& command);
void print_version(std::FILE* out);

// True when some command's first word is `word` and it has a second.
bool is_command_group(std::string_view word);

}  // namespace mervik::cli
