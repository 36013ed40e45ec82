#pragma once
// The four-language message table. Every text a user can see is one Message:
// Russian, English, German and French, indexed by language_index (0..3).
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mervik {

inline constexpr uint8_t kRussian = 0, kEnglish = 1, kGerman = 2, kFrench = 3;

struct Message {
  const char* text[4];  // UTF-8; Russian, English, German, French

  // Every entry carries all four texts: an empty one does not compile.
  consteval Message(const char* ru, const char* en, const char* de, const char* fr)
      : text{ru, en, de, fr} {
    for (const char* t : text)
      if (t == nullptr || t[0] == '\0') throw "a message needs all four texts";
  }
};

// One argument of a message: a text (%s, %S) or a number (%u, %i, %X ...).
struct MessageArg {
  enum class Kind : uint8_t { Text, Number } kind = Kind::Text;
  std::string text;
  int64_t number = 0;

  MessageArg(std::string_view t) : kind(Kind::Text), text(t) {}
  MessageArg(const char* t) : kind(Kind::Text), text(t) {}
  MessageArg(int64_t n) : kind(Kind::Number), number(n) {}
  MessageArg(int n) : kind(Kind::Number), number(n) {}
  MessageArg(unsigned n) : kind(Kind::Number), number(n) {}
  MessageArg(uint64_t n) : kind(Kind::Number), number(static_cast<int64_t>(n)) {}

  // 8-bit text from a file (an identifier, a record name, a line): kept when it is
  // UTF-8, else read as Latin-1; control characters are shown as "?".
  static MessageArg bytes(std::string_view raw);
};

using MessageArgs = std::span<const MessageArg>;

// The text in the given language, falling back to English, then Russian.
std::string_view message_text(const Message& m, uint8_t language_index);

// printf-like: %s and %S take a text, %u %d %i %x %X a number, with optional "0"
// and width ("%02u", "%04X"); "%%" is a percent sign. Missing arguments are empty.
std::string format_message(const Message& m, uint8_t language_index, MessageArgs args = {});
std::string format_text(std::string_view format, MessageArgs args);

// The placeholders of a text in order ("%S", "%02u", ...): the four texts of one
// message must agree on them.
std::vector<std::string> placeholders(std::string_view text);

}  // namespace mervik
