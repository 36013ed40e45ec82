/*
 * Prints the tool's help in the chosen language, laid out for a 79-column terminal. print_help
 * lists all commands or one group's, then the options, the notes on questions and outputs, and the
 * exit status. print_command_help gives one command's usage, summary, its own options and the exit
 * status. Message texts are wrapped at ASCII spaces by wrapped, which counts columns per UTF-8
 * character, not per byte.
 */
#include "cli/help.hpp"

#include <string>

#include "cli/file_name_text.hpp"
#include "cli/help_messages.hpp"

namespace mervik::cli {

namespace {

// The widest column that wrapped text may reach.
constexpr size_t kWidth = 79;

// Columns a UTF-8 text takes (every letter of the four languages takes one).
size_t columns(std::string_view text) {
  size_t n = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). So "é" is two bytes but
  // one column, and a no-break space U+00A0 is likewise two bytes and one column.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// `text` wrapped at ASCII spaces to kWidth columns; the first line follows whatever
// stands before it on the line (`used` columns), the others are indented by `indent`.
std::string wrapped(std::string_view text, size_t used, size_t indent) {
  // Runs of spaces give empty words, which are dropped. A break falls only between words, so an
  // overlong word runs past kWidth, and the first word never breaks. Example: with used 23, a
  // 50-column word reaches 73, and a 10-column word then gives 73+1+10=84 > 79, so that word
  // starts a new line at indent.
  std::string out;
  size_t column = used;
  bool line_start = true;
  while (!text.empty()) {
    const size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    if (word.empty()) continue;
    if (!line_start && column + 1 + columns(word) > kWidth) {
      out += '\n' + std::string(indent, ' ');
      column = indent;
      line_start = true;
    }
    if (!line_start) {
      out += ' ';
      ++column;
    }
    out += word;
    column += columns(word);
    line_start = false;
  }
  return out;
}

std::string text(const Message& m, uint8_t lang) { return std::string(message_text(m, lang)); }

// "Usage: FORM" with further forms aligned under the first.
void print_usage(std::FILE* out, uint8_t lang, std::initializer_list<std::string_view> forms) {
  const std::string word = text(msg::cli_help_usage, lang);
  // Later forms line up under the first: "Usage:" is 6 columns, so they are indented by 7 spaces.
  const std::string pad(columns(word) + 1, ' ');
  bool first = true;
  for (std::string_view form : forms) {
    std::fprintf(out, "%s%s\n", (first ? word + " " : pad).c_str(), std::string(form).c_str());
    first = false;
  }
}

struct OptionHelp {
  std::string_view name;  // as the usage forms write it
  const Message& text;
};
// Each name is searched for as a substring of a command's usage, so it must match the usage forms
// character for character.
constexpr OptionHelp kOptions[] = {
    {"--lang ru|en|de|fr", msg::cli_help_option_lang},
    {"--strict", msg::cli_help_option_strict},
    {"--help", msg::cli_help_option_help},
    {"--version", msg::cli_help_option_version},
};

// The options; with a command, only those its usage names (and --help, --version).
void print_options(std::FILE* out, uint8_t lang, const Command* command) {
  std::fprintf(out, "\n%s\n", text(msg::cli_help_options, lang).c_str());
  // Option names are padded to this column; resize would cut a longer name, and the longest here
  // fills 20.
  constexpr size_t kColumn = 23;
  for (const OptionHelp& option : kOptions) {
    const bool general = option.name == "--help" || option.name == "--version";
    if (command && !general && command->usage.find(option.name) == std::string_view::npos) continue;
    std::string line = "  " + std::string(option.name);
    line.resize(kColumn, ' ');
    std::fprintf(out, "%s%s\n", line.c_str(), wrapped(text(option.text, lang), kColumn, kColumn).c_str());
  }
}

void print_exit_status(std::FILE* out, uint8_t lang) {
  std::fprintf(out, "\n%s\n", text(msg::cli_help_exit_status, lang).c_str());
  // Indexed by exit status, 0 to 2.
  const Message* meanings[] = {&msg::cli_help_status_0, &msg::cli_help_status_1, &msg::cli_help_status_2};
  for (int status = 0; status < 3; ++status)
    std::fprintf(out, "  %d  %s\n", status, wrapped(text(*meanings[status], lang), 5, 5).c_str());
}

void print_paragraph(std::FILE* out, const std::string& paragraph) {
  std::fprintf(out, "\n%s\n", wrapped(paragraph, 0, 0).c_str());
}

}  // namespace

void print_help(std::FILE* out, uint8_t lang, std::string_view group) {
  const std::string prefix = group.empty() ? std::string("mervik ") : "mervik " + std::string(group) + " ";
  const std::string run_form = prefix + "COMMAND [--lang ru|en|de|fr] [--strict] ARGUMENTS...";
  const std::string help_form = group.empty() ? "mervik [config | audit | fleet | COMMAND] --help" : prefix + "--help";
  if (group.empty())
    print_usage(out, lang, {run_form, help_form, "mervik --version"});
  else
    print_usage(out, lang, {run_form, help_form});

  std::fprintf(out, "\n%s\n", text(msg::cli_help_commands, lang).c_str());
  for (const Command& c : commands()) {
    // words[0] is the group word.
    if (!group.empty() && c.words[0] != group) continue;
    std::fprintf(out, "  mervik %s\n      %s\n", std::string(c.usage).c_str(),
                 wrapped(text(c.summary, lang), 6, 6).c_str());
  }
  print_paragraph(out, format_message(msg::cli_help_one_command, lang, {{MessageArg(prefix + "COMMAND --help")}}));
  print_options(out, lang, nullptr);
  if (group.empty()) {
    // file_line fills the %s, so the help shows the very separator the prompter prints.
    print_paragraph(out, format_message(msg::cli_help_questions, lang, {{MessageArg(file_line("FILE", "MESSAGE"))}}));
    print_paragraph(out, text(msg::cli_help_outputs, lang));
  }
  print_exit_status(out, lang);
}

void print_command_help(std::FILE* out, uint8_t lang, const Command& command) {
  print_usage(out, lang, {"mervik " + std::string(command.usage)});
  std::fprintf(out, "  %s\n", wrapped(text(command.summary, lang), 2, 2).c_str());
  print_options(out, lang, &command);
  print_exit_status(out, lang);
}

void print_version(std::FILE* out) { std::fprintf(out, "mervik %s\n", MERVIK_VERSION); }

// A group word is the first word of some two-word command.
bool is_command_group(std::string_view word) {
  for (const Command& c : commands())
    if (c.words[0] == word && c.word_count() == 2) return true;
  return false;
}

}  // namespace mervik::cli
