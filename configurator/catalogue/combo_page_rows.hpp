#pragma once
// The combo-product page as rows over a ComboForm; the combo number, the components,
// the best-before date and the periods are the page's hooks.
#include <span>

#include "configurator/catalogue/cell_dialog_rows.hpp"

namespace mervik {

enum ComboHook : int {
  kHookComboNumber = 50,
  kHookComponent0 = 51,  // components 1..4: 51..54
};

std::span<const form::Row> combo_page_rows();

}  // namespace mervik
