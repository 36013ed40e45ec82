#pragma once
// Money amounts as the pages show and read them: a count of the smallest currency
// unit, written with the record's decimal point position (0 to 3 digits after ".").
#include <cstdint>
#include <string>
#include <string_view>

#include "common/message.hpp"

namespace mervik {

enum class MoneyError { None, TooManyDecimals, SecondPoint, BadCharacter, TooBig };

struct MoneyResult {
  MoneyError error = MoneyError::None;
  uint32_t value = 0;
  bool ok() const { return error == MoneyError::None; }
};

// "12.50" for 1250 with two decimals, "1250" with none.
std::string format_money(uint32_t value, unsigned decimals);

// Digits, one "." and spaces (skipped); missing decimals are filled with zeros
// ("12.5" with two decimals is 1250).
MoneyResult parse_money(std::string_view text, unsigned decimals);

// The message of an error, with the field's name as its "%s" ("Max. credit").
const Message& money_error_message(MoneyError error);

}  // namespace mervik
