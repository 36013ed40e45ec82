#pragma once
// The daylight-saving page as rows: one step of the page's own, the zone chosen from
// the system's time-zone list.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum DaylightSavingPageHook : int {
  kDaylightSavingZoneHook = 1,  // "Set daylight saving zone", the zone list and its texts
};

const form::PageForm& daylight_saving_page_form();

}  // namespace mervik
