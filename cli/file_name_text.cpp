/*
 * Turns file names into single-line text: well-formed UTF-8 is kept, while backslash, quote,
 * control and stray bytes become C-style escapes. quoted_file_name adds double quotes whenever the
 * bare name could be misread in a "FILE: MESSAGE" line.
 */
#include "cli/file_name_text.hpp"

#include <cstdio>

namespace mervik::cli {

namespace {

// Length of the well-formed UTF-8 sequence at `at` (2 to 4), or 0.
size_t utf8_sequence(std::string_view s, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  size_t length;
  // Lead bytes E0, ED, F0 and F4 narrow this range; for example, E0 needs a second byte of at
  // least A0.
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // The length check comes first, so a sequence cut short by the end of the name gives 0 before
  // any byte past the end is read.
  if (at + length > s.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::string escaped_file_name(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) {
      if (size_t n = utf8_sequence(name, i)) {
        out.append(name.substr(i, n));
        i += n;
        continue;
      }
    }
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // DEL and any byte outside a valid sequence, such as a lone C0, become \xC0-style escapes.
        if (c < 0x20 || c >= 0x7F) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  return out;
}

std::string quoted_file_name(std::string_view name) {
  std::string escaped = escaped_file_name(name);
  // "a: b", an empty name, or a name with leading or trailing spaces is quoted; "notes.txt" is
  // left bare.
  const bool plain = !name.empty() && escaped == name && name.find(": ") == std::string_view::npos &&
                     name.front() != ' ' && name.back() != ' ' && name.back() != ':';
  return plain ? escaped : "\"" + escaped + "\"";
}

}  // namespace mervik::cli
