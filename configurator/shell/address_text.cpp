/*
 * Checks the text of one address part and splits dotted text into pieces, working on
 * std::u16string_view only, so these rules need no Qt.
 */
#include "configurator/shell/address_text.hpp"

namespace mervik {

bool address_part_text_ok(std::u16string_view text) {
  // Longer text is refused before summing, so value never exceeds 999.
  if (text.size() > 3) return false;
  unsigned value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c - u'0');
  }
  // Empty text passes with value 0, and leading zeros such as "007" are allowed.
  return value <= 255;
}

std::optional<std::vector<std::u16string_view>> split_dotted_address(std::u16string_view text, size_t room) {
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::vector<std::u16string_view> pieces;
  for (;;) {
    // Each piece runs to the next dot, the last to the end: "1.2." gives "1", "2" and an empty
    // final piece.
    const size_t dot = text.find(u'.');
    const std::u16string_view piece = text.substr(0, dot);
    if (!address_part_text_ok(piece)) return std::nullopt;
    pieces.push_back(piece);
    if (dot == std::u16string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  // The pieces are views into the caller's text and hold only while that text does.
  if (pieces.size() > room) return std::nullopt;
  return pieces;
}

}  // namespace mervik
