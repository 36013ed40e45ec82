#pragma once
// Money amounts as both programs show them, and as the configurator reads them back:
// a count of the smallest currency unit with a decimal point position (IC4, ID401).
#include <cstdint>
#include <string>
#include <string_view>

namespace mervik {

// Decimal point 1 to 3: the integer part, "." and exactly that many fractional digits
// ("12.50" for 1250 with 2); 0, or any position above 3 (none given), the plain number.
std::string format_money(uint64_t amount, unsigned decimal_point);

enum class MoneyError { None, TooManyDecimals, SecondPoint, BadCharacter, TooBig };

struct MoneyResult {
  MoneyError error = MoneyError::None;
  uint32_t value = 0;
  bool ok() const { return error == MoneyError::None; }
};

// Whether a language writes its decimal point as a comma (Russian, German, French): its
// users may type "1,5" for 1.5.
bool decimal_comma_language(uint8_t language_index);

// What the user typed: digits, one decimal point and blanks (skipped); in a decimal-comma
// language a comma counts as the decimal point. Missing decimals are filled with zeros
// ("12.5" with 2 decimals is 1250); more than `decimals`, a second point, another
// character or an amount beyond 32 bits are refused.
MoneyResult parse_money(std::string_view text, unsigned decimals, uint8_t language_index);

}  // namespace mervik
