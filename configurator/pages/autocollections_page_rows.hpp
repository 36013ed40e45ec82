#pragma once
// The autocollections page as rows: the collection weekdays (a step of the page's
// own) and one time per weekday, Monday first and Sunday last.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum AutocollectionsPageHook : int {
  kCollectionDaysHook = 1,  // "Don't change" and the seven weekday boxes
};

const form::PageForm& autocollections_page_form();

}  // namespace mervik
