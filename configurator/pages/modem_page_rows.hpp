#pragma once
// The GPRS page as rows: modem enabling, the SMS access code and SIM PIN, the GPRS
// servers and access point (shown, never changed) and the menu collection type.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum ModemPageHook : int {
  kGprsServersHook = 1,  // the servers and the access point as the document holds them
};

const form::PageForm& modem_page_form();

}  // namespace mervik
