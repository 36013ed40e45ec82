// The time-zone database reader: a TZif file's footer and its POSIX rule come from
// files on the system that anyone with root, or $TZDIR, can change.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/time_zone_database.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto footer = mervik::tzif_footer(bytes)) mervik::parse_posix_rule(*footer);
  if (auto record = mervik::parse_posix_rule(bytes)) {
    // Whatever is accepted fits the Windows record's ranges.
    if (record->daylight_date.month > 12 || record->daylight_date.hour > 23 || record->daylight_date.minute > 59 ||
        record->daylight_date.day_of_week > 6 || record->standard_date.week > 5)
      __builtin_trap();
    mervik::zone_display_name(record->bias, "Area/City");
  }
  return 0;
}
