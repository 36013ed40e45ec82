#pragma once
// The hook steps of the machine, time, communication, card, printer and snack pages.
#include <vector>

#include "configurator/listing/listing_scope.hpp"
#include "configurator/shell/page_rows.hpp"

namespace mervik::listing {

void describe_page_hook(const form::PageForm& form, const form::Row& hook, const Scope& scope,
                        std::vector<ListedSetting>& out);

}  // namespace mervik::listing
