/*
 * Finds the texts of translated messages in C++ sources and checks each one. tokenize splits a
 * source into decoded string literals, identifiers, punctuation and other tokens, each with the
 * line it starts on. scan_source takes every bracketed group of exactly four literal items as one
 * message, then reports as unreadable each Message declaration that holds no such group.
 * scan_source_tree runs this over a tree in sorted path order. read_wrong_variants turns a
 * glossary table into phrases to avoid, and message_faults checks each language's text for
 * emptiness, UTF-8, placeholders, alphabet, quotes, French spacing and those phrases.
 */
#include "tests/common/message_source_scan.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/display_charset.hpp"
#include "common/message.hpp"

namespace mervik::test {

namespace {

// ---- Reading the sources --------------------------------------------------------------

struct Token {
  // Literal holds a string literal's decoded bytes. Character literals and numbers are Other, so
  // any group that contains them is not read as a message.
  enum class Kind { Literal, Identifier, Punctuation, Other } kind;
  std::string text;  // a literal decoded, anything else as written
  int line;
};

bool is_identifier_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_identifier_char(char c) { return is_identifier_start(c) || (c >= '0' && c <= '9'); }

// Encodes one code point as one to four UTF-8 bytes, choosing the length by the code point's
// range.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The body of an ordinary literal between its quotes, escapes resolved.
std::string decode_literal(std::string_view body) {
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    // A backslash as the last byte has nothing to escape and is kept as it is.
    if (body[i] != '\\' || i + 1 >= body.size()) {
      out.push_back(body[i]);
      continue;
    }
    char e = body[++i];
    switch (e) {
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      case 'r': out.push_back('\r'); break;
      case 'u':
      case 'U': {
        size_t digits = e == 'u' ? 4 : 8;
        char32_t c = 0;
        for (size_t k = 0; k < digits && i + 1 < body.size() && hex_value(body[i + 1]) >= 0; ++k)
          c = c * 16 + static_cast<char32_t>(hex_value(body[++i]));
        append_utf8(out, c);
        break;
      }
      // \x takes every hex digit that follows and stores the result as one byte, so "\x41" is "A".
      case 'x': {
        int c = 0;
        while (i + 1 < body.size() && hex_value(body[i + 1]) >= 0) c = c * 16 + hex_value(body[++i]);
        out.push_back(static_cast<char>(c));
        break;
      }
      case '0': out.push_back('\0'); break;
      default: out.push_back(e);  // \" \' \\ \?
    }
  }
  return out;
}

std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> tokens;
  int line = 1;
  size_t i = 0;
  // Advances the line count over the newlines inside block comments and raw literals, which the
  // main loop steps over whole.
  auto count_lines = [&](size_t from, size_t to) {
    line += static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(from),
                                        s.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
  };
  while (i < s.size()) {
    char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\\') {
      ++i;
    } else if (s.substr(i, 2) == "//") {
      i = s.find('\n', i);
      if (i == std::string_view::npos) i = s.size();
    } else if (s.substr(i, 2) == "/*") {
      size_t end = s.find("*/", i + 2);
      end = end == std::string_view::npos ? s.size() : end + 2;
      count_lines(i, end);
      i = end;
    } else if (c == 'R' && s.substr(i, 2) == "R\"") {  // raw literal R"d(...)d"
      size_t open = s.find('(', i + 2);
      if (open == std::string_view::npos) break;
      std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
      size_t end = s.find(close, open);
      if (end == std::string_view::npos) end = s.size();
      tokens.push_back({Token::Kind::Literal, std::string(s.substr(open + 1, end - open - 1)), line});
      count_lines(i, end);
      i = std::min(s.size(), end + close.size());
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < s.size() && s[j] != c) j += s[j] == '\\' ? 2 : 1;
      if (c == '"') tokens.push_back({Token::Kind::Literal, decode_literal(s.substr(i + 1, j - i - 1)), line});
      else tokens.push_back({Token::Kind::Other, std::string(s.substr(i, j - i + 1)), line});
      i = j + 1;
    } else if (is_identifier_start(c)) {
      size_t j = i;
      while (j < s.size() && is_identifier_char(s[j])) ++j;
      std::string word(s.substr(i, j - i));
      // An encoding prefix directly before a quote is dropped, so u8"..." and L"..." give the same
      // literal token as a plain "...".
      bool prefix = (word == "u8" || word == "u" || word == "U" || word == "L") && j < s.size() && s[j] == '"';
      if (!prefix) tokens.push_back({Token::Kind::Identifier, word, line});
      i = j;
    } else if (c >= '0' && c <= '9') {
      size_t j = i;
      while (j < s.size() && (is_identifier_char(s[j]) || s[j] == '.' || s[j] == '\'')) ++j;
      tokens.push_back({Token::Kind::Other, std::string(s.substr(i, j - i)), line});
      i = j;
    } else {
      // Every other byte becomes a one-character punctuation token, so multi-character operators
      // come out as several tokens.
      tokens.push_back({Token::Kind::Punctuation, std::string(1, c), line});
      ++i;
    }
  }
  return tokens;
}

