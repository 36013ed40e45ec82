/*
 * Checks how TIMEZONE, DLSZONE and AUTOCOLL lines load into the time settings, and how the writer
 * puts them back out. Each load feeds lines through load_lines with a ScriptedPrompter. The tests
 * then check both the stored fields and the exact list of questions asked. A rejected line never
 * fails the load: it shows only as a question, with the fields left unset.
 */
#include <gtest/gtest.h>

#include "configurator/dts/time_record_messages.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

using test::empty_record;
using test::load_lines;

// Holds the loaded record and the messages the prompter was asked, in the order they were asked.
struct Loaded {
  SettingsRecord record{};
  std::vector<const Message*> asked;
};

// Expects load_lines to succeed even when a line is refused, so refusals can only be seen in
// asked.
Loaded load(const std::vector<std::string>& lines) {
  Loaded out;
  ScriptedPrompter prompter;
  EXPECT_TRUE(load_lines(lines, prompter, out.record));
  for (const Question& q : prompter.asked()) out.asked.push_back(q.message);
  return out;
}

TEST(TimezoneRecord, AllSixOrNothing) {
  // A time that was not stored reads as all ones after a load, so this is what time_ranges[0]
  // holds for each refused or empty line.
  const uint32_t kNone = 0xFFFFFFFF;
  struct Case {
    const char* line;
    uint32_t first;  // time_ranges[0] after the load
    std::vector<const Message*> asked;
  };
  // Equal neighbours (120000, 120000) pass and the line is stored. A falling pair, fewer than six
  // times, a gap, minute 60 (076000) or a five-digit time each raise one question and store
  // nothing. A line whose six elements are all empty is passed over silently.
  const Case cases[] = {
      {"MC5*0*TIMEZONE*060000*120000*120000*180000*200000*235959", 60000, {}},
      {"MC5*0*TIMEZONE*060000*120000*110000*180000*200000*235959", kNone, {&msg::timezone_order_bad}},
      {"MC5*0*TIMEZONE******", kNone, {}},
      {"MC5*0*TIMEZONE*060000*070000*080000*090000*100000", kNone, {&msg::timezone_not_all}},
      {"MC5*0*TIMEZONE*060000*070000**090000*100000*110000", kNone, {&msg::timezone_not_all}},
      {"MC5*0*TIMEZONE**070000*080000*090000*100000*110000", kNone, {&msg::timezone_not_all}},
      {"MC5*0*TIMEZONE*060000*076000*080000*090000*100000*110000", kNone, {&msg::timezone_time_bad}},
      {"MC5*0*TIMEZONE*60000*070000*080000*090000*100000*110000", kNone, {&msg::timezone_time_bad}},
  };
  for (const Case& c : cases) {
    Loaded l = load({c.line});
    EXPECT_EQ(l.record.time.time_ranges[0], c.first) << c.line;
    EXPECT_EQ(l.asked, c.asked) << c.line;
  }
  // Times are stored as plain decimal hhmmss, so the sixth range holds 235959 itself.
  Loaded stored = load({"MC5*0*TIMEZONE*060000*120000*120000*180000*200000*235959"});
  EXPECT_EQ(stored.record.time.time_ranges[5], 235959u);
}

TEST(DlszoneRecord, Rules) {
  // A shift of 0 is a complete rule (valid is 1): the elements after it are not stored, so
  // start.month stays 0.
  Loaded none = load({"MC5*0*DLSZONE*0*3*5*0*0200"});
  EXPECT_TRUE(none.asked.empty());
  EXPECT_EQ(none.record.time.dls_rule.valid, 1);
  EXPECT_EQ(none.record.time.dls_rule.shift, 0);
  EXPECT_EQ(none.record.time.dls_rule.start.month, 0);

  Loaded north = load({"MC5*0*DLSZONE*60*3*5*0*0200*10*5*0*0300"});
  EXPECT_TRUE(north.asked.empty());
  const DlsRule& n = north.record.time.dls_rule;
  EXPECT_EQ(n.shift, 60);
  EXPECT_EQ(n.start.month, 3);
  EXPECT_EQ(n.start.hour, 2);
  EXPECT_EQ(n.end.month, 10);
  EXPECT_EQ(n.end.hour, 3);

  // Start month 10 comes after end month 3, so the loader swaps the ends and negates the shift.
  // Each boundary hour also moves one later: the old end 02 becomes start 03, and the old start 03
  // becomes end 04.
  Loaded south = load({"MC5*0*DLSZONE*60*10*5*0*0300*3*5*0*0200"});
  const DlsRule& s = south.record.time.dls_rule;
  EXPECT_EQ(s.shift, -60);
  EXPECT_EQ(s.start.month, 3);
  EXPECT_EQ(s.start.hour, 3);
  EXPECT_EQ(s.end.month, 10);
  EXPECT_EQ(s.end.hour, 4);
}

