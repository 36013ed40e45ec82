/*
 * Describes the time-ranges page as a form made of a single hook row, kTimeRangesHook, on the
 * single page kTimeRangesPage; time_ranges_page_form hands out that static form.
 */
#include "configurator/pages/time_ranges_page_rows.hpp"

#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

constexpr form::Row kRows[] = {form::hook(kTimeRangesHook)};
constexpr int kPages[] = {kTimeRangesPage};
constexpr form::PageForm kForm{kRows, kPages};

}  // namespace

const form::PageForm& time_ranges_page_form() { return kForm; }

}  // namespace mervik
