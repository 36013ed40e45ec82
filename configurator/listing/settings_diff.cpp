#include "configurator/listing/settings_diff.hpp"

#include <algorithm>

#include "configurator/shell/page_table.hpp"

namespace mervik::listing {

namespace {

const ListedPage* find_page(const SettingsListing& listing, int page) {
  for (const ListedPage& p : listing.pages)
    if (p.page == page) return &p;
  return nullptr;
}

const ListedSetting* find_setting(const ListedPage* page, const std::string& key) {
  if (!page) return nullptr;
  for (const ListedSetting& s : page->settings)
    if (s.key == key) return &s;
  return nullptr;
}

// Equal when the typed value and the shown text agree (the same amount under another
// decimal point is another price on the machine).
bool same(const ListedSetting& x, const ListedSetting& y) { return x.value == y.value && x.shown == y.shown; }

// The keys of both pages in layout order: A's, with each key only B has placed after
// the key before it in B.
std::vector<std::string> merged_keys(const ListedPage* a, const ListedPage* b) {
  std::vector<std::string> keys;
  if (a)
    for (const ListedSetting& s : a->settings) keys.push_back(s.key);
  if (!b) return keys;
  auto at = keys.begin();
  for (const ListedSetting& s : b->settings) {
    auto found = std::find(keys.begin(), keys.end(), s.key);
    if (found == keys.end()) found = keys.insert(at, s.key);
    at = found + 1;
  }
  return keys;
}

}  // namespace

std::vector<SettingChange> diff_listings(const SettingsListing& a, const SettingsListing& b) {
  // Every page of either listing, in the order of the tabs of the largest layout.
  const std::vector<int> order = tab_pages(0x22, true, [](int) { return true; });
  std::vector<SettingChange> changes;
  for (int page : order) {
    const ListedPage* pa = find_page(a, page);
    const ListedPage* pb = find_page(b, page);
    if (!pa && !pb) continue;
    const ListedPage& named = pa ? *pa : *pb;
    auto note = [&](const ListedSetting* x, const ListedSetting* y) {
      SettingChange c{page, named.key, named.title, (x ? x : y)->key, (x ? x : y)->label, std::nullopt, std::nullopt};
      if (x) c.a = *x;
      if (y) c.b = *y;
      changes.push_back(std::move(c));
    };
    for (const std::string& key : merged_keys(pa, pb)) {
      const ListedSetting* x = find_setting(pa, key);
      const ListedSetting* y = find_setting(pb, key);
      if (!x || !y || !same(*x, *y)) note(x, y);
    }
  }
  return changes;
}

}  // namespace mervik::listing
