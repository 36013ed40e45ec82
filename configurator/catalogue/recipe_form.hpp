#pragma once
// What the recipe dialog stores: its controls as the user left them, checked in the
// dialog's order and turned into a RecipeEntry, or the message of the first value
// that cannot be stored.
#include <array>
#include <cstdint>
#include <optional>

#include "common/message.hpp"
#include "configurator/model/recipe_entry.hpp"

namespace mervik {

enum class SugarChoice : uint8_t { DontChange, ByUser, Fixed, FixedByUser };
enum class StirrerChoice : uint8_t { DontChange, WithSugarOnly, Always };

// One ingredient step; a number the user typed that is no number is nothing.
struct StepInput {
  unsigned entry = 0;  // the ingredient list's entry (0 "No")
  std::optional<int64_t> water, delay, quantity, powder_speed, whipping, powder_delay, whip_start, whip_stop;
  // With a coffee or tea entry, `whipping` holds the pre-infusion water and
  // `powder_delay` the delay after it.
};

struct RecipeInput {
  std::optional<int64_t> drink;
  SugarChoice sugar = SugarChoice::DontChange;
  std::optional<int64_t> sugar_level;
  StirrerChoice stirrer = StirrerChoice::DontChange;
  bool recipe_dont_change = true;
  std::array<StepInput, 4> steps{};
};

struct RecipeResult {
  const Message* error = nullptr;  // the first value that cannot be stored
  unsigned ingredient = 0;         // its ingredient number (1..4) for the message's %u
  RecipeEntry entry{};
  // A negative whipping start reaching back further than the powder delay: the step
  // (1..4), to be asked about; entry then holds the corrected value.
  unsigned whip_start_too_early = 0;
};

RecipeResult build_recipe(const RecipeInput& input);

// The dialog's controls for a stored recipe.
RecipeInput recipe_input_of(const RecipeEntry& entry, unsigned drink);

}  // namespace mervik
