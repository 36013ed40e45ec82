/*
 * Converts money between minor units and decimal text without printf or floating point.
 * format_money splits an amount by a power of ten; parse_money builds digits into 32 bits, takes a
 * comma as the decimal point in Russian, German and French, and fills missing decimals with zeros.
 */
#include "common/money_text.hpp"

#include <charconv>

#include "common/message.hpp"

namespace mervik {

// Without printf: the sales list of a thousand audit files writes a million amounts.
std::string format_money(uint64_t amount, unsigned decimal_point) {
  static constexpr uint64_t kScale[] = {1, 10, 100, 1000};
  char buffer[32];
  if (decimal_point < 1 || decimal_point > 3) return std::string(buffer, std::to_chars(buffer, buffer + 32, amount).ptr);
  const uint64_t scale = kScale[decimal_point];
  // The integer part may use 24 bytes, which leaves the 32-byte buffer room for the point and up
  // to three digits.
  char* end = std::to_chars(buffer, buffer + 24, amount / scale).ptr;
  *end++ = '.';
  // Fraction digits are written from the right: 1205 with 2 gives 12, then 5 as "05", so "12.05".
  for (uint64_t fraction = amount % scale, i = decimal_point; i-- > 0; fraction /= 10)
    end[i] = static_cast<char>('0' + fraction % 10);
  return std::string(buffer, end + decimal_point);
}

bool decimal_comma_language(uint8_t language_index) {
  return language_index == kRussian || language_index == kGerman || language_index == kFrench;
}

MoneyResult parse_money(std::string_view text, unsigned decimals, uint8_t language_index) {
  // The limits keep every result inside 32 bits: 429496728 * 10 + 9 still fits.
  constexpr uint32_t kDigitLimit = 429496729, kFillLimit = 429496730;
  const bool comma = decimal_comma_language(language_index);
  uint32_t value = 0;
  bool point = false;
  unsigned fraction = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (c == '.' || (comma && c == ',')) {
      if (point) return {MoneyError::SecondPoint};
      point = true;
    } else if (c >= '0' && c <= '9') {
      // After the point, a digit beyond `decimals` is refused; with 0 decimals any digit after a
      // point fails.
      if (point && fraction >= decimals) return {MoneyError::TooManyDecimals};
      if (value >= kDigitLimit) return {MoneyError::TooBig};
      value = value * 10 + static_cast<uint32_t>(c - '0');
      if (point) ++fraction;
    } else {
      return {MoneyError::BadCharacter};
    }
  }
  for (; fraction < decimals; ++fraction) {
    // At 429496730, times ten would pass 32 bits. "12.5" with 2 decimals: value 125, one fill
    // gives 1250.
    if (value >= kFillLimit) return {MoneyError::TooBig};
    value *= 10;
  }
  // Empty or blank text, or a lone point, gives 0 with no error.
  return {MoneyError::None, value};
}

}  // namespace mervik
