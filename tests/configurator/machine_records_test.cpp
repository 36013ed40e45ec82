/*
 * Checks how the MC5 lines of a settings file are read into a SettingsRecord and written back out.
 * Each line is fed through load_lines with a ScriptedPrompter, and the test checks the questions
 * it records, so both the stored values and the warning texts are verified. The read tests start
 * from a zero-filled record. The write test starts from empty_record, sets a few machine fields,
 * and compares the MC5 lines produced by write_to_string. It then reads that output back to show
 * which written forms are refused.
 */
#include <gtest/gtest.h>

#include "configurator/dts/machine_record_messages.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

using test::empty_record;
using test::load_lines;
using test::write_to_string;

// One MC5 line read into an empty record, answering Yes: the questions asked (English).
std::vector<std::string> read_line(const std::string& line, SettingsRecord& r) {
  // Each call gets a new prompter, so the returned list holds only the questions raised by this
  // one line, in the order they were asked.
  ScriptedPrompter prompter;
  // Loading is still expected to succeed when questions are asked, because the prompter agrees to
  // continue each time.
  EXPECT_TRUE(load_lines({line}, prompter, r));
  return prompter.texts();
}

// The test expects MACHINE with counts 2 and 1 to give layout 0x12 with no question. A missing
// second count, or either of the other two pairs, raises one question and leaves the layout at 0.
TEST(MachineRecord, BothCountsOrNothing) {
  SettingsRecord r{};
  EXPECT_TRUE(read_line("MC5*0*MACHINE*2*1", r).empty());
  EXPECT_EQ(r.machine.section_layout, 0x12);
  for (const char* line : {"MC5*0*MACHINE*1", "MC5*0*MACHINE*1*3", "MC5*0*MACHINE*3*1"}) {
    SettingsRecord bad{};
    EXPECT_EQ(read_line(line, bad).size(), 1u) << line;
    EXPECT_EQ(bad.machine.section_layout, 0) << line;
  }
}

TEST(MachineRecords, ElementsAreCheckedOneByOne) {
  struct Case {
    const char* line;
    std::vector<std::string> questions;
  };
  // Several of these lines contain more than one bad element. The expected list shows that each
  // bad element raises its own question and that reading does not stop at the first one.
  const Case cases[] = {
      {"MC5*0*POWER*2*250000*123000*1",
       {"Incorrect power saving enabling option (MC503-POWER). Would you like to continue loading?",
        "Incorrect power saving start time (MC504-POWER). Do you wish to continue loading?"}},
      {"MC5*0*POWER**12300*126000",
       {"Incorrect power saving start time (MC504-POWER). Do you wish to continue loading?",
        "Incorrect power saving ending time (MC505-POWER). Would you like to continue loading?"}},
      {"MC5*0*CONF*4*1*1*1*100*5*1*1*9*3*1*0",
       {"Incorrect payment protocol (MC503-CONF). Would you like to continue loading?",
        "Incorrect product displaying timeout (MC507-CONF). Would you like to continue loading?",
        "Incorrect buzzer volume (MC508-CONF). Would you like to continue loading?",
        "Incorrect proximity sensitivity (MC511-CONF). Would you like to continue loading?",
        "Incorrect Talvo keyboard lighting option (MC512-CONF). Would you like to continue loading?",
        "MC514 and larger in the MC5-CONF are not supported. Do further display this warning?"}},
      {"MC5*0*RECEPTACLE*0*301",
       {"Incorrect empty receptacle time specified (MC503-RECEPTACLE). Would you like to continue loading?",
        "Incorrect full receptacle time specified (MC504-RECEPTACLE). Would you like to continue loading?"}},
      {"MC5*0*DBL*5*1", {"Incorrect or absent combo-product number (MC503-DBL). Would you like to continue loading?"}},
      {"MC5*0*DBL*1*2*17",
       {"Incorrect combo-product enable option (MC504-DBL). Would you like to continue loading?",
        "Incorrect combo-product coffee button (MC505-DBL). Would you like to continue loading?"}},
      {"MC5*0*DEBUG*2*1", {"Incorrect snack number in MC503-DEBUG. Would you like to continue loading?"}},
      {"MC5*0*DEBUG*1*x",
       {"Incorrect snack debug mode enabling option (MC504-DEBUG). Would you like to continue loading?"}},
      {"MC5*0*MESSAGES*2*1",
       {"Displaying option type (MC503-MESSAGES) is not supported by the program. Would you like to continue loading?"}},
      {"MC5*0*MESSAGES*1*2*0*10",
       {"Incorrect date format option (MC504-MESSAGES-1). Would you like to continue loading?",
        "Incorrect primary language (MC505-MESSAGES-1). Would you like to continue loading?",
        "Incorrect secondary language (MC506-MESSAGES-1). Would you like to continue loading?"}},
      {"MC5*0*MESSAGES*0*123456789012345678901",
       {"Incorrect string in (MC504-MESSAGES-0). Would you like to continue loading?"}},
  };
  for (const Case& c : cases) {
    SettingsRecord r{};
    // Comparing whole vectors also checks the order of the questions and that no others are asked.
    EXPECT_EQ(read_line(c.line, r), c.questions) << c.line;
  }
}

