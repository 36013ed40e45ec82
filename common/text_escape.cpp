/*
 * Escapes LF, CR, "*" and "^" as ^XX^ with two upper-case hexadecimal digits, so "*" becomes ^2A^.
 */
#include "common/text_escape.hpp"

namespace mervik {

namespace {
bool needs_escape(char c) { return c == '\n' || c == '\r' || c == '*' || c == '^'; }

void escape_one(char c, char dst[4]) {
  static const char hex[] = "0123456789ABCDEF";
  auto b = static_cast<unsigned char>(c);
  dst[0] = '^';
  dst[1] = hex[b >> 4];
  dst[2] = hex[b & 0xF];
  dst[3] = '^';
}
}  // namespace

size_t escape_text(std::string_view text, char* out, size_t capacity) {
  size_t n = 0;
  for (char c : text) {
    if (needs_escape(c)) {
      // Stops at the first byte that does not fit, never writing half an escape; out is not
      // NUL-terminated.
      if (n + 4 > capacity) break;
      escape_one(c, out + n);
      n += 4;
    } else {
      if (n + 1 > capacity) break;
      out[n++] = c;
    }
  }
  return n;
}

void append_escaped(std::string_view text, std::string& out) {
  for (char c : text) {
    if (needs_escape(c)) {
      char esc[4];
      escape_one(c, esc);
      out.append(esc, 4);
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace mervik
