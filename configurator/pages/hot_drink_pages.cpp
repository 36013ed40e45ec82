/*
 * Maps a page number to the hot-drink form whose page list holds it, and builds a HotDrinkPage
 * from that form. build() runs in the constructor, once RowPage holds the number, context and
 * form.
 */
#include "configurator/pages/hot_drink_pages.hpp"

#include <algorithm>

#include "configurator/pages/hot_drink_page_rows.hpp"

namespace mervik {

HotDrinkPage::HotDrinkPage(int number, PageContext& context, const form::PageForm& form)
    : RowPage(number, context, form) {
  build();
}

namespace {

// Searches the five forms, two pages each, one after another. nullptr means the number is not a
// hot-drink page.
const form::PageForm* hot_form_of(int number) {
  for (const form::PageForm* form : {&hot_options_form(), &hot_temperature_form(), &hot_cleaning_form(),
                                     &hot_cooler_form(), &hot_speedup_form()})
    if (std::find(form->pages.begin(), form->pages.end(), number) != form->pages.end()) return form;
  return nullptr;
}

}  // namespace

RowPage* create_hot_drink_page(int number, PageContext& context) {
  const form::PageForm* form = hot_form_of(number);
  return form ? new HotDrinkPage(number, context, *form) : nullptr;
}

bool is_hot_drink_page(int number) { return hot_form_of(number) != nullptr; }

}  // namespace mervik
