/*
 * Describes the five hot-drink page forms as constant row tables. The rows are boxes, numbers,
 * choices, lists and column breaks, and each table is paired with its two page numbers, one for
 * each hot section. Every number row carries its accepted range, the value written when the field
 * is left unchanged, and the message shown when input falls outside the range. Choice rows take
 * item spans built here or through kTwo. Outside this file, the forms are reached through the five
 * accessors at the end, which return references to these constexpr objects.
 */
#include "configurator/pages/hot_drink_page_rows.hpp"

#include "configurator/pages/hot_drink_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace h = msg::hot_pages;
namespace s = msg::shell;
using namespace form;

// FIELD is a short local name for MERVIK_BOUND_PER. It is undefined again after the last table, so
// it does not reach past these rows.
#define FIELD MERVIK_BOUND_PER

// Lets a two-option choice row name just its two labels, giving the kDontChangeThenTwo span for
// that pair. The messages are reference template arguments, so each must be an object with static
// storage duration.
template <const Message& First, const Message& Second>
constexpr std::span<const Item> kTwo = kDontChangeThenTwo<First, Second>;
// The no/yes pair shared by the many binary rows below.
constexpr std::span<const Item> kNoYes = kTwo<s::choice_no, s::choice_yes>;

// Every number of these pages lies inside what the record tables both write and
// read back: the coffee and soluble temperatures 5..110 °C, the cleaning times
// 1..24 hours and 1..200 ml (the writer would write more, the reader refuses it).
constexpr int64_t kTempDontChange = -128;
// These are the don't-change markers sized to the stored field, with all bits set for 8, 16 or 32
// bits (0xFF for a byte). Every row that uses one accepts at most 65535, so the marker never
// equals a value the row accepts. Likewise kTempDontChange (-128) lies below every temperature
// range here.
constexpr int64_t kDontChange8 = 0xFF, kDontChange16 = 0xFFFF, kDontChange32 = 0xFFFFFFFF;

// ---- "Coffee 1 temp." / "Coffee 2 temp." ----

constexpr Row kTemperatureRows[] = {
    box(h::coffee_temperature),
    number(h::set_min, FIELD(hot.coffee_temp_min), 5, 110, kTempDontChange, h::incorrect_coffee_min),
    number(h::set_max, FIELD(hot.coffee_temp_max), 5, 110, kTempDontChange, h::incorrect_coffee_max),
    min_max(h::coffee_min_above_max, true),
    number(h::set_max_heating_time, FIELD(hot.max_heating_time), 0, 60, kDontChange32, h::incorrect_heating_time)
        .with_unit(h::minutes),
    number(h::set_heating_delay, FIELD(hot.heating_delay), 0, 10, kDontChange8, h::incorrect_heating_delay)
        .with_unit(h::minutes),
    box_end(),
    box(h::soluble_temperature),
    number(h::set_minimum, FIELD(hot.soluble_temp_min), 5, 110, kTempDontChange, h::incorrect_soluble_min),
    box_end(),
    choice(h::sensor_2, FIELD(hot.temp_sensor2), kTwo<h::not_installed, h::installed>).in_columns(3),
    choice(h::sensor_3, FIELD(hot.temp_sensor3), kTwo<h::not_installed, h::installed>).in_columns(3),
    choice(h::displaying_temperature, FIELD(hot.show_temperature), kNoYes).in_columns(3),

    column(),
    box(h::preheating_after_cold),
    number(h::set_preheating_off_time, FIELD(hot.preheat_off_time), 0, 240, kDontChange16, h::incorrect_time_after_cold)
        .with_unit(h::minutes),
    number(h::set_preheating_water, FIELD(hot.preheat_water_cold), 0, 240, kDontChange16,
           h::incorrect_preheat_water_cold)
        .with_unit(h::ml),
    box_end(),
    box(h::preheating_after_hot),
    number(h::set_min_time_no_preheat, FIELD(hot.preheat_min_time), 0, 240, kDontChange16,
           h::incorrect_min_time_after_hot)
        .with_unit(h::minutes),
    number(h::set_max_time_full_preheat, FIELD(hot.preheat_max_time), 0, 240, kDontChange16,
           h::incorrect_max_time_after_hot)
        .with_unit(h::minutes),
    min_max(h::min_time_after_hot_above_max),
    number(h::set_min_water_before, FIELD(hot.preheat_water_min), 0, 240, kDontChange16, h::incorrect_preheat_water_min)
        .with_unit(h::ml),
    number(h::set_max_water_after, FIELD(hot.preheat_water_max), 0, 240, kDontChange16, h::incorrect_preheat_water_max)
        .with_unit(h::ml),
    min_max(h::preheat_water_min_above_max),
    box_end(),
    box(h::steam_boiler_temperature),
    // 0 lies outside 110..140 and is these two fields' "don't change".
    number(h::set_min_dot, FIELD(hot.steam_temp_min), 110, 140, 0, h::incorrect_steam_min),
    number(h::set_max_dot, FIELD(hot.steam_temp_max), 110, 140, 0, h::incorrect_steam_max),
    number(h::set_heating_time, FIELD(hot.steam_heating_time), 0, 240, kDontChange8, h::incorrect_steam_heating)
        .with_unit(h::minutes),
    box_end(),
};

