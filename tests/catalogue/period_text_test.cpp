// The period texts of the planogram list and the cell dialog, the zone labels and the
// cells the day-zone grid marks.
#include <gtest/gtest.h>

#include "configurator/catalogue/period_messages.hpp"
#include "configurator/catalogue/period_text.hpp"

namespace mervik {
namespace {

// The six boundaries cut the day into seven zones. Zone 1 runs from 0:00 to the first boundary and
// zone 7 from the last to 24:00, so 80000 reads 8:00.00 and zone 4 spans 140000-180000, shown as
// 14:00.00-18:00.00.
constexpr uint32_t kRanges[6] = {80000, 120000, 140000, 180000, 200000, 220000};
// A table that is all 0xFFFFFFFF names the zones by number, the same as a null pointer does.
constexpr uint32_t kNoRanges[6] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
// The cases below trace the day bits: bit 5 is Monday and the bits run down to bit 1 for Friday,
// bit 0 is Saturday and bit 6 Sunday. So 0x3E is Monday to Friday and 0x41 is Saturday and Sunday.
constexpr uint8_t kMoFr = 0x3E, kSaSu = 0x41;

// Zone bits run from bit 6 for zone 1 down to bit 0 for zone 7, so 0x70 is zones 1-3 and 0x74 is
// zones 1-3 and 5. An empty mask on one side means all of that side, and empty on both sides means
// never. A full 0x7F mask drops its part from the text.
TEST(PeriodText, DescribesZonesAndDays) {
  struct Case {
    Period period;
    const uint32_t* ranges;
    uint8_t language;
    const char* text;
  } cases[] = {
      {{0, 0}, kRanges, kEnglish, "never"},
      {{0x7F, 0}, kRanges, kEnglish, "always"},
      {{0, 0x7F}, nullptr, kEnglish, "always"},
      {{0x7F, 0x7F}, nullptr, kEnglish, "always"},
      {{0x70, kMoFr}, kRanges, kEnglish, "mo-fr; 0:00.00-14:00.00"},
      {{0x70, kMoFr}, kRanges, kRussian, "пн-пт; 0:00.00-14:00.00"},
      {{0x70, kMoFr}, kRanges, kGerman, "Mo-Fr; 0:00.00-14:00.00"},
      {{0x70, kMoFr}, nullptr, kEnglish, "mo-fr; zones: 1-3"},
      {{0x30, 0}, nullptr, kEnglish, "zones: 2, 3"},
      {{0x30, 0}, kNoRanges, kEnglish, "zones: 2, 3"},          // "don't change" times: by number
      {{0x30, 0}, kNoRanges, kFrench, "zones\u00a0: 2, 3"},
      {{0x74, 0}, nullptr, kEnglish, "zones: 1-3, 5"},
      {{0x41, 0}, kRanges, kEnglish, "0:00.00-8:00.00, 22:00.00-24:00.00"},
      {{0x08, 0x7F}, kRanges, kEnglish, "14:00.00-18:00.00"},  // every day: no day part
      {{0x7F, kSaSu}, kRanges, kEnglish, "sa, su"},             // every zone: no zone part
      {{0, 0x40}, kRanges, kEnglish, "su"},
      {{0, 0x2A}, kRanges, kEnglish, "mo, we, fr"},
      {{0, 0x30}, kRanges, kEnglish, "mo, tu"},
      {{0x01, 0x61}, kRanges, kEnglish, "mo, sa, su; 22:00.00-24:00.00"},
      {{0x80 | 0x30, 0x80}, nullptr, kEnglish, "zones: 2, 3"},  // the eighth bit is no zone or day
  };
  // Each case streams its masks and language, so a failure names the row that broke.
  for (const Case& c : cases)
    EXPECT_EQ(describe_period(c.period, c.ranges, c.language), c.text)
        << int(c.period.zones) << " " << int(c.period.days) << " lang " << int(c.language);
}

// A label is the zone's time span when times are set, and "Zone n" when they are absent or marked
// unset. Headings index weekdays from 0 for Monday to 6 for Sunday.
TEST(PeriodText, ZoneLabelsAndDayHeadings) {
  EXPECT_EQ(zone_label(1, kRanges, kEnglish), "0:00.00-8:00.00");
  EXPECT_EQ(zone_label(4, kRanges, kEnglish), "14:00.00-18:00.00");
  EXPECT_EQ(zone_label(7, kRanges, kEnglish), "22:00.00-24:00.00");
  EXPECT_EQ(zone_label(3, kNoRanges, kEnglish), "Zone 3");
  EXPECT_EQ(zone_label(3, nullptr, kGerman), "Zone 3");
  const char* english[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
  for (unsigned w = 0; w < 7; ++w) EXPECT_EQ(weekday_heading(w, kEnglish), english[w]);
  EXPECT_EQ(weekday_heading(0, kRussian), "ПН");
  EXPECT_EQ(weekday_heading(6, kFrench), "DI");
}

// Counts the marked cells of the 7 by 7 grid of zones 1-7 and weekdays 0-6, so a full grid gives
// 49.
int marked(Period p) {
  int n = 0;
  for (unsigned z = 1; z <= 7; ++z)
    for (unsigned w = 0; w < 7; ++w) n += period_marks(p, z, w);
  return n;
}

TEST(PeriodText, GridMarks) {
  EXPECT_EQ(marked({0x7F, 0}), 49);  // all zones, no days: every day
  EXPECT_EQ(marked({0, 0}), 0);
  EXPECT_EQ(marked({0, 0x40}), 7);   // Sunday all day long
  EXPECT_TRUE(period_marks({0, 0x40}, 4, 6));
  EXPECT_FALSE(period_marks({0, 0x40}, 4, 5));
  EXPECT_EQ(marked({0x30, 0}), 14);  // zones 2 and 3 on all seven days
  for (unsigned w = 0; w < 7; ++w) EXPECT_TRUE(period_marks({0x30, 0}, 2, w) && period_marks({0x30, 0}, 3, w));
  // Three zones on five weekdays give 3 × 5 = 15 cells. Weekday 5 is Saturday and lies outside
  // kMoFr.
  EXPECT_EQ(marked({0x70, kMoFr}), 15);
  EXPECT_TRUE(period_marks({0x70, kMoFr}, 1, 0));
  EXPECT_FALSE(period_marks({0x70, kMoFr}, 1, 5));
}

}  // namespace
}  // namespace mervik
