/*
 * Converts between the values typed in the recipe dialog and a RecipeEntry, in both directions.
 * build_recipe checks the values in the dialog's order, stops at the first one out of range and
 * returns its message with the step number. recipe_input_of turns a stored entry back into control
 * values. The two share the set_mask bits and the encodings of the sugar mode, the stirrer mode
 * and the packed speed byte, so a change to one side must be mirrored in the other.
 */
#include "configurator/catalogue/recipe_form.hpp"

#include "configurator/catalogue/recipe_messages.hpp"
#include "configurator/catalogue/recipe_text.hpp"

namespace mervik {

namespace {

namespace m = msg::recipe_dialog;

// True only for a present value inside the closed range; an empty optional, which is what a
// non-number typed by the user becomes, always fails.
bool within(const std::optional<int64_t>& v, int64_t min, int64_t max) { return v && *v >= min && *v <= max; }

}  // namespace

RecipeResult build_recipe(const RecipeInput& in) {
  RecipeResult result;
  RecipeEntry& r = result.entry;
  // Records the message by address and the 1-based step number, then returns a copy of result.
  // Entry fields filled before the failure stay in that copy, so callers must check error before
  // using entry.
  auto fail = [&result](const Message& message, unsigned ingredient = 0) {
    result.error = &message;
    result.ingredient = ingredient;
    return result;
  };
  if (!within(in.drink, 1, 32)) return fail(m::incorrect_cell);
  if (in.sugar == SugarChoice::Fixed || in.sugar == SugarChoice::FixedByUser) {
    if (!within(in.sugar_level, 0, 6)) return fail(m::incorrect_sugar);
    // Fixed stores 1 + level (1..7) and FixedByUser stores 8 + level (8..14). For example,
    // FixedByUser with level 2 gives 10, which recipe_input_of reads back as 10 - 8 = 2.
    // DontChange leaves the sugar bit clear.
    r.sugar_mode = static_cast<uint8_t>((in.sugar == SugarChoice::Fixed ? 1 : 8) + *in.sugar_level);
    r.set_mask |= kRecipeSugarSet;
  } else if (in.sugar == SugarChoice::ByUser) {
    r.sugar_mode = 0;
    r.set_mask |= kRecipeSugarSet;
  }
  if (in.stirrer != StirrerChoice::DontChange) {
    r.stirrer_mode = in.stirrer == StirrerChoice::Always ? 1 : 0;
    r.set_mask |= kRecipeStirrerSet;
  }
  // With the ingredients left unchanged, no step is checked or stored and kRecipeIngredientsSet
  // stays clear.
  if (in.recipe_dont_change) return result;
  r.set_mask |= kRecipeIngredientsSet;
  for (unsigned k = 0; k < kRecipeSteps; ++k) {
    const StepInput& s = in.steps[k];
    const uint8_t type = ingredient_type_of_entry(s.entry);
    // The first step whose entry maps to type 0 ends the list. Later steps are ignored even if
    // filled.
    if (type == 0) break;
    const unsigned n = k + 1;
    const bool water = s.entry == 1;  // "Water": a container's type with nothing but water and delay
    // A water step has no quantity, so its quantity is neither checked nor stored; it keeps only
    // its type, water and delay.
    if (!water && !within(s.quantity, 0, 255)) return fail(m::incorrect_quantity, n);
    if (!within(s.water, 0, 255)) return fail(m::incorrect_water, n);
    if (!within(s.delay, 0, 255)) return fail(m::incorrect_delay, n);
    r.ingredients[k] = type;
    r.water_ml[k] = static_cast<uint16_t>(*s.water);
    r.delay[k] = static_cast<uint16_t>(*s.delay);
    if (water) continue;
    int64_t quantity = *s.quantity;
    // Types 1 and 129 have their quantity clamped to 70..150 instead of rejected: 60 becomes 70
    // and 200 becomes 150.
    if (type == 1 || type == 129) quantity = quantity < 70 ? 70 : quantity > 150 ? 150 : quantity;
    r.quantity[k] = static_cast<uint16_t>(quantity);
    // For a brewed type, the whipping field carries the pre-infusion water, stored raw in speed.
    // No powder speed or whip times are stored for it.
    if (is_brewed_type(type)) {
      if (!within(s.whipping, 0, 255)) return fail(m::incorrect_pre_infusion, n);
      if (!within(s.powder_delay, 0, 255)) return fail(m::incorrect_pre_infusion_delay, n);
      r.speed[k] = static_cast<uint8_t>(*s.whipping);
      r.powder_delay[k] = static_cast<uint16_t>(*s.powder_delay);
      continue;
    }
    if (!within(s.powder_speed, 1, 10)) return fail(m::incorrect_powder_speed, n);
    if (!within(s.whipping, 0, 10)) return fail(m::incorrect_whipping, n);
    if (!within(s.powder_delay, 0, 255)) return fail(m::incorrect_powder_delay, n);
    if (!within(s.whip_start, -128, 127)) return fail(m::incorrect_whip_start, n);
    if (!within(s.whip_stop, -128, 127)) return fail(m::incorrect_whip_stop, n);
    // Each value is stored as 10 minus itself in one byte. Powder speed 7 and whipping 3 give (3
    // << 4) | 7 = 0x37.
    r.speed[k] = static_cast<uint8_t>(((10 - *s.powder_speed) << 4) | (10 - *s.whipping));
    r.powder_delay[k] = static_cast<uint16_t>(*s.powder_delay);
    r.whip_start[k] = static_cast<int8_t>(*s.whip_start);
    r.whip_stop[k] = static_cast<int8_t>(*s.whip_stop);
    // Whipping may start before the powder only as far back as the powder delay reaches.
    if (*s.whip_start < 0 && -*s.whip_start > *s.powder_delay && result.whip_start_too_early == 0) {
      result.whip_start_too_early = n;
      r.whip_start[k] = static_cast<int8_t>(-*s.powder_delay < -128 ? -128 : -*s.powder_delay);
    }
  }
  return result;
}

// Parts whose set_mask bit is clear keep RecipeInput's defaults: DontChange for sugar and stirrer.
RecipeInput recipe_input_of(const RecipeEntry& r, unsigned drink) {
  RecipeInput in;
  in.drink = drink;
  if (r.set_mask & kRecipeSugarSet) {
    if (r.sugar_mode == 0) in.sugar = SugarChoice::ByUser;
    else if (r.sugar_mode <= 7) in.sugar = SugarChoice::Fixed, in.sugar_level = r.sugar_mode - 1;
    else in.sugar = SugarChoice::FixedByUser, in.sugar_level = r.sugar_mode - 8;
  }
  if (r.set_mask & kRecipeStirrerSet)
    in.stirrer = r.stirrer_mode == 1 ? StirrerChoice::Always : StirrerChoice::WithSugarOnly;
  in.recipe_dont_change = !(r.set_mask & kRecipeIngredientsSet);
  for (unsigned k = 0; k < kRecipeSteps; ++k) {
    StepInput& s = in.steps[k];
    s.entry = entry_of_ingredient_type(r.ingredients[k]);
    s.water = r.water_ml[k];
    s.delay = r.delay[k];
    s.quantity = r.quantity[k];
    s.powder_delay = r.powder_delay[k];
    s.whip_start = r.whip_start[k];
    s.whip_stop = r.whip_stop[k];
    if (is_brewed_type(r.ingredients[k])) {
      s.whipping = r.speed[k];
      s.powder_speed = 10;
    } else {
      // Nibbles outside what build_recipe writes fall back to powder speed 10 and whipping 0.
      const int high = r.speed[k] >> 4, low = r.speed[k] & 0xF;
      s.powder_speed = high <= 9 ? 10 - high : 10;
      s.whipping = low <= 10 ? 10 - low : 0;
    }
    // The step that holds type 0 is still filled before the loop stops, so the dialog shows it as
    // "No". Steps after it keep their defaults.
    if (r.ingredients[k] == 0) break;
  }
  return in;
}

}  // namespace mervik
