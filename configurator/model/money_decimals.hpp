#pragma once
// The number of decimal places with which money amounts are shown and entered when
// the record's own decimal point position is "don't change". A load sets it.
#include <cstdint>

namespace mervik {

inline uint8_t money_decimal_places = 2;

}  // namespace mervik
