#pragma once
// The time zones the daylight-saving page offers: every zone of the system's
// database with its daylight-saving rule, equal rules sharing a number, ordered
// from west to east and by name.
#include <optional>
#include <string>
#include <vector>

#include "configurator/model/dls_rule.hpp"
#include "platform/time_zone_database.hpp"

namespace mervik {

struct TimeZoneEntry {
  std::string display_name;  // "(UTC+01:00) Europe/Berlin"
  int32_t bias;              // minutes, UTC = local time + bias
  DlsRule rule;
  int rule_number;           // equal rules share a number, counted from 0 as met
};

struct TimeZoneList {
  std::vector<TimeZoneEntry> entries;
  int current_rule_number = -1;  // the entry whose rule is the computer's own; -1 none
  DlsRule current_rule{};
};

WindowsTimeZone to_windows_zone(const ZoneRecord& record);

// From the database's zones and the computer's current zone (none: no daylight saving).
TimeZoneList build_time_zone_list(const std::vector<DatabaseZone>& zones, const std::optional<ZoneRecord>& current);

// From the system: $TZDIR or /usr/share/zoneinfo, $TZ or /etc/localtime.
TimeZoneList load_time_zones();

}  // namespace mervik
