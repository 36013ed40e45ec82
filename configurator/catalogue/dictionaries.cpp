/*
 * Loads the product, category and icon dictionaries from XML files, either silently at start or
 * with questions for the dictionary dialog. An empty path reads as nothing. A categories file is
 * used only beside a products file that could be read, and the icons are handled on their own.
 */
#include "configurator/catalogue/dictionaries.hpp"

#include "common/display_charset.hpp"
#include "configurator/catalogue/catalogue_messages.hpp"

namespace mervik {

namespace {

std::optional<XmlTree> read(const std::u16string& path) {
  // An empty path opens nothing and gives no tree.
  if (path.empty()) return std::nullopt;
  return parse_xml_file(utf16_to_utf8(path));
}

}  // namespace

Dictionaries& dictionaries() {
  // Built on first use and kept for the program's life.
  static Dictionaries current;
  return current;
}

Dictionaries load_dictionaries(const DictionaryPaths& paths) {
  Dictionaries loaded;
  if (std::optional<XmlTree> products = read(paths.products)) {
    std::optional<XmlTree> categories = read(paths.categories);
    bool matched_nothing = false;
    // Whether the categories matched nothing is ignored when loading silently.
    loaded.products = build_product_dictionary(*products, categories ? &*categories : nullptr, matched_nothing);
  }
  if (std::optional<XmlTree> icons = read(paths.icons)) loaded.icons = build_icon_dictionary(*icons);
  return loaded;
}

void load_dictionaries_at_start(const DictionaryPaths& paths) { dictionaries() = load_dictionaries(paths); }

std::optional<Dictionaries> choose_dictionaries(const DictionaryPaths& paths,
                                                const std::function<bool(const Message&)>& ask) {
  namespace m = msg::catalogue;
  Dictionaries chosen;
  // A Yes here goes on with no products dictionary, because the products part below is skipped.
  if (paths.products.empty() && !paths.categories.empty() && !ask(m::categories_without_products))
    return std::nullopt;
  if (!paths.products.empty()) {
    std::optional<XmlTree> products = read(paths.products);
    std::optional<XmlTree> categories;
    if (products && !paths.categories.empty()) {
      categories = read(paths.categories);
      // An unreadable categories file is asked about only when the products file could be read.
      if (!categories && !ask(m::incorrect_categories)) return std::nullopt;
    }
    bool matched_nothing = false;
    if (products)
      chosen.products = build_product_dictionary(*products, categories ? &*categories : nullptr, matched_nothing);
    // The same question covers categories that matched nothing; a Yes keeps the products
    // dictionary.
    if (chosen.products && matched_nothing && !ask(m::incorrect_categories)) return std::nullopt;
    if (!chosen.products && !ask(m::incorrect_products)) return std::nullopt;
  }
  if (!paths.icons.empty()) {
    std::optional<XmlTree> icons = read(paths.icons);
    if (icons) chosen.icons = build_icon_dictionary(*icons);
    if (!chosen.icons && !ask(m::incorrect_icons)) return std::nullopt;
  }
  // When every path is empty, both dictionaries are absent.
  return chosen;
}

}  // namespace mervik
