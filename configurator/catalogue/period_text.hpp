#pragma once
// The period of a discount or a blocking: a set of the machine's seven day zones and a
// set of weekdays, and the short text that names it in the planogram list and the cell
// dialog ("mo-fr; 0:00.00-14:00.00").
#include <cstdint>
#include <string>

namespace mervik {

// Zone set: bit 6 = zone 1 ... bit 0 = zone 7. Day set: bit 6 = Sunday, bit 5 = Monday
// ... bit 0 = Saturday. Empty next to non-empty means "all"; both empty "never".
struct Period {
  uint8_t zones = 0;
  uint8_t days = 0;
  bool operator==(const Period&) const = default;
};

inline constexpr uint8_t kAllSeven = 0x7F;
constexpr uint8_t zone_bit(unsigned zone) { return static_cast<uint8_t>(0x40 >> (zone - 1)); }  // zone 1..7
// Monday first: weekday 0 = Monday ... 6 = Sunday.
constexpr uint8_t weekday_bit(unsigned weekday) { return weekday == 6 ? 0x40 : static_cast<uint8_t>(0x20 >> weekday); }

// The six zone boundaries (hhmmss), or nullptr / a first boundary of 0xFFFFFFFF when
// the zones have no clock times.
std::string describe_period(Period period, const uint32_t* time_ranges, uint8_t language_index);

// The label of zone 1..7: "Zone 3", or its clock times "8:00.00-12:00.00".
std::string zone_label(unsigned zone, const uint32_t* time_ranges, uint8_t language_index);
// A weekday's column heading (weekday 0 = Monday ... 6 = Sunday): "MO".
std::string weekday_heading(unsigned weekday, uint8_t language_index);

// Whether the day-zone grid marks zone 1..7 on weekday 0..6: an empty day set counts
// as every day, and, with some days, an empty zone set as every zone.
bool period_marks(Period period, unsigned zone, unsigned weekday);

}  // namespace mervik
