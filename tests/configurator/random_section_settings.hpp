#pragma once
// Random settings for the snack and hot-drink sections, drawn from the record tables
// themselves: every element of every table gets either a value that a file carries
// both ways (inside the write range and the read range) or its "don't change" value.
// A field added to a table is covered without touching this file. The parts without
// a plain table (the OPTOGEN / OPTOSEL pairs, the recipes) have their own drawing.
#include <algorithm>
#include <cstring>
#include <random>

#include "configurator/dts/hot_records.hpp"
#include "configurator/dts/record_table.hpp"
#include "configurator/dts/snack_records.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik::test {

// Each numeric element of `record` for `instance`, relative to `base` (which points
// into `r`): set with probability 3/4, else the empty record's value of that field.
inline void randomize_table_record(const config::Record& record, void* base, const void* empty_base,
                                   unsigned instance, std::mt19937& rng) {
  for (const config::Element& e : record.elements) {
    const int64_t low = std::max(e.write_min, e.read_min) - e.bias;
    const int64_t high = std::min(e.write_max, e.read_max) - e.bias;
    if (low > high || std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
      config::store_number(base, e.field, instance, config::load_number(empty_base, e.field, instance));
      continue;
    }
    config::store_number(base, e.field, instance, std::uniform_int_distribution<int64_t>(low, high)(rng));
  }
}

// A recipe as a file carries it: unset parts zero, the list ended by its first zero
// ingredient with nothing after it.
inline RecipeEntry random_recipe(std::mt19937& rng) {
  auto draw = [&](int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(rng); };
  RecipeEntry e{};
  e.set_mask = static_cast<uint16_t>(draw(0, 7));
  if (e.set_mask & kRecipeSugarSet) e.sugar_mode = static_cast<uint8_t>(draw(0, kSugarModeMax));
  if (e.set_mask & kRecipeStirrerSet) e.stirrer_mode = static_cast<uint8_t>(draw(0, 1));
  if (e.set_mask & kRecipeIngredientsSet) {
    static constexpr uint8_t kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 129, 130, 131};
    const auto steps = static_cast<unsigned>(draw(0, kRecipeSteps));
    for (unsigned k = 0; k < steps; ++k) {
      e.ingredients[k] = kTypes[draw(0, std::size(kTypes) - 1)];
      e.water_ml[k] = static_cast<uint16_t>(draw(0, 255));
      e.quantity[k] = static_cast<uint16_t>(draw(0, 255));
      e.delay[k] = static_cast<uint16_t>(draw(0, 255));
      e.powder_delay[k] = static_cast<uint16_t>(draw(0, 255));
      e.speed[k] = static_cast<uint8_t>(draw(0, 255));
      e.whip_start[k] = static_cast<int8_t>(draw(-128, 127));
      e.whip_stop[k] = static_cast<int8_t>(draw(-128, 127));
    }
  }
  return e;
}

// Both snack sections.
inline void randomize_snack_sections(SettingsRecord& r, std::mt19937& rng) {
  SettingsRecord empty{};
  make_empty_record(empty);
  const auto tables = config::snack_record_tables();
  for (unsigned s = 0; s < 2; ++s) {
    for (const config::Record* record : tables) randomize_table_record(*record, &r, &empty, s, rng);
    // OPTOGEN and OPTOSEL: the action decides whether the pair is set; the failures
    // number is then any value a file can carry.
    for (auto [limit, action] : {std::pair{r.snack.fail_limit_vm, r.snack.fail_action_vm},
                                 std::pair{r.snack.fail_limit_cell, r.snack.fail_action_cell}})
      limit[s] = action[s] <= 1 ? std::uniform_int_distribution<uint32_t>(0, 4294967289u)(rng) : 0xFFFFFFFFu;
  }
}

// Both hot sections: options, cleaning schedule and recipes.
inline void randomize_hot_sections(SettingsRecord& r, std::mt19937& rng) {
  SettingsRecord empty{};
  make_empty_record(empty);
  const config::Record& clean = config::hotclean_record_table();
  for (unsigned s = 0; s < 2; ++s) {
    for (const config::Record* record : config::hot_section_record_tables())
      randomize_table_record(*record, &r, &empty, s, rng);
    for (unsigned soluble = 0; soluble < kSolubles; ++soluble) {
      const size_t shift = soluble * 2 * sizeof(uint32_t);
      randomize_table_record(clean, reinterpret_cast<unsigned char*>(&r) + shift,
                             reinterpret_cast<const unsigned char*>(&empty) + shift, s, rng);
    }
    for (RecipeEntry& e : r.hot.recipes[s]) e = random_recipe(rng);
  }
}

}  // namespace mervik::test
