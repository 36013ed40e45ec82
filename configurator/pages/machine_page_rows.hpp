#pragma once
// The machine page ("VM") as rows: section layout, VM number, currency, the
// machine-wide options, display text and languages.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

// The machine page's own steps.
enum MachinePageHook : int {
  kSectionLayoutHook = 1,  // snack and hot section counts: the tabs follow at once
  kVmNumberHook,           // upper-cased, A to Z and 0 to 9 only
  kDecimalPointHook,       // the fallback decimal places follow the shown number
};

const form::PageForm& machine_page_form();

}  // namespace mervik
