#pragma once
// The settings that pages show through their own controls rather than rows: the hook
// steps of form pages, and the pages that are lists (planogram, recipes, combo
// products). Each uses the same Qt-free logic its page shows with.
#include <vector>

#include "configurator/listing/listing_scope.hpp"
#include "configurator/shell/page_rows.hpp"

namespace mervik::listing {

// Appends what the hook row of that form shows.
void describe_hook(const form::PageForm& form, const form::Row& hook, const Scope& scope,
                   std::vector<ListedSetting>& out);

// Whether the hook only titles the row after it (a token's amount).
bool hook_titles_next_row(const form::PageForm& form, const form::Row& hook);

// What a form page lists after its rows (the token product after the tokens).
void describe_after_form(int page, const Scope& scope, std::vector<ListedSetting>& out);

// Pages that are not row forms.
bool describes_page(int page);
void describe_page(int page, const Scope& scope, std::vector<ListedSetting>& out);

}  // namespace mervik::listing
