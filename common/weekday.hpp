#pragma once
#include <cstdint>
#include <string>

namespace mervik {

// Day 0 and 7 are Sunday, 1..6 Monday to Saturday; any other day gives "??".
std::string weekday_name(int day, bool long_form, uint8_t language_index);

}  // namespace mervik
