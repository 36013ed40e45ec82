#pragma once
// Escaping of free texts in EVA-DTS elements: LF, CR, "*" and "^" travel as "^hh^".
#include <cstddef>
#include <string>
#include <string_view>

namespace mervik {

// Writes the escaped text into out (capacity bytes, no terminator) and returns the
// number of bytes written. An escape that would not fit whole is left out, with
// everything after it.
size_t escape_text(std::string_view text, char* out, size_t capacity);

// The same, appending to a string.
void append_escaped(std::string_view text, std::string& out);

}  // namespace mervik
