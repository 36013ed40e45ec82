#pragma once
// Machine-wide settings: section layout, identification and currency (IC1, IC4),
// power saving, general configuration, receptacle, combo products, snack debug mode
// and the display messages.
#include <cstdint>
#include <cstring>

namespace mervik {

struct MachineSettings {
  uint32_t currency_code;          // IC402, 0..0xFFFF
  uint32_t power_saving_start;     // hhmmss
  uint32_t power_saving_end;       // hhmmss
  uint32_t combo_products[4][4];   // coded selections of the components of combos 1..4
  uint16_t receptacle_empty_time;  // 0..300 written, 1..300 read
  uint16_t receptacle_full_time;
  uint8_t section_layout;          // low nibble snack sections, high nibble hot sections
  uint8_t sections_seen;           // while loading: sections named by the file; else: layout is set
  uint8_t decimal_point;           // IC401, 0..3
  uint8_t power_saving;            // 0/1
  uint8_t wake_by_button;          // 0/1
  uint8_t payment_protocol;        // 0 none, 1 MDB, 2 Executive, 3 Executive with price holding
  uint8_t return_credit_on_vend_failure;
  uint8_t return_credit_on_board_failure;
  uint8_t vend_button;
  uint8_t product_display_timeout;  // 0..99 seconds
  uint8_t buzzer_volume;            // 0..4
  uint8_t snack_sell_digits;
  uint8_t hot_confirmation;
  uint8_t proximity_sensitivity;    // 0..8
  uint8_t keyboard_lighting;        // 0..2
  uint8_t show_errors;
  uint8_t combo_enabled[4];         // 0/1
  uint8_t combo_coffee_button[4];   // 0 disabled, 1..16
  uint8_t snack_debug_mode[2];      // per snack section, 0/1
  uint8_t date_format;              // 0/1
  uint8_t primary_language;         // 0..8, written as 1..9
  uint8_t secondary_language;       // 0..9
  char vm_number[21];               // 8-bit, up to 20 characters
  char16_t display_text[21];        // shown by the machine, up to 20 characters
};

// Every field to its "don't change" value; layout and texts empty.
inline void clear_to_dont_change(MachineSettings& m) {
  std::memset(&m, 0xFF, sizeof m);
  m.section_layout = 0;
  m.sections_seen = 0;
  std::memset(m.vm_number, 0, sizeof m.vm_number);
  std::memset(m.display_text, 0, sizeof m.display_text);
}

}  // namespace mervik
