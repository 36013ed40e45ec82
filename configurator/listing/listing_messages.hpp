#pragma once
// Texts the listing adds where no page has one: the token product, whose prices, rules
// and dates a file can carry though only its tax has a control.
#include "common/message.hpp"

namespace mervik::msg::listing {

inline constexpr Message token_product{"Жетонный товар", "Token product", "Token-Produkt", "Produit jeton"};

inline constexpr const Message* listing_messages[] = {&token_product};

}  // namespace mervik::msg::listing
