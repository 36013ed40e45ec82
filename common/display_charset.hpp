#pragma once
// The machine display's 8-bit character set. The settings record keeps display
// texts as UTF-16; files carry them in this set.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mervik {

// Code point of every display byte; byte 0 ends a text.
extern const std::array<char16_t, 256> display_charset;

// Converts wide text (up to its terminator or the end of the view) to display bytes.
// Returns false when some character is not in the set and became "?".
bool to_display_charset(std::u16string_view text, std::string& out);

// Converts display bytes, up to a zero byte or the end of the view, to wide text.
std::u16string from_display_charset(std::string_view bytes);
// The same straight into a fixed, zero-terminated field of `capacity` units, cut as
// copy_wide cuts: copy_wide(from_display_charset(bytes), field, capacity) without the
// string between.
void from_display_charset(std::string_view bytes, char16_t* field, size_t capacity);

// Copies wide text into a fixed, zero-terminated field of `capacity` units
// (terminator included), cutting it when it is longer.
void copy_wide(std::u16string_view text, char16_t* field, size_t capacity);
std::u16string_view wide_view(const char16_t* field, size_t capacity);

// UTF-8 <-> UTF-16 for everything that crosses to the user (messages, the GUI).
// is_valid_utf8 refuses overlong two-byte forms and cut-short sequences.
bool is_valid_utf8(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);
std::u16string utf8_to_utf16(std::string_view text);

}  // namespace mervik
