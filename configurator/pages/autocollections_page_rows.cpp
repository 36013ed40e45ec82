/*
 * Describes the autocollections page as a static form: the hook row and seven time rows, the
 * weekday table the page's own step uses, and the one-page list. The two accessors hand these out.
 */
#include "configurator/pages/autocollections_page_rows.hpp"

#include "configurator/pages/autocollections_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::autocollections_page;
using namespace form;

#define FIELD MERVIK_BOUND

// The times are kept Sunday first; the page shows and stores them Monday first.
constexpr Row kRows[] = {
    hook(kCollectionDaysHook),
    time_of_day(m::set_monday, FIELD(time.collection_times[1]), 0xFFFFFFFF, m::bad_monday),
    time_of_day(m::set_tuesday, FIELD(time.collection_times[2]), 0xFFFFFFFF, m::bad_tuesday),
    time_of_day(m::set_wednesday, FIELD(time.collection_times[3]), 0xFFFFFFFF, m::bad_wednesday),
    time_of_day(m::set_thursday, FIELD(time.collection_times[4]), 0xFFFFFFFF, m::bad_thursday),
    time_of_day(m::set_friday, FIELD(time.collection_times[5]), 0xFFFFFFFF, m::bad_friday),
    time_of_day(m::set_saturday, FIELD(time.collection_times[6]), 0xFFFFFFFF, m::bad_saturday),
    time_of_day(m::set_sunday, FIELD(time.collection_times[0]), 0xFFFFFFFF, m::bad_sunday),
};

// The order is Monday first, but the bits follow the byte's layout of bit 6 Sunday down to bit 0
// Saturday; Monday and Friday ticked give 0x20 | 0x02 = 0x22.
constexpr CollectionDay kDays[7] = {{&m::mon, 0x20, "collection_monday"},   {&m::tue, 0x10, "collection_tuesday"},
                                    {&m::wed, 0x08, "collection_wednesday"}, {&m::thu, 0x04, "collection_thursday"},
                                    {&m::fri, 0x02, "collection_friday"},    {&m::sat, 0x01, "collection_saturday"},
                                    {&m::sun, 0x40, "collection_sunday"}};

// The form's rows belong to the autocollections page alone.
constexpr int kPages[] = {kAutocollectionsPage};
constexpr PageForm kForm{kRows, kPages};

}  // namespace

const form::PageForm& autocollections_page_form() { return kForm; }

std::span<const CollectionDay> collection_days_shown() { return kDays; }

}  // namespace mervik
