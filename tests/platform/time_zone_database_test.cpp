/*
 * Checks how time zones become ZoneRecords. POSIX rules are parsed directly, or read from the
 * footer of a TZif file. Zones are named with their UTC offset. The system's zoneinfo folder is
 * read as a whole. The current zone comes from TZ, or else from a localtime file. The kRules table
 * gives the expected records, and the database and current-zone tests reuse its first three
 * entries.
 */
#include "platform/time_zone_database.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace mervik {
namespace {

// The record's first number is the bias in minutes, the negated offset; CET-1 gives -60. Then come
// the standard bias and the daylight bias. The standard date is when daylight time ends, and the
// daylight date is when it begins. Their first four fields are the rule's month, week, weekday and
// hour, with 2 when no hour is given: CET's M10.5.0/3 becomes {10, 5, 0, 3, 0}.
struct RuleCase {
  const char* rule;
  ZoneRecord expected;
};

// Rules as the database writes them, with the record Windows keeps for the zone.
const RuleCase kRules[] = {
    {"CET-1CEST,M3.5.0,M10.5.0/3", {-60, 0, -60, {10, 5, 0, 3, 0}, {3, 5, 0, 2, 0}}},
    {"AEST-10AEDT,M10.1.0,M4.1.0/3", {-600, 0, -60, {4, 1, 0, 3, 0}, {10, 1, 0, 2, 0}}},
    {"JST-9", {-540, 0, 0, {}, {}}},
    {"EST5EDT,M3.2.0,M11.1.0", {300, 0, -60, {11, 1, 0, 2, 0}, {3, 2, 0, 2, 0}}},
    {"EST5EDT", {300, 0, -60, {11, 1, 0, 2, 0}, {3, 2, 0, 2, 0}}},  // POSIX default dates
    {"<+0545>-5:45", {-345, 0, 0, {}, {}}},
    {"<-03>3", {180, 0, 0, {}, {}}},
    // Negative daylight saving (Dublin keeps summer time as its standard time).
    {"IST-1GMT0,M10.5.0,M3.5.0/1", {-60, 0, 60, {3, 5, 0, 1, 0}, {10, 5, 0, 2, 0}}},
    // Times outside the day move to the neighbouring weekday.
    {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", {120, 0, -60, {10, 5, 0, 0, 0}, {3, 5, 6, 23, 0}}},
    {"IST-2IDT,M3.4.4/26,M10.5.0", {-120, 0, -60, {10, 5, 0, 2, 0}, {3, 4, 5, 2, 0}}},
    {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", {240, 0, -60, {4, 1, 0, 0, 0}, {9, 1, 0, 0, 0}}},
    {"LHST-10:30LHDT-11,M10.1.0,M4.1.0", {-630, 0, -30, {4, 1, 0, 2, 0}, {10, 1, 0, 2, 0}}},
};

TEST(PosixRule, GivesTheWindowsRecordOfTheZone) {
  for (const RuleCase& c : kRules) {
    std::optional<ZoneRecord> record = parse_posix_rule(c.rule);
    ASSERT_TRUE(record.has_value()) << c.rule;
    EXPECT_EQ(*record, c.expected) << c.rule;
  }
}

// Refused, in order: no rule, a two-letter name, no offset, day-of-year dates, month 13, week 6,
// weekday 7, only one date, an unclosed angle bracket, trailing characters, and a 25-hour offset.
TEST(PosixRule, RefusesWhatTheRecordCannotHold) {
  for (const char* rule : {"", "CE-1", "CET", "CET-1CEST,J60,J300", "CET-1CEST,59,300", "CET-1CEST,M13.1.0,M10.5.0",
                           "CET-1CEST,M3.6.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,M3.5.0", "<+03-3",
                           "CET-1CEST,M3.5.0,M10.5.0/3x", "CET-25"})
    EXPECT_FALSE(parse_posix_rule(rule).has_value()) << rule;
}

// A minimal TZif file: the 44-byte header holds the magic and version, with every count left zero,
// so the data blocks are empty. From version 2 on, the header repeats for the second block,
// followed by the footer rule between newlines.
std::string tzif(char version, const std::string& footer) {
  std::string header(44, '\0');
  header.replace(0, 4, "TZif");
  header[4] = version;
  std::string file = header;
  if (version >= '2') file += header + "\n" + footer + "\n";
  return file;
}

TEST(TzifFooter, ReadsTheRuleAfterTheSecondBlock) {
  EXPECT_EQ(tzif_footer(tzif('2', "CET-1CEST,M3.5.0,M10.5.0/3")), "CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(tzif_footer(tzif('3', "JST-9")), "JST-9");
  EXPECT_FALSE(tzif_footer(tzif('\0', "")).has_value());  // version 1: no rule
  std::string whole = tzif('2', "JST-9");
  EXPECT_FALSE(tzif_footer(whole.substr(0, whole.size() - 1)).has_value());  // cut before the end
  EXPECT_FALSE(tzif_footer("TZif2").has_value());
  // Counts that point far beyond the data.
  std::string huge = whole;
  // This byte lies in the first header's counts, so the file claims data it does not have.
  huge[35] = '\x7f';
  EXPECT_FALSE(tzif_footer(huge).has_value());
}

TEST(ZoneDisplayName, ShowsTheOffsetFromUtc) {
  // The sign flips from bias to offset: -60 shows as +01:00, and -345 as +05:45.
  EXPECT_EQ(zone_display_name(-60, "Europe/Berlin"), "(UTC+01:00) Europe/Berlin");
  EXPECT_EQ(zone_display_name(300, "America/New_York"), "(UTC-05:00) America/New_York");
  EXPECT_EQ(zone_display_name(-345, "Asia/Kathmandu"), "(UTC+05:45) Asia/Kathmandu");
  EXPECT_EQ(zone_display_name(0, "Etc/UTC"), "(UTC+00:00) Etc/UTC");
}

const DatabaseZone* find_zone(const std::vector<DatabaseZone>& zones, const std::string& name) {
  for (const DatabaseZone& z : zones)
    if (z.name == name) return &z;
  return nullptr;
}

// The system's own database: zones whose rules have been stable for years.
TEST(TimeZoneDatabase, ReadsTheSystemDatabase) {
  // Relies on the system's zoneinfo folder; these three zones must give the same records as their
  // rules in kRules.
  std::vector<DatabaseZone> zones = read_time_zone_database("/usr/share/zoneinfo");
  ASSERT_GT(zones.size(), 200u);
  const DatabaseZone* berlin = find_zone(zones, "Europe/Berlin");
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->display_name, "(UTC+01:00) Europe/Berlin");
  EXPECT_EQ(berlin->record, kRules[0].expected);
  const DatabaseZone* sydney = find_zone(zones, "Australia/Sydney");
  ASSERT_NE(sydney, nullptr);
  EXPECT_EQ(sydney->record, kRules[1].expected);
  const DatabaseZone* tokyo = find_zone(zones, "Asia/Tokyo");
  ASSERT_NE(tokyo, nullptr);
  EXPECT_EQ(tokyo->record, kRules[2].expected);
  ASSERT_NE(find_zone(zones, "Etc/UTC"), nullptr);
}

TEST(TimeZoneDatabase, NoDatabaseGivesAnEmptyList) {
  EXPECT_TRUE(read_time_zone_database("/nonexistent/zoneinfo").empty());
}

// Keeps the caller's TZ, or its absence, so that the setenv calls in a test do not reach later
// tests.
class CurrentZone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz, had_ = true;
  }
  void TearDown() override {
    if (had_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
  }
  std::string saved_;
  bool had_ = false;
};

TEST_F(CurrentZone, ComesFromTzThenLocaltime) {
  const std::string db = "/usr/share/zoneinfo";
  setenv("TZ", "Europe/Berlin", 1);
  EXPECT_EQ(current_zone_record(db), kRules[0].expected);
  setenv("TZ", ":Australia/Sydney", 1);
  EXPECT_EQ(current_zone_record(db), kRules[1].expected);
  setenv("TZ", "JST-9", 1);
  EXPECT_EQ(current_zone_record(db), kRules[2].expected);
  unsetenv("TZ");
  // With TZ unset, the second argument is used as the localtime file. Here it points into the
  // database itself, and a path that does not exist gives no record.
  EXPECT_EQ(current_zone_record(db, db + "/Asia/Tokyo"), kRules[2].expected);
  EXPECT_FALSE(current_zone_record(db, "/nonexistent/localtime").has_value());
}

}  // namespace
}  // namespace mervik
