// Hot-drink section records: HOTTEMP, HOTTEMP2, HOTTEMP3, HOTDELAY, HOTPHOTO, HOTOPT,
// HOTOPT2, HOTOPT3, HOTDEBUG (one line per section each), HOTCLEAN (one line per
// soluble), and the recipes HOTSEL and HOTSEL_ADV. Every record starts with the
// section number (0 or 1).
#include "configurator/dts/hot_records.hpp"

#include <type_traits>

#include "common/element_readers.hpp"
#include "configurator/dts/hot_record_messages.hpp"
#include "configurator/dts/record_families.hpp"

namespace mervik::config {

namespace {

#define PER(member) MERVIK_FIELD_PER(SettingsRecord, hot.member)

void see_hot(LoadContext& ctx, unsigned section) { ctx.see_hot_section(section); }

constexpr Record per_section(std::string_view name, const Message& bad_section, std::span<const Element> elements,
                             const Message* beyond = nullptr) {
  return Record{.name = name, .instance_count = 2, .instance_first = 0, .bad_instance = &bad_section,
                .elements = elements, .on_instance = see_hot, .beyond = beyond};
}

// Coffee and soluble temperatures are written whenever they are set (not -128), but a
// file value is accepted only within 5..110 °C.
constexpr Element hot_temperature(Field f, const Message& m) {
  return signed_number(f, -127, 127, m).reading(5, 110);
}
constexpr Element minutes_240(Field f, const Message& m) { return number(f, 0, 240, m); }

constexpr Element kHottempElements[] = {
    hot_temperature(PER(coffee_temp_min), msg::hottemp_coffee_min_bad),
    hot_temperature(PER(soluble_temp_min), msg::hottemp_soluble_min_bad),
    hot_temperature(PER(coffee_temp_max), msg::hottemp_coffee_max_bad),
    number(PER(max_heating_time), 0, 60, msg::hottemp_heating_time_bad),
    flag(PER(temp_sensor2), msg::hottemp_sensor2_bad),
    flag(PER(temp_sensor3), msg::hottemp_sensor3_bad),
    flag(PER(show_temperature), msg::hottemp_show_bad),
    number(PER(heating_delay), 0, 10, msg::hottemp_heating_delay_bad),
};
constexpr Record kHottemp = per_section("HOTTEMP", msg::hottemp_section_bad, kHottempElements);

constexpr Element kHottemp2Elements[] = {
    minutes_240(PER(brewer_preheat_timeout), msg::hottemp2_preheat_timeout_bad),
    number(PER(brewer_preheat_water), 0, 30, msg::hottemp2_preheat_water_bad),
    minutes_240(PER(cooling_off_time), msg::hottemp2_cooling_off_bad),
    minutes_240(PER(cooling_water_hot), msg::hottemp2_cooling_water_hot_bad),
    minutes_240(PER(cooling_min_time), msg::hottemp2_cooling_min_bad),
    minutes_240(PER(cooling_max_time), msg::hottemp2_cooling_max_bad),
    minutes_240(PER(cooling_water_cold), msg::hottemp2_cooling_water_cold_bad),
    number(PER(steam_temp_max), 110, 140, msg::hottemp2_steam_max_bad),
    minutes_240(PER(steam_heating_time), msg::hottemp2_steam_heating_bad),
};
constexpr Record kHottemp2 = per_section("HOTTEMP2", msg::hottemp2_section_bad, kHottemp2Elements);

// HOTTEMP3 names a bad section with the HOTTEMP message.
constexpr Element kHottemp3Elements[] = {
    flag(PER(chiller_control), msg::hottemp3_chiller_bad),
    signed_number(PER(chiller_temp_min), 2, 20, msg::hottemp3_chiller_min_bad),
    signed_number(PER(chiller_temp_max), 2, 20, msg::hottemp3_chiller_max_bad),
    number(PER(steam_temp_min), 110, 140, msg::hottemp3_steam_min_bad),
    minutes_240(PER(preheat_off_time), msg::hottemp3_preheat_off_bad),
    minutes_240(PER(preheat_water_cold), msg::hottemp3_preheat_water_cold_bad),
    minutes_240(PER(preheat_min_time), msg::hottemp3_preheat_min_bad),
    minutes_240(PER(preheat_max_time), msg::hottemp3_preheat_max_bad),
    minutes_240(PER(preheat_water_min), msg::hottemp3_preheat_water_min_bad),
    minutes_240(PER(preheat_water_max), msg::hottemp3_preheat_water_max_bad),
};
constexpr Record kHottemp3 = per_section("HOTTEMP3", msg::hottemp_section_bad, kHottemp3Elements);

constexpr Element kHotdelayElements[] = {
    minutes_240(PER(arm_delay_coffee), msg::hotdelay_coffee_bad),
    minutes_240(PER(arm_delay_brewer_open), msg::hotdelay_brewer_open_bad),
    flag(PER(cup_before_brewer_opens), msg::hotdelay_cup_before_bad),
    minutes_240(PER(arm_delay_soluble), msg::hotdelay_soluble_bad),
    number(PER(dispensing_speedup), 0, 2, msg::hotdelay_speedup_bad),
};
constexpr Record kHotdelay = per_section("HOTDELAY", msg::hotdelay_section_bad, kHotdelayElements, &msg::hotdelay_beyond);

constexpr Element kHotphotoElements[] = {
    flag(PER(check_cup_before), msg::hotphoto_before_bad),
    flag(PER(check_cup_after_giving), msg::hotphoto_after_giving_bad),
    flag(PER(check_cup_after_dispensing), msg::hotphoto_after_dispensing_bad),
};
constexpr Record kHotphoto = per_section("HOTPHOTO", msg::hotphoto_section_bad, kHotphotoElements);

// The sugar step travels as 1..10 and is held as 0..9. The doser polarity occupies
// two elements: 0/1 travel in MC510; 2/3 (the same polarity, "don't change" ticked on
// the page) travel in MC509 as 0/1. On reading, MC510 comes later and wins.
constexpr Element kHotoptElements[] = {
    number(PER(spoon_giving), 0, 2, msg::hotopt_spoon_bad),
    flag(PER(mixer_auto_cleaning), msg::hotopt_mixer_cleaning_bad),
    flag(PER(water_container), msg::hotopt_water_container_bad),
    number(PER(sugar_step), 1, 10, msg::hotopt_sugar_step_bad).biased(1),
    number(PER(cups_below_sensor), 0, 5, msg::hotopt_cups_below_bad),
    flag(PER(doser_polarity), msg::hotopt_doser_509_bad).biased(-2),
    flag(PER(doser_polarity), msg::hotopt_doser_510_bad),
    number(PER(fan_speed), 0, 2, msg::hotopt_fan_speed_bad),
    flag(PER(ac_filter), msg::hotopt_ac_filter_bad),
};
constexpr Record kHotopt = per_section("HOTOPT", msg::hotopt_section_bad, kHotoptElements);

// A milk cleaning time outside 1..24 hours in a file is taken as 24, silently.
constexpr Element kHotopt2Elements[] = {
    number(PER(max_waste_count), 0, 65535, msg::hotopt2_waste_count_bad),
    flag(PER(water_error_reset), msg::hotopt2_water_reset_bad),
    flag(PER(waste_basket_reset), msg::hotopt2_waste_reset_bad),
    flag(PER(no_coffee_reset), msg::hotopt2_no_coffee_reset_bad),
    flag(PER(cups_turret_start), msg::hotopt2_turret_bad),
    number(PER(adjustable_dose), 0, 2, msg::hotopt2_dose_bad),
    flag(PER(pre_grinding), msg::hotopt2_pre_grinding_bad),
    number(PER(fresh_milk_system), 0, 2, msg::hotopt2_fresh_milk_bad),
    number(PER(milk_cleaning_hours), 1, 24, msg::hotopt2_milk_cleaning_bad).invalid_stores(24),
};
constexpr Record kHotopt2 = per_section("HOTOPT2", msg::hotopt_section_bad, kHotopt2Elements);

constexpr Element kHotopt3Elements[] = {
    flag(PER(stop_water_by_button), msg::hotopt3_stop_water_bad),
    number(PER(shift_button), 0, 16, msg::hotopt3_shift_button_bad),
    flag(PER(separate_water_output), msg::hotopt3_separate_water_bad),
};
constexpr Record kHotopt3 = per_section("HOTOPT3", msg::hotopt_section_bad, kHotopt3Elements);

constexpr Element kHotdebugElements[] = {
    flag(PER(debug_logging), msg::hotdebug_logging_bad),
    flag(PER(debug_quantities), msg::hotdebug_quantities_bad),
};
constexpr Record kHotdebug = per_section("HOTDEBUG", msg::hotdebug_section_bad, kHotdebugElements);

// HOTCLEAN: the elements of soluble 1; soluble n is reached by moving the base by
// n - 1 entries. Anything up to 65535 is written, but a file value is accepted only
// within 0..24 hours and 0..200 ml.
constexpr Element kHotcleanElements[] = {
    number(MERVIK_FIELD_PER2(SettingsRecord, hot.cleaning_schedule, kCleanPeriod), 0, 65535, msg::hotclean_period_bad)
        .reading(0, 24),
    number(MERVIK_FIELD_PER2(SettingsRecord, hot.cleaning_schedule, kCleanWater), 0, 65535, msg::hotclean_water_bad)
        .reading(0, 200),
};
constexpr Record kHotclean = per_section("HOTCLEAN", msg::hotclean_section_bad, kHotcleanElements, &msg::hotclean_beyond);
constexpr size_t kSolubleStride = 2 * sizeof(uint32_t);

#undef PER

// Written in this order before the recipes; HOTDEBUG ends the section's block.
constexpr const Record* kSingleLineRecords[] = {&kHottemp, &kHottemp2, &kHottemp3, &kHotdelay,
                                                &kHotphoto, &kHotopt, &kHotopt2, &kHotopt3};
constexpr const Record* kHotSectionRecords[] = {&kHottemp, &kHottemp2, &kHottemp3, &kHotdelay, &kHotphoto,
                                                &kHotopt,  &kHotopt2,  &kHotopt3,  &kHotdebug};

template <const Record& R>
bool parse_record(LoadContext& ctx) {
  return parse_table_record(ctx, R, &ctx.record);
}

// ---- HOTCLEAN ----

// The base from which the HOTCLEAN table reaches soluble 1..6 (of a const record too).
template <class Settings>
auto* soluble_base(Settings& r, unsigned soluble) {
  using Byte = std::conditional_t<std::is_const_v<Settings>, const unsigned char, unsigned char>;
  return reinterpret_cast<Byte*>(&r) + (soluble - 1) * kSolubleStride;
}

bool parse_hotclean(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  uint32_t section = 0, soluble = 0;
  int n = read_decimal(r, section);
  if (n <= 0 || section > 1) {
    skip_line(r);
    return ctx.ask(msg::hotclean_section_bad);
  }
  if (r.line_ended) return true;
  n = read_decimal(r, soluble);
  if (n == 0 && r.line_ended) return true;
  if (n <= 0 || soluble < 1 || soluble > kSolubles) {
    skip_line(r);
    return ctx.ask(msg::hotclean_soluble_bad);
  }
  see_hot(ctx, section);
  if (r.line_ended) return true;
  return parse_elements(ctx, kHotclean, soluble_base(ctx.record, soluble), section).go_on;
}

// ---- HOTSEL, HOTSEL_ADV ----

// Section, drink and line number of a recipe line.
struct RecipeKey {
  uint32_t section = 0, drink = 0, line = 0;
};
struct RecipeKeyMessages {
  const Message* section;
  const Message* drink;
  const Message* line;
  uint32_t first_line;  // 0 for HOTSEL (the general line), 1 for HOTSEL_ADV
};
enum class KeyResult { Usable, LineDone, Stop };

KeyResult read_recipe_key(LoadContext& ctx, const RecipeKeyMessages& m, RecipeKey& key) {
  DtsReader& r = ctx.reader;
  struct Part {
    uint32_t* value;
    uint32_t min, max;
    const Message* bad;
  };
  const Part parts[] = {{&key.section, 0, 1, m.section}, {&key.drink, 1, 32, m.drink}, {&key.line, m.first_line, 4, m.line}};
  for (const Part& p : parts) {
    // A line that ends within the key changes nothing; the section number itself
    // must be there.
    if (r.line_ended) return KeyResult::LineDone;
    int n = read_decimal(r, *p.value);
    if (n == 0 && r.line_ended && p.value != &key.section) return KeyResult::LineDone;
    if (n <= 0 || *p.value < p.min || *p.value > p.max) {
      skip_line(r);
      return ctx.ask(*p.bad) ? KeyResult::LineDone : KeyResult::Stop;
    }
  }
  ctx.see_hot_section(key.section);
  return KeyResult::Usable;
}

RecipeEntry& recipe_of(LoadContext& ctx, const RecipeKey& key) {
  return ctx.record.hot.recipes[key.section][key.drink - 1];
}

// MC506 sugar mode, MC507 stirrer mode, each setting its bit of the mask.
bool parse_general_line(LoadContext& ctx, RecipeEntry& e) {
  DtsReader& r = ctx.reader;
  struct Option {
    uint8_t* field;
    uint32_t max;
    uint16_t bit;
    const Message* bad;
  };
  const Option options[] = {{&e.sugar_mode, kSugarModeMax, kRecipeSugarSet, &msg::hotsel_sugar_bad},
                            {&e.stirrer_mode, 1, kRecipeStirrerSet, &msg::hotsel_stirrer_bad}};
  for (const Option& o : options) {
    if (r.line_ended) return true;
    uint32_t value = 0;
    int n = read_decimal(r, value);
    if (n > 0 && value <= o.max) {
      *o.field = static_cast<uint8_t>(value);
      e.set_mask |= o.bit;
    } else if (n != 0 && !ctx.ask(*o.bad)) {
      return false;
    }
  }
  if (r.line_ended) return true;
  skip_line(r);
  return ctx.warn_once(r.beyond_version_warning, msg::hotsel_general_beyond);
}

// MC506 ingredient type, then water, quantity and delay: stored together or not at all.
bool parse_ingredient_line(LoadContext& ctx, RecipeEntry& e, unsigned step) {
  DtsReader& r = ctx.reader;
  uint32_t type = 0;
  int n = read_decimal(r, type);
  if (n <= 0 || !valid_ingredient_type(type)) {
    skip_line(r);
    return ctx.ask(msg::hotsel_ingredient_bad);
  }
  if (type == 0) {  // the list ends before this step
    skip_line(r);
    e.ingredients[step] = 0;
    e.set_mask |= kRecipeIngredientsSet;
    return true;
  }
  const Message* const absent[] = {&msg::hotsel_water_absent, &msg::hotsel_after_water_absent,
                                   &msg::hotsel_delay_absent};
  const Message* const bad[] = {&msg::hotsel_water_bad, &msg::hotsel_quantity_bad, &msg::hotsel_delay_bad};
  uint32_t values[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (r.line_ended) return ctx.ask(*absent[i]);
    n = read_decimal(r, values[i]);
    if (n == 0 || n < 0 || values[i] > 255) {
      skip_line(r);
      return ctx.ask(n == 0 ? *absent[i] : *bad[i]);
    }
  }
  e.ingredients[step] = static_cast<uint8_t>(type);
  e.water_ml[step] = static_cast<uint16_t>(values[0]);
  e.quantity[step] = static_cast<uint16_t>(values[1]);
  e.delay[step] = static_cast<uint16_t>(values[2]);
  e.set_mask |= kRecipeIngredientsSet;
  if (r.line_ended) return true;
  return ctx.beyond_version(10, "HOTSEL");
}

bool parse_hotsel(LoadContext& ctx) {
  static constexpr RecipeKeyMessages kKey{&msg::hotsel_section_bad, &msg::hotsel_drink_bad, &msg::hotsel_line_bad, 0};
  RecipeKey key;
  switch (read_recipe_key(ctx, kKey, key)) {
    case KeyResult::Stop: return false;
    case KeyResult::LineDone: return true;
    case KeyResult::Usable: break;
  }
  if (ctx.reader.line_ended) return true;
  RecipeEntry& e = recipe_of(ctx, key);
  return key.line == 0 ? parse_general_line(ctx, e) : parse_ingredient_line(ctx, e, key.line - 1);
}

// Powder delay, speed, whipping start and stop of one step, each stored as it is read.
bool parse_hotsel_adv(LoadContext& ctx) {
  static constexpr RecipeKeyMessages kKey{&msg::hotsel_adv_section_bad, &msg::hotsel_adv_drink_bad,
                                          &msg::hotsel_adv_line_bad, 1};
  RecipeKey key;
  switch (read_recipe_key(ctx, kKey, key)) {
    case KeyResult::Stop: return false;
    case KeyResult::LineDone: return true;
    case KeyResult::Usable: break;
  }
  DtsReader& r = ctx.reader;
  RecipeEntry& e = recipe_of(ctx, key);
  const unsigned step = key.line - 1;
  const Message* const bad[] = {&msg::hotsel_adv_powder_delay_bad, &msg::hotsel_adv_speed_bad,
                                &msg::hotsel_adv_whip_start_bad, &msg::hotsel_adv_whip_stop_bad};
  for (int i = 0; i < 4; ++i) {
    if (r.line_ended) return true;
    int64_t value = 0;
    int n = 0;
    if (i < 2) {
      uint32_t v = 0;
      n = read_decimal(r, v);
      value = v;
    } else {
      int32_t v = 0;
      n = read_signed_decimal(r, v);
      value = v;
    }
    if (n <= 0 || value < (i < 2 ? 0 : -128) || value > 255) {
      skip_line(r);
      return ctx.ask(*bad[i]);
    }
    switch (i) {
      // The ingredient list is set by the ingredient lines alone: a HOTSEL_ADV line
      // without its HOTSEL line must not make the writer end a list the file never had
      // (that line would clear the drink's recipe on the machine).
      case 0: e.powder_delay[step] = static_cast<uint16_t>(value); break;
      case 1: e.speed[step] = static_cast<uint8_t>(value); break;
      // Only the low 8 bits are kept: 200 becomes -56.
      case 2: e.whip_start[step] = static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF)); break;
      case 3: e.whip_stop[step] = static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF)); break;
    }
  }
  if (r.line_ended) return true;
  return ctx.beyond_version(10, "HOTSEL_ADV");
}

