#pragma once
// The EVA-DTS page as rows: five radio groups over the EVA record.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

const form::PageForm& eva_dts_page_form();

}  // namespace mervik
