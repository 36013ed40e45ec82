#pragma once
// The machine page ("VM") as rows: section layout, VM number, currency, the
// machine-wide options, display text and languages.
#include <cstdint>
#include <string_view>

#include "configurator/shell/page_rows.hpp"

namespace mervik {

// The machine page's own steps.
enum MachinePageHook : int {
  kSectionLayoutHook = 1,  // snack and hot section counts: the tabs follow at once
  kVmNumberHook,           // upper-cased, A to Z and 0 to 9 only
  kDecimalPointHook,       // the fallback decimal places follow the shown number
};

const form::PageForm& machine_page_form();

// The section counts are set ("Don't change" clear) once a file names its layout.
constexpr bool section_layout_set(uint8_t sections_seen) { return sections_seen != 0; }
// The VM number as the page shows it: up to the first zero byte.
std::string_view vm_number_shown(const char (&vm_number)[sizeof(MachineSettings::vm_number)]);

}  // namespace mervik
