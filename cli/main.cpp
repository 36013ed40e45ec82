// mervik: batch and scripted work on EVA-DTS files.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/help.hpp"
#include "cli/question_buffer.hpp"
#include "common/language.hpp"

namespace mervik::cli {

// Removes every --lang value and --lang=value before a "--" from args, so commands never see them.
// Each one overrides the one before it, so the last wins. Returns false after the message when a
// value is missing or the code is unknown.
bool take_language_option(std::vector<std::string>& args, Context& context) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") break;  // everything after it is a file name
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
      // 7 is the length of "--lang=", so "--lang=fr" gives "fr" and "--lang=" gives an empty code.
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
    // The next argument has slid into position i, and stepping back makes the loop's ++i look at
    // it. At i = 0 the unsigned value wraps, and ++i brings it back to 0.
    --i;
  }
  return true;
}

namespace {

// The command the longest run of leading words names, or none.
const Command* find_command(const std::vector<std::string>& args) {
  const Command* best = nullptr;
  for (const Command& c : commands()) {
    if (c.word_count() > args.size()) continue;
    bool match = true;
    for (size_t i = 0; i < c.word_count(); ++i) match = match && args[i] == c.words[i];
    // Only a strictly longer match replaces best, so of two commands with the same word count the
    // one earlier in commands() is kept.
    if (match && (!best || c.word_count() > best->word_count())) best = &c;
  }
  return best;
}

// The option among the arguments before a "--": "--help" (also "-h"), "--version" or none.
std::string_view asked_for(const std::vector<std::string>& args, size_t from) {
  // The scan stops at "--", so in "-- --help" the --help is a file name. The first match wins, so
  // "--version --help" gives "--version".
  for (size_t i = from; i < args.size() && args[i] != "--"; ++i) {
    if (args[i] == "--help" || args[i] == "-h") return "--help";
    if (args[i] == "--version") return "--version";
  }
  return {};
}

}  // namespace

}  // namespace mervik::cli

int main(int argc, char** argv) {
  using namespace mervik::cli;
  Context context{mervik::pick_language_index(mervik::user_default_langid(), mervik::kEnglish)};
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!take_language_option(args, context)) return 2;
  const uint8_t lang = context.language_index;
  // No arguments, or only the --lang ones removed above, prints the general help to stderr as an
  // error.
  if (args.empty()) {
    print_help(stderr, lang);
    return 2;
  }
  const Command* command = find_command(args);
  // The bare global options are let through without a command; any other unmatched first word is
  // an error.
  if (!command && args[0] != "--help" && args[0] != "-h" && args[0] != "--version") {
    const bool group = is_command_group(args[0]);
    if (group && (args.size() == 1 || args[1].rfind('-', 0) == 0)) {
      // "mervik config --help" lists the group's commands; "mervik config" alone too, as an error.
      const bool asked = asked_for(args, 1) == "--help";
      print_help(asked ? stdout : stderr, lang, args[0]);
      return asked ? 0 : 2;
    }
    // The branch above returned when a group name stands alone, so args has a second word here and
    // the message names both words.
    const std::string name = group ? args[0] + " " + args[1] : args[0];
    print_error(context, mervik::msg::cli_unknown_command, {mervik::MessageArg(name)});
    return 2;
  }
  const size_t words = command ? command->word_count() : 0;
  // Options are looked for only after the command's own words, so "--help" still works after a
  // two-word command.
  const std::string_view asked = asked_for(args, words);
  if (asked == "--version") {
    print_version(stdout);
    return 0;
  }
  if (asked == "--help") {
    if (command)
      print_command_help(stdout, lang, *command);
    else
      print_help(stdout, lang);
    return 0;
  }
  const std::vector<std::string> rest(args.begin() + static_cast<long>(words), args.end());
  // command is never null here: without one, args[0] is "--help", "-h" or "--version", which
  // asked_for finds from 0, and one of the returns above is taken.
  const int status = command->run(rest, context);
  // Questions kept during the run are written out before main returns.
  flush_questions();
  return status;
}
