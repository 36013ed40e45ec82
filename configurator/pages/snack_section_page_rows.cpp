/*
 * Declares the layouts of two settings forms as compile-time tables, and hands them out by
 * reference. The snack form's rows are bound to `snack` record fields and one `machine` field, and
 * each row is tagged with a step from 1 to 11. The cooling form's rows carry no steps. Most choice
 * lists begin with a "don't change" entry of 0xFF, and each numeric row gets a "don't change"
 * value that lies outside its editable range. Each form pairs one row table with two page ids, so
 * both pages are built from the same rows. The two accessors at the end are the only way out of
 * the anonymous namespace, and they need no call order.
 */
#include "configurator/pages/snack_section_page_rows.hpp"

#include "configurator/pages/snack_section_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace k = msg::snack_pages;
namespace s = msg::shell;
using namespace form;

// Short alias used by every bound row below; it is undefined once the tables are complete. The
// debug-logging row spells out MERVIK_BOUND_PER directly because its field lives under `machine`,
// not `snack`.
#define FIELD MERVIK_BOUND_PER

// Shorthand for kDontChangeThenTwo, taking two messages as template arguments. Each distinct pair
// of messages yields its own constexpr span.
template <const Message& First, const Message& Second>
constexpr std::span<const Item> kTwo = kDontChangeThenTwo<First, Second>;
// Shared by every yes/no row in the snack table.
constexpr std::span<const Item> kNoYes = kTwo<s::choice_no, s::choice_yes>;
// Shared by the door lock, wide snack and lift rows.
constexpr std::span<const Item> kInstalled = kTwo<k::not_installed, k::installed>;

// The "don't change" value -128 sits one below kTempMin. It therefore cannot collide with any
// temperature that can be typed in the range -127 to 127.
constexpr int64_t kTempDontChange = -128, kTempMin = -127, kTempMax = 127;
// All-ones sentinels. The 32-bit one serves the alarm duration, the out-of-range duration and both
// defrost rows; the 16-bit one serves only the pick-up timeout.
constexpr int64_t kDontChange16 = 0xFFFF, kDontChange32 = 0xFFFFFFFF;

// ---- "Snack 1" / "Snack 2" ----

constexpr Item kMaxRotation[] = {dont_change_item(s::dont_change, 0xFF), pick(k::half_turn, 0),
                                 pick(k::three_eighths, 1), pick(k::quarter_turn, 2), pick(k::one_eighth, 3)};
// The codes are per field, not shared by label. For example, one_eighth is stored as 3 in
// kMaxRotation but as 2 here, so one list must not be reused for the other.
constexpr Item kRotationStep[] = {dont_change_item(s::dont_change, 0xFF), pick(k::half_turn, 0),
                                  pick(k::quarter_turn_step, 1), pick(k::one_eighth, 2)};
// Used by both the machine-wide and the per-cell failure rows. Each of those rows is followed by a
// hook row that takes failures_number as its label.
constexpr Item kFailureAction[] = {dont_change_item(s::dont_change, 0xFF), pick(k::stop_vending, 0),
                                   pick(k::keep_credit, 1)};
// Referenced by the snack table; the cooling table's compressor row uses a two-entry list bound to
// a different field.
constexpr Item kCompressorControl[] = {dont_change_item(s::dont_change, 0xFF), pick(k::compressor_software, 0),
                                       pick(k::compressor_hardware, 1), pick(k::compressor_outdoor, 2)};

