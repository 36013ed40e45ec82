/*
 * Turns the database's zone records into the Windows-style layout and derives each zone's
 * daylight-saving rule. Equal rules share a number, and the number matching the computer's current
 * rule is noted before the entries are sorted.
 */
#include "configurator/shell/time_zone_list.hpp"

#include <algorithm>

namespace mervik {
namespace {

ZoneDate to_zone_date(const ZoneTransition& t) {
  ZoneDate d{};
  d.month = t.month;
  d.day_of_week = t.day_of_week;
  d.day = t.week;
  // The transition's week goes into the date's day field.
  d.hour = t.hour;
  d.minute = t.minute;
  return d;
}

}  // namespace

WindowsTimeZone to_windows_zone(const ZoneRecord& record) {
  WindowsTimeZone zone{};
  zone.bias = record.bias;
  zone.standard_bias = record.standard_bias;
  zone.daylight_bias = record.daylight_bias;
  zone.standard_date = to_zone_date(record.standard_date);
  zone.daylight_date = to_zone_date(record.daylight_date);
  return zone;
}

TimeZoneList build_time_zone_list(const std::vector<DatabaseZone>& zones, const std::optional<ZoneRecord>& current) {
  TimeZoneList list;
  // A zone without daylight saving is reported with an all-zero record.
  list.current_rule = rule_from_time_zone(current ? to_windows_zone(*current) : WindowsTimeZone{});
  std::vector<DlsRule> rules;  // one per number
  for (const DatabaseZone& zone : zones) {
    TimeZoneEntry entry{zone.display_name, zone.record.bias, rule_from_time_zone(to_windows_zone(zone.record)), 0};
    // The index of an equal rule seen earlier becomes the number; a new rule gets rules.size() and
    // is appended.
    auto same = std::find_if(rules.begin(), rules.end(), [&](const DlsRule& r) { return rules_equal(r, entry.rule); });
    entry.rule_number = static_cast<int>(same - rules.begin());
    if (same == rules.end()) rules.push_back(entry.rule);
    // All equal rules share one number, so any matching entry sets the same value; it stays -1
    // when none matches.
    if (rules_equal(entry.rule, list.current_rule)) list.current_rule_number = entry.rule_number;
    list.entries.push_back(std::move(entry));
  }
  // Numbers are given before sorting, in database order. A larger bias comes first, e.g. 60
  // (UTC-1) before -60 (UTC+1), so west precedes east.
  std::stable_sort(list.entries.begin(), list.entries.end(), [](const TimeZoneEntry& a, const TimeZoneEntry& b) {
    if (a.bias != b.bias) return a.bias > b.bias;
    return a.display_name < b.display_name;  // char codes: std::string compares bytes as unsigned
  });
  return list;
}

TimeZoneList load_time_zones() {
  std::string directory = time_zone_directory();
  return build_time_zone_list(read_time_zone_database(directory), current_zone_record(directory));
}

}  // namespace mervik
