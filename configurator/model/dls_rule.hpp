#pragma once
// The machine clock's daylight-saving rule, and its derivation from a Windows-style
// time-zone record (the form the platform's time-zone list delivers).
#include <cstdint>

namespace mervik {

struct DlsTransition {
  uint8_t month;        // 1..12
  uint8_t week;         // 1..5, 5 = last week of the month
  uint8_t day_of_week;  // 0 = Sunday .. 6
  uint8_t hour;         // 0..23
  uint8_t minute;       // 0..59
};

struct DlsRule {
  int32_t shift;        // minutes added in summer; 0 = no daylight saving
  uint8_t valid;        // 0 = don't change
  DlsTransition start;  // to summer time
  DlsTransition end;    // to winter time
  uint8_t reserved_;    // keeps the structure free of padding
};

// The system date-time structure of a time-zone record; `day` is the week of the month.
struct ZoneDate {
  uint16_t year, month, day_of_week, day, hour, minute, second, milliseconds;
};

// A time zone as Windows stores it ("TZI"): UTC = local time + bias.
struct WindowsTimeZone {
  int32_t bias;
  int32_t standard_bias;
  int32_t daylight_bias;
  ZoneDate standard_date;
  ZoneDate daylight_date;
};

DlsRule rule_from_time_zone(WindowsTimeZone zone);
bool rules_equal(const DlsRule& a, const DlsRule& b);
// A rule read from a file whose start month lies after its end month is kept in the
// machine's form: inverted, with the transitions exchanged.
void normalize_southern_rule(DlsRule& rule);

}  // namespace mervik
