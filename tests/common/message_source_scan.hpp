#pragma once
// Every four-language text of the program, read from the sources themselves, and the
// checks each of them passes: the vocabulary of the glossary, one alphabet per word,
// each language's quotes and the French no-break spaces. Reading the sources rather
// than a list of tables means that no table can be left out.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mervik::test {

// One message as the source writes it: its four texts (Russian, English, German,
// French) with the literals of each decoded and joined. A text built by a macro from
// its parameters holds the literal parts only.
struct SourceMessage {
  std::string file;
  int line = 0;
  std::array<std::string, 4> text;
};

struct SourceScan {
  std::vector<SourceMessage> messages;
  // "file:line name" of every Message declared whose texts are not written as four
  // literals the scan can read: each is a text no check would see.
  std::vector<std::string> unreadable;
};

// The four-literal groups of one source text, and its Message declarations without one.
SourceScan scan_source(std::string_view source, const std::string& file);

// Every source file of the program under root (tests, build folders and hidden folders
// left out).
SourceScan scan_source_tree(const std::filesystem::path& root);

// A word or phrase of the glossary that a language's texts must not use, with the term
// they use instead. A word ending in "*" matches every word it starts; the match
// ignores case.
struct WrongVariant {
  int language = 0;
  std::string variant;
  std::string term;
};

// The rows of the glossary's table of variants ("| ru | term | variant, variant |").
std::vector<WrongVariant> read_wrong_variants(std::string_view glossary_markdown);

// What is wrong with one message's texts, one line per fault, empty when none.
std::vector<std::string> message_faults(const SourceMessage& m, const std::vector<WrongVariant>& variants);

}  // namespace mervik::test
