#pragma once
// The product and icon dictionaries built from the operator's XML files: products by
// article id, grouped by category, and icons by id. The cell dialog names a cell from
// its article id, offers the products as a tree and the icons by name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.hpp"
#include "configurator/catalogue/xml_tree.hpp"

namespace mervik {

inline constexpr int32_t kNotDisplayedCategory = -1;  // the products no category names

struct ProductEntry {
  uint16_t id = 0;            // article id, 1..65535
  std::u16string name;        // "name", or "name, pack"
};

struct ProductCategory {
  int32_t id = kNotDisplayedCategory;
  std::vector<ProductEntry> products;
};

// The categories in the order the categories file first names them, the products no
// category names last (category -1, possibly empty).
struct ProductDictionary {
  std::vector<ProductCategory> categories;
};

struct IconEntry {
  uint16_t id = 0;  // 1..65535
  std::u16string name;
};
using IconDictionary = std::vector<IconEntry>;

// An id attribute: an optional sign and decimal digits; blanks, tabs, CR, LF and
// no-break spaces anywhere are ignored; anything else, or a value beyond 32 bits
// signed, is no number.
std::optional<int32_t> parse_dictionary_id(std::string_view text);

// Nothing when the products tree has no Products root or yields no product.
// `categories_matched_nothing` is set when a categories tree was given and none of
// its product references named a product.
std::optional<ProductDictionary> build_product_dictionary(const XmlTree& products, const XmlTree* categories,
                                                          bool& categories_matched_nothing);
std::optional<IconDictionary> build_icon_dictionary(const XmlTree& icons);

struct FoundProduct {
  const ProductEntry* entry = nullptr;
  int32_t category = kNotDisplayedCategory;
};
// The first entry with that id in any category; entry is nullptr when none has it.
FoundProduct find_product(const ProductDictionary& dictionary, uint16_t id);
// Whether the product stands in some category (not only among "Not displayed").
bool product_displayed(const ProductDictionary& dictionary, uint16_t id);
const IconEntry* find_icon(const IconDictionary& icons, uint16_t id);

// The built-in category names; any id the table lacks is "Unknown category".
const Message& category_name(int32_t id);

}  // namespace mervik
