#pragma once
// The power-saving page as rows: the POWER record.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

const form::PageForm& power_saving_page_form();

}  // namespace mervik
