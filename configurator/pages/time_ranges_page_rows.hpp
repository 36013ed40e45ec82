#pragma once
// The time-ranges page as rows: one step of the page's own, the six zone ends that
// keep each other in order.
#include <cstdint>

#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum TimeRangesPageHook : int {
  kTimeRangesHook = 1,  // "Set time zones" and the six zone ends
};

const form::PageForm& time_ranges_page_form();

// The six zone ends count as set while the first is a time of day.
constexpr bool time_ranges_set(const uint32_t* ranges) { return ranges[0] < 240000; }

}  // namespace mervik
