// Recipes without widgets: the list texts, the ingredient list, and what the recipe
// dialog's values store or refuse.
#include <gtest/gtest.h>

#include <cstring>

#include "common/display_charset.hpp"
#include "configurator/catalogue/recipe_form.hpp"
#include "configurator/catalogue/recipe_messages.hpp"
#include "configurator/catalogue/recipe_text.hpp"
#include "configurator/model/defaults.hpp"

namespace mervik {
namespace {

// Six container names; the ingredient entries and the list texts take their names from these, for
// example "tea" for entry 7 and "Cold soluble 5" for entry 16.
const ContainerNames kNames = {u"milk", u"tea", u"chocolate", u"broth", u"soluble 5", u"soluble 6"};
namespace m = msg::recipe_dialog;

StepInput step(unsigned entry, int64_t quantity = 0, int64_t water = 0, int64_t delay = 0) {
  StepInput s;
  s.entry = entry;
  s.quantity = quantity;
  s.water = water;
  s.delay = delay;
  // A powder speed of 10 passes the check that refuses 0, so a step made here is valid unless a
  // test changes it.
  s.powder_speed = 10;
  s.whipping = 0;
  s.powder_delay = 0;
  s.whip_start = 0;
  s.whip_stop = 0;
  return s;
}

RecipeInput one_step(StepInput s) {
  RecipeInput in;
  in.drink = 5;
  in.recipe_dont_change = false;
  in.steps[0] = s;
  // Entry 0 in the second step ends the list, so in a one-step recipe the steps after it are never
  // read.
  in.steps[1] = step(0);
  return in;
}

// Coffee entries 2 and 3 are clamped to 70..150: 200 becomes 150 and 10 becomes 70, while tea,
// entry 4, keeps 10.
TEST(RecipeForm, CoffeeQuantityIsKeptTo70To150) {
  RecipeResult r = build_recipe(one_step(step(2, 200)));
  ASSERT_EQ(r.error, nullptr);
  EXPECT_EQ(r.entry.ingredients[0], 1);
  EXPECT_EQ(r.entry.quantity[0], 150);
  EXPECT_EQ(r.entry.ingredients[1], 0);
  EXPECT_EQ(r.entry.set_mask, kRecipeIngredientsSet);
  EXPECT_EQ(recipe_steps_text(r.entry, kNames, kEnglish), "coffee (15.0 g)");
  EXPECT_EQ(build_recipe(one_step(step(3, 10))).entry.quantity[0], 70);  // "Coffee 2" too
  EXPECT_EQ(build_recipe(one_step(step(4, 10))).entry.quantity[0], 10);  // tea is not
}

TEST(RecipeForm, WaterStoresTheSecondContainersTypeWithOnlyWaterAndDelay) {
  StepInput water = step(1, 99, 120, 15);
  water.powder_speed = 3;
  water.whipping = 7;
  water.powder_delay = 40;
  water.whip_start = 5;
  RecipeResult r = build_recipe(one_step(water));
  ASSERT_EQ(r.error, nullptr);
  // Only the water and the delay are kept; quantity, speed, powder delay and whipping start are
  // zeroed even though values were typed.
  EXPECT_EQ(r.entry.ingredients[0], 3);
  EXPECT_EQ(r.entry.water_ml[0], 120);
  EXPECT_EQ(r.entry.delay[0], 15);
  EXPECT_EQ(r.entry.quantity[0], 0);
  EXPECT_EQ(r.entry.speed[0], 0);
  EXPECT_EQ(r.entry.powder_delay[0], 0);
  EXPECT_EQ(r.entry.whip_start[0], 0);
  // Type 3 is shared by entry 1 (water) and entry 7 (tea), and reading it back gives entry 7.
  EXPECT_EQ(recipe_input_of(r.entry, 5).steps[0].entry, 7u);  // shown as the second container
  EXPECT_EQ(ingredient_entry_text(7, kNames, kEnglish), "tea");
}

TEST(RecipeForm, IngredientEntriesAndTheirTypes) {
  // Indexed by combo entry, the value is the stored ingredient type; entry 0 is the "No" that ends
  // the steps.
  const uint8_t types[kIngredientEntries] = {0, 3, 1, 129, 130, 131, 2, 3, 4, 5, 10, 12, 6, 7, 8, 9, 11, 13};
  for (unsigned e = 0; e < kIngredientEntries; ++e) EXPECT_EQ(ingredient_type_of_entry(e), types[e]) << e;
  EXPECT_EQ(ingredient_entry_text(16, kNames, kEnglish), "Cold soluble 5");
  EXPECT_EQ(ingredient_entry_text(17, kNames, kEnglish), "Cold soluble 6");
  EXPECT_EQ(ingredient_entry_text(12, kNames, kFrench), "milk froid");
  EXPECT_EQ(build_recipe(one_step(step(16, 10))).entry.ingredients[0], 11);
  EXPECT_EQ(build_recipe(one_step(step(17, 10))).entry.ingredients[0], 13);
  // The reverse map: type 13 gives entry 17, and type 129 gives entry 3.
  EXPECT_EQ(entry_of_ingredient_type(13), 17u);
  EXPECT_EQ(entry_of_ingredient_type(129), 3u);
}

// Each case breaks one value of an otherwise valid recipe; ingredient is the 1-based step that was
// refused, or 0 for a fault not tied to a step.
TEST(RecipeForm, RefusalsInTheirOrder) {
  struct Case {
    RecipeInput input;
    const Message* error;
    unsigned ingredient;
  };
  std::vector<Case> cases;
  RecipeInput in = one_step(step(6, 30));
  in.drink = 33;
  cases.push_back({in, &m::incorrect_cell, 0});
  in = one_step(step(6, 30));
  in.sugar = SugarChoice::Fixed;
  in.sugar_level = 7;
  cases.push_back({in, &m::incorrect_sugar, 0});
  in = one_step(step(6, 30));
  // Quantity 300 in the second step is refused and reported as ingredient 2.
  in.steps[1] = step(6, 300);
  in.steps[2] = step(0);
  cases.push_back({in, &m::incorrect_quantity, 2});
  in = one_step(step(6, 30, 256));
  cases.push_back({in, &m::incorrect_water, 1});
  in = one_step(step(6, 30));
  in.steps[0].powder_speed = 0;
  cases.push_back({in, &m::incorrect_powder_speed, 1});
  in = one_step(step(6, 30));
  in.steps[0].whipping = 11;
  cases.push_back({in, &m::incorrect_whipping, 1});
  in = one_step(step(6, 30));
  in.steps[0].whip_stop = std::nullopt;  // no number typed
  cases.push_back({in, &m::incorrect_whip_stop, 1});
  in = one_step(step(2, 100));
  in.steps[0].whipping = 256;  // the pre-infusion of a coffee step
  cases.push_back({in, &m::incorrect_pre_infusion, 1});
  in = one_step(step(6, 30));
  in.steps[1] = step(0);
  // An invalid step after the ending "No" gives no error, because it is never read.
  in.steps[2] = step(6, 300);  // after "No": not read
  cases.push_back({in, nullptr, 0});
  for (const Case& c : cases) {
    RecipeResult r = build_recipe(c.input);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.ingredient, c.ingredient);
  }
}

// A whipping start earlier than minus the powder delay is raised to minus the delay and counted:
// -30 with delay 10 becomes -10 with a count of 1, while -10 itself is not counted.
TEST(RecipeForm, NegativeWhippingStartIsKeptWithinThePowderDelay) {
  StepInput s = step(6, 30);
  s.powder_delay = 10;
  s.whip_start = -30;
  RecipeResult r = build_recipe(one_step(s));
  EXPECT_EQ(r.whip_start_too_early, 1u);
  EXPECT_EQ(r.entry.whip_start[0], -10);
  s.whip_start = -10;
  EXPECT_EQ(build_recipe(one_step(s)).whip_start_too_early, 0u);
}

// Sugar modes: 0 is by user selection, 1 is don't give, 2..7 give 1..6 spoons, 8 is don't give by
// selection, and 9..14 give 1..6 spoons by selection.
TEST(RecipeText, SugarSpoonAndSteps) {
  RecipeEntry r{};
  r.set_mask = kRecipeSugarSet | kRecipeStirrerSet | kRecipeIngredientsSet;
  struct Sugar {
    uint8_t mode;
    const char* text;
  } sugars[] = {{0, "by user sel."}, {1, "don't give"}, {2, "1"}, {7, "6"}, {8, "don't give by sel."}, {9, "1, by sel."},
                {14, "6, by sel."}};
  for (const Sugar& s : sugars) {
    r.sugar_mode = s.mode;
    EXPECT_EQ(sugar_text(r, kEnglish), s.text);
  }
  r.stirrer_mode = 1;
  EXPECT_EQ(spoon_text(r, kEnglish), "always");
  r.stirrer_mode = 0;
  EXPECT_EQ(spoon_text(r, kEnglish), "when sugar");
  // With every ingredient type still 0 the steps text is "empty recipe".
  EXPECT_EQ(recipe_steps_text(r, kNames, kEnglish), "empty recipe");

  // Steps are joined by "; ", and a step's water and pause by ", ". Tenths are shown as decimals:
  // whip_start -5 gives -0.5 s, powder_delay 15 gives 1.5 s, and delay 20 gives a 2.0 sec pause.
  r.ingredients[0] = 2;  // milk
  r.quantity[0] = 30;
  r.speed[0] = 0x25;
  r.whip_start[0] = -5;
  r.whip_stop[0] = 12;
  r.powder_delay[0] = 15;
  r.water_ml[0] = 100;
  r.delay[0] = 20;
  r.ingredients[1] = 130;
  r.quantity[1] = 40;
  r.speed[1] = 20;
  r.powder_delay[1] = 15;
  r.water_ml[1] = 150;
  r.ingredients[2] = 11;
  r.quantity[2] = 5;
  r.ingredients[3] = 14;
  EXPECT_EQ(recipe_steps_text(r, kNames, kEnglish),
            "milk (30, speed 80%, whipp. 50%, whipp. del. -0.5 s, whipp. stop +1.2 s, del. 1.5 s), water (100 ml), "
            "pause 2.0 sec; tea 1 (40, pre-inf. 20 ml, 1.5 sec), water (150 ml); cold soluble 5 (5); ??? (0)");
  // With set_mask 0 the sugar text is "don't change", whatever the mode.
  RecipeEntry none{};
  none.set_mask = 0;
  EXPECT_EQ(sugar_text(none, kEnglish), "don't change");
}

TEST(RecipeText, ListsOnlySetRecipesWithTheirDrinksNames) {
  auto record = std::make_unique<SettingsRecord>();
  make_empty_record(*record);
  // This recipe has only the ingredients bit set, so its sugar and spoon columns read "don't
  // change".
  record->hot.recipes[1][4] = build_recipe(one_step(step(2, 200))).entry;
  record->hot.recipes[1][6].set_mask = kRecipeStirrerSet;
  record->products.hot_cells[1][4].present = kCellPresent;
  copy_wide(u"Espresso", record->products.hot_cells[1][4].name, 21);
  TextList list = recipe_list(*record, 1, kNames, kEnglish);
  EXPECT_EQ(list.headers, (std::vector<std::string>{"Cell", "Name", "Sugar", "Spoon", "Recipe"}));
  ASSERT_EQ(list.rows.size(), 2u);
  // The cell column is 1-based (index 4 shows "5"), and the name comes from the present hot cell.
  EXPECT_EQ(list.rows[0], (std::vector<std::string>{"5", "Espresso", "don't change", "don't change", "coffee (15.0 g)"}));
  EXPECT_EQ(list.rows[1][0], "7");
  EXPECT_EQ(list.rows[1][3], "when sugar");
  // Table 0 has no recipe with a set_mask bit, so it lists no rows.
  EXPECT_TRUE(recipe_list(*record, 0, kNames, kEnglish).rows.empty());
}

}  // namespace
}  // namespace mervik
