#pragma once
// A record with every setting of the built families given: both snack sections with
// their 96 written cells, one hot section of 32 drinks, combos, token, rules and dates
// (the last cell of snack section 2 and of the hot section empty and blocked).
#include "common/display_charset.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik::test {

inline void fill_cell(ProductCell& c, unsigned seed, bool with_lift) {
  c.present = kCellPresent;
  const std::u16string name = u"Продукт " + std::u16string(1, static_cast<char16_t>(u'A' + seed % 26)) + u"*^";
  copy_wide(name, c.name, 21);
  for (unsigned k = 0; k < 4; ++k) c.prices[k] = 1000 + seed * 10 + k;
  c.price_flags = 0x1FF;
  c.price_end_date = 241231;
  c.price_end_time = 235900;
  c.article_id = kArticleGiven | (seed * 7 % 65536);
  c.icon = kIconGiven | (seed % 300);
  c.priority = kPriorityGiven | (seed % 256);
  c.fresh = 1 + seed % 2;
  c.tax = 1 + seed % 6;
  for (unsigned k = 0; k < 4; ++k)
    c.price_rules[k] = k == 3 ? PriceRule{100, 0, 0, 0x7F, 0x7F}
                              : PriceRule{static_cast<uint8_t>(50 + k), 0x41, 0x3E, 0x01, 0x02};
  if (with_lift) {
    c.lift_position = static_cast<uint16_t>(1 + seed * 100);
    c.lift_disabled = 1 + seed % 2;
  }
}

inline SettingsRecord full_record() {
  SettingsRecord r{};
  make_empty_record(r);
  MachineSettings& m = r.machine;
  m.section_layout = 0x12;
  m.sections_seen = 1;
  m.decimal_point = 2;
  m.currency_code = 0x643;
  std::strcpy(m.vm_number, "0000042");
  m.power_saving = 1;
  m.power_saving_start = 220000;
  m.power_saving_end = 60000;
  m.wake_by_button = 0;
  m.payment_protocol = 3;
  m.return_credit_on_vend_failure = 1;
  m.return_credit_on_board_failure = 0;
  m.vend_button = 1;
  m.product_display_timeout = 12;
  m.buzzer_volume = 4;
  m.snack_sell_digits = 1;
  m.hot_confirmation = 0;
  m.proximity_sensitivity = 8;
  m.keyboard_lighting = 2;
  m.show_errors = 1;
  m.receptacle_empty_time = 7;
  m.receptacle_full_time = 300;
  for (unsigned i = 0; i < 4; ++i) {
    m.combo_enabled[i] = i % 2;
    m.combo_coffee_button[i] = static_cast<uint8_t>(i * 5);
    m.combo_products[i][0] = 0x1A;
    m.combo_products[i][1] = 0x1008B;
    m.combo_products[i][2] = 0x01000001 + i;
    m.combo_products[i][3] = 0x01010020;
  }
  m.snack_debug_mode[0] = 1;
  m.snack_debug_mode[1] = 0;
  copy_wide(u"Добро пожаловать!", m.display_text, 21);
  m.date_format = 1;
  m.primary_language = 8;
  m.secondary_language = 0;

  TimeSettings& t = r.time;
  const uint32_t ranges[6] = {60000, 90000, 120000, 150000, 180000, 210000};
  std::copy(ranges, ranges + 6, t.time_ranges);
  t.dls_rule = DlsRule{60, 1, {3, 5, 0, 2, 0}, {10, 5, 0, 3, 0}, 0};
  t.collection_days = 0x55;
  for (unsigned i = 0; i < 7; ++i) t.collection_times[i] = 10000 * i + 3000;

  ProductSettings& p = r.products;
  p.section_flags = snack_section_flag(1) | hot_section_flag(0);
  unsigned seed = 0;
  for (unsigned s = 0; s < 2; ++s)
    for (unsigned row = 1; row <= 8; ++row)
      for (unsigned column = 0; column < 12; ++column) fill_cell(p.snack_cells[s][row * 16 + column - 16], ++seed, true);
  for (ProductCell& c : p.hot_cells[0]) fill_cell(c, ++seed, false);
  for (ProductCell& c : p.combo_cells) fill_cell(c, ++seed, false);
  // One empty cell in each flagged section: it travels as a blocked product line.
  p.snack_cells[1][0x8B - 16] = ProductCell{};
  p.hot_cells[0][31] = ProductCell{};
  fill_cell(p.token_cell, ++seed, false);
  return r;
}

// What a load makes of a written record: the token product's name does not travel (no
// PC1 for it; the combos' names do), combos 1 to 3 are present.
inline SettingsRecord as_loaded(SettingsRecord r) {
  for (unsigned i = 0; i < 3; ++i) r.products.combo_cells[i].present = kCellPresent;
  std::memset(r.products.token_cell.name, 0, sizeof r.products.token_cell.name);
  return r;
}

}  // namespace mervik::test