bool is_open(const Token& t) { return t.kind == Token::Kind::Punctuation && (t.text == "(" || t.text == "{" || t.text == "["); }
bool is_close(const Token& t) { return t.kind == Token::Kind::Punctuation && (t.text == ")" || t.text == "}" || t.text == "]"); }
// Checks only the first character, which for a punctuation token is its whole text.
bool is_punct(const Token& t, char c) { return t.kind == Token::Kind::Punctuation && t.text[0] == c; }

// A group of four items, each made of literals and (in a macro) parameter names with
// at least one literal, and nothing else: a message's four texts.
bool read_four_texts(const std::vector<Token>& tokens, size_t open, size_t close, std::array<std::string, 4>& texts) {
  // Adjacent literals in an item are joined into that item's text, and identifiers add nothing, so
  // { "Да", "Yes", "Ja", "Oui" } gives four texts. A fifth item, an item without a literal, a
  // nested bracket, a number or a character literal rejects the group.
  size_t item = 0;
  bool has_literal = false;
  for (size_t i = open + 1; i < close; ++i) {
    const Token& t = tokens[i];
    if (is_punct(t, ',')) {
      if (!has_literal || ++item >= 4) return false;
      has_literal = false;
    } else if (t.kind == Token::Kind::Literal) {
      texts[item] += t.text;
      has_literal = true;
    } else if (t.kind != Token::Kind::Identifier) {
      return false;
    }
  }
  // Exactly four items: three commas were seen and the last item has a literal.
  return item == 3 && has_literal;
}

// ---- Letters -------------------------------------------------------------------------