// ---- "Coffee 1 cooler" / "Coffee 2 cooler" ----

constexpr Row kCoolerRows[] = {
    box(h::precooling_after_hot),
    number(h::set_cooling_off_time, FIELD(hot.cooling_off_time), 0, 240, kDontChange16, h::incorrect_cooling_after_hot)
        .with_unit(h::minutes),
    number(h::set_cooling_water, FIELD(hot.cooling_water_hot), 0, 240, kDontChange16, h::incorrect_cooling_water_hot)
        .with_unit(h::hundred_ms),
    box_end(),
    box(h::precooling_after_cold),
    number(h::set_min_time_no_cooling, FIELD(hot.cooling_min_time), 0, 240, kDontChange16,
           h::incorrect_min_time_after_cold)
        .with_unit(h::minutes),
    number(h::set_max_time_full_cooling, FIELD(hot.cooling_max_time), 0, 240, kDontChange16,
           h::incorrect_max_time_after_cold)
        .with_unit(h::minutes),
    min_max(h::min_time_after_cold_above_max),
    number(h::set_cooling_water_after, FIELD(hot.cooling_water_cold), 0, 240, kDontChange16,
           h::incorrect_cooling_water_cold)
        .with_unit(h::hundred_ms),
    box_end(),

    column(),
    choice(h::chiller_control, FIELD(hot.chiller_control), kTwo<h::chiller_hw, h::chiller_sw>).in_columns(3),
    number(h::set_min_temperature, FIELD(hot.chiller_temp_min), 2, 20, kTempDontChange, h::incorrect_chiller_min),
    number(h::set_max_temperature, FIELD(hot.chiller_temp_max), 2, 20, kTempDontChange, h::incorrect_chiller_max),
    min_max(h::chiller_min_above_max, true),
};

// ---- "Coffee 1 spdup" / "Coffee 2 spdup" ----

constexpr Item kSpeedup[] = {dont_change_item(s::dont_change, 0xFF), pick(s::choice_no, 0),
                             pick(h::old_stirrer_dispenser, 1), pick(h::new_stirrer_dispenser, 2)};

