/*
 * Translates between a stored ProductCell, with its given bits and values offset by one, and
 * CellForm, where each group is a plain field that reads "don't change" when out of range.
 * cell_form_of fills the dialog from a cell and cell_of_form builds a new cell. overlay_cell_form
 * writes only the groups the form sets into an existing cell. The best-before check and the
 * discounted price live here too.
 */
#include "configurator/catalogue/cell_form.hpp"

#include <algorithm>
#include <cstring>

namespace mervik {

// Zero already means "don't change" for name, lift usage, fresh and tax, so only the wider fields
// need their marker.
CellForm empty_cell_form() {
  CellForm f{};
  std::fill(std::begin(f.prices), std::end(f.prices), kFormDontChange32);
  f.article = f.icon = kFormDontChange32;
  std::fill(std::begin(f.discount), std::end(f.discount), kFormDontChange16);
  f.priority = f.lift_position = kFormDontChange16;
  f.end_choice = kFormDontChange8;
  return f;
}

CellForm cell_form_of(const ProductCell& c) {
  CellForm f = empty_cell_form();
  // An absent cell opens with every group set to "don't change".
  if (c.present == kCellAbsent) return f;
  for (unsigned k = 0; k < 4; ++k) {
    if (c.price_flags & (kPriceGiven0 << k)) f.prices[k] = c.prices[k];
    if (c.price_flags & (kPriceRuleGiven0 << k)) {
      const PriceRule& rule = c.price_rules[k];
      f.discount[k] = rule.discount;
      f.periods[2 * k] = {rule.discount_zones, rule.discount_days};
      f.periods[2 * k + 1] = {rule.block_zones, rule.block_days};
    }
  }
  // Keeping the low 16 bits strips the given bit.
  if (c.article_id & kArticleGiven) f.article = c.article_id & 0xFFFF;
  if (c.icon & kIconGiven) f.icon = c.icon & 0xFFFF;
  if (c.priority & kPriorityGiven) f.priority = c.priority & 0xFF;
  // The cell stores the position plus one, with 0 for not given. So 1 shows as 0 mm and 30001 as
  // 30000 mm; anything else stays "don't change".
  if (c.lift_position >= 1 && c.lift_position <= 30001) f.lift_position = static_cast<uint16_t>(c.lift_position - 1);
  if (c.price_flags & kEndDateGiven) {
    // A given end date of 0 means the date is disabled.
    f.end_choice = c.price_end_date == 0 ? kEndDateDisable : kEndDateSet;
    f.end_date = c.price_end_date;
    f.end_time = c.price_end_time;
  }
  std::memcpy(f.name, c.name, sizeof f.name);
  // The last of the 21 slots is forced to 0, so a name that fills all 20 characters still ends.
  f.name[20] = 0;
  // Values outside their choices open as 0, "don't change".
  f.lift_usage = c.lift_disabled <= 2 ? c.lift_disabled : 0;
  f.fresh = c.fresh <= 2 ? c.fresh : 0;
  f.tax = c.tax <= 6 ? c.tax : 0;
  return f;
}

// Given flags are only added here, never cleared, so a group the form leaves alone keeps what the
// cell had.
void overlay_cell_form(const CellForm& f, ProductCell& c) {
  c.present = kCellPresent;
  for (unsigned k = 0; k < 4; ++k) {
    if (f.prices[k] != kFormDontChange32) {
      c.prices[k] = f.prices[k];
      c.price_flags |= static_cast<uint16_t>(kPriceGiven0 << k);
    }
    // A discount of 0..200 marks the list's rule as set, and its two periods are written along
    // with it.
    if (f.discount[k] <= 200) {
      c.price_rules[k] = {static_cast<uint8_t>(f.discount[k]), static_cast<uint8_t>(f.periods[2 * k].zones & kAllSeven),
                          static_cast<uint8_t>(f.periods[2 * k].days & kAllSeven),
                          static_cast<uint8_t>(f.periods[2 * k + 1].zones & kAllSeven),
                          static_cast<uint8_t>(f.periods[2 * k + 1].days & kAllSeven)};
      c.price_flags |= static_cast<uint16_t>(kPriceRuleGiven0 << k);
    }
  }
  if (f.article <= 0xFFFF) c.article_id = kArticleGiven | f.article;
  if (f.icon <= 0xFFFF) c.icon = kIconGiven | f.icon;
  if (f.priority <= 0xFF) c.priority = kPriorityGiven | f.priority;
  // This is the inverse of cell_form_of, so 0 mm is stored as 1.
  if (f.lift_position <= 30000) c.lift_position = static_cast<uint16_t>(f.lift_position + 1);
  if (f.end_choice == kEndDateDisable || f.end_choice == kEndDateSet) {
    c.price_flags |= kEndDateGiven;
    // Disable stores date and time 0, which cell_form_of reads back as disabled.
    c.price_end_date = f.end_choice == kEndDateSet ? f.end_date : 0;
    c.price_end_time = f.end_choice == kEndDateSet ? f.end_time : 0;
  }
  // An empty name keeps the cell's own name.
  if (f.name[0] != 0) std::memcpy(c.name, f.name, sizeof c.name);
  if (f.lift_usage == 1 || f.lift_usage == 2) c.lift_disabled = f.lift_usage;
  if (f.fresh == 1 || f.fresh == 2) c.fresh = f.fresh;
  if (f.tax >= 1 && f.tax <= 6) c.tax = f.tax;
}

ProductCell cell_of_form(const CellForm& f) {
  ProductCell c{};
  overlay_cell_form(f, c);
  return c;
}

bool valid_best_before(uint32_t date, uint32_t time) {
  // Example: 240229 passes as a leap day while 230229 fails. Every two-digit year divisible by 4
  // counts as a leap year, which holds for 2000..2099.
  const unsigned yy = date / 10000, mm = date / 100 % 100, dd = date % 100;
  if (date > 991231 || mm < 1 || mm > 12 || dd < 1) return false;
  static constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const unsigned days = mm == 2 && yy % 4 == 0 ? 29 : kDays[mm - 1];
  if (dd > days) return false;
  return time / 10000 <= 23 && time / 100 % 100 <= 59 && time % 100 <= 59;
}

uint32_t price_after_discount(uint32_t price, unsigned discount) {
  // The 64-bit product cannot overflow, and adding 50 rounds half up: 150 at 33 gives (4950 + 50)
  // / 100 = 50. Results above 32 bits are clamped.
  const uint64_t after = (uint64_t{price} * discount + 50) / 100;
  return after > 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<uint32_t>(after);
}

}  // namespace mervik
