#pragma once
// File names as the tool prints them. A name is a row of bytes that may hold a
// newline, a quote or bytes that are no UTF-8; printed as they are they would split
// a "FILE: MESSAGE" line in two or run into the message. Such bytes are escaped the
// C way (\n, \", \\, \xHH), and a name that needed it is put in double quotes.
#include <string>
#include <string_view>

namespace mervik::cli {

// The name with every odd byte escaped, for a message that quotes it itself.
std::string escaped_file_name(std::string_view name);

// The name as the start of a "FILE: MESSAGE" line: as it is when it is plain, else
// escaped and in double quotes (also a name holding ": " or starting with a quote).
std::string quoted_file_name(std::string_view name);

// One "FILE: MESSAGE" line (without its newline) for a quoted name. Scripts split it
// at the first ": ", so the separator is the same in every language, French included.
inline std::string file_line(std::string_view quoted_name, std::string_view message) {
  return std::string(quoted_name) + ": " + std::string(message);
}

}  // namespace mervik::cli
