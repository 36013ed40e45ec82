#pragma once
// Hot-drink sections: temperatures, delays, photo sensor, options, recipes and the
// cleaning schedule. Per-section values are two-element arrays.
// Fields are added with their records; each keeps its "don't change" value in
// clear_to_dont_change below.
#include <cstdint>
#include <cstring>

#include "configurator/model/recipe_entry.hpp"

namespace mervik {

struct HotSettings {
  uint32_t cleaning_schedule[2][12];  // 6 pairs per section
  RecipeEntry recipes[2][32];         // set_mask 0 = don't change
};

inline void clear_to_dont_change(HotSettings& h) {
  std::memset(&h, 0xFF, sizeof h);
  std::memset(h.recipes, 0, sizeof h.recipes);
}

}  // namespace mervik