TEST(MachineRecords, ValuesAreStoredAsTheMachineNeedsThem) {
  SettingsRecord r{};
  ScriptedPrompter prompter;
  // The six lines cover CONF, MESSAGES in both forms, DEBUG and two DBL sections, all in one load.
  ASSERT_TRUE(load_lines({"MC5*0*CONF*1*0*1*0*0*4", "MC5*1*MESSAGES*1*1*9*0", "MC5*2*MESSAGES*0*Caf\x93^2A^",
                          "MC5*3*DEBUG*1*1", "MC5*4*DBL*2*1*16*1A*11A*C3*D32", "MC5*5*DBL*3***zz*10*00*x"},
                         prompter, r));
  // On failure, the first question text is printed.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
  EXPECT_EQ(r.machine.product_display_timeout, 5);  // 0 in a file means 5 seconds
  EXPECT_EQ(r.machine.buzzer_volume, 4);
  EXPECT_EQ(r.machine.primary_language, 8);  // written 1..9
  // The text is compared as a UTF-16 string, so display_text holds 16-bit characters and ends with
  // a zero.
  EXPECT_EQ(std::u16string(r.machine.display_text), u"Café*");
  EXPECT_EQ(r.machine.snack_debug_mode[1], 1);
  EXPECT_EQ(r.machine.section_layout, 0x02);  // DEBUG of section 2 names the section
  EXPECT_EQ(r.machine.combo_enabled[1], 1);
  EXPECT_EQ(r.machine.combo_coffee_button[1], 16);
  // The four written forms 1A, 11A, C3 and D32 are expected to become 0x1A, 0x1001A, 0x01000003
  // and 0x01010020.
  EXPECT_EQ(r.machine.combo_products[1][0], 0x1Au);
  EXPECT_EQ(r.machine.combo_products[1][1], 0x1001Au);
  EXPECT_EQ(r.machine.combo_products[1][2], 0x01000003u);
  EXPECT_EQ(r.machine.combo_products[1][3], 0x01010020u);
  // Unreadable components take fixed values silently.
  EXPECT_EQ(r.machine.combo_products[2][0], 0x11u);
  EXPECT_EQ(r.machine.combo_products[2][1], 0x10u);
  EXPECT_EQ(r.machine.combo_products[2][2], 0u);
  EXPECT_EQ(r.machine.combo_products[2][3], 0u);
  // An empty enable element leaves 0xFF here even though the record started at zero.
  EXPECT_EQ(r.machine.combo_enabled[2], 0xFF);
}

TEST(MachineRecords, WrittenFormsAndTheirQuirks) {
  // Starting from empty_record means only the fields set below differ from the don't-change
  // values, so only they are written.
  SettingsRecord r = empty_record();
  r.machine.receptacle_empty_time = 0;
  r.machine.product_display_timeout = 5;
  r.machine.primary_language = 0;
  r.machine.secondary_language = 10;  // out of range: don't change
  r.machine.combo_products[0][2] = 0;  // "No": written "00", read back as 0
  r.machine.combo_products[0][3] = 0x01010007;
  r.machine.section_layout = 0x02;
  r.machine.snack_debug_mode[1] = 0;
  auto lines = test::lines_of(write_to_string(r));
  // Dropping the first two and last three lines leaves only the MC5 lines, which are numbered from
  // 0.
  std::vector<std::string> middle(lines.begin() + 2, lines.end() - 3);
  // The expected lines show three behaviours. A timeout of 5 is written as 5, not 0. A primary
  // language of 0 is written as 1. The out-of-range secondary language is left out.
  EXPECT_EQ(middle, (std::vector<std::string>{"MC5*0*CONF*****5", "MC5*1*RECEPTACLE*0", "MC5*2*DBL*1*****00*D7",
                                              "MC5*3*DEBUG*1*0", "MC5*4*MESSAGES*1**1"}));
  // RECEPTACLE 0 is refused when read back.
  ScriptedPrompter prompter;
  SettingsRecord back{};
  // The written text loads again, and only the RECEPTACLE element raises a question.
  ASSERT_TRUE(test::load_text(write_to_string(r), prompter, back));
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{
                "Incorrect empty receptacle time specified (MC503-RECEPTACLE). Would you like to continue loading?"});
  // The combo values survive the round trip, including the 0 written as 00.
  EXPECT_EQ(back.machine.combo_products[0][2], 0u);
  EXPECT_EQ(back.machine.combo_products[0][3], 0x01010007u);
}

}  // namespace
}  // namespace mervik
