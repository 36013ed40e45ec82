// Time records: TIMEZONE (day zones), DLSZONE (daylight saving), AUTOCOLL
// (automatic collections).
#include "common/element_readers.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_table.hpp"
#include "configurator/dts/time_record_messages.hpp"

namespace mervik::config {

namespace {

// Fields here are single values, not indexed by section as in the snack records.
#define F(member) MERVIK_FIELD(SettingsRecord, member)

// The day set comes first, then up to seven collection times in order.
constexpr Element kAutocollElements[] = {
    set7(F(time.collection_days), msg::autocoll_days_bad),
    time_of_day(F(time.collection_times[0]), msg::autocoll_time_bad),
    time_of_day(F(time.collection_times[1]), msg::autocoll_time_bad),
    time_of_day(F(time.collection_times[2]), msg::autocoll_time_bad),
    time_of_day(F(time.collection_times[3]), msg::autocoll_time_bad),
    time_of_day(F(time.collection_times[4]), msg::autocoll_time_bad),
    time_of_day(F(time.collection_times[5]), msg::autocoll_time_bad),
    time_of_day(F(time.collection_times[6]), msg::autocoll_time_bad),
};
// Times stored before a bad element stay; the rest of the line is not read.
constexpr Record kAutocoll{.name = "AUTOCOLL", .failure_ends_line = true, .elements = kAutocollElements};

#undef F

// Splits an hhmmss value: 235959 gives 23, 59 and 59 and passes. 240000 gives hour 24 and fails;
// that value is also in the range write_timezone treats as no zones.
bool valid_time_of_day(uint32_t v) { return v / 10000 <= 23 && v / 100 % 100 <= 59 && v % 100 <= 59; }

// TIMEZONE: all six end times or none; they never decrease.
bool parse_timezone(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  // Times are collected locally and copied into the record only after every check, so a refused
  // line leaves the earlier zones untouched.
  uint32_t times[6] = {};
  bool given[6] = {};
  auto refuse = [&](const Message& m) {
    skip_line(r);
    return ctx.ask(m);
  };
  for (unsigned i = 0; i < 6; ++i) {
    int n = read_decimal(r, times[i]);
    // A given time must be exactly six digits, so 80000 is refused even though its value is a
    // valid time.
    if (n < 0 || (n > 0 && (n != 6 || !valid_time_of_day(times[i])))) return refuse(msg::timezone_time_bad);
    given[i] = n > 0;
    // A later time without the first makes the line partial.
    if (given[i] && !given[0]) return refuse(msg::timezone_not_all);
    // A line that ends early is accepted only when nothing was given.
    if (r.line_ended && i < 5) return given[0] ? ctx.ask(msg::timezone_not_all) : true;
  }
  // More than six elements are left to beyond_version with version 9.
  if (!r.line_ended && !ctx.beyond_version(9, "TIMEZONE")) return false;
  if (!given[0]) return true;
  for (unsigned i = 1; i < 6; ++i)
    if (!given[i]) return ctx.ask(msg::timezone_not_all);
  // Example: 060000, 120000, 120000, 180000, 200000, 235959 passes; swapping the last two asks
  // timezone_order_bad.
  for (unsigned i = 1; i < 6; ++i)
    if (times[i] < times[i - 1]) return ctx.ask(msg::timezone_order_bad);
  for (unsigned i = 0; i < 6; ++i) ctx.record.time.time_ranges[i] = times[i];
  return true;
}

// One required DLSZONE element: a number within [min, max] (an "hhmm" time when
// `hhmm`); asks `bad` and skips the line when it is missing or wrong.
bool read_dls_element(LoadContext& ctx, uint32_t min, uint32_t max, bool hhmm, const Message& bad, uint32_t& value,
                      bool& ok) {
  ok = false;
  // A missing element counts as wrong: ok stays false and the caller stops reading.
  if (ctx.reader.line_ended) return ctx.ask(bad);
  int n = read_decimal(ctx.reader, value);
  // Times ignore min and max and need exactly four digits: 0230 passes as 2:30, while 230 does
  // not.
  if (hhmm)
    ok = n == 4 && value / 100 <= 23 && value % 100 <= 59;
  else
    ok = n > 0 && value >= min && value <= max;
  if (ok) return true;
  skip_line(ctx.reader);
  return ctx.ask(bad);
}

bool parse_dlszone(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  int32_t shift = 0;
  int n = read_signed_decimal(r, shift);
  // An empty shift leaves the stored rule as it was.
  if (n == 0) return true;
  if (n < 0 || shift < -1440 || shift > 1440) {
    skip_line(r);
    return ctx.ask(msg::dls_offset_bad);
  }
  DlsRule rule{};
  // A zero shift is stored as a valid rule with no transitions; write_dlszone then writes the
  // shift alone.
  rule.valid = 1;
  if (shift == 0) {
    // No daylight saving; whatever follows is not looked at.
    skip_line(r);
    ctx.record.time.dls_rule = rule;
    return true;
  }
  rule.shift = shift;
  struct Step {
    uint32_t min, max;
    bool hhmm;
    const Message* bad;
  };
  static constexpr Step kSteps[] = {
      {1, 12, false, &msg::dls_start_month_bad}, {1, 5, false, &msg::dls_start_week_bad},
      {0, 6, false, &msg::dls_start_weekday_bad}, {0, 0, true, &msg::dls_start_time_bad},
      {1, 12, false, &msg::dls_end_month_bad},   {1, 5, false, &msg::dls_end_week_bad},
      {0, 6, false, &msg::dls_end_weekday_bad},   {0, 0, true, &msg::dls_end_time_bad},
  };
  uint32_t values[8] = {};
  for (unsigned i = 0; i < 8; ++i) {
    bool ok = false;
    if (!read_dls_element(ctx, kSteps[i].min, kSteps[i].max, kSteps[i].hhmm, *kSteps[i].bad, values[i], ok))
      return false;
    // Checked as soon as the end month is read, so a same-month line is refused before its
    // remaining elements.
    if (ok && i == 4 && values[4] == values[0]) {
      // Both transitions in one month cannot make a season.
      skip_line(r);
      return ctx.ask(msg::dls_end_month_bad);
    }
    // When the user lets a bad element pass, the rule is dropped and the record keeps its previous
    // one.
    if (!ok) return true;
  }
  // k is 0 for the start and 4 for the end. The hhmm value splits into hour and minute, so 0230
  // becomes 2 and 30.
  auto transition = [&](unsigned k) {
    return DlsTransition{static_cast<uint8_t>(values[k]), static_cast<uint8_t>(values[k + 1]),
                         static_cast<uint8_t>(values[k + 2]), static_cast<uint8_t>(values[k + 3] / 100),
                         static_cast<uint8_t>(values[k + 3] % 100)};
  };
  rule.start = transition(0);
  rule.end = transition(4);
  normalize_southern_rule(rule);
  ctx.record.time.dls_rule = rule;
  // The rule is already stored by the time extra elements lead to beyond_version.
  if (!r.line_ended) return ctx.beyond_version(12, "DLSZONE");
  return true;
}

constexpr RecordHandler kHandlers[] = {
    {"TIMEZONE", parse_timezone},
    {"DLSZONE", parse_dlszone},
    {"AUTOCOLL", [](LoadContext& ctx) { return parse_table_record(ctx, kAutocoll, &ctx.record); }},
};

bool write_timezone(RecordWriter& w, const TimeSettings& t) {
  // A first time of 240000 or more is never a valid time, so it means no zones and writes no line.
  if (t.time_ranges[0] >= 240000) return true;
  LineBuilder& line = w.scratch;
  w.begin_mc5(line, "TIMEZONE");
  for (uint32_t time : t.time_ranges) {
    line.append('*');
    line.append_unsigned(time, 6);
  }
  return w.mc5_line(line);
}

bool write_dlszone(RecordWriter& w, const DlsRule& rule) {
  if (rule.valid == 0) return true;
  LineBuilder& line = w.scratch;
  w.begin_mc5(line, "DLSZONE");
  line.append('*');
  line.append_signed(rule.shift);
  // Mirrors the reader: a zero shift is written without transitions. Hour and minute are each
  // padded to two digits, so the reader gets its four-digit hhmm.
  if (rule.shift != 0) {
    for (const DlsTransition* t : {&rule.start, &rule.end}) {
      line.append('*');
      line.append_unsigned(t->month);
      line.append('*');
      line.append_unsigned(t->week);
      line.append('*');
      line.append_unsigned(t->day_of_week);
      line.append('*');
      line.append_unsigned(t->hour, 2);
      line.append_unsigned(t->minute, 2);
    }
  }
  return w.mc5_line(line);
}

}  // namespace

bool write_time_records(RecordWriter& w, const SettingsRecord& r) {
  // Writes TIMEZONE, DLSZONE and AUTOCOLL in that order; the first failed write ends the chain
  // with false.
  return write_timezone(w, r.time) && write_dlszone(w, r.time.dls_rule) && write_record(w, kAutocoll, &r);
}

std::span<const RecordHandler> time_record_handlers() { return kHandlers; }

}  // namespace mervik::config
