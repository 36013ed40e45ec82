#pragma once
// Payment devices
// Fields are added with their records; each keeps its "don't change" value in
// clear_to_dont_change below.
#include <cstdint>
#include <cstring>

namespace mervik {

struct PaymentSettings {
  uint8_t reserved_[4];  // placeholder until the family's fields arrive
};

inline void clear_to_dont_change(PaymentSettings& s) {
  std::memset(&s, 0xFF, sizeof s);
  std::memset(s.reserved_, 0, sizeof s.reserved_);
}

}  // namespace mervik
