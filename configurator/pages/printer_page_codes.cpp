/*
 * Converts the printer page's stored codes into what its widgets show, and converts typed text
 * back into codes. It covers the baud codes each printer type offers and the entry that stands for
 * a stored code. Passwords and the DATECS sale point number are handled as four two-digit pairs,
 * and the access code as four BCD nibbles. Text-to-code functions return nullopt for bad input
 * instead of clamping it. Code-to-text functions reduce each pair modulo 100 so the digit count
 * stays fixed.
 */
#include "configurator/pages/printer_page_codes.hpp"

#include <cstdio>

#include "configurator/pages/printer_page_messages.hpp"

namespace mervik::printer {

namespace {

constexpr uint8_t kAtolCodes[] = {0, 1, 2, 3, 4, 5, 6, 7};
// DATECS offers only 3, 4, 6 and 7, so shown_baud must map every other stored code from 0 to 7
// onto one of these.
constexpr uint8_t kDatecsCodes[] = {3, 4, 6, 7};
constexpr uint8_t kOtherCodes[] = {1, 2, 3, 4, 5, 6, 7};

}  // namespace

std::span<const uint8_t> baud_codes(uint8_t printer_type) {
  switch (printer_type) {
    case kDatecs: return kDatecsCodes;
    case kPayKiosk:
    case kStarRys: return kOtherCodes;
    // ATOL and any type number outside 1 to 3 get the full list from 0 to 7.
    default: return kAtolCodes;
  }
}

uint8_t shown_baud(uint8_t printer_type, uint8_t code) {
  if (code > 7) return kBaudDontChange;
  switch (printer_type) {
    // Codes 0 to 3 show 3, code 5 shows 4, and 4, 6 and 7 stay. For example, stored 5 selects
    // entry 4 and stored 1 selects entry 3.
    case kDatecs: return code < 4 ? 3 : code == 5 ? 4 : code;
    case kPayKiosk:
    case kStarRys: return code < 1 ? 1 : code;
    default: return code;
  }
}

unsigned baud_rate(uint8_t printer_type, uint8_t code) {
  static constexpr unsigned kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
  // Code 4 is 14400 on ATOL and on any type number above StarRys, but 19200 from the table on
  // DATECS, PayKiosk and StarRys. Codes 8 and up give 0.
  if (code == 4 && (printer_type == kAtol || printer_type > kStarRys)) return 14400;
  return code < 8 ? kRates[code] : 0;
}

bool all_digits(std::u16string_view text) {
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

std::string password_text(const DigitPairs& pairs) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u%02u%02u%02u", pairs[0] % 100u, pairs[1] % 100u, pairs[2] % 100u,
                pairs[3] % 100u);
  return text;
}

std::optional<DigitPairs> password_pairs(std::u16string_view text) {
  if (text.size() != 8 || !all_digits(text)) return std::nullopt;
  DigitPairs pairs{};
  // Each pair is built from two characters, so "12345678" becomes {12, 34, 56, 78}.
  for (size_t i = 0; i < 4; ++i) pairs[i] = static_cast<uint8_t>((text[2 * i] - u'0') * 10 + (text[2 * i + 1] - u'0'));
  return pairs;
}

std::string sale_point_text(const DigitPairs& pairs) {
  char text[16];
  // Pairs 0 and 1 print as two digits each, then only the tens digit of pair 2 follows. For
  // example, {12, 34, 50, 30} gives "12345".
  std::snprintf(text, sizeof text, "%02u%02u%u", pairs[0] % 100u, pairs[1] % 100u, pairs[2] % 100u / 10);
  return text;
}

std::optional<DigitPairs> sale_point_pairs(std::u16string_view text) {
  if (text.size() != 5 || !all_digits(text) || text == u"00000") return std::nullopt;
  // Appending "030" makes eight digits, so "12345" parses as {12, 34, 50, 30}, which
  // sale_point_text turns back into "12345".
  return password_pairs(std::u16string(text) + u"030");
}

std::span<const Message* const> printer_type_names() {
  // The order follows the type constants, so index 0 is ATOL and index 3 is StarRys.
  static constexpr const Message* kNames[] = {&msg::printer_page::atol, &msg::printer_page::datecs,
                                              &msg::printer_page::paykiosk, &msg::printer_page::starrys};
  return kNames;
}

std::span<const Message* const> terminal_tax_names() {
  namespace m = msg::printer_page;
  static constexpr const Message* kNames[] = {&m::tax_dont_change, &m::tax_1, &m::tax_2, &m::tax_3,
                                              &m::tax_4,           &m::tax_5, &m::tax_6};
  return kNames;
}

AccessChoice access_choice(uint32_t code) {
  // Set is tested first because every BCD code is also at most 0xFFFF. For example, 0x12A4 has a
  // nibble above 9 and gives NotUsed, while 0x10000 gives DontChange.
  if (access_code_text(code)) return AccessChoice::Set;
  return code <= 0xFFFF ? AccessChoice::NotUsed : AccessChoice::DontChange;
}

std::optional<std::string> access_code_text(uint32_t code) {
  if (code > 0xFFFF) return std::nullopt;
  for (int shift = 0; shift < 16; shift += 4)
    if (((code >> shift) & 0xF) > 9) return std::nullopt;
  char text[8];
  // Printing BCD as hex writes its decimal digits directly, so 0x0042 gives "0042".
  std::snprintf(text, sizeof text, "%04X", code);
  return text;
}

std::optional<uint32_t> access_code_bcd(std::u16string_view text) {
  if (text.size() != 4 || !all_digits(text)) return std::nullopt;
  uint32_t code = 0;
  // Each digit moves in as a new low nibble, so "1234" becomes 0x1234.
  for (char16_t c : text) code = code << 4 | static_cast<uint32_t>(c - u'0');
  return code;
}

}  // namespace mervik::printer
