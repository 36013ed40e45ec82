/*
 * Maps a page number to a newly created page object, and answers whether a number has a page at
 * all. Catalogue pages are tried first, then the named settings pages, and any number left over is
 * passed to the hot drink pages. The two functions must cover the same numbers. A number handled
 * in one and not the other would be created but reported missing, or the reverse.
 */
#include "configurator/pages/page_factory.hpp"

#include "configurator/catalogue/catalogue_pages.hpp"
#include "configurator/pages/machine_page.hpp"
#include "configurator/pages/hot_drink_pages.hpp"
#include "configurator/pages/snack_section_page.hpp"
#include "configurator/pages/eva_dts_page.hpp"
#include "configurator/pages/power_saving_page.hpp"
#include "configurator/pages/autocollections_page.hpp"
#include "configurator/pages/time_ranges_page.hpp"
#include "configurator/pages/daylight_saving_page.hpp"
#include "configurator/pages/modem_page.hpp"
#include "configurator/pages/ethernet_page.hpp"
#include "configurator/pages/ext_card_page.hpp"
#include "configurator/pages/kivo_page.hpp"
#include "configurator/pages/printer_page.hpp"
#include "configurator/pages/coiner_page.hpp"
#include "configurator/pages/money_table_page.hpp"
#include "configurator/pages/payment_page_rows.hpp"
#include "configurator/pages/payment_pages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

Page* create_settings_page(int number, PageContext& context) {
  // The catalogue is checked first, so a number it claims never reaches the switch below.
  if (Page* page = create_catalogue_page(number, context)) return page;
  switch (number) {
    case kMachinePage: return new MachinePage(context);
    // Both snack pages share one class, which is told which of the two it is.
    case kSnack1Page:
    case kSnack2Page: return new SnackPage(number, context);
    case kSnack1CoolingPage:
    case kSnack2CoolingPage: return new SnackCoolingPage(number, context);
    case kEvaDtsPage: return new EvaDtsPage(context);
    case kPowerSavingPage: return new PowerSavingPage(context);
    case kAutocollectionsPage: return new AutocollectionsPage(context);
    case kTimeRangesPage: return new TimeRangesPage(context);
    case kDaylightSavingPage: return new DaylightSavingPage(context);
    case kGprsPage: return new ModemPage(context);
    case kEthernetPage: return new EthernetPage(context);
    case kExtCardPage: return new ExtCardPage(context);
    case kKivoPage: return new KivoPage(context);
    case kPrinterPage: return new PrinterPage(context);
    // The Payment and Cash pages share PlainPaymentPage and differ only in the form they are
    // given.
    case kPaymentPage: return new PlainPaymentPage(number, context, payment_page_form());
    case kCardsPage: return new CardsPage(context);
    case kCashPage: return new PlainPaymentPage(number, context, cash_page_form());
    case kCoinerPage: return new CoinerPage(context);
    case kCoinsPage:
    // Coins and Bills share MoneyTablePage, which picks its table from the number.
    case kBillsPage: return new MoneyTablePage(number, context);
    case kTokensPage: return new TokensPage(context);
    // Any number not listed above goes to the hot drink factory, and what comes back for an
    // unknown number depends on that factory.
    default: return create_hot_drink_page(number, context);
  }
}

// Mirrors create_settings_page: catalogue pages first, then hot drink pages, then the same list of
// numbers.
bool settings_page_exists(int number) {
  if (catalogue_page_exists(number)) return true;
  if (is_hot_drink_page(number)) return true;
  switch (number) {
    case kMachinePage:
    case kSnack1Page:
    case kSnack2Page:
    case kSnack1CoolingPage:
    case kSnack2CoolingPage:
    case kEvaDtsPage:
    case kPowerSavingPage:
    case kAutocollectionsPage:
    case kTimeRangesPage:
    case kDaylightSavingPage:
    case kGprsPage:
    case kEthernetPage:
    case kExtCardPage:
    case kKivoPage:
    case kPrinterPage:
    case kPaymentPage:
    case kCardsPage:
    case kCashPage:
    case kCoinerPage:
    case kCoinsPage:
    case kBillsPage:
    case kTokensPage:
      return true;
    default:
      return false;
  }
}

}  // namespace mervik
