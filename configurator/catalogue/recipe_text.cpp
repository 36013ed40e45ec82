/*
 * Turns recipe entries into the texts of the recipe page and maps the recipe dialog's ingredient
 * list entries to stored ingredient types. container_of and kEntryTypes relate stored type codes
 * to the six container names and to list entries. sugar_text, spoon_text and recipe_steps_text
 * each render one column, and recipe_list gathers them into one row per set drink of a hot
 * section, with messages taken in the chosen language.
 */
#include "configurator/catalogue/recipe_text.hpp"

#include "common/display_charset.hpp"
#include "configurator/catalogue/recipe_messages.hpp"

namespace mervik {

namespace {

namespace m = msg::recipe;

std::string text(const Message& message, uint8_t language) { return std::string(message_text(message, language)); }
// The initializer list is handed to MessageArgs as a pointer and a count.
std::string f(const Message& message, uint8_t language, std::initializer_list<MessageArg> args) {
  return format_message(message, language, MessageArgs(args.begin(), args.size()));
}

// The container (0..5) a type names, and whether cold.
struct Container {
  int index = -1;
  bool cold = false;
};
// Types 2..5, 10 and 12 are containers 0..5 warm, and types 6..9, 11 and 13 are the same
// containers cold. For example, type 7 gives container 1 cold and type 12 gives container 5. Any
// other type gives index -1.
Container container_of(uint8_t type) {
  if (type >= 2 && type <= 5) return {type - 2, false};
  if (type == 10) return {4, false};
  if (type == 12) return {5, false};
  if (type >= 6 && type <= 9) return {type - 6, true};
  if (type == 11) return {4, true};
  if (type == 13) return {5, true};
  return {};
}

// Entry e stores kEntryTypes[e]; type 3 appears at both entry 1 and entry 7.
constexpr uint8_t kEntryTypes[kIngredientEntries] = {0, 3, 1, 129, 130, 131, 2, 3, 4, 5, 10, 12, 6, 7, 8, 9, 11, 13};

// Splits a value kept in tenths into whole and tenth, so 25 gives 2 and 5.
std::string tenths(const Message& message, uint8_t language, unsigned value) {
  return f(message, language, {MessageArg(value / 10), MessageArg(value % 10)});
}

}  // namespace

uint8_t ingredient_type_of_entry(unsigned entry) { return entry < kIngredientEntries ? kEntryTypes[entry] : 0; }

// The scan runs from the end, so type 3 gives entry 7 rather than 1, and an unlisted type falls
// through to entry 0.
unsigned entry_of_ingredient_type(uint8_t type) {
  for (unsigned e = kIngredientEntries; e-- > 0;)  // read backwards: type 3 shows the second container
    if (kEntryTypes[e] == type) return e;
  return 0;
}

std::string ingredient_entry_text(unsigned entry, const ContainerNames& names, uint8_t language) {
  static constexpr const Message* kFixed[] = {&m::ingredient_no,      &m::ingredient_water, &m::ingredient_coffee,
                                              &m::ingredient_coffee2, &m::ingredient_tea1,  &m::ingredient_tea2};
  // Entries 0..5 have fixed texts. Later entries take their container's name, wrapped in the cold
  // message when the container is cold.
  if (entry < 6) return text(*kFixed[entry], language);
  const Container c = container_of(ingredient_type_of_entry(entry));
  const std::string name = utf16_to_utf8(names[static_cast<size_t>(c.index)]);
  return c.cold ? f(m::ingredient_cold, language, {MessageArg(name)}) : name;
}

std::string sugar_text(const RecipeEntry& r, uint8_t language) {
  // Without the sugar bit, the column says the recipe leaves sugar as it is.
  if (!(r.set_mask & kRecipeSugarSet)) return text(m::dont_change, language);
  const unsigned mode = r.sugar_mode;
  if (mode == 0) return text(m::sugar_by_user, language);
  if (mode == 1) return text(m::sugar_none, language);
  // Modes 2..7 show as 1..6, and mode 9 and up show as user levels from 1. For example, mode 5
  // gives "4" and mode 11 gives level 3.
  if (mode <= 7) return std::to_string(mode - 1);
  if (mode == 8) return text(m::sugar_none_by_user, language);
  return f(m::sugar_level_by_user, language, {MessageArg(mode - 8)});
}

std::string spoon_text(const RecipeEntry& r, uint8_t language) {
  if (!(r.set_mask & kRecipeStirrerSet)) return text(m::dont_change, language);
  // Any stirrer mode other than 1 reads as with sugar.
  return text(r.stirrer_mode == 1 ? m::spoon_always : m::spoon_with_sugar, language);
}

std::string recipe_steps_text(const RecipeEntry& r, const ContainerNames& names, uint8_t language) {
  if (!(r.set_mask & kRecipeIngredientsSet)) return text(m::dont_change, language);
  std::string out;
  // Steps end at the first zero ingredient or after kRecipeSteps.
  for (unsigned k = 0; k < kRecipeSteps && r.ingredients[k] != 0; ++k) {
    const uint8_t type = r.ingredients[k];
    const unsigned quantity = r.quantity[k], speed = r.speed[k], powder = r.powder_delay[k];
    std::string step;
    if (is_brewed_type(type)) {
      if (type == 1 || type == 129) {
        // The coffee quantity is clamped to 70..150 before it is split into tenths, so 60 prints
        // as 7 and 0, and 95 as 9 and 5.
        const unsigned grams = quantity < 70 ? 70 : quantity > 150 ? 150 : quantity;
        step = tenths(type == 1 ? m::step_coffee : m::step_coffee2, language, grams);
      } else {
        step = f(type == 130 ? m::step_tea1 : m::step_tea2, language, {MessageArg(quantity)});
      }
      // On a brewed step a nonzero speed is the pre-infusion, printed with the powder delay split
      // into tenths. The closing parenthesis follows either way.
      if (speed != 0)
        step += f(m::step_pre_infusion, language, {MessageArg(speed), MessageArg(powder / 10), MessageArg(powder % 10)});
      step += ")";
    } else {
      const Container c = container_of(type);
      if (c.index >= 0)
        step = f(c.cold ? m::step_cold : m::step_container, language,
                 {MessageArg(utf16_to_utf8(names[static_cast<size_t>(c.index)])), MessageArg(quantity)});
      else
        step = f(m::step_unknown, language, {MessageArg(quantity)});
      // A non-brewed speed packs two nibbles, and each value v in range prints as (10 - v) * 10.
      // For example, 0x35 gives high 3 (70) and low 5 (50).
      const unsigned high = speed >> 4, low = speed & 0xF;
      if (high >= 1 && high <= 9) step += f(m::step_speed, language, {MessageArg((10 - high) * 10)});
      if (low >= 1 && low <= 10) step += f(m::step_whipping, language, {MessageArg((10 - low) * 10)});
      const int start = r.whip_start[k], stop = r.whip_stop[k];
      // The sign is carried by the choice of message and only the magnitude is printed, so -12
      // uses the minus message with 1 and 2.
      const auto magnitude = [](int v) { return static_cast<unsigned>(v < 0 ? -v : v); };
      if (start > 0) step += tenths(m::step_whip_start_plus, language, magnitude(start));
      if (start < 0) step += tenths(m::step_whip_start_minus, language, magnitude(start));
      if (stop > 0) step += tenths(m::step_whip_stop_plus, language, magnitude(stop));
      if (stop < 0) step += tenths(m::step_whip_stop_minus, language, magnitude(stop));
      // A nonzero powder delay is appended in place of the bare closing parenthesis.
      step += powder != 0 ? tenths(m::step_powder_delay, language, powder) : ")";
    }
    // Water and pause are appended to both brewed and container steps.
    if (r.water_ml[k] != 0) step += ", " + f(m::step_water, language, {MessageArg(r.water_ml[k])});
    if (r.delay[k] != 0) step += ", " + tenths(m::step_pause, language, r.delay[k]);
    // Steps are joined by "; ". An entry with the ingredients bit but no steps shows the
    // empty-recipe text.
    if (!out.empty()) out += "; ";
    out += step;
  }
  return out.empty() ? text(m::empty_recipe, language) : out;
}

TextList recipe_list(const SettingsRecord& record, unsigned hot_section, const ContainerNames& names,
                     uint8_t language) {
  TextList list;
  for (const Message* h : {&m::col_cell, &m::col_name, &m::col_sugar, &m::col_spoon, &m::col_recipe})
    list.headers.push_back(text(*h, language));
  // Drinks 1..32 map to slots 0..31 of both the recipe array and the product cell array.
  for (unsigned drink = 1; drink <= 32; ++drink) {
    const RecipeEntry& r = record.hot.recipes[hot_section][drink - 1];
    // A drink with none of the three set bits gets no row.
    if ((r.set_mask & (kRecipeSugarSet | kRecipeStirrerSet | kRecipeIngredientsSet)) == 0) continue;
    const ProductCell& cell = record.products.hot_cells[hot_section][drink - 1];
    size_t n = 0;
    while (n < std::size(cell.name) && cell.name[n] != 0) ++n;
    list.rows.push_back({std::to_string(drink),
                         cell.present != kCellAbsent ? utf16_to_utf8(std::u16string_view(cell.name, n)) : "",
                         sugar_text(r, language), spoon_text(r, language), recipe_steps_text(r, names, language)});
    // numbers is kept parallel to rows, so each row maps back to its drink.
    list.numbers.push_back(drink);
  }
  return list;
}

}  // namespace mervik
