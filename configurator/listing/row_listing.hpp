#pragma once
// The settings a form page's rows show, in layout order; its hook rows are handed to
// the page's hook describers.
#include <vector>

#include "configurator/listing/listing_scope.hpp"
#include "configurator/shell/page_rows.hpp"

namespace mervik::listing {

// The setting one value row shows, when it is set; nothing for layout rows, rules,
// hooks and rows left "don't change".
// `label`, when given, stands for the row's own (a title the page shows above it).
void describe_row(const form::Row& row, const Scope& scope, std::vector<ListedSetting>& out,
                  const Message* label = nullptr);

// Every row of the form in layout order (boxes name their rows), hooks included.
void describe_form(const form::PageForm& form, Scope& scope, std::vector<ListedSetting>& out);

}  // namespace mervik::listing
