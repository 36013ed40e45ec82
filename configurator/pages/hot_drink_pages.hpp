#pragma once
// The hot-drink section pages: each is its rows alone (hot_drink_page_rows.cpp),
// built for the hot section of its page number.
#include "configurator/shell/row_page.hpp"

namespace mervik {

class HotDrinkPage : public RowPage {
  Q_OBJECT
 public:
  HotDrinkPage(int number, PageContext& context, const form::PageForm& form);
};

// The page of a hot-drink page number, or nullptr for another number.
RowPage* create_hot_drink_page(int number, PageContext& context);
bool is_hot_drink_page(int number);

}  // namespace mervik
