#pragma once
// Hot-drink sections: temperatures and heating, arm delays, cup checking, options,
// the recipes of the 32 drinks, the soluble cleaning schedule and the debug modes.
// Every field is a two-element array indexed by section (0 = "Coffee 1").
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "configurator/model/recipe_entry.hpp"

namespace mervik {

// cleaning_schedule[section][2 * (soluble - 1) + kClean...]
inline constexpr unsigned kCleanPeriod = 0, kCleanWater = 1, kSolubles = 6;

struct HotSettings {
  uint32_t cleaning_schedule[2][12];  // per soluble 1..6: period (hours) and water (ml), 0..65535
  // 32-bit values
  uint32_t max_heating_time[2];       // HOTTEMP, minutes 0..60
  uint32_t max_waste_count[2];        // HOTOPT2, 0..65535
  // 16-bit values, all 0..240
  uint16_t brewer_preheat_timeout[2]; // HOTTEMP2, minutes
  uint16_t cooling_off_time[2];
  uint16_t cooling_water_hot[2];      // units of 100 ms
  uint16_t cooling_min_time[2];
  uint16_t cooling_max_time[2];
  uint16_t cooling_water_cold[2];
  uint16_t preheat_off_time[2];       // HOTTEMP3, minutes
  uint16_t preheat_water_cold[2];     // ml
  uint16_t preheat_min_time[2];
  uint16_t preheat_max_time[2];
  uint16_t preheat_water_min[2];
  uint16_t preheat_water_max[2];
  uint16_t arm_delay_coffee[2];       // HOTDELAY, 0.1 s
  uint16_t arm_delay_brewer_open[2];
  uint16_t arm_delay_soluble[2];
  RecipeEntry recipes[2][32];         // set_mask 0 = don't change
  // HOTTEMP
  int8_t coffee_temp_min[2];          // °C 5..110 accepted, -128 = don't change
  int8_t soluble_temp_min[2];
  int8_t coffee_temp_max[2];
  uint8_t temp_sensor2[2];            // 0/1
  uint8_t temp_sensor3[2];            // 0/1
  uint8_t show_temperature[2];        // 0/1
  uint8_t heating_delay[2];           // minutes 0..10
  // HOTTEMP2
  uint8_t brewer_preheat_water[2];    // ml 0..30
  uint8_t steam_temp_max[2];          // °C 110..140, else don't change (0)
  uint8_t steam_heating_time[2];      // minutes 0..240
  // HOTTEMP3
  uint8_t chiller_control[2];         // 0 HW, 1 SW
  int8_t chiller_temp_min[2];         // °C 2..20
  int8_t chiller_temp_max[2];
  uint8_t steam_temp_min[2];          // °C 110..140, else don't change (0)
  // HOTDELAY
  uint8_t cup_before_brewer_opens[2]; // 0/1
  uint8_t dispensing_speedup[2];      // 0..2
  // HOTPHOTO
  uint8_t check_cup_before[2];        // 0/1
  uint8_t check_cup_after_giving[2];
  uint8_t check_cup_after_dispensing[2];
  // HOTOPT
  uint8_t spoon_giving[2];            // 0..2
  uint8_t mixer_auto_cleaning[2];     // 0/1
  uint8_t water_container[2];         // 0/1
  uint8_t sugar_step[2];              // 0..9, the file carries 1..10
  uint8_t cups_below_sensor[2];       // 0..5
  uint8_t doser_polarity[2];          // 0/1 the polarity; 2/3 the same, travelling in MC509
  uint8_t fan_speed[2];               // 0 50 %, 1 off, 2 100 %
  uint8_t ac_filter[2];               // 0/1
  // HOTOPT2
  uint8_t water_error_reset[2];       // 0/1
  uint8_t waste_basket_reset[2];
  uint8_t no_coffee_reset[2];
  uint8_t cups_turret_start[2];       // 0 by sensor, 1 when empty
  uint8_t adjustable_dose[2];         // 0..2
  uint8_t pre_grinding[2];            // 0/1
  uint8_t fresh_milk_system[2];       // 0..2
  uint8_t milk_cleaning_hours[2];     // 1..24
  // HOTOPT3
  uint8_t stop_water_by_button[2];    // 0 yes, 1 no
  uint8_t shift_button[2];            // 0..16
  uint8_t separate_water_output[2];   // 0/1
  // HOTDEBUG
  uint8_t debug_logging[2];           // 0/1
  uint8_t debug_quantities[2];        // 0/1
};

inline void clear_to_dont_change(HotSettings& h) {
  std::memset(&h, 0xFF, sizeof h);
  std::memset(h.recipes, 0, sizeof h.recipes);
  for (int8_t (*t)[2] : {&h.coffee_temp_min, &h.soluble_temp_min, &h.coffee_temp_max, &h.chiller_temp_min,
                         &h.chiller_temp_max})
    (*t)[0] = (*t)[1] = -128;
  // 0 lies outside the steam boiler's range 110..140.
  std::memset(h.steam_temp_max, 0, sizeof h.steam_temp_max);
  std::memset(h.steam_temp_min, 0, sizeof h.steam_temp_min);
}

// Copies every setting of hot section `from` onto section `to` (indexes 0 and 1):
// options, cleaning schedule and recipes. The drinks' product cells live with the
// other product cells.
inline void copy_section(HotSettings& h, unsigned from, unsigned to) {
  if (from == to || from > 1 || to > 1) return;  // only the two sections, never onto itself
  std::memcpy(h.cleaning_schedule[to], h.cleaning_schedule[from], sizeof h.cleaning_schedule[0]);
  std::memcpy(h.recipes[to], h.recipes[from], sizeof h.recipes[0]);
  // Apart from the two tables every member is a [2] array of one element type: copy
  // element `from` of each pair onto element `to`.
  constexpr size_t k32 = offsetof(HotSettings, max_heating_time), k16 = offsetof(HotSettings, brewer_preheat_timeout),
                   kRecipes = offsetof(HotSettings, recipes), k8 = offsetof(HotSettings, coffee_temp_min);
  static_assert(k16 - k32 == 2 * 8 && kRecipes - k16 == 15 * 4 && sizeof(HotSettings) - k8 == 40 * 2,
                "keep the 32-bit pairs first, then the 16-bit ones, the recipes, then the bytes, and update these counts");
  auto* bytes = reinterpret_cast<unsigned char*>(&h);
  auto copy_pairs = [&](size_t begin, size_t end, size_t width) {
    for (size_t at = begin; at < end; at += 2 * width)
      std::memcpy(bytes + at + to * width, bytes + at + from * width, width);
  };
  copy_pairs(k32, k16, 4);
  copy_pairs(k16, kRecipes, 2);
  copy_pairs(k8, sizeof h, 1);
}

}  // namespace mervik
