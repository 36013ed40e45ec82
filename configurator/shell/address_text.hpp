#pragma once
// The text rules of an IPv4 address control, without Qt: what one part may hold while
// it is typed, and a dotted address pasted or typed into a part, spread over the parts
// from there on.
#include <optional>
#include <string_view>
#include <vector>

namespace mervik {

// An address part as it may stand while typed: empty, or one to three digits of a
// number from 0 to 255.
bool address_part_text_ok(std::u16string_view text);

// "192.168.1.50" (blanks around it allowed) typed or pasted into a part with `room`
// parts from there to the last: the pieces for that part and the following ones, or
// nothing when a piece is no part or there are more pieces than parts. A piece may be
// empty ("10..7"): that part is left as it is.
std::optional<std::vector<std::u16string_view>> split_dotted_address(std::u16string_view text, size_t room);

}  // namespace mervik