std::u32string to_u32(std::string_view s) {
  std::u32string out;
  // A lenient decoder: the lead byte alone sets the length, continuation bits are not checked, and
  // a sequence cut off at the end keeps the bits it has. Message texts reach it only after passing
  // is_valid_utf8.
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra && i + static_cast<size_t>(k) < s.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

bool is_cyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }
bool is_latin(char32_t c) {
  // Latin here means the ASCII letters plus U+00C0 to U+024F, less × and ÷; Cyrillic means U+0400
  // to U+04FF.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool is_letter(char32_t c) { return is_latin(c) || is_cyrillic(c); }
// U+00A0 is the no-break space and U+202F the narrow no-break space; the French checks accept
// either.
bool is_no_break_space(char32_t c) { return c == 0xA0 || c == 0x202F; }

// Folds capitals for case-free matching. ASCII capitals, Latin-1 capitals except × and А to Я move
// up by 0x20, and U+0400 to U+040F move up by 0x50, so Ё (U+0401) becomes ё (U+0451). Capitals
// elsewhere, such as in Latin Extended, stay as they are.
char32_t fold(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;  // Ё and the other Cyrillic capitals with a mark
  return c;
}

std::u32string folded(std::string_view s) {
  std::u32string out = to_u32(s);
  for (char32_t& c : out) c = fold(c);
  return out;
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Indexed by the same language constants as a message's four texts, so its order must follow
// theirs.
const char* const kLanguageCodes[4] = {"ru", "en", "de", "fr"};

// The text with its placeholders ("%s", "%02u") blanked, so that "%sсек" is no word.
std::u32string without_placeholders(std::string_view text) {
  std::string out(text);
  // A "%" followed by any digits and one of s S u d i x X % is blanked through that letter. "%02u"
  // becomes four spaces, and "%sсек" leaves two spaces before "сек". Only ASCII bytes change, so
  // the UTF-8 stays whole.
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != '%') continue;
    size_t j = i + 1;
    while (j < out.size() && (out[j] == '0' || (out[j] >= '1' && out[j] <= '9'))) ++j;
    if (j < out.size() && std::string_view("sSudixX%").find(out[j]) != std::string_view::npos)
      std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(j) + 1, ' ');
  }
  return to_u32(out);
}

