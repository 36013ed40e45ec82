#pragma once
// The KIVO page as rows: the UI_KV_SYSTEM and UI_KV_UI records. The two texts (each
// with its "newer element" flag) and the two lists are steps of the page's own.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum KivoPageHook : int {
  kMachineCodeHook = 1,  // the text always, the box its flag
  kMachineSerialHook,
  kCurrencyHook,         // [x] "Set currency:" and its list
  kLanguageHook,         // [x] "Set default language:" and its list
};

const form::PageForm& kivo_page_form();

}  // namespace mervik
