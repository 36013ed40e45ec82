#pragma once
// A product cell as the cell dialog edits it: every group a plain field whose value
// outside its range is "don't change", so that the dialog's rows show and store it like
// any form, and the few encodings of ProductCell (given bits, values + 1) stay here.
#include <array>
#include <cstdint>

#include "configurator/catalogue/period_text.hpp"
#include "configurator/model/product_cell.hpp"

namespace mervik {

inline constexpr uint32_t kFormDontChange32 = 0xFFFFFFFF;
inline constexpr uint16_t kFormDontChange16 = 0xFFFF;
inline constexpr uint8_t kFormDontChange8 = 0xFF;
inline constexpr uint8_t kEndDateDisable = 0, kEndDateSet = 1;

struct CellForm {
  uint32_t prices[4];        // per price list; kFormDontChange32: not given
  uint32_t article;          // 0 "No", 1..65535; kFormDontChange32
  uint32_t icon;             // 0 "No", 1..65535; kFormDontChange32
  uint32_t end_date;         // yymmdd, with end_choice kEndDateSet
  uint32_t end_time;         // hhmmss
  uint16_t discount[4];      // 0..200; kFormDontChange16: the list's rule not given
  uint16_t priority;         // 0..255; kFormDontChange16
  uint16_t lift_position;    // 0..30000 mm; kFormDontChange16
  Period periods[8];         // cash discount, cash blocking, card 1 discount ... card 3 blocking
  char16_t name[21];         // empty: don't change
  uint8_t end_choice;        // kEndDateDisable, kEndDateSet; kFormDontChange8
  uint8_t lift_usage;        // 0 don't change, 1 pusher / with lift, 2 spiral / without lift
  uint8_t fresh;             // 0 don't change, 1 any, 2 fresh
  uint8_t tax;               // 0 don't change, 1..6
  uint8_t reserved[2];
};

// Every group "don't change": what "Change all" starts from.
CellForm empty_cell_form();
CellForm cell_form_of(const ProductCell& cell);
// The cell the form describes, present, with every "don't change" group left out.
ProductCell cell_of_form(const CellForm& form);
// "Change all": the groups the form sets are written into the cell; the others stay
// as the cell has them.
void overlay_cell_form(const CellForm& form, ProductCell& cell);

bool valid_best_before(uint32_t yymmdd, uint32_t hhmmss);
// The price of a list changed by its discount percentage (100 leaves it unchanged).
uint32_t price_after_discount(uint32_t price, unsigned discount);

}  // namespace mervik