// Three boxes, one per arm delay, each accept 0..240 tenths of a second, that is 0 to 24 s. The
// second column holds three choices. The speed-up row uses kSpeedup, whose codes are 0 no, 1 old
// and 2 new stirrer dispenser, with 0xFF for don't change. It is laid out with in_columns(2),
// where the no/yes rows use 3.
constexpr Row kSpeedupRows[] = {
    box(h::arm_delay_coffee),
    number(h::set_colon, FIELD(hot.arm_delay_coffee), 0, 240, kDontChange16, h::incorrect_arm_delay_coffee)
        .with_unit(h::tenth_seconds),
    box_end(),
    box(h::arm_delay_brewer_open),
    number(h::set_colon, FIELD(hot.arm_delay_brewer_open), 0, 240, kDontChange16, h::incorrect_arm_delay_brewer)
        .with_unit(h::tenth_seconds),
    box_end(),
    box(h::arm_delay_soluble),
    number(h::set_colon, FIELD(hot.arm_delay_soluble), 0, 240, kDontChange16, h::incorrect_arm_delay_soluble)
        .with_unit(h::tenth_seconds),
    box_end(),

    column(),
    choice(h::cup_before_brewer_opens, FIELD(hot.cup_before_brewer_opens), kNoYes).in_columns(3),
    choice(h::dispensing_speedup, FIELD(hot.dispensing_speedup), kSpeedup).in_columns(2),
    choice(h::pre_grinding, FIELD(hot.pre_grinding), kNoYes).in_columns(3),
};

// ---- "Coffee 1 clean" / "Coffee 2 clean" ----

// "Don't change" / "Disable" (0) / "Set:" a number, for a soluble's cleaning time or water.
constexpr Item kCleaning[] = {dont_change_item(s::dont_change, kDontChange32), pick(s::choice_disable, 0),
                              set_item(h::set_colon)};

