#pragma once
// The recipes of a hot section as the recipe page lists them, and the ingredient
// list of the recipe dialog with the type each entry stores.
#include <array>
#include <cstdint>
#include <string>

#include "configurator/catalogue/planogram.hpp"
#include "configurator/model/recipe_entry.hpp"

namespace mervik {

// The six soluble container names (the settings store's "HotCont1".."HotCont6").
using ContainerNames = std::array<std::u16string, 6>;

inline constexpr unsigned kIngredientEntries = 18;
// The ingredient type the list entry (0 "No", 1 "Water", 2 "Coffee" ... 17) stores.
uint8_t ingredient_type_of_entry(unsigned entry);
// The entry that shows a type (type 3 shows the second container, as "Water" stores it).
unsigned entry_of_ingredient_type(uint8_t type);
// The entry's text: "Water", a container name, "Cold milk" ...
std::string ingredient_entry_text(unsigned entry, const ContainerNames& names, uint8_t language);
// Coffee and tea steps take a pre-infusion instead of the whipper.
constexpr bool is_brewed_type(uint8_t type) { return type == 1 || (type >= 129 && type <= 131); }

std::string sugar_text(const RecipeEntry& r, uint8_t language);
std::string spoon_text(const RecipeEntry& r, uint8_t language);
std::string recipe_steps_text(const RecipeEntry& r, const ContainerNames& names, uint8_t language);

// One row per drink whose recipe is set: "Cell", "Name", "Sugar", "Spoon", "Recipe".
TextList recipe_list(const SettingsRecord& record, unsigned hot_section, const ContainerNames& names,
                     uint8_t language);

}  // namespace mervik
