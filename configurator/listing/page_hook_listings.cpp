#include "configurator/listing/page_hook_listings.hpp"

namespace mervik::listing {

void describe_page_hook(const form::PageForm&, const form::Row&, const Scope&, std::vector<ListedSetting>&) {}

}  // namespace mervik::listing
