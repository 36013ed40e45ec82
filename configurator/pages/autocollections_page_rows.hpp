#pragma once
// The autocollections page as rows: the collection weekdays (a step of the page's
// own) and one time per weekday, Monday first and Sunday last.
#include <cstdint>
#include <span>

#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum AutocollectionsPageHook : int {
  kCollectionDaysHook = 1,  // "Don't change" and the seven weekday boxes
};

const form::PageForm& autocollections_page_form();

// Monday to Sunday as the page shows them, with the bit each has in the collection days
// and the name of its box.
struct CollectionDay {
  const Message* label;
  uint8_t bit;
  const char* name;
};
std::span<const CollectionDay> collection_days_shown();
// Above 127 the days are "Don't change".
constexpr bool collection_days_set(uint8_t days) { return days <= 127; }

}  // namespace mervik