void begin_recipe_line(RecordWriter& w, LineBuilder& line, std::string_view name, unsigned section, unsigned drink,
                       unsigned step) {
  w.begin_mc5(line, name);
  for (unsigned v : {section, drink, step}) {
    line.append('*');
    line.append_unsigned(v);
  }
}

// The general line when sugar or stirrer mode is set; then, when the list is set, each
// ingredient line followed by its HOTSEL_ADV line, and the line that ends a list
// shorter than four.
bool write_recipe(RecordWriter& w, const RecipeEntry& e, unsigned section, unsigned drink) {
  LineBuilder& line = w.scratch;
  if (e.set_mask & (kRecipeSugarSet | kRecipeStirrerSet)) {
    begin_recipe_line(w, line, "HOTSEL", section, drink, 0);
    line.append('*');
    if (e.set_mask & kRecipeSugarSet) line.append_unsigned(e.sugar_mode);
    if (e.set_mask & kRecipeStirrerSet) {
      line.append('*');
      line.append_unsigned(e.stirrer_mode);
    }
    if (!w.mc5_line(line)) return false;
  }
  if (!(e.set_mask & kRecipeIngredientsSet)) return true;
  for (unsigned k = 0; k < kRecipeSteps; ++k) {
    begin_recipe_line(w, line, "HOTSEL", section, drink, k + 1);
    if (e.ingredients[k] == 0) {
      line.append("*0");
      return w.mc5_line(line);
    }
    for (unsigned v : {unsigned{e.ingredients[k]}, unsigned{e.water_ml[k]}, unsigned{e.quantity[k]}, unsigned{e.delay[k]}}) {
      line.append('*');
      line.append_unsigned(v);
    }
    if (!w.mc5_line(line)) return false;
    begin_recipe_line(w, line, "HOTSEL_ADV", section, drink, k + 1);
    line.append('*');
    line.append_unsigned(e.powder_delay[k]);
    line.append('*');
    line.append_unsigned(e.speed[k]);
    line.append('*');
    line.append_signed(e.whip_start[k]);
    line.append('*');
    line.append_signed(e.whip_stop[k]);
    if (!w.mc5_line(line)) return false;
  }
  return true;
}