void alphabet_faults(int lang, std::string_view text, std::vector<std::string>& faults) {
  const std::u32string s = without_placeholders(text);
  // A word is a longest run of Latin or Cyrillic letters, so digits, apostrophes and hyphens split
  // words. A word that mixes both alphabets is a fault in any language, and a Cyrillic word is a
  // fault in every language but Russian.
  for (size_t i = 0; i < s.size();) {
    if (!is_letter(s[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    bool latin = false, cyrillic = false;
    for (; j < s.size() && is_letter(s[j]); ++j) (is_cyrillic(s[j]) ? cyrillic : latin) = true;
    std::string word;
    for (size_t k = i; k < j; ++k) append_utf8(word, s[k]);
    if (latin && cyrillic)
      faults.push_back(std::string(kLanguageCodes[lang]) + ": Latin and Cyrillic letters in one word " + in_quotes(word));
    else if (cyrillic && lang != kRussian)
      faults.push_back(std::string(kLanguageCodes[lang]) + ": Cyrillic word " + in_quotes(word) + " in a text of another alphabet");
    i = j;
  }
}

void quote_faults(int lang, std::string_view text, std::vector<std::string>& faults) {
  // English may use straight double quotes. In the other languages any " is reported once per
  // text, together with the quote marks to use instead.
  if (lang == kEnglish) return;
  if (text.find('"') != std::string_view::npos)
    faults.push_back(std::string(kLanguageCodes[lang]) + ": straight double quotes (use " +
                     (lang == kRussian ? "«»" : lang == kGerman ? "„“" : "« »") + ")");
}

void french_space_faults(std::string_view text, std::vector<std::string>& faults) {
  const std::u32string s = to_u32(text);
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    char32_t before = i > 0 ? s[i - 1] : U'\0';
    char32_t after = i + 1 < s.size() ? s[i + 1] : U'\0';
    // "«" needs a no-break space after it, and "»" needs one before it.
    if (c == U'«' && !is_no_break_space(after)) faults.push_back("fr: « without a no-break space after it");
    if (c == U'»' && !is_no_break_space(before)) faults.push_back("fr: » without a no-break space before it");
    if (c != U'?' && c != U'!' && c != U':' && c != U';') continue;
    std::string mark;
    append_utf8(mark, c);
    if (before == U' ') {
      faults.push_back("fr: a plain space before \"" + mark + "\" (use a no-break space)");
    } else if ((is_letter(before) || before == U'»' || before == U')' || (before >= '0' && before <= '9')) &&
               (after == U'\0' || after == U' ' || after == U'\n' || after == U'"')) {
      faults.push_back("fr: \"" + mark + "\" without a no-break space before it");
    }
  }
}

// Whether the phrase (its words, each a prefix when it ends in "*") stands in the text.
bool contains_variant(const std::u32string& text, const std::vector<std::pair<std::u32string, bool>>& words) {
  // A match may start only where no letter comes before, so a phrase never matches from inside a
  // longer word.
  for (size_t start = 0; start < text.size(); ++start) {
    if (start > 0 && is_letter(text[start - 1])) continue;
    size_t i = start;
    bool matched = true;
    for (size_t w = 0; w < words.size() && matched; ++w) {
      const auto& [word, prefix] = words[w];
      if (w > 0) {
        // Between words at least one plain or no-break space is required, and any run of them is
        // skipped.
        if (i >= text.size() || (text[i] != U' ' && !is_no_break_space(text[i]))) matched = false;
        while (matched && i < text.size() && (text[i] == U' ' || is_no_break_space(text[i]))) ++i;
      }
      if (!matched || text.compare(i, word.size(), word) != 0) {
        matched = false;
        break;
      }
      i += word.size();
      // A word ending in "*" also takes the letters that follow, so "log*" matches "login". A
      // whole word must not be followed by a letter unless its own last character is not a letter,
      // so "log" fails on "login".
      if (prefix) {
        while (i < text.size() && is_letter(text[i])) ++i;
      } else if (i < text.size() && is_letter(text[i]) && is_letter(word.back())) {
        matched = false;
      }
    }
    if (matched) return true;
  }
  return false;
}

// Removes spaces and tabs at both ends; all-blank text gives an empty string.
std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

// Every separator yields a part, empty ones included: "a,,b" gives "a", "" and "b".
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      parts.push_back(trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  return parts;
}

std::string read_whole_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

SourceScan scan_source(std::string_view source, const std::string& file) {
  SourceScan scan;
  const std::vector<Token> tokens = tokenize(source);
  std::vector<size_t> readable_starts;
  std::vector<size_t> open_stack;
  // A closing bracket of any kind pairs with the most recent open one, and a close with no open is
  // ignored. Each group is tested when it closes, so inner groups are recorded before the groups
  // around them, each with the line of its opening bracket.
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (is_open(tokens[i])) {
      open_stack.push_back(i);
    } else if (is_close(tokens[i]) && !open_stack.empty()) {
      size_t open = open_stack.back();
      open_stack.pop_back();
      SourceMessage m{file, tokens[open].line, {}};
      if (read_four_texts(tokens, open, i, m.text)) {
        scan.messages.push_back(std::move(m));
        // The opening token's index is kept so the declaration check below can tell whether a
        // message lies inside a declaration.
        readable_starts.push_back(open);
      }
    }
  }
  // Every declared Message ("Message name{", "Message name =", "Message name[n] =")
  // holds four literals up to the end of its declaration.
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Kind::Identifier || tokens[i].text != "Message") continue;
    if (tokens[i + 1].kind != Token::Kind::Identifier) continue;
    const Token& next = tokens[i + 2];
    if (!(is_punct(next, '{') || is_punct(next, '=') || is_punct(next, '['))) continue;
    // end is the first ";" outside brackets after the name, or the end of the tokens if there is
    // none. Depth starts at the token after the name, so the braces of "Message name{...}" count
    // as inside.
    size_t end = i + 2;
    int depth = 0;
    for (; end < tokens.size(); ++end) {
      if (is_open(tokens[end])) ++depth;
      else if (is_close(tokens[end])) --depth;
      else if (depth == 0 && is_punct(tokens[end], ';')) break;
    }
    // The declaration is readable if any recorded group opens after the keyword and before that
    // ";". In Message k{ "Да", "Yes", "Ja", "Oui" }; the braces themselves are that group.
    bool found = std::any_of(readable_starts.begin(), readable_starts.end(),
                             [&](size_t start) { return start > i && start < end; });
    if (!found) scan.unreadable.push_back(file + ":" + std::to_string(tokens[i].line) + " " + tokens[i + 1].text);
  }
  return scan;
}

