/*
 * Checks the snack-section records of the MC5 lines: a seeded random round trip, which sections
 * get lines and in what order, the English question each out-of-range element raises, the values
 * kept at the edges of the ranges, the sensor type carried in one of two elements, a No answer
 * ending the load, and copy_section moving every field of the snack record tables. Reading goes
 * through read_lines, which answers Yes and returns the question texts; writing is inspected
 * through written, which keeps one record name's lines.
 */
#include <gtest/gtest.h>

#include <random>

#include "configurator/dts/snack_record_messages.hpp"
#include "tests/configurator/config_test_support.hpp"
#include "tests/configurator/full_record.hpp"
#include "tests/configurator/random_section_settings.hpp"

namespace mervik {
namespace {

using test::load_lines;
using test::write_to_string;

// Lines read into an empty record, answering Yes: the questions asked (English).
std::vector<std::string> read_lines(const std::vector<std::string>& lines, SettingsRecord& r) {
  // A prompter with no script answers Yes, so every question is recorded and the load goes on to
  // the next element.
  ScriptedPrompter prompter;
  EXPECT_TRUE(load_lines(lines, prompter, r));
  return prompter.texts();
}

// The MC5 lines of a written record whose name is `name`, without "MC5*<n>*".
std::vector<std::string> written(const SettingsRecord& r, std::string_view name) {
  // For "MC5*12*OPTO*0*1" the search for '*' from index 4 finds the star at index 6, so rest is
  // "OPTO*0*1" and its name part "OPTO" is compared.
  std::vector<std::string> out;
  for (const std::string& line : test::lines_of(write_to_string(r))) {
    if (line.rfind("MC5*", 0) != 0) continue;
    std::string rest = line.substr(line.find('*', 4) + 1);
    if (rest.substr(0, rest.find('*')) == name) out.push_back(rest);
  }
  return out;
}

SettingsRecord two_snack_sections() {
  // Low nibble 2 declares two snack sections, high nibble 0 no hot section; sections_seen is set
  // as RecordGenerator::machine sets it.
  SettingsRecord r = test::empty_record();
  r.machine.section_layout = 0x02;
  r.machine.sections_seen = 1;
  return r;
}

TEST(SnackRecords, RandomSettingsComeBackAndAreWrittenAlike) {
  // A fixed seed makes a failing round repeat exactly; ASSERT stops at the first failure so its
  // written text is printed once.
  std::mt19937 rng(2024);
  for (int round = 0; round < 300; ++round) {
    SettingsRecord r = two_snack_sections();
    test::randomize_snack_sections(r, rng);
    const std::string first = write_to_string(r);
    ScriptedPrompter prompter;
    SettingsRecord read{};
    ASSERT_TRUE(test::load_text(first, prompter, read));
    ASSERT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
    // The snack block is compared first so that a snack difference prints the round and the whole
    // written text before the broader record check.
    ASSERT_EQ(std::memcmp(&read.snack, &r.snack, sizeof r.snack), 0) << "round " << round << "\n" << first;
    ASSERT_TRUE(read == test::as_loaded(r)) << "round " << round;
    ASSERT_EQ(write_to_string(read), first);
  }
}

TEST(SnackRecords, OnlyTheDeclaredSectionsAreWritten) {
  SettingsRecord r = two_snack_sections();
  for (unsigned s = 0; s < 2; ++s) {
    r.snack.optosensor[s] = 1;
    r.snack.tap_threshold[s] = 5;
    r.snack.top_temp_max[s] = -3;
    r.snack.fail_action_cell[s] = 0;
    r.snack.fail_limit_cell[s] = 7;
  }
  // Trailing elements left "don't change" are dropped, so each line ends at the optosensor
  // element.
  EXPECT_EQ(written(r, "OPTO"), (std::vector<std::string>{"OPTO*0*1", "OPTO*1*1"}));
  // 0x11 is one snack and one hot section, so section 1's snack lines must vanish even though its
  // fields are still set.
  r.machine.section_layout = 0x11;
  EXPECT_EQ(written(r, "OPTO"), std::vector<std::string>{"OPTO*0*1"});
  // Elements MC504 to MC512 stay empty, giving ten stars after the section number, and tap
  // threshold 5 lands in MC513.
  EXPECT_EQ(written(r, "ALARM"), std::vector<std::string>{"ALARM*0**********5"});
  // Eleven empty elements MC504 to MC514 come before top max temperature -3 in MC515.
  EXPECT_EQ(written(r, "TEMPERATURE"), std::vector<std::string>{"TEMPERATURE*0************-3"});
  // Limit 7 and action 0 go out together as the OPTOSEL pair.
  EXPECT_EQ(written(r, "OPTOSEL"), std::vector<std::string>{"OPTOSEL*0*7*0"});
  // The section's records come in file order, DEBUG after them.
  r.machine.snack_debug_mode[0] = 1;
  std::string names;
  for (const std::string& line : test::lines_of(write_to_string(r)))
    if (line.rfind("MC5*", 0) == 0) {
      const std::string rest = line.substr(line.find('*', 4) + 1);
      // Names are cut to four characters, so OPTOSEL also reads as "OPTO" and the two OPTO entries
      // are OPTO followed by OPTOSEL.
      names += rest.substr(0, std::min<size_t>(rest.find('*'), 4)) + " ";
    }
  EXPECT_EQ(names, "MACH OPTO OPTO ALAR TEMP DEBU ");
}

// Limit and action are stored only as a pair: if either is missing or out of range, both keep the
// empty record's 0xFFFFFFFF and 0xFF, since a load starts from the empty record even though r is
// zeroed.
TEST(SnackRecords, FailureRuleTravelsAsOnePair) {
  struct Case {
    const char* line;
    uint32_t limit;
    uint8_t action;
    std::vector<std::string> questions;
  };
  // 4294967289 is accepted as the highest limit, an action of 2 is refused, an element past MC505
  // only warns while the pair is still stored, and section 2 is refused outright.
  const Case cases[] = {
      {"MC5*0*OPTOGEN*0*0", 0, 0, {}},
      {"MC5*0*OPTOGEN*0*4294967289*1", 4294967289u, 1, {}},
      {"MC5*0*OPTOGEN*0*5",
       0xFFFFFFFF, 0xFF,
       {"Max. snack optosensor failures action is absent (MC505-OPTOGEN). Would you like to continue loading?"}},
      {"MC5*0*OPTOGEN*0**1",
       0xFFFFFFFF, 0xFF,
       {"Max. snack optosensor failures number is absent (MC504-OPTOGEN). Would you like to continue loading?"}},
      {"MC5*0*OPTOGEN*0*5*2",
       0xFFFFFFFF, 0xFF,
       {"Incorrect max. snack optosensor failures action (MC505-OPTOGEN). DWould you like to continue loading?"}},
      {"MC5*0*OPTOGEN*0*x5*1",
       0xFFFFFFFF, 0xFF,
       {"Incorrect max. snack optosensor failures number (MC504-OPTOGEN). Would you like to continue loading?"}},
      {"MC5*0*OPTOGEN*0*5*1*9",
       5, 1,
       {"MC506 and larger in the MC5-OPTOGEN are not supported. Do further display this warning?"}},
      {"MC5*0*OPTOGEN*2*5*1",
       0xFFFFFFFF, 0xFF,
       {"Incorrect snack number (MC503-OPTOGEN). Would you like to continue loading?"}},
  };
  for (const Case& c : cases) {
    SettingsRecord r{};
    EXPECT_EQ(read_lines({c.line}, r), c.questions) << c.line;
    EXPECT_EQ(r.snack.fail_limit_vm[0], c.limit) << c.line;
    EXPECT_EQ(r.snack.fail_action_vm[0], c.action) << c.line;
  }
  // The same record is reused: the second load starts empty again, so the first line's refusal
  // leaves no trace on it.
  SettingsRecord r{};
  EXPECT_EQ(read_lines({"MC5*0*OPTOSEL*1*5"}, r),
            std::vector<std::string>{
                "Max. snack optosensor failures action is absent (MC505-OPTOSEL). Would you like to continue loading?"});
  EXPECT_TRUE(read_lines({"MC5*0*OPTOSEL*1*12*1"}, r).empty());
  EXPECT_EQ(r.snack.fail_limit_cell[1], 12u);
  EXPECT_EQ(r.snack.fail_action_cell[1], 1);
  // Naming section 1 is enough to make the layout two snack sections.
  EXPECT_EQ(r.machine.section_layout, 0x02);  // taken from the section the file named
}

// Each element outside its range raises its own question; with the Yes answer reading continues,
// and elements beyond the last known one raise a single "not supported" warning. The refused
// values here sit just past the kept values in EdgesOfTheRangesAreKept: pickup timeout 256 against
// 255, tap threshold 0 and 32 against 1 and 31, tap duration 256 against 255, tilt angle 9 and 81
// against 10 and 80, and temperatures -128 and 128 against -127 and 127.
TEST(SnackRecords, ElementsAreCheckedAgainstTheirRanges) {
  struct Case {
    const char* line;
    std::vector<std::string> questions;
  };
  const Case cases[] = {
      {"MC5*0*OPTO*2*1", {"Incorrect snack number in the MC503-OPTO. Would you like to continue loading?"}},
      {"MC5*0*OPTO**1", {"Incorrect snack number in the MC503-OPTO. Would you like to continue loading?"}},
      {"MC5*0*OPTO*0*2*4*3*2*256*2*2*2*2",
       {"Incorrect opto-sensors enabling option (MC504-OPTO). Would you like to continue loading?",
        "Incorrect max. additional snack rotation at vend failure (MC505-OPTO). Would you like to continue loading?",
        "Incorrect additional snack rotation step at vend failure (MC506-OPTO). Would you like to continue loading?",
        "Incorrect door lock enabling option (MC507-OPTO). Would you like to continue loading?",
        "Incorrect product pick up timeout (MC508-OPTO). Would you like to continue loading?",
        "Incorrect wide snack option (MC509-OPTO). Would you like to continue loading?",
        "Incorrect snack lift option (MC510-OPTO). Would you like to continue loading?",
        "Incorrect enabling / disabling of additional trying blocked snack motor turn (MC511-OPTO). Would you like "
        "to continue loading?",
        "Incorrect menu entering enable option after snack door opening (MC512-OPTO). Would you like to continue "
        "loading??"}},
      {"MC5*0*OPTO*0*1*3*2*1*255*1*1*1*1*0",
       {"MC513 and larger in the MC5-OPTO are not supported. Do further display this warning?"}},
      {"MC5*0*ALARM*0*65536*2*2*2*2*2*2*2*2*0*0*9",
       {"Incorrect alarm duration (MC504-ALARM). Would you like to continue loading?",
        "Incorrect alarm enabling at fishing (MC505-ALARM). Would you like to continue loading?",
        "Incorrect alarm enabling at tilt (MC506-ALARM). Would you like to continue loading?",
        "Incorrect shake detection option during idle (MC507-ALARM). Would you like to continue loading?",
        "Incorrect shake detection option during vend (MC508-ALARM). Would you like to continue loading?",
        "Incorrect tap detection option during idle (MC509-ALARM). Would you like to continue loading?",
        "Incorrect tap detection option during vend (MC510-ALARM). Would you like to continue loading?",
        "Incorrect tilt detection option during idle (MC511-ALARM). Would you like to continue loading?",
        "Incorrect tilt detection option during vend (MC512-ALARM). Would you like to continue loading?",
        "Incorrect tap threshold (MC513-ALARM). Would you like to continue loading?",
        "Incorrect tap duration (MC514-ALARM). Would you like to continue loading?",
        "Incorrect maximal tilt angle (MC515-ALARM). Would you like to continue loading?"}},
      {"MC5*0*ALARM*1**********32*256*81*1",
       {"Incorrect tap threshold (MC513-ALARM). Would you like to continue loading?",
        "Incorrect tap duration (MC514-ALARM). Would you like to continue loading?",
        "Incorrect maximal tilt angle (MC515-ALARM). Would you like to continue loading?",
        "MC516 and larger in the MC5-ALARM are not supported. Do further display this warning?"}},
      {"MC5*0*TEMPERATURE*0*65536*70000*-128*128*2*3*x*-*3*3*-200*200*0",
       {"Incorrect defrost duration (MC504-TEMPERATURE). Would you like to continue loading?",
        "Incorrect defrost period (MC505-TEMPERATURE). Would you like to continue loading?",
        "Incorrect sensor 1 min. temperature (MC506-TEMPERATURE). Would you like to continue loading?",
        "Incorrect sensor 1 max. temperature (MC507-TEMPERATURE). Would you like to continue loading?",
        "Incorrect sensors for checking pointed (MC508-TEMPERATURE). Would you like to continue loading?",
        "Incorrect evaporator fan option (MC509-TEMPERATURE). Would you like to continue loading?",
        "Incorrect evaporator min. temperature (MC510-TEMPERATURE). Would you like to continue loading?",
        "Incorrect evaporator max. temperature (MC511-TEMPERATURE). Would you like to continue loading?",
        "Incorrect temperature sensors type (MC512-TEMPERATURE). Would you like to continue loading?",
        "Incorrect temperature sensors type (MC513-TEMPERATURE). Would you like to continue loading?",
        "Incorrect top min. temperature (MC514-TEMPERATURE). Would you like to continue loading?",
        "Incorrect top max. temperature (MC515-TEMPERATURE). Would you like to continue loading?",
        "MC516 and larger in the MC5-TEMPERATURE are not supported. Do further display this warning?"}},
      // The messages of MC505 and MC509 name the element before them.
      {"MC5*0*TEMPCHECK*0*-128*128*x*200*1-*-129*3*65536*2*1",
       {"Incorrect sensor 1 min. temperature (MC504-TEMPCHECK). Would you like to continue loading?",
        "Incorrect sensor 1 max. temperature (MC504-TEMPCHECK). Would you like to continue loading?",
        "Incorrect sensor 2 min. temperature (MC506-TEMPCHECK). Would you like to continue loading?",
        "Incorrect sensor 2 max. temperature (MC507-TEMPCHECK). Would you like to continue loading?",
        "Incorrect sensor 3 min. temperature (MC508-TEMPCHECK). Would you like to continue loading?",
        "Incorrect sensor 3 max. temperature (MC508-TEMPCHECK). Would you like to continue loading?",
        "Incorrect compressor control type (MC510-TEMPCHECK). Would you like to continue loading?",
        "Incorrect fresh temperature max. duration (MC511-TEMPCHECK). Would you like to continue loading?",
        "Incorrect snack temperature displaying option (MC512-TEMPCHECK). Would you like to continue loading?",
        "MC513 and larger in the MC5-TEMPCHECK are not supported. Do further display this warning?"}},
      {"MC5*0*OUTDOOR*3*1", {"Incorrect snack number in the MC503-OUTDOOR. DWould you like to continue loading?"}},
      {"MC5*0*OUTDOOR*1*-128*128*0",
       {"Incorrect min. snack control box temperature (MC504-OUTDOOR). Would you like to continue loading?",
        "Incorrect max. snack control box temperature (MC505-OUTDOOR). Would you like to continue loading?",
        "MC506 and larger in the MC5-OUTDOOR are not supported. Do further display this warning?"}},
  };
  // Each case loads into its own record so one line's refusals cannot affect another.
  for (const Case& c : cases) {
    SettingsRecord r{};
    EXPECT_EQ(read_lines({c.line}, r), c.questions) << c.line;
    // Nothing refused was stored.
    SettingsRecord empty = test::empty_record();
    // Only cases with several questions refuse every value they carry; single-question cases such
    // as the OPTO line with an extra MC513 still store their valid elements, so the snack block is
    // not compared for them.
    if (c.questions.size() > 1) {
      EXPECT_EQ(std::memcmp(&r.snack, &empty.snack, sizeof r.snack), 0) << c.line;
    }
  }
}

TEST(SnackRecords, EdgesOfTheRangesAreKept) {
  SettingsRecord r{};
  // Every value here is at the lowest or highest edge its element accepts, so no question may be
  // asked.
  ASSERT_TRUE(read_lines({"MC5*0*OPTO*0*1*0*0*0*255", "MC5*1*TEMPERATURE*1*0*65535*-127*127*****1",
                          "MC5*2*ALARM*0**********1*255*10", "MC5*3*ALARM*1**********31*1*80",
                          "MC5*4*OUTDOOR*0*-127*127"},
                         r)
                  .empty());
  EXPECT_EQ(r.snack.pickup_timeout[0], 255);
  EXPECT_EQ(r.snack.defrost_duration[1], 0u);
  EXPECT_EQ(r.snack.defrost_period[1], 65535u);
  EXPECT_EQ(r.snack.box_temp_min[1], -127);
  EXPECT_EQ(r.snack.box_temp_max[1], 127);
  EXPECT_EQ(r.snack.sensor_type[1], 4);  // "bottom EKS-211" in MC512: type + 3
  EXPECT_EQ(r.snack.tap_threshold[0], 1);
  EXPECT_EQ(r.snack.tap_duration[0], 255);
  EXPECT_EQ(r.snack.tilt_angle[0], 10);
  EXPECT_EQ(r.snack.tap_threshold[1], 31);
  EXPECT_EQ(r.snack.tilt_angle[1], 80);
  EXPECT_EQ(r.snack.control_box_temp_min[0], -127);
  // ALARM and TEMPERATURE lines for section 1 make the layout two snack sections.
  EXPECT_EQ(r.machine.section_layout, 0x02);
  // A line ending right after the section number changes nothing but names the section.
  SettingsRecord only_section{};
  EXPECT_TRUE(read_lines({"MC5*0*TEMPCHECK*0"}, only_section).empty());
  EXPECT_EQ(only_section.machine.section_layout, 0x01);
  const SettingsRecord empty = test::empty_record();
  EXPECT_EQ(std::memcmp(&only_section.snack, &empty.snack, sizeof only_section.snack), 0);
}

// MC512 carries a type stored plus 3 (1 becomes 4, 0 becomes 3) and MC513 one stored as is; on
// writing, stored 3 and 4 go back out in MC512 less 3, while 0 and 2 go out in MC513.
TEST(SnackRecords, SensorTypeTravelsInOneOfTwoElements) {
  struct Case {
    const char* line;
    uint8_t stored;
    const char* written;
  };
  const Case cases[] = {
      {"MC5*0*TEMPERATURE*0*********1", 4, "TEMPERATURE*0*********1"},
      {"MC5*0*TEMPERATURE*0**********2", 2, "TEMPERATURE*0**********2"},
      {"MC5*0*TEMPERATURE*0*********2*0", 0, "TEMPERATURE*0**********0"},  // MC513, read later, wins
      {"MC5*0*TEMPERATURE*0*********0", 3, "TEMPERATURE*0*********0"},
  };
  for (const Case& c : cases) {
    SettingsRecord r{};
    EXPECT_TRUE(read_lines({c.line}, r).empty()) << c.line;
    EXPECT_EQ(r.snack.sensor_type[0], c.stored) << c.line;
    EXPECT_EQ(written(r, "TEMPERATURE"), std::vector<std::string>{c.written}) << c.line;
  }
  SettingsRecord r = test::empty_record();
  r.machine.section_layout = 1;
  // Writing checks the stored type's range itself rather than trusting the record, so 6 yields no
  // TEMPERATURE line at all.
  r.snack.sensor_type[0] = 6;  // above 5: "don't change"
  EXPECT_TRUE(written(r, "TEMPERATURE").empty());
}

TEST(SnackRecords, NoEndsTheLoad) {
  ScriptedPrompter prompter;
  // Only one answer is scripted, and it is No.
  prompter.script({Answer::No});
  SettingsRecord r{};
  // MC505 of the ALARM line, 7, is out of range; answering No makes load_lines return false at
  // that element.
  EXPECT_FALSE(load_lines({"MC5*0*ALARM*0*1*7*1", "MC5*1*OPTO*0*1"}, prompter, r));
  EXPECT_EQ(prompter.asked().size(), 1u);
  // MC504, read before the refusal, is kept.
  EXPECT_EQ(r.snack.alarm_duration[0], 1u);
  EXPECT_EQ(r.snack.alarm_on_tilt[0], 0xFF);  // after the refused element nothing more was read
  // The OPTO line after the refused one was never reached.
  EXPECT_EQ(r.snack.optosensor[0], 0xFF);
}

// Copying a section takes every field of every snack record table, in either direction.
TEST(SnackSections, CopyTakesEveryField) {
  // Both directions are checked, section 0 to 1 and section 1 to 0, each on a freshly randomised
  // record.
  std::mt19937 rng(99);
  for (unsigned from = 0; from < 2; ++from) {
    SettingsRecord r = test::empty_record();
    test::randomize_snack_sections(r, rng);
    test::randomize_snack_sections(r, rng);
    const SettingsRecord before = r;
    copy_section(r.snack, from, 1 - from);
    for (const config::Record* record : config::snack_record_tables())
      for (const config::Element& e : record->elements) {
        // The destination section must hold the source's earlier value for every element of every
        // snack record table.
        EXPECT_EQ(config::load_number(&r, e.field, 1 - from), config::load_number(&before, e.field, from))
            << record->name << " element at offset " << e.field.offset;
        // The source section must be left as it was.
        EXPECT_EQ(config::load_number(&r, e.field, from), config::load_number(&before, e.field, from));
      }
    // Nothing outside the snack sections moved.
    r.snack = before.snack;
    EXPECT_TRUE(r == before);
  }
}

}  // namespace
}  // namespace mervik
