/*
 * Tests the daylight-saving rule helpers. rule_from_time_zone turns a Windows-style zone (bias,
 * daylight bias, and two transition dates) into a DlsRule. rules_equal compares rules, and
 * normalize_southern_rule turns a rule whose summer spans the new year into one that starts before
 * it ends. The cases cover a northern zone, a southern zone, and zones without daylight saving;
 * rules that cannot hold come out valid with a zero shift and no start month.
 */
#include <gtest/gtest.h>

#include "configurator/model/dls_rule.hpp"

namespace mervik {
namespace {

// ZoneDate takes the day of week before the week, while this helper's parameters put the week
// first. The first field and the last two stay zero.
ZoneDate date(uint16_t month, uint16_t week, uint16_t day_of_week, uint16_t hour, uint16_t minute = 0) {
  return ZoneDate{0, month, day_of_week, week, hour, minute, 0, 0};
}

// Every test rule is marked valid; only the shift and the two transitions vary.
DlsRule rule(int32_t shift, DlsTransition start, DlsTransition end) {
  DlsRule r{};
  r.valid = 1;
  r.shift = shift;
  r.start = start;
  r.end = end;
  return r;
}

TEST(RuleFromTimeZone, NorthernZone) {
  // Central Europe: bias -60, summer from the last Sunday of March 2:00 to the last
  // Sunday of October 3:00 (local summer time), daylight bias -60.
  WindowsTimeZone berlin{-60, 0, -60, date(10, 5, 0, 3), date(3, 5, 0, 2)};
  // The daylight bias of -60 becomes a shift of +60 minutes, and the start date is taken over
  // unchanged.
  DlsRule r = rule_from_time_zone(berlin);
  EXPECT_EQ(r.valid, 1);
  EXPECT_EQ(r.shift, 60);
  EXPECT_EQ((std::array<int, 5>{r.start.month, r.start.week, r.start.day_of_week, r.start.hour, r.start.minute}),
            (std::array<int, 5>{3, 5, 0, 2, 0}));
  // The end time moves to standard time: 3:00 summer time is 2:00.
  EXPECT_EQ((std::array<int, 5>{r.end.month, r.end.week, r.end.day_of_week, r.end.hour, r.end.minute}),
            (std::array<int, 5>{10, 5, 0, 2, 0}));
}

TEST(RuleFromTimeZone, SouthernZoneIsTurnedAround) {
  // Southern zone: summer from October to April, daylight bias -60.
  WindowsTimeZone zone{-600, 0, -60, date(4, 1, 0, 3), date(10, 1, 0, 2)};
  DlsRule r = rule_from_time_zone(zone);
  // The daylight date is October and the standard date April, so the rule is turned around: it
  // starts in April, ends in October, and its shift becomes -60.
  EXPECT_EQ(r.shift, -60);
  EXPECT_EQ(r.start.month, 4);
  EXPECT_EQ(r.end.month, 10);
  EXPECT_EQ(r.end.hour, 3);  // 2:00 moved one hour later
}

TEST(RuleFromTimeZone, ZonesWithoutDaylightSaving) {
  const WindowsTimeZone zones[] = {
      {-180, 0, 0, date(0, 0, 0, 0), date(0, 0, 0, 0)},       // no dates
      {-120, 0, -60, date(5, 1, 0, 2), date(5, 3, 0, 2)},     // both in one month
      {300, 0, 0, date(11, 1, 0, 2), date(3, 2, 0, 2)},       // a zero daylight bias
  };
  // Each zone shows one case without saving: no dates, both dates in one month, and a zero
  // daylight bias.
  for (const WindowsTimeZone& z : zones) {
    DlsRule r = rule_from_time_zone(z);
    EXPECT_EQ(r.valid, 1);
    EXPECT_EQ(r.shift, 0);
    EXPECT_EQ(r.start.month, 0);
    EXPECT_EQ(r.end.month, 0);
  }
}

// With a zero shift the transitions are not compared. With a nonzero shift every field counts,
// down to the end minute, and so does the shift itself.
TEST(RulesEqual, ShiftZeroIgnoresTransitions) {
  DlsRule a = rule(0, {3, 5, 0, 2, 0}, {10, 5, 0, 3, 0});
  DlsRule b = rule(0, {}, {});
  EXPECT_TRUE(rules_equal(a, b));
  DlsRule c = rule(60, {3, 5, 0, 2, 0}, {10, 5, 0, 3, 0});
  DlsRule d = c;
  EXPECT_TRUE(rules_equal(c, d));
  d.end.minute = 1;
  EXPECT_FALSE(rules_equal(c, d));
  d = c;
  d.shift = 30;
  EXPECT_FALSE(rules_equal(c, d));
}

TEST(NormalizeSouthernRule, InvertsARuleSpanningTheNewYear) {
  // This October-to-March rule spans the new year. Normalizing swaps start and end, negates the
  // shift from 60 to -60, and moves each time one hour later: the end's 2:00 becomes the start's
  // 3:00, and the start's 3:00 becomes the end's 4:00.
  DlsRule r = rule(60, {10, 5, 0, 3, 0}, {3, 5, 0, 2, 0});
  normalize_southern_rule(r);
  EXPECT_EQ(r.shift, -60);
  EXPECT_EQ((std::array<int, 5>{r.start.month, r.start.week, r.start.day_of_week, r.start.hour, r.start.minute}),
            (std::array<int, 5>{3, 5, 0, 3, 0}));
  EXPECT_EQ((std::array<int, 5>{r.end.month, r.end.week, r.end.day_of_week, r.end.hour, r.end.minute}),
            (std::array<int, 5>{10, 5, 0, 4, 0}));
}

TEST(NormalizeSouthernRule, ShiftedTimesStopAtTheEndsOfTheDay) {
  DlsRule r = rule(-90, {11, 1, 0, 0, 30}, {2, 1, 0, 23, 50});
  normalize_southern_rule(r);
  EXPECT_EQ(r.shift, 90);
  // With a shift of -90, the old end at 23:50 becomes a start at 22:20. The old start at 0:30
  // would move to -1:00, but it stops at 0:00 instead of wrapping into the day before.
  EXPECT_EQ(r.start.hour * 60 + r.start.minute, 22 * 60 + 20);
  EXPECT_EQ(r.end.hour * 60 + r.end.minute, 0);
}

TEST(NormalizeSouthernRule, KeepsNorthernRulesAndDropsImpossibleOnes) {
  DlsRule northern = rule(60, {3, 5, 0, 2, 0}, {10, 5, 0, 3, 0});
  DlsRule copy = northern;
  normalize_southern_rule(copy);
  // A rule that already starts before it ends in the year comes back equal to itself.
  EXPECT_TRUE(rules_equal(copy, northern));
  // These rules cannot hold: start and end fall in one month, the shift is 2000 minutes, or the
  // start month is 0. Each comes out valid, with a zero shift and no start month.
  for (DlsRule bad : {rule(60, {5, 1, 0, 2, 0}, {5, 3, 0, 2, 0}), rule(2000, {3, 1, 0, 2, 0}, {10, 1, 0, 2, 0}),
                      rule(60, {0, 1, 0, 2, 0}, {10, 1, 0, 2, 0})}) {
    normalize_southern_rule(bad);
    EXPECT_EQ(bad.shift, 0);
    EXPECT_EQ(bad.start.month, 0);
    EXPECT_EQ(bad.valid, 1);
  }
}

}  // namespace
}  // namespace mervik
