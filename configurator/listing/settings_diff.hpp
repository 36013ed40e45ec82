#pragma once
// The settings two configurations set differently: a setting one sets and the other
// leaves "don't change", or both set with different values.
#include <optional>
#include <string>
#include <vector>

#include "configurator/listing/settings_listing.hpp"

namespace mervik::listing {

struct SettingChange {
  int page = 0;
  std::string page_key, page_title;
  std::string key, label;
  std::optional<ListedSetting> a, b;  // absent: left "don't change" by that file
};

// In tab order; within a page in layout order (A's, with B's own settings among them).
std::vector<SettingChange> diff_listings(const SettingsListing& a, const SettingsListing& b);

}  // namespace mervik::listing
