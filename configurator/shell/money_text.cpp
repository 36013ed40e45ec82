/*
 * Converts money amounts between a count of the smallest unit and text: format_money splits the
 * count at the decimal point, and parse_money reads digits back, then scales them to the requested
 * decimals while keeping the result within 32 bits.
 */
#include "configurator/shell/money_text.hpp"

#include <cstdio>

#include "configurator/shell/shell_messages.hpp"

namespace mervik {

std::string format_money(uint32_t value, unsigned decimals) {
  static constexpr uint32_t kScale[] = {1, 10, 100, 1000};
  // More than three decimals count as three, which keeps the index inside kScale.
  if (decimals > 3) decimals = 3;
  char text[24];
  // The fraction is zero-padded to the decimals' width, so 1205 with two decimals reads "12.05".
  if (decimals == 0)
    std::snprintf(text, sizeof text, "%u", value);
  else
    std::snprintf(text, sizeof text, "%u.%0*u", value / kScale[decimals], static_cast<int>(decimals),
                  value % kScale[decimals]);
  return text;
}

MoneyResult parse_money(std::string_view text, unsigned decimals) {
  // The limits keep every result inside 32 bits: 429496728 * 10 + 9 still fits.
  constexpr uint32_t kDigitLimit = 429496729, kFillLimit = 429496730;
  uint32_t value = 0;
  bool point = false;
  unsigned fraction = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (c == '.') {
      if (point) return {MoneyError::SecondPoint};
      point = true;
    } else if (c >= '0' && c <= '9') {
      // With zero decimals, any digit after "." is refused.
      if (point && fraction >= decimals) return {MoneyError::TooManyDecimals};
      if (value >= kDigitLimit) return {MoneyError::TooBig};
      value = value * 10 + static_cast<uint32_t>(c - '0');
      if (point) ++fraction;
    } else {
      return {MoneyError::BadCharacter};
    }
  }
  // Pads the missing decimals: "12.5" with two decimals reads as 125 with one fraction digit, and
  // one pass makes 1250; empty text yields 0.
  for (; fraction < decimals; ++fraction) {
    if (value >= kFillLimit) return {MoneyError::TooBig};
    value *= 10;
  }
  return {MoneyError::None, value};
}

const Message& money_error_message(MoneyError error) {
  switch (error) {
    case MoneyError::TooManyDecimals: return msg::shell::money_too_many_decimals;
    case MoneyError::SecondPoint: return msg::shell::money_second_point;
    case MoneyError::TooBig: return msg::shell::money_too_big;
    default: return msg::shell::money_bad_character;
  }
}

}  // namespace mervik
