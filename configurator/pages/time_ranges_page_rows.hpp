#pragma once
// The time-ranges page as rows: one step of the page's own, the six zone ends that
// keep each other in order.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum TimeRangesPageHook : int {
  kTimeRangesHook = 1,  // "Set time zones" and the six zone ends
};

const form::PageForm& time_ranges_page_form();

}  // namespace mervik
