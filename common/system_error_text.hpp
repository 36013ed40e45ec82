#pragma once
// The reason of a failed file operation (an errno) in the user's language, for the
// messages that name it ("Cannot read the file ...: Input/output error"). The errors
// a user meets with files and removable media have texts of their own in the four
// languages; any other is the system's own text.
#include <cstdint>
#include <span>
#include <string>

#include "common/message.hpp"

namespace mervik {

std::string system_error_text(int error, uint8_t language_index);

// Every text of the table, for the message-table check.
std::span<const Message* const> system_error_messages();

}  // namespace mervik
