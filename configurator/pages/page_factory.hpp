#pragma once
// The settings pages that are built, by page number.
#include "configurator/shell/page.hpp"

namespace mervik {

// nullptr for a page that is not built.
Page* create_settings_page(int number, PageContext& context);
bool settings_page_exists(int number);

}  // namespace mervik
