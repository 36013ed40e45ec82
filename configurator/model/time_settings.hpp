#pragma once
// The machine's day zones, its daylight-saving rule and the automatic collections.
#include <cstdint>
#include <cstring>

#include "configurator/model/dls_rule.hpp"

namespace mervik {

struct TimeSettings {
  uint32_t time_ranges[6];        // end times hhmmss of day zones 1..6; all set or none
  uint32_t collection_times[7];   // hhmmss, Sunday first; each may be don't change
  DlsRule dls_rule;               // valid 0 = don't change
  uint8_t collection_days;        // 7-bit set, bit 6 Sunday .. bit 0 Saturday; 0xFF = don't change
  uint8_t reserved_[3];
};

inline void clear_to_dont_change(TimeSettings& t) {
  std::memset(&t, 0xFF, sizeof t);
  t.dls_rule = DlsRule{};  // valid flag 0: the rule is not written
  std::memset(t.reserved_, 0, sizeof t.reserved_);
}

}  // namespace mervik
