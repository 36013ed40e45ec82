#pragma once
#include <cstdint>
// The snack section pages as rows, each once per snack section: "Snack 1" /
// "Snack 2" (optosensor, motors, failed vends, alarm, sensors) and their cooling
// pages "Snack 1 Cool./temp." / "Snack 2 Cool./temp.".
#include "configurator/shell/page_rows.hpp"

namespace mervik {

// The snack page's own steps: the failures number beside each failed-vend action,
// read only while an action is chosen.
// The number of failures counts only for the actions that stop (0 and 1).
constexpr bool failure_number_shown(uint8_t action) { return action <= 1; }

enum SnackPageHook : int {
  kVmFailuresNumberHook = 1,
  kCellFailuresNumberHook,
};

const form::PageForm& snack_form();          // "Snack 1" / "Snack 2"
const form::PageForm& snack_cooling_form();  // "Snack 1 Cool./temp." / "Snack 2 Cool./temp."

}  // namespace mervik
