/*
 * Derives the machine clock's daylight-saving rule from a Windows time-zone record, compares
 * rules, and brings rules read from files into the machine's form. A summer that spans the new
 * year becomes an inverted rule: negative shift, with the start month before the end month.
 */
#include "configurator/model/dls_rule.hpp"

#include <cstdlib>

namespace mervik {

namespace {
// Moves a time of day by `minutes`, stopping at 0:00 and 23:59.
void shift_time(uint8_t& hour, uint8_t& minute, int32_t minutes) {
  // The 64-bit total cannot overflow on a large shift, and the result is clamped rather than
  // wrapped. For example, 23:30 plus 60 gives 23:59, not 0:30.
  int64_t total = int64_t{hour} * 60 + minute + minutes;
  if (total < 0) total = 0;
  if (total > 23 * 60 + 59) total = 23 * 60 + 59;
  hour = static_cast<uint8_t>(total / 60);
  minute = static_cast<uint8_t>(total % 60);
}

DlsTransition transition_of(const ZoneDate& d) {
  return {static_cast<uint8_t>(d.month), static_cast<uint8_t>(d.day), static_cast<uint8_t>(d.day_of_week),
          static_cast<uint8_t>(d.hour), static_cast<uint8_t>(d.minute)};
}

DlsRule no_daylight_saving() {
  DlsRule rule{};
  rule.valid = 1;
  return rule;
}
}  // namespace

DlsRule rule_from_time_zone(WindowsTimeZone zone) {
  if (zone.standard_date.month == 0 || zone.daylight_date.month == 0) return no_daylight_saving();
  // Northern zone: summer starts in an earlier month than it ends. The daylight bias is made
  // relative to the standard bias, so its negation is the number of minutes added in summer.
  if (zone.standard_date.month >= zone.daylight_date.month) {
    if (zone.standard_date.month == zone.daylight_date.month) return no_daylight_saving();
    zone.bias += zone.standard_bias;
    zone.daylight_bias -= zone.standard_bias;
  } else {
    // Southern hemisphere: summer spans the turn of the year.
    zone.bias += zone.daylight_bias;
    // Example: standard bias 0 and daylight bias -60 give 60 here. The dates are exchanged, so the
    // shift below becomes -60.
    zone.daylight_bias = zone.standard_bias - zone.daylight_bias;
    ZoneDate swap = zone.standard_date;
    zone.standard_date = zone.daylight_date;
    zone.daylight_date = swap;
  }
  const int32_t d = zone.daylight_bias;
  if (d == 0) return no_daylight_saving();
  DlsRule rule{};
  rule.valid = 1;
  rule.shift = -d;
  rule.start = transition_of(zone.daylight_date);
  rule.end = transition_of(zone.standard_date);
  // The return to winter time moves by d. With d = -60, an end at 3:00 becomes 2:00.
  shift_time(rule.end.hour, rule.end.minute, d);
  return rule;
}

bool rules_equal(const DlsRule& a, const DlsRule& b) {
  if (a.shift != b.shift) return false;
  if (a.shift == 0) return true;
  auto same = [](const DlsTransition& x, const DlsTransition& y) {
    return x.month == y.month && x.week == y.week && x.day_of_week == y.day_of_week && x.hour == y.hour &&
           x.minute == y.minute;
  };
  return same(a.start, b.start) && same(a.end, b.end);
}

void normalize_southern_rule(DlsRule& rule) {
  // A rule with no shift, more than a day's shift, or a missing or repeated month becomes all
  // zeros; only valid is kept.
  if (rule.shift == 0 || std::abs(int64_t{rule.shift}) > 1440 || rule.start.month == rule.end.month ||
      rule.start.month == 0 || rule.end.month == 0) {
    const uint8_t valid = rule.valid;
    rule = DlsRule{};
    rule.valid = valid;
    return;
  }
  // Example: shift 60, start October 2:00, end April 3:00 becomes start April 4:00, end October
  // 3:00, shift -60.
  if (rule.start.month <= rule.end.month) return;
  const int32_t old_shift = rule.shift;
  DlsTransition new_start = rule.end, new_end = rule.start;
  shift_time(new_start.hour, new_start.minute, old_shift);
  shift_time(new_end.hour, new_end.minute, old_shift);
  rule.shift = -old_shift;
  rule.start = new_start;
  rule.end = new_end;
}

}  // namespace mervik
