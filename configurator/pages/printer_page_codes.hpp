#pragma once
// The printer page's codes, without Qt: which baud rates each printer type offers
// (and which entry stands for a code the type lacks), and the passwords, the DATECS
// sale point number and the access code as the digit pairs and BCD they are kept in.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/message.hpp"
#include <string>
#include <string_view>

namespace mervik::printer {

inline constexpr uint8_t kAtol = 0, kDatecs = 1, kPayKiosk = 2, kStarRys = 3;
inline constexpr uint8_t kBaudDontChange = 8;  // the list's "-- Don't change --"

// The baud codes a printer type offers, in list order.
std::span<const uint8_t> baud_codes(uint8_t printer_type);
// The entry that shows a stored code: the code itself when the type offers it, else
// the nearest one (DATECS: below 4 is 9600, 5 is 19200; PayKiosk and StarRys: 0 is
// 2400); kBaudDontChange for a code above 7.
uint8_t shown_baud(uint8_t printer_type, uint8_t code);
// The rate of a code: 14400 for code 4 on ATOL, 19200 on the others.
unsigned baud_rate(uint8_t printer_type, uint8_t code);

using DigitPairs = std::array<uint8_t, 4>;
// A password as eight digits ("%02u" of each pair).
std::string password_text(const DigitPairs& pairs);
// Exactly eight decimal digits as four pairs.
std::optional<DigitPairs> password_pairs(std::u16string_view text);
// The DATECS sale point number: the first five digits of the pairs.
std::string sale_point_text(const DigitPairs& pairs);
// Five decimal digits, not all zero, followed by "030" in the four pairs.
std::optional<DigitPairs> sale_point_pairs(std::u16string_view text);

// An access code of four decimal digits, kept as BCD ("1234" is 0x1234); nothing for
// a code with a nibble above 9 or above 0xFFFF.
std::optional<std::string> access_code_text(uint32_t code);
std::optional<uint32_t> access_code_bcd(std::u16string_view text);

bool all_digits(std::u16string_view text);

// What the page shows for the document's values: the type the list selects (ATOL for
// one left unchanged), whether a password is given, its pairs, and which of the access
// code's buttons is checked.
constexpr uint8_t shown_printer_type(uint8_t stored) { return stored <= kStarRys ? stored : kAtol; }
constexpr bool password_given(const uint8_t (&password)[4]) { return password[0] <= 99; }
constexpr DigitPairs pairs_of(const uint8_t (&password)[4]) {
  return {password[0], password[1], password[2], password[3]};
}
// The entries of the type list and of the terminal tax list ("Don't change", tax 1 ... 6).
std::span<const Message* const> printer_type_names();
std::span<const Message* const> terminal_tax_names();

enum class AccessChoice : uint8_t { DontChange, NotUsed, Set };
// Set with four BCD digits; "Not used" for another 16-bit code.
AccessChoice access_choice(uint32_t code);

}  // namespace mervik::printer
