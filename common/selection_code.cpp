/*
 * Converts selection identifiers between element text and SelectionCode. The one-letter prefix
 * chooses the kind, and the rest is read as hexadecimal digits through one table.
 * read_selection_code stops at the element's end and sets line_ended when a line end or the
 * input's end, not "*", ended it. selection_id writes a code back in the same notation.
 */
#include "common/selection_code.hpp"

#include <array>
#include <cstdint>

#include "common/element_readers.hpp"

namespace mervik {

namespace {
// What each byte is to a selection code, one look-up per byte: a hexadecimal digit's
// value, kEnd for "*", CR and LF, kOther for the rest.
constexpr uint8_t kEnd = 0xFE, kOther = 0xFF;
constexpr auto kHexValue = [] {
  std::array<uint8_t, 256> t{};
  t.fill(kOther);
  for (int c = 0; c < 10; ++c) t['0' + c] = static_cast<uint8_t>(c);
  for (int c = 0; c < 6; ++c) t['A' + c] = t['a' + c] = static_cast<uint8_t>(10 + c);
  t['*'] = t['\r'] = t['\n'] = kEnd;
  return t;
}();
}  // namespace

int read_selection_code(DtsReader& r, SelectionCode& code, bool allow_combo, bool allow_token) {
  ByteCursor in(r);
  int c = in.next();
  // Both ends and invalid leave the reader past the element's stop, so the next element is read
  // from its own start even after a bad one.
  auto ends = [&](int ch) {
    if (ch == '*' || ch == '\r' || ch == '\n' || ch < 0) {
      r.line_ended = (ch != '*');
      return true;
    }
    return false;
  };
  auto invalid = [&](int ch) {
    while (!ends(ch)) ch = in.next();
    return ELEMENT_INVALID;
  };
  if (ends(c)) return 0;

  char prefix = 0;
  size_t count = 0;
  switch (c) {
    case 'C': case 'c': prefix = 'C'; break;
    case 'D': case 'd': prefix = 'D'; break;
    // Without allow_combo or allow_token the letter is no prefix: B is then read as the
    // hexadecimal digit 11 and always fails as a snack row, and T fails as no digit at all.
    case 'B': case 'b': if (allow_combo) prefix = 'B'; break;
    case 'T': case 't': if (allow_token) prefix = 'T'; break;
    default: break;
  }
  if (prefix) {
    ++count;
    c = in.next();
  }
  unsigned value = 0;
  bool digits = false;
  for (;; c = in.next()) {
    const uint8_t d = c < 0 ? kEnd : kHexValue[static_cast<uint8_t>(c)];
    if (d == kEnd) {
      r.line_ended = c != '*';
      break;
    }
    if (d == kOther) return invalid(c);
    value = value * 16 + d;
    // Stopping at 0x200 keeps value from overflowing on a long run of digits; the largest valid
    // code, 18B, is 0x18B.
    if (value >= 0x200) return invalid(c);
    digits = true;
    ++count;
  }

  switch (prefix) {
    case 'T':
      if (value != 0) return ELEMENT_INVALID;
      code = {SelectionKind::Token, 0, 0};
      return element_count(count);
    case 'B':
      if (!digits || value < 1 || value > 4) return ELEMENT_INVALID;
      code = {SelectionKind::Combo, 0, static_cast<uint8_t>(value - 1)};
      return element_count(count);
    case 'C':
    case 'D': {
      // The digits are a decimal number: every hexadecimal digit must be 0..9.
      if (!digits || value > 0xFF || (value >> 4) > 9 || (value & 0xF) > 9) return ELEMENT_INVALID;
      unsigned drink = (value >> 4) * 10 + (value & 0xF);
      if (drink < 1 || drink > 32) return ELEMENT_INVALID;
      code = {SelectionKind::Hot, static_cast<uint8_t>(prefix == 'D' ? 1 : 0), static_cast<uint8_t>(drink - 1)};
      return element_count(count);
    }
    default: {
      uint8_t section = 0;
      // A leading 1 before row and column selects section 1: 11A is 0x11A, giving section 1, value
      // 0x1A, row 1, column A, index 10.
      if (value > 0x100) {
        section = 1;
        value -= 0x100;
      }
      unsigned row = value >> 4, column = value & 0xF;
      if (row < 1 || row > 8 || column > 0xB) return ELEMENT_INVALID;
      code = {SelectionKind::Snack, section, static_cast<uint8_t>(value - 16)};
      return element_count(count);
    }
  }
}

std::string selection_id(const SelectionCode& code) {
  static const char hex[] = "0123456789ABCDEF";
  std::string id;
  switch (code.kind) {
    case SelectionKind::Snack: {
      // Adding 16 back restores row and column as two hexadecimal digits: index 10 is 0x1A,
      // written 1A, or 11A in section 1.
      unsigned value = code.index + 16u;
      if (code.section == 1) id.push_back('1');
      id.push_back(hex[value >> 4]);
      id.push_back(hex[value & 0xF]);
      break;
    }
    case SelectionKind::Hot:
      id = (code.section == 1 ? "D" : "C") + std::to_string(code.index + 1);
      break;
    case SelectionKind::Combo:
      id = "B" + std::to_string(code.index + 1);
      break;
    case SelectionKind::Token:
      id = "T";
      break;
  }
  return id;
}

}  // namespace mervik