// A sensor's minimum and maximum, stored only when the minimum is not above the maximum.
#define MERVIK_SENSOR_BOX(n)                                                                                       \
  box(k::sensor##n##_control),                                                                                     \
      number(k::set_mini, FIELD(snack.sensor##n##_min), kTempMin, kTempMax, kTempDontChange,                       \
             k::incorrect_sensor##n##_min)                                                                         \
          .unset_shows(0)                                                                                          \
          .at_step(5),                                                                                             \
      number(k::set_max, FIELD(snack.sensor##n##_max), kTempMin, kTempMax, kTempDontChange,                        \
             k::incorrect_sensor##n##_max)                                                                         \
          .unset_shows(0)                                                                                          \
          .at_step(5),                                                                                             \
      min_max(k::sensor##n##_min_above_max, true).at_step(5), box_end()

// Laid out in three columns to fit the window; stored in the steps 1 to 11: rotation
// options, failed vends, alarm duration, alarm triggers, the sensors, compressor /
// debug / door lock, pick-up timeout, the installed parts, the out-of-range duration,
// the displaying and detection options, the shake sensor's numbers.
constexpr Row kSnackRows[] = {
    choice(k::optosensor, FIELD(snack.optosensor), kTwo<s::choice_disable, s::choice_enable>).in_columns(3).at_step(1),
    choice(k::max_extra_rotation, FIELD(snack.max_extra_rotation), kMaxRotation).in_columns(3).at_step(1),
    choice(k::extra_rotation_step, FIELD(snack.extra_rotation_step), kRotationStep).in_columns(2).at_step(1),
    choice(k::failures_in_vm, FIELD(snack.fail_action_vm), kFailureAction).in_columns(2).at_step(2),
    hook(kVmFailuresNumberHook, &k::failures_number).at_step(2),
    choice(k::failures_in_cell, FIELD(snack.fail_action_cell), kFailureAction).in_columns(2).at_step(2),
    hook(kCellFailuresNumberHook, &k::failures_number).at_step(2),
    box(k::alarm),
    min_sec(k::set_duration, FIELD(snack.alarm_duration), 1092, kDontChange32, k::incorrect_alarm_minutes,
            k::incorrect_alarm_seconds)
        .units(k::mn, k::secs)
        .at_most_seconds(65535)
        .at_step(3),
    choice(k::by_fishing, FIELD(snack.alarm_on_fishing), kNoYes).in_columns(3).at_step(4),
    choice(k::by_tilt, FIELD(snack.alarm_on_tilt), kNoYes).in_columns(3).at_step(4),
    box_end(),

    column(),
    MERVIK_SENSOR_BOX(1),
    MERVIK_SENSOR_BOX(2),
    MERVIK_SENSOR_BOX(3),
    choice(k::compressor_control, FIELD(snack.compressor_control), kCompressorControl).in_columns(2).at_step(6),
    choice(k::door_lock, FIELD(snack.door_lock), kInstalled).in_columns(3).at_step(6),
    choice(k::wide_snack, FIELD(snack.wide_snack), kInstalled).in_columns(3).at_step(8),
    choice(k::retry_blocked_motor, FIELD(snack.retry_blocked_motor), kNoYes).in_columns(3).at_step(8),
    choice(k::lift, FIELD(snack.snack_lift), kInstalled).in_columns(3).at_step(8),
    choice(k::menu_on_door_open, FIELD(snack.menu_on_door_open), kNoYes).in_columns(3).at_step(8),

    column(),
    box(k::out_of_range_duration),
    number(k::set_colon, FIELD(snack.temp1_out_of_range_max), 0, 65535, kDontChange32, k::incorrect_out_of_range)
        .with_unit(k::minutes)
        .at_step(9),
    box_end(),
    choice(k::debug_logging, MERVIK_BOUND_PER(machine.snack_debug_mode), kTwo<k::normal_mode, k::debug_mode>)
        .in_columns(2)
        .at_step(6),
    choice(k::displaying_temperature, FIELD(snack.show_snack_temperature), kNoYes).in_columns(3).at_step(10),
    choice(k::shake_idle, FIELD(snack.shake_idle), kNoYes).in_columns(3).at_step(10),
    choice(k::shake_vend, FIELD(snack.shake_vend), kNoYes).in_columns(3).at_step(10),
    choice(k::tap_idle, FIELD(snack.tap_idle), kNoYes).in_columns(3).at_step(10),
    choice(k::tap_vend, FIELD(snack.tap_vend), kNoYes).in_columns(3).at_step(10),
    choice(k::tilt_idle, FIELD(snack.tilt_idle), kNoYes).in_columns(3).at_step(10),
    choice(k::tilt_vend, FIELD(snack.tilt_vend), kNoYes).in_columns(3).at_step(10),
    // 0 lies outside each of the three ranges and is their "don't change".
    box(k::shake_sensor),
    number(k::set_tap_threshold, FIELD(snack.tap_threshold), 1, 31, 0, k::invalid_tap_threshold)
        .unset_shows(20)
        .at_step(11),
    number(k::set_tap_duration, FIELD(snack.tap_duration), 1, 255, 0, k::invalid_tap_duration).at_step(11),
    number(k::set_tilt_angle, FIELD(snack.tilt_angle), 10, 80, 0, k::invalid_tilt_angle).at_step(11),
    box_end(),
    // The record carries at most 255 s: 4 min 15 s.
    min_sec(k::set_pickup_timeout, FIELD(snack.pickup_timeout), 4, kDontChange16, k::incorrect_pickup_minutes,
            k::incorrect_pickup_seconds)
        .units(k::mn, k::secs)
        .at_most_seconds(255)
        .edit_below()
        .at_step(7),
};

#undef MERVIK_SENSOR_BOX

// ---- "Snack 1 Cool./temp." / "Snack 2 Cool./temp." ----

constexpr Item kFanOptions[] = {dont_change_item(s::dont_change, 0xFF), pick(k::fan_always_on, 0),
                                pick(k::fan_with_compressor, 1), pick(k::fan_with_compressor_and_defrost, 2)};
// Unlike the other lists, this one has no "don't change" item. choice_offset supplies it from
// s::dont_change, which is why the three codes stop at 2.
constexpr Item kSensorTypes[] = {pick(k::kty81, 0), pick(k::bottom_eks211, 1), pick(k::all_eks211, 2)};

// A signed temperature of the record's whole range, behind its box; a clear box shows 0.
constexpr Row temperature(const Message& label, Bound b, const Message& error) {
  // Fixes the full -127 to 127 range and the -128 sentinel in one place. The box, evaporator and
  // control-box rows use it; the top-temperature rows are built by hand because their up-downs are
  // narrower.
  return number(label, b, kTempMin, kTempMax, kTempDontChange, error).unset_shows(0);
}

// Two columns separated by column(). Each temperature pair is followed by a min_max row, passed
// true, that produces the pair's min-above-max message. No row here calls at_step, unlike
// kSnackRows.
constexpr Row kCoolingRows[] = {
    number(k::set_defrost_period, FIELD(snack.defrost_period), 0, 65535, kDontChange32, k::incorrect_defrost_period)
        .with_unit(k::hours),
    number(k::set_defrost_duration, FIELD(snack.defrost_duration), 0, 65535, kDontChange32,
           k::incorrect_defrost_duration)
        .with_unit(k::minutes_capital),
    choice(k::compressor_control, FIELD(snack.compressor_by_evaporator), kTwo<k::by_evaporator_and_box, k::by_evaporator>),
    temperature(k::set_box_min, FIELD(snack.box_temp_min), k::incorrect_box_min),
    temperature(k::set_box_max, FIELD(snack.box_temp_max), k::incorrect_box_max),
    min_max(k::box_min_above_max, true),
    temperature(k::set_evaporator_min, FIELD(snack.evaporator_temp_min), k::incorrect_evaporator_min),
    temperature(k::set_evaporator_max, FIELD(snack.evaporator_temp_max), k::incorrect_evaporator_max),
    min_max(k::evaporator_min_above_max, true),

    column(),
    choice(k::fan_options, FIELD(snack.fan_mode), kFanOptions),
    box(k::control_box_temperature),
    temperature(k::set_min_dot, FIELD(snack.control_box_temp_min), k::incorrect_control_box_min),
    temperature(k::set_max_dot, FIELD(snack.control_box_temp_max), k::incorrect_control_box_max),
    min_max(k::control_box_min_above_max, true),
    box_end(),
    // "Don't change" ticked with a type: the type plus 3, which travels in the record's
    // other element.
    choice_offset(k::sensors_type, FIELD(snack.sensor_type), kSensorTypes, s::dont_change, 3, 0xFF).in_columns(3),
    // The up-downs stop at -10 and 60 °C; a value the record holds beyond them still
    // shows and must be brought into that range to be stored.
    box(k::top_temperature),
    number(k::set_min_dot, FIELD(snack.top_temp_min), -10, 60, kTempDontChange, k::incorrect_top_min)
        .set_within(kTempMin, kTempMax)
        .unset_shows(0),
    number(k::set_max_dot, FIELD(snack.top_temp_max), -10, 60, kTempDontChange, k::incorrect_top_max)
        .set_within(kTempMin, kTempMax)
        .unset_shows(0),
    min_max(k::top_min_above_max, true),
    box_end(),
};

#undef FIELD

// The order puts Snack 1 first and Snack 2 second; both pages are laid out from kSnackRows.
constexpr int kSnackPages[] = {kSnack1Page, kSnack2Page};
// Same ordering for the two cooling/temperature pages, which share kCoolingRows.
constexpr int kCoolingPages[] = {kSnack1CoolingPage, kSnack2CoolingPage};
// Ties the snack row table to its two page ids. Both arrays are constexpr with static storage, so
// the spans held here stay valid.
constexpr PageForm kSnackForm{kSnackRows, kSnackPages};
// Ties the cooling row table to its two page ids in the same way.
constexpr PageForm kCoolingForm{kCoolingRows, kCoolingPages};

}  // namespace

// Returns a reference to a namespace-scope constexpr object, which is valid for the whole run of
// the program. Callers can keep the reference without copying the form.
const form::PageForm& snack_form() { return kSnackForm; }
// Same as snack_form, for the cooling/temperature layout.
const form::PageForm& snack_cooling_form() { return kCoolingForm; }

}  // namespace mervik
