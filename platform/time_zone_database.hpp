#pragma once
// The system's time-zone database (/usr/share/zoneinfo, or $TZDIR) read as the
// Windows-style zone records the configurator works with: a bias (UTC = local
// time + bias, in minutes), a standard and a daylight bias, and the two yearly
// transitions as "month, week of the month (5 = last), weekday, hour, minute".
// The record comes from the POSIX rule at the end of each TZif file (version 2+).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervik {

// One yearly transition; month 0 means "no transition".
struct ZoneTransition {
  uint16_t month = 0;        // 1..12
  uint16_t week = 0;         // 1..5, 5 = last week of the month
  uint16_t day_of_week = 0;  // 0 = Sunday
  uint16_t hour = 0;
  uint16_t minute = 0;
  bool operator==(const ZoneTransition&) const = default;
};

// The zone as Windows describes it. Daylight saving starts at daylight_date
// (local standard time) and ends at standard_date (local daylight time).
struct ZoneRecord {
  int32_t bias = 0;
  int32_t standard_bias = 0;
  int32_t daylight_bias = 0;
  ZoneTransition standard_date;
  ZoneTransition daylight_date;
  bool operator==(const ZoneRecord&) const = default;
};

// Parses a POSIX TZ rule such as "CET-1CEST,M3.5.0,M10.5.0/3". Rules with
// day-of-year dates ("J60", "59") have no Windows form and are refused.
// Transition times outside 0:00..23:59 ("/26", "/-1") move to the neighbouring
// weekday, the nearest date the record can express.
std::optional<ZoneRecord> parse_posix_rule(std::string_view rule);

// The POSIX rule at the end of a TZif file's contents (version 2 or later);
// nothing for version 1 files or damaged data.
std::optional<std::string> tzif_footer(std::string_view contents);

// "(UTC+hh:mm) Area/City" for a zone with this bias.
std::string zone_display_name(int32_t bias, std::string_view zone_name);

struct DatabaseZone {
  std::string name;          // "Europe/Berlin"
  std::string display_name;  // "(UTC+01:00) Europe/Berlin"
  ZoneRecord record;
};

// The zone names of a zone table (zone.tab or zone1970.tab: country code, coordinates,
// zone name and comment, tab-separated; "#" starts a comment line), in table order.
std::vector<std::string> zone_table_names(std::string_view table);

// The database folder: $TZDIR when set, else /usr/share/zoneinfo.
std::string time_zone_directory();

// Every zone of the database's zone table (zone.tab, else zone1970.tab), plus
// Etc/UTC, in table order. A zone whose file is missing, damaged or has no
// Windows form is skipped. No database: an empty list.
std::vector<DatabaseZone> read_time_zone_database(const std::string& directory);

// The computer's current zone: $TZ (a zone name, ":name", or a POSIX rule),
// else /etc/localtime. Nothing when it cannot be read.
std::optional<ZoneRecord> current_zone_record(const std::string& directory,
                                              const std::string& localtime_path = "/etc/localtime");

}  // namespace mervik
