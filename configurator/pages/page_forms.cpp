/*
 * Gathers the row-declared form of each settings page into one fixed, ordered list. Each entry is
 * the address of the object that a page's form function returns by reference. Consumers read the
 * forms through a span and never own them.
 */
#include "configurator/pages/page_forms.hpp"

#include "configurator/pages/machine_page_rows.hpp"
#include "configurator/pages/hot_drink_page_rows.hpp"
#include "configurator/pages/snack_section_page_rows.hpp"
#include "configurator/pages/eva_dts_page_rows.hpp"
#include "configurator/pages/power_saving_page_rows.hpp"
#include "configurator/pages/autocollections_page_rows.hpp"
#include "configurator/pages/time_ranges_page_rows.hpp"
#include "configurator/pages/daylight_saving_page_rows.hpp"
#include "configurator/pages/modem_page_rows.hpp"
#include "configurator/pages/ethernet_page_rows.hpp"
#include "configurator/pages/ext_card_page_rows.hpp"
#include "configurator/pages/kivo_page_rows.hpp"
#include "configurator/pages/printer_page_rows.hpp"
#include "configurator/pages/payment_page_rows.hpp"

namespace mervik {

// The pointers and the pointees are both const, so a caller can neither reseat an entry nor change
// a form through this list.
std::span<const form::PageForm* const> row_page_forms() {
  // A function-local static is initialised on the first call only, and that initialisation is
  // thread-safe since C++11. So each form function runs once here, and every later call returns
  // the same array in the same order.
  static const form::PageForm* const forms[] = {
      &machine_page_form(),
      &snack_form(), &snack_cooling_form(), &hot_options_form(), &hot_temperature_form(),
      &hot_cleaning_form(), &hot_cooler_form(), &hot_speedup_form(),
      &eva_dts_page_form(), &power_saving_page_form(), &autocollections_page_form(), &time_ranges_page_form(),
      &daylight_saving_page_form(), &modem_page_form(), &ethernet_page_form(), &ext_card_page_form(),
      &kivo_page_form(), &printer_page_form(),
      &payment_page_form(), &cards_page_form(), &cash_page_form(), &coiner_page_form(), &coins_page_form(),
      &bills_page_form(), &tokens_page_form(),
  };
  // The span covers the whole static array (25 entries) and stays valid for the life of the
  // program, because the array is never destroyed while callers run.
  return forms;
}

}  // namespace mervik
