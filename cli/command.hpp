#pragma once
// The command-line tool's commands: each is a row of one table (command_table.cpp), in
// the order the help lists them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.hpp"

namespace mervik::cli {

struct Context {
  uint8_t language_index;  // from --lang, else the locale
};

// Runs a command on the arguments after its words (options included); returns the exit status.
using CommandRun = int (*)(const std::vector<std::string>& args, Context& context);

struct Command {
  // Words that select the command: {"check"} or {"config", "rewrite"}.
  std::array<std::string_view, 2> words;
  std::string_view usage;  // the whole form after "mervik", words included, as --help shows it
  const Message& summary;  // what it does, in a sentence or two
  CommandRun run;

  size_t word_count() const { return words[1].empty() ? 1 : 2; }
};

// Every command, in help order.
std::span<const Command> commands();

// The commands' run functions, each in its own file.
int run_check(const std::vector<std::string>& args, Context& context);
int run_config_rewrite(const std::vector<std::string>& args, Context& context);
int run_config_merge(const std::vector<std::string>& args, Context& context);
int run_config_new(const std::vector<std::string>& args, Context& context);
int run_config_show(const std::vector<std::string>& args, Context& context);
int run_config_diff(const std::vector<std::string>& args, Context& context);
int run_audit_export(const std::vector<std::string>& args, Context& context);
int run_audit_sales(const std::vector<std::string>& args, Context& context);
int run_audit_show(const std::vector<std::string>& args, Context& context);
int run_fleet_import(const std::vector<std::string>& args, Context& context);
int run_fleet_sales(const std::vector<std::string>& args, Context& context);
int run_fleet_visits(const std::vector<std::string>& args, Context& context);
int run_fleet_machines(const std::vector<std::string>& args, Context& context);

// The usage of the command whose run function is `run`, for its "wrong arguments" message.
std::string_view usage_of(CommandRun run);

// Reads a leading or embedded "--lang L" from args (removing it); false and an
// error message on standard error when L is not ru, en, de or fr.
bool take_language_option(std::vector<std::string>& args, Context& context);

}  // namespace mervik::cli
