// mervik: batch and scripted work on EVA-DTS files.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/cli_messages.hpp"
#include "common/language.hpp"

namespace mervik::cli {

namespace {
std::vector<Command>& registry() {
  static std::vector<Command> list;
  return list;
}

// The same convention for every command.
void print_exit_status() {
  std::printf(
      "\n"
      "Exit status:\n"
      "  0  every input was read cleanly and the command was done\n"
      "  1  the command was done, but a reader asked questions (each answered Yes)\n"
      "  2  the command was not done: wrong arguments, an input that cannot be opened or\n"
      "     read, an output that cannot be written, or a command that writes given\n"
      "     --strict when a question was asked (check --strict then gives 1)\n");
}

void print_help() {
  std::printf("Usage: mervik COMMAND [--lang ru|en|de|fr] ARGUMENTS...\n\nCommands:\n");
  for (const Command& c : registry())
    std::printf("  mervik %s\n      %s\n", std::string(c.usage).c_str(), std::string(c.summary).c_str());
  std::printf(
      "\n"
      "A reader's questions are printed as FILE: MESSAGE lines (check: on standard output, the\n"
      "other commands: on standard error) and answered Yes, so that every problem is listed.\n"
      "--strict answers the first question No: check stops that file there, and the commands\n"
      "that write give up without writing anything.\n"
      "OUT is written through a hidden temporary file that replaces it only when complete; a\n"
      "failure leaves the file that was there. \"-\" as OUT writes to standard output.\n"
      "File names with odd characters (newline, quote, bytes that are no UTF-8) are printed\n"
      "escaped and in double quotes.\n");
  print_exit_status();
  std::printf("\nmervik --version, and --help after any command.\n");
}

void print_version() { std::printf("mervik %s\n", MERVIK_VERSION); }
}  // namespace

bool register_command(Command command) {
  registry().push_back(std::move(command));
  return true;
}

const std::vector<Command>& commands() { return registry(); }

bool take_language_option(std::vector<std::string>& args, Context& context) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    size_t remove = 0;
    if (args[i] == "--lang") {
      if (i + 1 >= args.size()) {
        print_error(context, msg::cli_option_needs_value, {MessageArg("--lang")});
        return false;
      }
      value = args[i + 1];
      remove = 2;
    } else if (args[i].rfind("--lang=", 0) == 0) {
      value = args[i].substr(7);
      remove = 1;
    } else {
      continue;
    }
    int index = language_index_for_code(value);
    if (index < 0) {
      print_error(context, msg::cli_bad_language, {MessageArg(value)});
      return false;
    }
    context.language_index = static_cast<uint8_t>(index);
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i + remove));
    --i;
  }
  return true;
}

}  // namespace mervik::cli

int main(int argc, char** argv) {
  using namespace mervik::cli;
  Context context{mervik::pick_language_index(mervik::user_default_langid(), mervik::kEnglish)};
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    print_help();
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    print_version();
    return 0;
  }
  if (!take_language_option(args, context)) return 2;
  if (args.empty()) {
    print_help();
    return 2;
  }
  // The longest run of leading words that names a command.
  const Command* best = nullptr;
  for (const Command& c : commands()) {
    if (c.words.size() > args.size()) continue;
    bool match = true;
    for (size_t i = 0; i < c.words.size(); ++i) match = match && args[i] == c.words[i];
    if (match && (!best || c.words.size() > best->words.size())) best = &c;
  }
  if (!best) {
    print_error(context, mervik::msg::cli_unknown_command, {mervik::MessageArg(args[0])});
    return 2;
  }
  std::vector<std::string> rest(args.begin() + static_cast<long>(best->words.size()), args.end());
  for (const std::string& a : rest) {
    if (a == "--help" || a == "-h") {
      std::printf("Usage: mervik %s\n  %s\n", std::string(best->usage).c_str(), std::string(best->summary).c_str());
      print_exit_status();
      return 0;
    }
    if (a == "--version") {
      print_version();
      return 0;
    }
  }
  return best->run(rest, context);
}
