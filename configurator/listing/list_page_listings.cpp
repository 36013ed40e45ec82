#include "configurator/listing/hook_listing.hpp"

namespace mervik::listing {

bool describes_page(int) { return false; }
void describe_page(int, const Scope&, std::vector<ListedSetting>&) {}

}  // namespace mervik::listing