constexpr RecordHandler kHandlers[] = {
    {"HOTTEMP", parse_record<kHottemp>},
    {"HOTTEMP2", parse_record<kHottemp2>},
    {"HOTTEMP3", parse_record<kHottemp3>},
    {"HOTDELAY", parse_record<kHotdelay>},
    {"HOTPHOTO", parse_record<kHotphoto>},
    {"HOTOPT", parse_record<kHotopt>},
    {"HOTOPT2", parse_record<kHotopt2>},
    {"HOTOPT3", parse_record<kHotopt3>},
    {"HOTSEL", parse_hotsel},
    {"HOTSEL_ADV", parse_hotsel_adv},
    {"HOTCLEAN", parse_hotclean},
    {"HOTDEBUG", parse_record<kHotdebug>},
};

}  // namespace

bool write_hot_section_records(RecordWriter& w, const SettingsRecord& r, unsigned section) {
  for (const Record* record : kSingleLineRecords)
    if (!write_record(w, *record, &r, section)) return false;
  for (unsigned d = 0; d < 32; ++d)
    if (!write_recipe(w, r.hot.recipes[section][d], section, d + 1)) return false;
  for (unsigned soluble = 1; soluble <= kSolubles; ++soluble) {
    const char key[] = {static_cast<char>('0' + section), '*', static_cast<char>('0' + soluble)};
    if (!write_record(w, kHotclean, soluble_base(r, soluble), section, std::string_view(key, sizeof key))) return false;
  }
  return write_record(w, kHotdebug, &r, section);
}

std::span<const RecordHandler> hot_record_handlers() { return kHandlers; }

std::span<const Record* const> hot_section_record_tables() { return kHotSectionRecords; }

const Record& hotclean_record_table() { return kHotclean; }

}  // namespace mervik::config
