// The product dictionary reader on arbitrary bytes: the XML reader, then the product
// dictionary (the same bytes as products and as categories) and the icon dictionary.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "configurator/catalogue/product_dictionary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<mervik::XmlTree> tree = mervik::parse_xml(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!tree) return 0;
  bool matched_nothing = false;
  if (auto products = mervik::build_product_dictionary(*tree, &*tree, matched_nothing))
    for (const auto& category : products->categories)
      for (const auto& entry : category.products) (void)mervik::find_product(*products, entry.id);
  (void)mervik::build_icon_dictionary(*tree);
  return 0;
}
