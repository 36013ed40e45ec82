#pragma once
// Hexadecimal codes typed by the user (the currency code): one to four digits of
// either case, shown back as four upper-case digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mervik {

// The value of 1 to max_digits hexadecimal digits; nothing for an empty text or
// any other character.
std::optional<uint32_t> parse_hex_code(std::string_view text, size_t max_digits = 4);

// "%04X".
std::string format_hex_code(uint32_t value);

}  // namespace mervik
