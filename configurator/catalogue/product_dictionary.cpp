/*
 * Builds the product and icon dictionaries from parsed XML trees and looks entries up in them.
 * Products come from Product children of a Products root and are keyed by an article id from 1 to
 * 65535. An optional Categories tree then distributes copies of those products into categories,
 * and whatever no category takes goes into a final category with id -1. Icons come from Icon
 * children of an Icons root and are named by their name attribute or, failing that, by their image
 * file name. The lookup functions scan linearly and return the first match.
 */
#include "configurator/catalogue/product_dictionary.hpp"

#include <map>

#include "common/display_charset.hpp"
#include "configurator/catalogue/catalogue_messages.hpp"

namespace mervik {

namespace {

// A missing attribute yields an empty string, just as an empty attribute does.
std::u16string attribute_text(const XmlElement& e, std::string_view name) {
  const std::string* value = find_attribute(e, name);
  return value ? utf8_to_utf16(*value) : std::u16string();
}

// Nothing when the attribute is missing or parse_dictionary_id rejects its text.
std::optional<int32_t> id_of(const XmlElement& e) {
  const std::string* value = find_attribute(e, "id");
  return value ? parse_dictionary_id(*value) : std::nullopt;
}

// Only 1..65535 is accepted, so an id fits uint16_t and can index the 65536-entry tables below. 0
// and negative ids are rejected.
std::optional<uint16_t> article_of(const XmlElement& e) {
  std::optional<int32_t> id = id_of(e);
  if (!id || *id < 1 || *id > 65535) return std::nullopt;
  return static_cast<uint16_t>(*id);
}

}  // namespace

std::optional<int32_t> parse_dictionary_id(std::string_view text) {
  // A sign is allowed once, and only before the first digit: "+-5" and "1-" are both rejected.
  bool sign = false, negative = false, digits = false;
  int64_t value = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    // The no-break space arrives as the two UTF-8 bytes C2 A0, and both are skipped. A lone C2
    // falls through to the else branch and fails.
    if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {  // no-break space
      ++i;
      continue;
    }
    if (c == '+' || c == '-') {
      if (sign || digits) return std::nullopt;
      sign = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      digits = true;
      value = value * 10 + (c - '0');
      // Stopping just past INT32_MAX keeps the int64 from overflowing on long inputs while still
      // letting "-2147483648" through to the sign step.
      if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  if (negative) value = -value;
  // For example, "2147483648" passes the digit loop but is rejected here, while "-2147483648" is
  // accepted as INT32_MIN.
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<ProductDictionary> build_product_dictionary(const XmlTree& products, const XmlTree* categories,
                                                          bool& categories_matched_nothing) {
  // Starts true whenever a categories tree is given and is cleared by the first reference that
  // names a product, so it stays true on the early returns below.
  categories_matched_nothing = categories != nullptr;
  // Checking elements first keeps root() from being called on an empty tree.
  if (products.elements.empty() || products.root().name != "Products") return std::nullopt;

  std::vector<ProductEntry> entries;
  std::vector<int32_t> entry_of(65536, -1);  // article id -> index in entries
  for (uint32_t child : products.root().children) {
    const XmlElement& e = products.element(child);
    if (e.name != "Product") continue;
    std::optional<uint16_t> id = article_of(e);
    // Because entry_of is set only after the name check, a nameless first Product does not block a
    // later one with the same id.
    if (!id || entry_of[*id] >= 0) continue;  // a repeated id keeps the first
    std::u16string name = attribute_text(e, "name");
    if (name.empty()) continue;
    // For example, name "Cola" and pack "0.5 l" give "Cola, 0.5 l".
    if (std::u16string pack = attribute_text(e, "pack"); !pack.empty()) name += u", " + pack;
    entry_of[*id] = static_cast<int32_t>(entries.size());
    entries.push_back({*id, std::move(name)});
  }
  if (entries.empty()) return std::nullopt;

  ProductDictionary dictionary;
  std::vector<bool> placed(entries.size(), false);
  // A categories tree that is empty or has another root is ignored, and every product then lands
  // in the final category.
  if (categories && !categories->elements.empty() && categories->root().name == "Categories") {
    std::map<int32_t, size_t> category_at;
    for (uint32_t child : categories->root().children) {
      const XmlElement& c = categories->element(child);
      if (c.name != "Category") continue;
      std::optional<int32_t> category_id = id_of(c);
      // Negative category ids are skipped, so no category can take the -1 of the final category.
      if (!category_id || *category_id < 0) continue;
      // Repeated Category elements with one id merge into the first, which keeps the order of
      // first appearance.
      auto [at, added] = category_at.try_emplace(*category_id, dictionary.categories.size());
      if (added) dictionary.categories.push_back({*category_id, {}});
      ProductCategory& category = dictionary.categories[at->second];
      for (uint32_t p : c.children) {
        const XmlElement& product = categories->element(p);
        if (product.name != "Product") continue;
        std::optional<uint16_t> id = article_of(product);
        if (!id || entry_of[*id] < 0) continue;
        const auto index = static_cast<size_t>(entry_of[*id]);
        // A product may be listed under several categories, or repeatedly in one; each reference
        // adds a copy. placed keeps it out of the final category.
        category.products.push_back(entries[index]);  // the first time moved out of "Not displayed", then copies
        placed[index] = true;
        categories_matched_nothing = false;
      }
    }
  }
  // ProductCategory's default id is kNotDisplayedCategory. This category is always appended, even
  // when it stays empty.
  ProductCategory& rest = dictionary.categories.emplace_back();
  for (size_t i = 0; i < entries.size(); ++i)
    if (!placed[i]) rest.products.push_back(std::move(entries[i]));
  return dictionary;
}

std::optional<IconDictionary> build_icon_dictionary(const XmlTree& icons) {
  if (icons.elements.empty() || icons.root().name != "Icons") return std::nullopt;
  IconDictionary dictionary;
  // Marks the ids already taken, so a repeated icon id keeps the first Icon.
  std::vector<bool> used(65536, false);
  for (uint32_t child : icons.root().children) {
    const XmlElement& e = icons.element(child);
    if (e.name != "Icon") continue;
    std::optional<uint16_t> id = article_of(e);
    if (!id || used[*id]) continue;
    std::u16string name = attribute_text(e, "name");
    if (name.empty()) {
      // Named after its image: the file name without directory and extension.
      std::u16string image = attribute_text(e, "image");
      // An image path that is empty or ends in a separator gives no file name, so the icon is
      // skipped.
      if (image.empty() || image.back() == u'\\' || image.back() == u'/') continue;
      if (size_t slash = image.find_last_of(u"\\/"); slash != std::u16string::npos) image.erase(0, slash + 1);
      // For example, "C:\\icons\\cola.png" becomes "cola.png" after the directory is cut, and
      // "cola" after the extension is cut; a name without a dot is kept whole.
      if (size_t dot = image.rfind(u'.'); dot != std::u16string::npos) image.erase(dot);
      name = std::move(image);
    }
    used[*id] = true;
    dictionary.push_back({*id, std::move(name)});
  }
  if (dictionary.empty()) return std::nullopt;
  return dictionary;
}

// Categories are searched in order, so for a product in several categories the first category is
// reported. A product found only among "Not displayed" reports -1.
FoundProduct find_product(const ProductDictionary& dictionary, uint16_t id) {
  for (const ProductCategory& category : dictionary.categories)
    for (const ProductEntry& entry : category.products)
      if (entry.id == id) return {&entry, category.id};
  return {};
}

// Skips the -1 category, so only products that some real category lists count.
bool product_displayed(const ProductDictionary& dictionary, uint16_t id) {
  for (const ProductCategory& category : dictionary.categories)
    if (category.id != kNotDisplayedCategory)
      for (const ProductEntry& entry : category.products)
        if (entry.id == id) return true;
  return false;
}

const IconEntry* find_icon(const IconDictionary& icons, uint16_t id) {
  for (const IconEntry& icon : icons)
    if (icon.id == id) return &icon;
  return nullptr;
}

// Maps fixed category ids to their built-in names; any other id, such as 7, gets the "unknown
// category" text.
const Message& category_name(int32_t id) {
  namespace m = msg::catalogue;
  switch (id) {
    case kNotDisplayedCategory: return m::category_not_displayed;
    case 1: return m::category_drinks;
    case 2: return m::category_snacks;
    case 3: return m::category_offers;
    case 4: return m::category_tips;
    case 5: return m::category_healthy;
    case 10: return m::category_main_drinks;
    case 20: return m::category_main_snacks;
    case 30: return m::category_main_offers;
    default: return m::category_unknown;
  }
}

}  // namespace mervik
