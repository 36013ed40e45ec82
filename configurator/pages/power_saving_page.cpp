/*
 * Builds the power-saving page from the rows of power_saving_page_form() alone.
 */
#include "configurator/pages/power_saving_page.hpp"

#include "configurator/pages/power_saving_page_rows.hpp"

namespace mervik {

PowerSavingPage::PowerSavingPage(PageContext& context)
    : RowPage(kPowerSavingPage, context, power_saving_page_form()) {
  build();
}

}  // namespace mervik
