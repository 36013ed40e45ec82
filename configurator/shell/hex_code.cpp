/*
 * Reads and writes the hexadecimal codes the editors use: digits of either case in, zero-padded
 * upper-case digits out.
 */
#include "configurator/shell/hex_code.hpp"

#include <cstdio>

namespace mervik {

std::optional<uint32_t> parse_hex_code(std::string_view text, size_t max_digits) {
  // Empty or overlong text is refused before any digit is read; for example "1a" then gives 1 * 16
  // + 10 = 26.
  if (text.empty() || text.size() > max_digits) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

std::string format_hex_code(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X", value);
  return text;
}

}  // namespace mervik