// Elements are checked in order and the first bad one names its message. An end month equal to the
// start month is refused, and a missing end time counts as a bad end time.
TEST(DlszoneRecord, EveryElementIsRequiredAndChecked) {
  const std::pair<const char*, const Message*> cases[] = {
      {"MC5*0*DLSZONE*1441", &msg::dls_offset_bad},
      {"MC5*0*DLSZONE*60*13*5*0*0200*10*5*0*0300", &msg::dls_start_month_bad},
      {"MC5*0*DLSZONE*60*3*6*0*0200*10*5*0*0300", &msg::dls_start_week_bad},
      {"MC5*0*DLSZONE*60*3*5*7*0200*10*5*0*0300", &msg::dls_start_weekday_bad},
      {"MC5*0*DLSZONE*60*3*5*0*200*10*5*0*0300", &msg::dls_start_time_bad},
      {"MC5*0*DLSZONE*60*3*5*0*0200*3*5*0*0300", &msg::dls_end_month_bad},
      {"MC5*0*DLSZONE*60*3*5*0*0200*10*0*0*0300", &msg::dls_end_week_bad},
      {"MC5*0*DLSZONE*60*3*5*0*0200*10*5*9*0300", &msg::dls_end_weekday_bad},
      {"MC5*0*DLSZONE*60*3*5*0*0200*10*5*0*0360", &msg::dls_end_time_bad},
      {"MC5*0*DLSZONE*60*3*5*0*0200*10*5*0", &msg::dls_end_time_bad},
  };
  for (const auto& [line, message] : cases) {
    Loaded l = load({line});
    EXPECT_EQ(l.asked, std::vector<const Message*>{message}) << line;
    EXPECT_EQ(l.record.time.dls_rule.valid, 0) << line;
  }
  // An empty offset makes the line a no-op, with no question asked.
  Loaded empty = load({"MC5*0*DLSZONE**3"});
  EXPECT_TRUE(empty.asked.empty());
  EXPECT_EQ(empty.record.time.dls_rule.valid, 0);
}

TEST(AutocollRecord, DaysAndTimes) {
  Loaded l = load({"MC5*0*AUTOCOLL*1000001*080000**093000"});
  EXPECT_TRUE(l.asked.empty());
  EXPECT_EQ(l.record.time.collection_days, 0x41);  // Sunday and Saturday
  EXPECT_EQ(l.record.time.collection_times[0], 80000u);
  EXPECT_EQ(l.record.time.collection_times[1], 0xFFFFFFFFu);
  EXPECT_EQ(l.record.time.collection_times[2], 93000u);

  // An empty days element is accepted. 250000 stops the line: the earlier time stays, and later
  // elements are never read.
  Loaded bad = load({"MC5*0*AUTOCOLL**080000*250000*090000"});
  EXPECT_EQ(bad.asked, std::vector<const Message*>{&msg::autocoll_time_bad});
  EXPECT_EQ(bad.record.time.collection_times[0], 80000u);  // kept
  EXPECT_EQ(bad.record.time.collection_times[2], 0xFFFFFFFFu);  // the rest of the line is not read

  // A six-digit day string is refused before any time is read, so no time is stored.
  Loaded days = load({"MC5*0*AUTOCOLL*100001*080000"});
  EXPECT_EQ(days.asked, std::vector<const Message*>{&msg::autocoll_days_bad});
  EXPECT_EQ(days.record.time.collection_times[0], 0xFFFFFFFFu);
}

// middle drops the two leading envelope lines (DXS, ST) and the three trailing ones (G85, SE,
// DXE). Sequence numbers run 0, 1, 2 across the three families. Start hour 2 and minute 5 are
// written as 0205. Slot 6 alone gives seven empty elements before it. A zero shift writes the
// offset and nothing more.
TEST(TimeRecords, WrittenForms) {
  SettingsRecord r = empty_record();
  r.time.time_ranges[0] = 0;
  for (unsigned i = 1; i < 6; ++i) r.time.time_ranges[i] = i * 40000;
  r.time.dls_rule = DlsRule{-30, 1, {3, 5, 0, 2, 5}, {10, 5, 6, 23, 0}, 0};
  r.time.collection_times[6] = 120000;
  auto lines = test::lines_of(test::write_to_string(r));
  std::vector<std::string> middle(lines.begin() + 2, lines.end() - 3);
  EXPECT_EQ(middle, (std::vector<std::string>{"MC5*0*TIMEZONE*000000*040000*080000*120000*160000*200000",
                                              "MC5*1*DLSZONE*-30*3*5*0*0205*10*5*6*2300",
                                              "MC5*2*AUTOCOLL********120000"}));
  r.time.dls_rule = DlsRule{0, 1, {}, {}, 0};
  EXPECT_NE(test::write_to_string(r).find("MC5*1*DLSZONE*0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace mervik
