#pragma once
// The cell dialog as rows over a CellForm: the narrow layout (PRODDIALOG) and the wide
// one (PRODDIALOG_HORIZ), each for snack sections (with the lift groups) and coffee
// sections. The steps that are not a plain row are hooks of the dialog.
#include <span>
#include <vector>

#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum CellHook : int {
  kHookCellNumber = 1,   // "Cell number:" (hidden in the "Change all" mode)
  kHookSelectProduct,    // "Select": the product tree (only with a product dictionary)
  kHookBestBefore,       // "Don't change" / "Disable" / "Set:" date and time
  kHookIconNames,        // the icon names of the icon dictionary
  kHookIconCheck,        // a number the icon dictionary lacks is asked about
  kHookArticleCheck,     // a number the product dictionary lacks, or only "Not displayed"
  kHookPeriods0,         // the discount and blocking periods of price list 0..3
  kHookPeriods1,
  kHookPeriods2,
  kHookPeriods3,
};

std::span<const form::Row> cell_dialog_rows(bool snack, bool wide);

// The rows of price list 0..3 (its box, price, discount and periods hook) over a
// structure that begins with a CellForm.
void add_price_list_rows(std::vector<form::Row>& rows, unsigned list);

}  // namespace mervik
