/*
 * Maps configurator page numbers to catalogue pages. The four planogram numbers give a
 * PlanogramPage, the two recipe numbers a RecipePage, the combo number a ComboPage, and any other
 * number nullptr.
 */
#include "configurator/catalogue/catalogue_pages.hpp"

#include "configurator/catalogue/combo_page.hpp"
#include "configurator/catalogue/planogram_page.hpp"
#include "configurator/catalogue/recipe_page.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

Page* create_catalogue_page(int number, PageContext& context) {
  switch (number) {
    case kSnack1PlanogramPage:
    case kSnack2PlanogramPage:
    case kCoffee1PlanogramPage:
    case kCoffee2PlanogramPage: return new PlanogramPage(number, context);
    case kCoffee1RecipesPage:
    case kCoffee2RecipesPage: return new RecipePage(number, context);
    case kComboPage: return new ComboPage(context);
    default: return nullptr;
  }
}

bool catalogue_page_exists(int number) {
  // The range test assumes the planogram and recipe numbers form one contiguous run from
  // kSnack1PlanogramPage to kCoffee2RecipesPage.
  return (number >= kSnack1PlanogramPage && number <= kCoffee2RecipesPage) || number == kComboPage;
}

}  // namespace mervik
