#pragma once
// Messages formatted onto the end of a string: for output that is written often (a
// reader's questions over a fleet of files), where a new string per line would cost
// an allocation each.
#include <string>
#include <string_view>

#include "common/message.hpp"

namespace mervik {

// format_message and format_text appended to `out`: nothing is allocated when `out`
// has room.
void append_message(std::string& out, const Message& m, uint8_t language_index, MessageArgs args = {});
void append_formatted(std::string& out, std::string_view format, MessageArgs args);

}  // namespace mervik
