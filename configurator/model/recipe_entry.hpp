#pragma once
// The recipe of one hot drink: general options and up to four ingredient steps.
#include <cstdint>

namespace mervik {

// Bits of RecipeEntry::set_mask; a mask of 0 makes the whole entry "don't change".
inline constexpr uint16_t kRecipeSugarSet = 1, kRecipeStirrerSet = 2, kRecipeIngredientsSet = 4;

inline constexpr unsigned kRecipeSteps = 4;
inline constexpr uint8_t kSugarModeMax = 14;

struct RecipeEntry {
  // 0 = by user; 1..7 = fixed at level 0..6 (value - 1); 8..14 = fixed / by user,
  // starting at level 0..6 (value - 8).
  uint8_t sugar_mode;
  uint8_t stirrer_mode;      // 0 = with sugar only, 1 = always
  uint8_t ingredients[4];    // ingredient type per step (1..13, 129..131); 0 ends the list
  uint16_t water_ml[4];      // water per step, ml (0..255 in a file)
  uint16_t quantity[4];      // ingredient quantity per step (0..255)
  uint16_t delay[4];         // delay after the step, 0.1 s (0..255)
  uint16_t powder_delay[4];  // 0.1 s (0..255)
  uint8_t speed[4];          // whipper / powder speed / pre-infusion, steps of 10 %
  int8_t whip_start[4];      // whipping start, 0.1 s; a file value 128..255 keeps its low 8 bits
  int8_t whip_stop[4];       // whipping stop, 0.1 s
  uint16_t set_mask;         // kRecipe...Set bits
};

// Ingredient types a recipe step may name; 0 ends the list.
constexpr bool valid_ingredient_type(uint32_t type) { return type <= 13 || (type >= 129 && type <= 131); }

}  // namespace mervik
