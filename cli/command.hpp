#pragma once
// The command-line tool's commands. Each command registers itself from its own
// file, so subsystems add commands without touching the tool's main.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mervik::cli {

struct Context {
  uint8_t language_index;  // from --lang, else the locale
};

struct Command {
  // Words that select the command: {"check"} or {"config", "rewrite"}.
  std::vector<std::string_view> words;
  std::string_view usage;    // the whole form after "mervik", words included, as --help shows it
  std::string_view summary;  // one line, English (the tool's help is English)
  // Gets the arguments after the words (options included); returns the exit status.
  int (*run)(const std::vector<std::string>& args, Context& context);
};

// Registers a command; call from a static initialiser in the command's file.
bool register_command(Command command);
const std::vector<Command>& commands();

// Reads a leading or embedded "--lang L" from args (removing it); false and an
// error message on standard error when L is not ru, en, de or fr.
bool take_language_option(std::vector<std::string>& args, Context& context);

}  // namespace mervik::cli
