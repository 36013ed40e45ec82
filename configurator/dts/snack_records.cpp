// Snack section records: OPTO, OPTOGEN, OPTOSEL, ALARM, TEMPERATURE, TEMPCHECK,
// OUTDOOR. Every record starts with the section number (0 or 1).
#include "common/element_readers.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_table.hpp"
#include "configurator/dts/snack_record_messages.hpp"
#include "configurator/dts/snack_records.hpp"

namespace mervik::config {

namespace {

// Each element built through PER addresses a per-section snack member of SettingsRecord. The
// writer indexes fail_action_vm and fail_action_cell by section, and the failure-rule parser
// passes the section to store_number, so one table serves both sections.
#define PER(member) MERVIK_FIELD_PER(SettingsRecord, snack.member)

// Shared bounds of every temperature element below: a value such as -128 or 128 is refused with
// that element's own message.
constexpr int64_t kTempMin = -127, kTempMax = 127;

// Changing kTempMin or kTempMax moves the range of every temperature field of TEMPERATURE,
// TEMPCHECK and OUTDOOR at once.
constexpr Element temperature(Field f, const Message& m) { return signed_number(f, kTempMin, kTempMax, m); }

// Reports the section to the load context. Table records call it as their on_instance hook and
// parse_failure_rule calls it directly, so both kinds of record mark a section the same way.
void see_snack(LoadContext& ctx, unsigned section) { ctx.see_snack_section(section); }

// Every snack record has two instances numbered from 0, so the leading number must be 0 or 1; a
// leading 2 is answered with bad_section.
constexpr Record per_section(std::string_view name, const Message& bad_section, std::span<const Element> elements) {
  return Record{.name = name, .instance_count = 2, .instance_first = 0, .bad_instance = &bad_section,
                .elements = elements, .on_instance = see_snack};
}

// Elements are listed in their order on the line, and each range is the one the reader enforces:
// max_extra_rotation, for example, accepts 0 to 3 and rejects 4.
constexpr Element kOptoElements[] = {
    flag(PER(optosensor), msg::opto_optosensor_bad),
    number(PER(max_extra_rotation), 0, 3, msg::opto_max_rotation_bad),
    number(PER(extra_rotation_step), 0, 2, msg::opto_rotation_step_bad),
    flag(PER(door_lock), msg::opto_door_lock_bad),
    number(PER(pickup_timeout), 0, 255, msg::opto_pickup_timeout_bad),
    flag(PER(wide_snack), msg::opto_wide_snack_bad),
    flag(PER(snack_lift), msg::opto_lift_bad),
    flag(PER(retry_blocked_motor), msg::opto_retry_motor_bad),
    flag(PER(menu_on_door_open), msg::opto_menu_on_door_bad),
};
constexpr Record kOpto = per_section("OPTO", msg::opto_section_bad, kOptoElements);

// OPTOGEN and OPTOSEL: the failures number (any value) and the action travel as one
// setting; the action decides whether the pair is written at all.
constexpr Element kOptogenElements[] = {
    number(PER(fail_limit_vm), 0, 0xFFFFFFFF, msg::optogen_number_bad),
    flag(PER(fail_action_vm), msg::optogen_action_bad),
};
// parse_failure_rule takes the limit from element 0 and the action from element 1, so both arrays
// must keep that order. The limit spans the whole unsigned 32-bit range.
constexpr Element kOptoselElements[] = {
    number(PER(fail_limit_cell), 0, 0xFFFFFFFF, msg::optosel_number_bad),
    flag(PER(fail_action_cell), msg::optosel_action_bad),
};
constexpr Record kOptogen = per_section("OPTOGEN", msg::optogen_section_bad, kOptogenElements);
constexpr Record kOptosel = per_section("OPTOSEL", msg::optosel_section_bad, kOptoselElements);

// Tap threshold, tap duration and tilt angle have no "don't change" value of their
// own: 0 (outside their ranges) stands for it.
constexpr Element kAlarmElements[] = {
    number(PER(alarm_duration), 0, 65535, msg::alarm_duration_bad),
    flag(PER(alarm_on_fishing), msg::alarm_fishing_bad),
    flag(PER(alarm_on_tilt), msg::alarm_tilt_bad),
    flag(PER(shake_idle), msg::alarm_shake_idle_bad),
    flag(PER(shake_vend), msg::alarm_shake_vend_bad),
    flag(PER(tap_idle), msg::alarm_tap_idle_bad),
    flag(PER(tap_vend), msg::alarm_tap_vend_bad),
    flag(PER(tilt_idle), msg::alarm_tilt_idle_bad),
    flag(PER(tilt_vend), msg::alarm_tilt_vend_bad),
    number(PER(tap_threshold), 1, 31, msg::alarm_tap_threshold_bad),
    number(PER(tap_duration), 1, 255, msg::alarm_tap_duration_bad),
    number(PER(tilt_angle), 10, 80, msg::alarm_tilt_angle_bad),
};
constexpr Record kAlarm = per_section("ALARM", msg::alarm_section_bad, kAlarmElements);

// The sensor type occupies two elements: types 0..2 travel in MC513; 3..5 (the same
// types, "don't change" ticked on the page) travel in MC512 as 0..2. On reading,
// MC513 comes later and wins.
constexpr Element kTemperatureElements[] = {
    number(PER(defrost_duration), 0, 65535, msg::temperature_defrost_duration_bad),
    number(PER(defrost_period), 0, 65535, msg::temperature_defrost_period_bad),
    temperature(PER(box_temp_min), msg::temperature_box_min_bad),
    temperature(PER(box_temp_max), msg::temperature_box_max_bad),
    flag(PER(compressor_by_evaporator), msg::temperature_compressor_bad),
    number(PER(fan_mode), 0, 2, msg::temperature_fan_bad),
    temperature(PER(evaporator_temp_min), msg::temperature_evaporator_min_bad),
    temperature(PER(evaporator_temp_max), msg::temperature_evaporator_max_bad),
    number(PER(sensor_type), 0, 2, msg::temperature_sensor_type_512_bad).biased(-3),
    number(PER(sensor_type), 0, 2, msg::temperature_sensor_type_513_bad),
    temperature(PER(top_temp_min), msg::temperature_top_min_bad),
    temperature(PER(top_temp_max), msg::temperature_top_max_bad),
};
constexpr Record kTemperature = per_section("TEMPERATURE", msg::temperature_section_bad, kTemperatureElements);

constexpr Element kTempcheckElements[] = {
    temperature(PER(sensor1_min), msg::tempcheck_sensor1_min_bad),
    temperature(PER(sensor1_max), msg::tempcheck_sensor1_max_bad),
    temperature(PER(sensor2_min), msg::tempcheck_sensor2_min_bad),
    temperature(PER(sensor2_max), msg::tempcheck_sensor2_max_bad),
    temperature(PER(sensor3_min), msg::tempcheck_sensor3_min_bad),
    temperature(PER(sensor3_max), msg::tempcheck_sensor3_max_bad),
    number(PER(compressor_control), 0, 2, msg::tempcheck_compressor_bad),
    number(PER(temp1_out_of_range_max), 0, 65535, msg::tempcheck_out_of_range_bad),
    flag(PER(show_snack_temperature), msg::tempcheck_show_bad),
};
constexpr Record kTempcheck = per_section("TEMPCHECK", msg::tempcheck_section_bad, kTempcheckElements);

constexpr Element kOutdoorElements[] = {
    temperature(PER(control_box_temp_min), msg::outdoor_min_bad),
    temperature(PER(control_box_temp_max), msg::outdoor_max_bad),
};
constexpr Record kOutdoor = per_section("OUTDOOR", msg::outdoor_section_bad, kOutdoorElements);

#undef PER

// Pairs a failure record with the two messages asked when only one half of its pair is given. The
// references point at namespace-scope constants, which outlive every call.
struct FailureRule {
  const Record& record;
  const Message& number_absent;
  const Message& action_absent;
};
constexpr FailureRule kOptogenRule{kOptogen, msg::optogen_number_absent, msg::optogen_action_absent};
constexpr FailureRule kOptoselRule{kOptosel, msg::optosel_number_absent, msg::optosel_action_absent};

// OPTOGEN, OPTOSEL: both elements are stored together or not at all. A lone 0 turns
// the rule off (number and action 0).
bool parse_failure_rule(LoadContext& ctx, const FailureRule& rule) {
  DtsReader& r = ctx.reader;
  const Record& rec = rule.record;
  // The section comes first. A missing or unreadable number (n <= 0), or one above 1, drops the
  // rest of the line, and the user's answer to ask decides whether loading goes on.
  uint32_t section = 0;
  int n = read_decimal(r, section);
  if (n <= 0 || section > 1) {
    skip_line(r);
    return ctx.ask(*rec.bad_instance);
  }
  see_snack(ctx, section);
  // A line holding only the section stores nothing for this record.
  if (r.line_ended) return true;

  // Both fields come from the table in element order, so the table stays the one description of
  // the pair for reading, writing and the tools that walk the tables.
  const Field limit = rec.elements[0].field, action = rec.elements[1].field;
  uint32_t number = 0;
  n = read_decimal(r, number);
  // read_decimal gives a positive count for digits read, 0 for an empty element and a negative
  // value for a bad one. After a bad number the user lets pass, neither flag is set, so nothing is
  // stored later.
  const bool number_given = n > 0, number_empty = n == 0;
  if (n < 0 && !ctx.ask(*rec.elements[0].failure)) return false;

  uint32_t value = 0;
  // At the line end the action counts as empty rather than bad.
  const int action_n = r.line_ended ? 0 : read_decimal(r, value);
  // Worked cases for section 1. Number 5 with action 1 stores 5 and 1, and a lone 0 stores 0 and
  // 0. Number 5 alone asks action_absent, an empty number with action 1 asks number_absent, and
  // action 2 asks the action element's failure. Only the first two cases change the record.
  if (action_n == 0) {
    // No action: a lone 0 turns the rule off, any other number lacks its action.
    if (number_given && number != 0) {
      if (!ctx.ask(rule.action_absent)) return false;
    } else if (number_given) {
      store_number(&ctx.record, limit, section, 0);
      store_number(&ctx.record, action, section, 0);
    }
  } else if (action_n < 0 || value > 1) {
    if (!ctx.ask(*rec.elements[1].failure)) return false;
  } else if (number_empty) {
    if (!ctx.ask(rule.number_absent)) return false;
  } else if (number_given) {
    store_number(&ctx.record, limit, section, number);
    store_number(&ctx.record, action, section, value);
  }
  // Anything after the action is handed to beyond_version with version 6 and the record name.
  if (r.line_ended) return true;
  return ctx.beyond_version(6, rec.name);
}

// Turns each Record into a plain handler function, one instantiation per table, so the handler
// array can hold function pointers.
template <const Record& R>
bool parse_record(LoadContext& ctx) {
  return parse_table_record(ctx, R, &ctx.record);
}

// Maps each record name to its parser. OPTOGEN and OPTOSEL need the pairwise rule above; the other
// records are read straight from their tables.
constexpr RecordHandler kHandlers[] = {
    {"OPTO", parse_record<kOpto>},
    {"OPTOGEN", [](LoadContext& ctx) { return parse_failure_rule(ctx, kOptogenRule); }},
    {"OPTOSEL", [](LoadContext& ctx) { return parse_failure_rule(ctx, kOptoselRule); }},
    {"ALARM", parse_record<kAlarm>},
    {"TEMPERATURE", parse_record<kTemperature>},
    {"TEMPCHECK", parse_record<kTempcheck>},
    {"OUTDOOR", parse_record<kOutdoor>},
};

// The same records, in the order the writer emits them.
constexpr const Record* kSnackRecords[] = {&kOpto, &kOptogen, &kOptosel, &kAlarm, &kTemperature, &kTempcheck, &kOutdoor};

}  // namespace

// Writes one section's records in file order, and && stops at the first failed write with false. A
// failure action above 1, which the reader never stores, leaves its OPTOGEN or OPTOSEL line out.
bool write_snack_section_records(RecordWriter& w, const SettingsRecord& r, unsigned section) {
  const SnackSettings& s = r.snack;
  return write_record(w, kOpto, &r, section) &&
         (s.fail_action_vm[section] > 1 || write_record(w, kOptogen, &r, section)) &&
         (s.fail_action_cell[section] > 1 || write_record(w, kOptosel, &r, section)) &&
         write_record(w, kAlarm, &r, section) && write_record(w, kTemperature, &r, section) &&
         write_record(w, kTempcheck, &r, section) && write_record(w, kOutdoor, &r, section);
}

std::span<const RecordHandler> snack_record_handlers() { return kHandlers; }

// Includes OPTOGEN and OPTOSEL even though their reading is custom, so walkers see every snack
// record.
std::span<const Record* const> snack_record_tables() { return kSnackRecords; }

}  // namespace mervik::config
