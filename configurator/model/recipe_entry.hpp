#pragma once
// The recipe of one hot drink: up to four ingredient steps.
#include <cstdint>

namespace mervik {

inline constexpr uint16_t kRecipeSugarSet = 1, kRecipeStirrerSet = 2, kRecipeIngredientsSet = 4;

struct RecipeEntry {
  uint8_t sugar_mode;
  uint8_t stirrer_mode;
  uint8_t ingredients[4];  // ingredient type per step; 0 ends the list
  uint16_t water_ml[4];
  uint16_t quantity[4];
  uint16_t delay[4];
  uint16_t powder_delay[4];
  uint8_t speed[4];
  int8_t whip_start[4];
  int8_t whip_stop[4];
  uint16_t set_mask;       // 0 = don't change
};

}  // namespace mervik
