// Machine records: MACHINE, POWER, CONF, RECEPTACLE, DBL, DEBUG, MESSAGES.
#include "common/element_readers.hpp"
#include "configurator/dts/machine_record_messages.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_table.hpp"

namespace mervik::config {

namespace {

// F, PER and PER2 are short forms of MERVIK_FIELD, MERVIK_FIELD_PER and MERVIK_FIELD_PER2 for
// SettingsRecord members, PER2 adding an index j. All three are undefined right after the tables.
#define F(member) MERVIK_FIELD(SettingsRecord, member)
#define PER(member) MERVIK_FIELD_PER(SettingsRecord, member)
#define PER2(member, j) MERVIK_FIELD_PER2(SettingsRecord, member, j)

// The element order is the order of the MC503 to MC506 tags in the POWER messages, so inserting an
// element shifts every later tag.
constexpr Element kPowerElements[] = {
    flag(F(machine.power_saving), msg::power_saving_bad),
    time_of_day(F(machine.power_saving_start), msg::power_start_bad),
    time_of_day(F(machine.power_saving_end), msg::power_end_bad),
    flag(F(machine.wake_by_button), msg::power_wake_bad),
};
constexpr Record kPower{.name = "POWER", .elements = kPowerElements};

// A display timeout of 0 in a file means the machine's default of 5 seconds.
constexpr int64_t zero_timeout_is_five(int64_t v) { return v == 0 ? 5 : v; }

// Each range here is the one the matching conf_* message covers. For
// machine.product_display_timeout, adjusted applies zero_timeout_is_five: a read 0 is stored as 5,
// and 7 stays 7.
constexpr Element kConfElements[] = {
    number(F(machine.payment_protocol), 0, 3, msg::conf_protocol_bad),
    flag(F(machine.return_credit_on_vend_failure), msg::conf_vend_failure_bad),
    flag(F(machine.return_credit_on_board_failure), msg::conf_board_failure_bad),
    flag(F(machine.vend_button), msg::conf_vend_button_bad),
    number(F(machine.product_display_timeout), 0, 99, msg::conf_display_timeout_bad).adjusted(zero_timeout_is_five),
    number(F(machine.buzzer_volume), 0, 4, msg::conf_buzzer_bad),
    flag(F(machine.snack_sell_digits), msg::conf_sell_digits_bad),
    flag(F(machine.hot_confirmation), msg::conf_hot_confirmation_bad),
    number(F(machine.proximity_sensitivity), 0, 8, msg::conf_proximity_bad),
    number(F(machine.keyboard_lighting), 0, 2, msg::conf_keyboard_lighting_bad),
    flag(F(machine.show_errors), msg::conf_show_errors_bad),
};
constexpr Record kConf{.name = "CONF", .elements = kConfElements};

// The machine accepts 1..300 seconds; a 0 is still written so that it is not lost.
constexpr Element kReceptacleElements[] = {
    number(F(machine.receptacle_empty_time), 0, 300, msg::receptacle_empty_bad).reading(1, 300),
    number(F(machine.receptacle_full_time), 0, 300, msg::receptacle_full_bad).reading(1, 300),
};
constexpr Record kReceptacle{.name = "RECEPTACLE", .elements = kReceptacleElements};

// An unreadable component gives no message: components 1 and 2 become 0x11, 3 and 4
// become 0 ("No").
constexpr Element dbl_component(Field f, int64_t invalid) {
  // Only form, field and invalid_value are set, so a component has no message and a bad one
  // silently takes the fallback value.
  return Element{.form = Form::Selection, .field = f, .invalid_value = invalid};
}
// All fields are per instance. The four combo_products slots are indexed 0 to 3: slots 0 and 1
// fall back to 0x11, slots 2 and 3 to 0.
constexpr Element kDblElements[] = {
    flag(PER(machine.combo_enabled), msg::dbl_enable_bad),
    number(PER(machine.combo_coffee_button), 0, 16, msg::dbl_button_bad),
    dbl_component(PER2(machine.combo_products, 0), 0x11),
    dbl_component(PER2(machine.combo_products, 1), 0x11),
    dbl_component(PER2(machine.combo_products, 2), 0),
    dbl_component(PER2(machine.combo_products, 3), 0),
};
// Instances 1 to 4, from instance_count 4 and instance_first 1. A number outside them asks
// dbl_number_bad.
constexpr Record kDbl{.name = "DBL", .instance_count = 4, .instance_first = 1, .bad_instance = &msg::dbl_number_bad,
                      .elements = kDblElements};

constexpr Element kDebugElements[] = {flag(PER(machine.snack_debug_mode), msg::debug_mode_bad)};
// Sections 0 and 1. on_instance marks the section in the low nibble of sections_seen. For example
// 0x20 becomes 0x21 after DEBUG 0 and 0x22 after DEBUG 1, while 0x21 stays 0x21 on a second DEBUG
// 0.
constexpr Record kDebug{.name = "DEBUG", .instance_count = 2, .instance_first = 0,
                        .bad_instance = &msg::debug_section_bad, .elements = kDebugElements,
                        .on_instance = [](LoadContext& ctx, unsigned s) { ctx.see_snack_section(s); }};

constexpr Element kMessages0Elements[] = {display_text(F(machine.display_text), msg::messages_text_bad)};
constexpr Element kMessages1Elements[] = {
    flag(F(machine.date_format), msg::messages_date_format_bad),
    number(F(machine.primary_language), 1, 9, msg::messages_primary_language_bad).biased(1),
    number(F(machine.secondary_language), 0, 9, msg::messages_secondary_language_bad),
};
// Two tables under one record name, told apart by subtype: 0 holds the display text, 1 holds the
// date format and the two languages.
constexpr Record kMessages[] = {
    {.name = "MESSAGES", .subtype = 0, .elements = kMessages0Elements},
    {.name = "MESSAGES", .subtype = 1, .elements = kMessages1Elements},
};
constexpr SubtypeFamily kMessagesFamily{kMessages, &msg::messages_subtype_bad, nullptr};

#undef F
#undef PER
#undef PER2

// MACHINE: both section counts must be valid before the layout changes.
bool parse_machine(LoadContext& ctx) {
  // Both counts start at 0, so a value that fails to read leaves 0 behind and never reaches the
  // layout, since the layout needs both counts valid.
  uint32_t snacks = 0, hots = 0;
  int n = read_decimal(ctx.reader, snacks);
  const bool snacks_ok = n > 0 && snacks <= 2;
  // A bad snack count that is answered No, or that follows a read error, ends the load before the
  // hot count is read.
  if (!snacks_ok && !ctx.ask(msg::machine_snacks_bad)) return false;
  // No hot count on the line: the answer to machine_hots_bad is returned as is, and the layout is
  // not changed even when the snack count was valid.
  if (ctx.reader.line_ended) return ctx.ask(msg::machine_hots_bad);
  n = read_decimal(ctx.reader, hots);
  const bool hots_ok = n > 0 && hots <= 2;
  if (!hots_ok && !ctx.ask(msg::machine_hots_bad)) return false;
  // The snack count goes in the low nibble and the hot count above it. For example 2 snacks and 1
  // hot give 2 + 16 = 18 (0x12), which write_machine_records splits back into 2 and 1.
  if (snacks_ok && hots_ok) ctx.record.machine.section_layout = static_cast<uint8_t>(snacks + 16 * hots);
  // Anything after the two counts goes to beyond_version, with 5 as the number of the first
  // element that is not known.
  if (!ctx.reader.line_ended) return ctx.beyond_version(5, "MACHINE");
  return true;
}

// Binds one Record table into a handler with the load's SettingsRecord as the base the table's
// fields refer to.
template <const Record& R>
bool parse_record(LoadContext& ctx) {
  return parse_table_record(ctx, R, &ctx.record);
}

// Maps each record name to its parser. MACHINE has its own, MESSAGES goes through its subtype
// family, and the rest are table-driven.
constexpr RecordHandler kHandlers[] = {
    {"MACHINE", parse_machine},
    {"POWER", parse_record<kPower>},
    {"CONF", parse_record<kConf>},
    {"RECEPTACLE", parse_record<kReceptacle>},
    {"DBL", parse_record<kDbl>},
    {"DEBUG", parse_record<kDebug>},
    {"MESSAGES", [](LoadContext& ctx) { return parse_subtyped_record(ctx, kMessagesFamily, &ctx.record); }},
};

}  // namespace

// Writes MACHINE, then POWER, CONF, RECEPTACLE and the DBL instances. The && chain stops at the
// first write that fails and returns false.
bool write_machine_records(RecordWriter& w, const SettingsRecord& r) {
  const MachineSettings& m = r.machine;
  // sections_seen stays 0 until some record of the load names a section, and in that case no
  // MACHINE line is written.
  if (m.sections_seen != 0) {
    // The layout is written as it is: the page only offers valid counts.
    LineBuilder& line = w.scratch;
    w.begin_mc5(line, "MACHINE");
    line.append('*');
    // The low nibble is written first, as the snack count, then the high nibble. For example
    // layout 0x12 gives "*2*1" after the record header.
    line.append_unsigned(m.section_layout & 0xF);
    line.append('*');
    line.append_unsigned(m.section_layout >> 4);
    if (!w.mc5_line(line)) return false;
  }
  return write_record(w, kPower, &r) && write_record(w, kConf, &r) && write_record(w, kReceptacle, &r) &&
         write_record_instances(w, kDbl, &r);
}

// Writes the DEBUG line of one snack section, passed as the instance. The caller chooses which
// sections to write.
bool write_snack_debug_record(RecordWriter& w, const SettingsRecord& r, unsigned section) {
  return write_record(w, kDebug, &r, section);
}

// Subtype 0 is written before subtype 1, and the second is not attempted if the first fails.
bool write_messages_records(RecordWriter& w, const SettingsRecord& r) {
  return write_record(w, kMessages[0], &r) && write_record(w, kMessages[1], &r);
}

// The span views the static kHandlers array, so it stays valid for the whole program.
std::span<const RecordHandler> machine_record_handlers() { return kHandlers; }

}  // namespace mervik::config