SourceScan scan_source_tree(const std::filesystem::path& root) {
  SourceScan all;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      // Directories whose names start with "." or "build", and any named "tests", are not entered;
      // the root itself is never tested by name.
      if (name.starts_with(".") || name.starts_with("build") || name == "tests") it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (ext == ".hpp" || ext == ".cpp" || ext == ".h" || ext == ".inc") files.push_back(it->path());
  }
  // Directory iteration has no fixed order, so sorting the paths keeps messages and faults in the
  // same order on every run.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    SourceScan one = scan_source(read_whole_file(path), std::filesystem::relative(path, root).string());
    all.messages.insert(all.messages.end(), one.messages.begin(), one.messages.end());
    all.unreadable.insert(all.unreadable.end(), one.unreadable.begin(), one.unreadable.end());
  }
  return all;
}

std::vector<WrongVariant> read_wrong_variants(std::string_view glossary) {
  std::vector<WrongVariant> variants;
  std::istringstream in{std::string(glossary)};
  std::string line;
  while (std::getline(in, line)) {
    // Only table rows starting with "|" count. After that "|", the cells are the language code,
    // the term and comma-separated wrong variants, and a row whose first cell is not a language
    // code, such as a header, is skipped. "| de | E-Mail | Email, e-mail |" gives two variants for
    // "E-Mail".
    if (!line.starts_with("|")) continue;
    std::vector<std::string> cells = split(std::string_view(line).substr(1), '|');
    if (cells.size() < 3) continue;
    int lang = -1;
    for (int k = 0; k < 4; ++k)
      if (cells[0] == kLanguageCodes[k]) lang = k;
    if (lang < 0) continue;
    for (const std::string& v : split(cells[2], ','))
      if (!v.empty()) variants.push_back({lang, v, cells[1]});
  }
  return variants;
}

std::vector<std::string> message_faults(const SourceMessage& m, const std::vector<WrongVariant>& variants) {
  std::vector<std::string> faults;
  // The English placeholders are the reference every language is compared with, so the English
  // text itself can never differ.
  const auto english_placeholders = placeholders(m.text[kEnglish]);
  for (int lang = 0; lang < 4; ++lang) {
    const std::string& text = m.text[lang];
    // An empty text is a fault, but the other checks still run on it; text that is not UTF-8 skips
    // the rest, since the letter checks decode it.
    if (text.empty()) faults.push_back(std::string(kLanguageCodes[lang]) + ": empty text");
    if (!is_valid_utf8(text)) {
      faults.push_back(std::string(kLanguageCodes[lang]) + ": not UTF-8");
      continue;
    }
    if (placeholders(text) != english_placeholders)
      faults.push_back(std::string(kLanguageCodes[lang]) + ": placeholders differ from the English text");
    alphabet_faults(lang, text, faults);
    quote_faults(lang, text, faults);
    if (lang == kFrench) french_space_faults(text, faults);
    // Both the text and each variant are folded, so a variant matches whatever the case in the
    // text.
    const std::u32string lower = folded(text);
    for (const WrongVariant& v : variants) {
      if (v.language != lang) continue;
      std::vector<std::pair<std::u32string, bool>> words;
      for (const std::string& w : split(v.variant, ' ')) {
        if (w.empty()) continue;
        // A trailing "*" makes the word a prefix and is removed before matching.
        bool prefix = w.back() == '*';
        words.emplace_back(folded(prefix ? std::string_view(w).substr(0, w.size() - 1) : std::string_view(w)), prefix);
      }
      if (!words.empty() && contains_variant(lower, words))
        faults.push_back(std::string(kLanguageCodes[lang]) + ": " + in_quotes(v.variant) + " where the glossary says " +
                         in_quotes(v.term));
    }
  }
  return faults;
}

}  // namespace mervik::test
