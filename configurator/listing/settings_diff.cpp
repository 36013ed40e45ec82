#include "configurator/listing/settings_diff.hpp"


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
    if (pa)
      for (const ListedSetting& s : pa->settings) {
        const ListedSetting* other = find_setting(pb, s.key);
        if (!other || !same(s, *other)) note(&s, other);
      }
    if (pb)
      for (const ListedSetting& s : pb->settings)
        if (!find_setting(pa, s.key)) note(nullptr, &s);
  }
  return changes;
}

}  // namespace mervik::listing
