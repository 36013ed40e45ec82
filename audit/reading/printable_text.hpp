#pragma once
// A machine's text made safe for one line of a terminal or one cell of a CSV file: each
// control character (C0, DEL, and the C1 controls U+0080 to U+009F, which some
// terminals obey) becomes "?", so that no escape sequence, line end or tab from a file
// passes. One rule for the sales list, the Sales page and `mervik audit show`.
#include <string>
#include <string_view>

namespace mervik {

void append_printable(std::string& out, std::string_view text);
std::string printable_text(std::string_view text);

}  // namespace mervik
