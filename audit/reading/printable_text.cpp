/*
 * Copies text byte by byte into a string, replacing C0 controls, DEL and UTF-8 encoded C1 controls
 * with one '?' each.
 */
#include "audit/reading/printable_text.hpp"

namespace mervik {

void append_printable(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      out += '?';
    } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      out += '?';  // a C1 control in UTF-8
      // Skips the C1 control's second byte so the pair yields a single '?'; any other byte,
      // including invalid UTF-8, passes through unchanged.
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
}

std::string printable_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_printable(out, text);
  return out;
}

}  // namespace mervik
