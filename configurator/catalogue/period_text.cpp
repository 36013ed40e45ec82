/*
 * Turns a Period into short text, labels the zones and weekdays of the day-zone grid, and decides
 * which grid cells a period marks. describe_period groups the set days and the set zones into runs
 * of consecutive members. Weekdays are named through weekday_name, and zones either by their clock
 * boundaries, when time_ranges holds them, or by number. The day and zone texts are joined by ";
 * ", and an empty or full set adds no text.
 */
#include "configurator/catalogue/period_text.hpp"

#include "common/display_charset.hpp"
#include "common/weekday.hpp"
#include "configurator/catalogue/period_messages.hpp"

namespace mervik {

namespace {

bool has_times(const uint32_t* time_ranges) { return time_ranges != nullptr && time_ranges[0] != 0xFFFFFFFF; }

// hhmmss is split by decimal digits: 83000 gives 8:30.00.
std::string clock(uint32_t hhmmss) {
  return format_text("%u:%02u.%02u", {{MessageArg(hhmmss / 10000), MessageArg(hhmmss / 100 % 100),
                                       MessageArg(hhmmss % 100)}});
}
// Zone z runs from boundary z-2 to boundary z-1 of the six, with zone 1 starting at 0:00.00 and
// zone 7 ending at 24:00.00; zone 3 spans t[1] to t[2].
std::string zone_start(unsigned zone, const uint32_t* t) { return zone == 1 ? "0:00.00" : clock(t[zone - 2]); }
std::string zone_end(unsigned zone, const uint32_t* t) { return zone == 7 ? "24:00.00" : clock(t[zone - 1]); }

// Weekday w (0 = Monday) as weekday_name numbers it (0 = Sunday).
int weekday_number(unsigned w) { return w == 6 ? 0 : static_cast<int>(w + 1); }

// Runs of consecutive members of seven, each written by `run`(first, last), joined by ", ".
template <typename Member, typename Run>
std::string runs(Member member, Run run) {
  std::string out;
  // i jumps past each run, so every member lies in exactly one run; members 0, 1, 2, 4 give run(0,
  // 2) then run(4, 4).
  for (unsigned i = 0; i < 7;) {
    if (!member(i)) {
      ++i;
      continue;
    }
    unsigned last = i;
    while (last + 1 < 7 && member(last + 1)) ++last;
    if (!out.empty()) out += ", ";
    out += run(i, last);
    i = last + 1;
  }
  return out;
}

// A run of one item is the item, of two both joined by ", ", of more first-last.
template <typename Name>
std::string named_run(unsigned first, unsigned last, Name name) {
  if (first == last) return name(first);
  if (last == first + 1) return name(first) + ", " + name(last);
  return name(first) + "-" + name(last);
}

}  // namespace

std::string describe_period(Period p, const uint32_t* time_ranges, uint8_t language) {
  // Bits above the seventh are masked off before any check.
  const uint8_t zones = p.zones & kAllSeven, days = p.days & kAllSeven;
  if (zones == 0 && days == 0) return std::string(message_text(msg::period::never, language));
  // Full zones with no days or all days, or all days with no zones, read as always; zones 0x7F
  // with days 0x3E fall through to a text of days only.
  if ((zones == kAllSeven && (days == 0 || days == kAllSeven)) || (days == kAllSeven && zones == 0))
    return std::string(message_text(msg::period::always, language));

  std::string day_part;
  if (days != 0 && days != kAllSeven)
    day_part = runs([days](unsigned w) { return (days & weekday_bit(w)) != 0; },
                    [language](unsigned first, unsigned last) {
                      return named_run(first, last, [language](unsigned w) {
                        return weekday_name(weekday_number(w), false, language);
                      });
                    });
  std::string zone_part;
  if (zones != 0 && zones != kAllSeven) {
    // Run index i stands for zone i+1, as zone_bit counts zones from 1.
    auto member = [zones](unsigned i) { return (zones & zone_bit(i + 1)) != 0; };
    if (has_times(time_ranges))
      zone_part = runs(member, [time_ranges](unsigned first, unsigned last) {
        return zone_start(first + 1, time_ranges) + "-" + zone_end(last + 1, time_ranges);
      });
    else
      zone_part = std::string(message_text(msg::period::zones, language)) +
                  runs(member, [](unsigned first, unsigned last) {
                    // Without times, zones are numbered after the zones prefix: zones 1, 2, 3, 5
                    // give "1-3, 5".
                    return named_run(first, last, [](unsigned i) { return std::to_string(i + 1); });
                  });
  }
  if (!day_part.empty() && !zone_part.empty()) return day_part + "; " + zone_part;
  return day_part + zone_part;
}

std::string zone_label(unsigned zone, const uint32_t* time_ranges, uint8_t language) {
  if (!has_times(time_ranges)) return format_message(msg::period::zone_numbered, language, {{MessageArg(zone)}});
  return zone_start(zone, time_ranges) + "-" + zone_end(zone, time_ranges);
}

std::string weekday_heading(unsigned weekday, uint8_t language) {
  std::u16string name = utf8_to_utf16(weekday_name(weekday_number(weekday), false, language));
  // Subtracting 0x20 maps a..z and Cyrillic U+0430..U+044F to their capitals; U+0451 lies outside
  // that block and is mapped to U+0401 on its own.
  for (char16_t& c : name) {  // the short names are Latin or Cyrillic letters
    if ((c >= u'a' && c <= u'z') || (c >= 0x430 && c <= 0x44F)) c = static_cast<char16_t>(c - 0x20);
    else if (c == 0x451) c = 0x401;
  }
  return utf16_to_utf8(name);
}

bool period_marks(Period p, unsigned zone, unsigned weekday) {
  uint8_t zones = p.zones & kAllSeven, days = p.days & kAllSeven;
  if (zones == 0 && days == 0) return false;
  // An empty day set counts as every day; only when days are set does an empty zone set count as
  // every zone.
  if (days == 0) days = kAllSeven;
  else if (zones == 0) zones = kAllSeven;
  return (zones & zone_bit(zone)) != 0 && (days & weekday_bit(weekday)) != 0;
}

}  // namespace mervik