// The box of soluble n: its cleaning period and its water, elements 2(n-1) and
// 2(n-1)+1 of the section's cleaning schedule.
#define MERVIK_SOLUBLE_BOX(n, period, water)                                                                      \
  box(h::soluble_##n),                                                                                            \
      choice_set(h::by_time, MERVIK_BOUND_PER2(hot.cleaning_schedule, period), kCleaning, Kind::Number, 1, 24,    \
                 h::incorrect_clean_period_##n)                                                                   \
          .with_unit(h::hour)                                                                                     \
          .in_columns(3),                                                                                         \
      choice_set(h::cleaning_water, MERVIK_BOUND_PER2(hot.cleaning_schedule, water), kCleaning, Kind::Number, 1, \
                 200, h::incorrect_clean_water_##n)                                                               \
          .with_unit(h::ml_dot)                                                                                   \
          .in_columns(3),                                                                                         \
      box_end()

// Guards the numbering that MERVIK_SOLUBLE_BOX relies on. Soluble n uses schedule element
// 2(n-1)+kCleanPeriod for its period and 2(n-1)+kCleanWater for its water. If either constant
// moved, the hard-coded pairs (0,1) through (10,11) below would bind the wrong elements, so the
// build stops here instead.
static_assert(kCleanPeriod == 0 && kCleanWater == 1, "the soluble boxes name the schedule's elements by number");

// The first column holds mixer auto-cleaning, milk cleaning hours (1..24) and solubles 1 to 3; the
// second holds solubles 4 to 6. For example, soluble 4 binds elements 2·(4-1)=6 and 7. Each
// soluble field offers don't change (the 32-bit marker), disable (0) or a set value of 1..24 hours
// or 1..200 ml.
constexpr Row kCleaningRows[] = {
    choice(h::mixers_auto_cleaning, FIELD(hot.mixer_auto_cleaning), kNoYes).in_columns(3),
    number_unless(h::milk_cleaning_time, FIELD(hot.milk_cleaning_hours), 1, 24, kDontChange8, h::incorrect_milk_cleaning),
    MERVIK_SOLUBLE_BOX(1, 0, 1),
    MERVIK_SOLUBLE_BOX(2, 2, 3),
    MERVIK_SOLUBLE_BOX(3, 4, 5),
    column(),
    MERVIK_SOLUBLE_BOX(4, 6, 7),
    MERVIK_SOLUBLE_BOX(5, 8, 9),
    MERVIK_SOLUBLE_BOX(6, 10, 11),
};

#undef MERVIK_SOLUBLE_BOX

// ---- "Coffee 1" / "Coffee 2" ----

constexpr Item kSpoons[] = {dont_change_item(s::dont_change, 0xFF), pick(h::by_recipe, 0), pick(h::with_sugar_only, 1),
                            pick(h::always, 2)};
// This span has no don't-change item. The doser row passes s::dont_change to choice_offset
// separately, with offset 2, so by that row's comment "yes" (1) with don't change ticked travels
// as 3.
constexpr Item kDoserPolarity[] = {pick(s::choice_no, 0), pick(s::choice_yes, 1)};
// The record's codes: 0 is 50 %, 1 off, 2 full speed.
constexpr Item kFanSpeed[] = {dont_change_item(s::dont_change, 0xFF), pick(h::fan_off, 1), pick(h::fan_half, 0),
                              pick(h::fan_full, 2)};
// Don't change is the 32-bit marker and 0 disables. The set item takes 1..65535 at the waste row,
// so a set count meets neither 0 nor the marker.
constexpr Item kWasteChecking[] = {dont_change_item(s::dont_change, kDontChange32), pick(s::choice_disable, 0),
                                   set_item(h::set_colon)};
// Codes are 0 no, 1 yes, 2 vario and 0xFF don't change, shown in two columns at the
// adjustable-dose row.
constexpr Item kDose[] = {dont_change_item(s::dont_change, 0xFF), pick(s::choice_no, 0), pick(h::dose_yes, 1),
                          pick(h::dose_vario, 2)};
// This span serves a list rather than a choice. Its don't-change entry (s::list_dont_change, 0xFF)
// comes last instead of first. The codes are 0 standard, 1 flowmeter and 2 the third system. The
// list row is also given fresh_milk_not_selected as its message.
constexpr Item kFreshMilk[] = {pick(h::milk_standard, 0), pick(h::milk_flowmeter, 1), pick(h::milk_rider_evov, 2),
                               dont_change_item(s::list_dont_change, 0xFF)};
// The record's codes: 0 stops the water by the button, 1 does not.
constexpr Item kStopWater[] = {dont_change_item(s::dont_change, 0xFF), pick(s::choice_no, 1), pick(s::choice_yes, 0)};
// 0 means no shift button. The set item accepts 1..16 at its row, so 0 and the 0xFF marker stay
// apart from any set number.
constexpr Item kShiftButton[] = {dont_change_item(s::dont_change, 0xFF), pick(s::choice_no, 0), set_item(h::set_colon)};

// column() splits this table into three columns. The first holds cup checks, spoons, water
// container, sugar step and debug modes. The second holds brewer preheating, cups below sensor,
// doser, fan, waste checking and water error reset. The third holds the remaining resets, turret,
// dose, filter, milk, water stop, shift button and separate output. For the sugar step, a typed 4
// is held as 3.
constexpr Row kOptionsRows[] = {
    choice(h::check_cup_before, FIELD(hot.check_cup_before), kTwo<h::dont_check, h::check>).in_columns(3),
    choice(h::check_cup_after_giving, FIELD(hot.check_cup_after_giving), kTwo<h::dont_check, h::check>).in_columns(3),
    choice(h::check_cup_after_dispensing, FIELD(hot.check_cup_after_dispensing), kTwo<h::dont_check, h::check>)
        .in_columns(3),
    choice(h::giving_spoons, FIELD(hot.spoon_giving), kSpoons).in_columns(2),
    choice(h::water_container, FIELD(hot.water_container), kTwo<h::not_installed_feminine, h::installed_feminine>).in_columns(2),
    box(h::sugar_step),
    // Shown and written as 1..10, held as 0..9.
    number(h::set_colon, FIELD(hot.sugar_step), 1, 10, kDontChange8, h::incorrect_sugar_step)
        .shown_plus(1)
        .with_unit(h::tenth_seconds),
    box_end(),
    choice(h::debug_logging, FIELD(hot.debug_logging), kTwo<h::normal_mode, h::debug_mode>).in_columns(2),
    choice(h::debug_quantities, FIELD(hot.debug_quantities), kTwo<h::normal_mode, h::debug_mode>).in_columns(2),

    column(),
    box(h::brewer_preheating),
    number(h::timeout, FIELD(hot.brewer_preheat_timeout), 0, 240, kDontChange16, h::incorrect_brewer_timeout)
        .with_unit(h::minutes),
    number(h::water_quantity, FIELD(hot.brewer_preheat_water), 0, 30, kDontChange8, h::incorrect_brewer_water)
        .with_unit(h::ml),
    box_end(),
    number_unless(h::cups_below_sensor, FIELD(hot.cups_below_sensor), 0, 5, kDontChange8, h::incorrect_cups_below),
    // "Don't change" ticked with a choice: the polarity plus 2, which travels in the
    // record's other element.
    choice_offset(h::doser_inversion, FIELD(hot.doser_polarity), kDoserPolarity, s::dont_change, 2, kDontChange8)
        .in_columns(2),
    choice(h::fan_speed, FIELD(hot.fan_speed), kFanSpeed).in_columns(2),
    choice_set(h::waste_checking, FIELD(hot.max_waste_count), kWasteChecking, Kind::Number, 1, 65535,
               h::incorrect_waste_count)
        .in_columns(2),
    choice(h::water_error_reset, FIELD(hot.water_error_reset), kNoYes).in_columns(3),

    column(),
    choice(h::waste_basket_reset, FIELD(hot.waste_basket_reset), kNoYes).in_columns(3),
    choice(h::no_coffee_reset, FIELD(hot.no_coffee_reset), kNoYes).in_columns(3),
    choice(h::cups_turret_start, FIELD(hot.cups_turret_start), kTwo<h::by_sensor, h::when_empty>).in_columns(2),
    choice(h::adjustable_dose, FIELD(hot.adjustable_dose), kDose).in_columns(2),
    choice(h::ac_filter, FIELD(hot.ac_filter), kNoYes).in_columns(3),
    list(h::fresh_milk_system, FIELD(hot.fresh_milk_system), kFreshMilk, h::fresh_milk_not_selected),
    choice(h::stop_water_by_button, FIELD(hot.stop_water_by_button), kStopWater).in_columns(3),
    choice_set(h::shift_button, FIELD(hot.shift_button), kShiftButton, Kind::Number, 1, 16, h::incorrect_shift_button)
        .in_columns(3),
    choice(h::separate_water_output, FIELD(hot.separate_water_output), kNoYes).in_columns(3),
};

#undef FIELD

// Each list gives the same form's page for hot section 1, then for hot section 2. hot_form_of
// searches the forms in options, temperature, cleaning, cooler, speed-up order, so a number listed
// twice would resolve to the earlier form.
constexpr int kOptionsPages[] = {kCoffee1Page, kCoffee2Page};
constexpr int kTemperaturePages[] = {kCoffee1TemperaturePage, kCoffee2TemperaturePage};
constexpr int kCleaningPages[] = {kCoffee1CleaningPage, kCoffee2CleaningPage};
constexpr int kCoolerPages[] = {kCoffee1CoolerPage, kCoffee2CoolerPage};
constexpr int kSpeedupPages[] = {kCoffee1SpeedUpPage, kCoffee2SpeedUpPage};

// The same row table serves both pages of each form.
constexpr PageForm kOptionsForm{kOptionsRows, kOptionsPages};
constexpr PageForm kTemperatureForm{kTemperatureRows, kTemperaturePages};
constexpr PageForm kCleaningForm{kCleaningRows, kCleaningPages};
constexpr PageForm kCoolerForm{kCoolerRows, kCoolerPages};
constexpr PageForm kSpeedupForm{kSpeedupRows, kSpeedupPages};

}  // namespace

// These return references to namespace-scope constexpr objects that last for the whole program, so
// callers such as hot_form_of may keep their addresses.
const form::PageForm& hot_options_form() { return kOptionsForm; }
const form::PageForm& hot_temperature_form() { return kTemperatureForm; }
const form::PageForm& hot_cleaning_form() { return kCleaningForm; }
const form::PageForm& hot_cooler_form() { return kCoolerForm; }
const form::PageForm& hot_speedup_form() { return kSpeedupForm; }

}  // namespace mervik
