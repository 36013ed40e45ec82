/*
 * Describes the daylight-saving page as one hook row, the zone step, shown only on
 * kDaylightSavingPage.
 */
#include "configurator/pages/daylight_saving_page_rows.hpp"

#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

constexpr form::Row kRows[] = {form::hook(kDaylightSavingZoneHook)};
constexpr int kPages[] = {kDaylightSavingPage};
constexpr form::PageForm kForm{kRows, kPages};

}  // namespace

const form::PageForm& daylight_saving_page_form() { return kForm; }

}  // namespace mervik
