#pragma once
// The printer page as rows: the PRINTER records, printer enabling and the tax of the
// terminal transactions. The type with its baud list, the passwords, the access code
// and the terminal tax are steps of the page's own.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum PrinterPageHook : int {
  kPrinterTypeSelectedHook = 1,  // the type list must have a selection (stored first)
  kTerminalTaxHook,              // the token product's tax
  kCashierPasswordHook,
  kAdminPasswordHook,            // or the DATECS sale point number
  kAccessCodeHook,
  kBaudRateHook,                 // its list follows the printer type
  kPrinterTypeHook,              // [x] "Set printer type:" and its list (stored late)
};

const form::PageForm& printer_page_form();

}  // namespace mervik
