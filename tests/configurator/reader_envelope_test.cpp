/*
 * Checks the frame around a settings file: the start lines, the G85 CRC line, the SE line count,
 * the DXE end, unknown segments and records, the MC501 and MC502 elements, and the IC1 and IC4
 * identification lines. It also checks how opening a file (load_text with true) differs from
 * merging one (false, or merge_configuration into a separate working record). some_settings
 * supplies a small record to write. asked reduces a prompter's questions to Message pointers so
 * that cases compare exact messages.
 */
#include <gtest/gtest.h>

#include "common/config_reader_messages.hpp"
#include "common/crc16.hpp"
#include "configurator/dts/record_messages.hpp"
#include "configurator/model/document_state.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

using test::empty_record;
using test::envelope;
using test::load_text;
using test::write_to_string;

// The record includes one named snack cell with a price, so the written text contains "Snickers",
// which the envelope tests alter to break the CRC.
SettingsRecord some_settings() {
  SettingsRecord r = empty_record();
  r.machine.section_layout = 0x11;
  r.machine.sections_seen = 1;
  r.machine.decimal_point = 2;
  r.machine.currency_code = 0x643;
  r.machine.buzzer_volume = 2;
  ProductCell& c = r.products.snack_cells[0][0x11 - 16];
  c.present = kCellPresent;
  copy_wide(u"Snickers", c.name, 21);
  c.prices[0] = 120;
  c.price_flags = kPriceGiven0;
  return r;
}

// The pointers are compared, not the texts, so a case passes only when the exact Message object
// was used.
std::vector<const Message*> asked(const ScriptedPrompter& p) {
  std::vector<const Message*> out;
  for (const Question& q : p.asked()) out.push_back(q.message);
  return out;
}

// A file written by write_to_string must load without a single question.
TEST(ReaderEnvelope, AWrittenFilePassesEveryCheck) {
  const SettingsRecord written = some_settings();
  ScriptedPrompter prompter;
  SettingsRecord read{};
  ASSERT_TRUE(load_text(write_to_string(written), prompter, read));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
  // The load makes combos 1 to 3 present; everything else comes back as written.
  SettingsRecord expected = written;
  // Loading sets combos 1 to 3 to present, so the expected record gets the same change before the
  // comparison.
  for (unsigned i = 0; i < 3; ++i) expected.products.combo_cells[i].present = kCellPresent;
  EXPECT_TRUE(read == expected);
}

TEST(ReaderEnvelope, AFileWithoutDxsAndStAsksOnceThenLoads) {
  // Hand-made lines without DXS and ST: the CRC then covers the file from its start,
  // and SE01 counts every line.
  std::string body = "MC5*0*CONF******3\r\n";
  // The CRC is crc16_update started from 0 over every byte before the G85 line, printed as four
  // upper-case hexadecimal digits.
  char g85[16];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc16_update(0, body.data(), body.size()));
  // SE*3 counts the MC5 line, the G85 line and the SE line itself.
  const std::string text = body + g85 + "SE*3*0001\r\nDXE*1*1\r\n";
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_text(text, prompter, r));
  EXPECT_EQ(asked(prompter), std::vector<const Message*>{&msg::no_st_at_start});
  EXPECT_EQ(r.machine.buzzer_volume, 3);
}

// Each variant changes one thing in a good file. A changed name byte makes the CRC mismatch. A
// lower-case CRC is accepted without a question. Three digits are a bad format. An extra G85
// element is flagged. An SE count one too high is flagged. Every variant still loads.
TEST(ReaderEnvelope, ControlSumProblems) {
  const std::string good = write_to_string(some_settings());
  struct Case {
    const char* name;
    std::string text;
    std::vector<const Message*> expected;
  };
  std::string changed = good;
  changed[changed.find("Snickers")] = 's';
  std::string lower = good;
  size_t g85 = lower.find("G85*") + 4;
  for (size_t i = g85; i < g85 + 4; ++i) lower[i] = static_cast<char>(std::tolower(lower[i]));
  std::string three_digits = good;
  three_digits.erase(g85, 1);
  std::string extra = good;
  extra.insert(extra.find("\r\n", g85), "*1");
  std::string wrong_count = good;
  size_t se = wrong_count.find("SE*") + 3;
  // Adding 1 to the first character of the SE count makes the count too high by one, or larger
  // when that character is not the last digit.
  wrong_count[se] = static_cast<char>(wrong_count[se] + 1);
  const Case cases[] = {
      {"one changed byte", changed, {&msg::g85_mismatch}},
      {"lower-case G85", lower, {}},
      {"three digits", three_digits, {&msg::g85_bad_format}},
      {"G8502", extra, {&msg::g85_extra_elements}},
      {"SE01 wrong", wrong_count, {&msg::se01_mismatch}},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    SettingsRecord r{};
    EXPECT_TRUE(load_text(c.text, prompter, r)) << c.name;
    EXPECT_EQ(asked(prompter), c.expected) << c.name;
  }
}

// The changed byte raises a CRC question, and answering No makes load_text return false.
TEST(ReaderEnvelope, NoEndsTheLoad) {
  std::string text = write_to_string(some_settings());
  text[text.find("Snickers")] = 'X';
  ScriptedPrompter prompter(Answer::No);
  SettingsRecord r{};
  EXPECT_FALSE(load_text(text, prompter, r));
}

// The file continues after a complete envelope with an MC5 line, a late DXS, a second DXE and a
// second SE. Each raises its own question in file order.
TEST(ReaderEnvelope, LinesOutOfPlace) {
  const std::string text = envelope({"MC5*0*CONF******3"}) + "MC5*1*CONF*1\r\nDXS*X\r\nDXE*1*1\r\nSE*1\r\n";
  ScriptedPrompter prompter;
  SettingsRecord r{};
  EXPECT_TRUE(load_text(text, prompter, r));
  EXPECT_EQ(asked(prompter), (std::vector<const Message*>{&msg::data_after_g85, &msg::dxs_not_at_start,
                                                          &msg::dxe_repeated, &msg::se_repeated}));
  EXPECT_EQ(r.machine.payment_protocol, 1);  // lines out of order are still read
}

TEST(ReaderEnvelope, MissingEnd) {
  std::string text = envelope({"MC5*0*CONF*1"});
  // Everything from DXE onward is erased, so the file ends without DXE and without anything after
  // it.
  text.erase(text.find("DXE"));
  ScriptedPrompter prompter;
  SettingsRecord r{};
  EXPECT_TRUE(load_text(text, prompter, r));
  EXPECT_EQ(asked(prompter), std::vector<const Message*>{&msg::no_dxe_at_end});
  ScriptedPrompter refuse(Answer::No);
  EXPECT_FALSE(load_text(text, refuse, r));
}

// XY1 and XY2 are unknown segments, NOSTAR has no star, and the MC5 records include unknown names
// and a POWER line with an element past the known ones. The second argument to envelope keeps
// NOSTAR out of the line count.
TEST(ReaderEnvelope, UnknownLinesAndRecords) {
  const std::string text = envelope({"XY1*2", "XY2*3", "NOSTAR", "LC1*whatever", "MC5*0*BOARDS*1*2",
                                     "MC5*1*UI_NEW*1", "MC5*2*power*1", "MC5*3*FUTURE*1", "MC5*4*POWER*1*****9",
                                     "MC5*5*OTHER*1"},
                                    1);  // the line without "*" is not counted
  ScriptedPrompter prompter;
  // The three scripted answers go to the XY1 question, the NOSTAR question and the FUTURE
  // question, in that order.
  prompter.script({Answer::No, Answer::Yes, Answer::No});
  SettingsRecord r{};
  ASSERT_TRUE(load_text(text, prompter, r));
  // No silences the unknown segment; No on the unknown name silences every
  // beyond-version warning, so neither POWER's extra element nor OTHER is asked about.
  EXPECT_EQ(asked(prompter), (std::vector<const Message*>{&msg::unknown_record, &msg::line_without_star,
                                                          &msg::mc502_unsupported}));
  EXPECT_EQ(prompter.asked()[0].text(), "Record \"XY1\" is not supported by the program. File line will be ignored. Do further display this warning?");
  EXPECT_EQ(prompter.asked()[2].text(), "Error in the MC502 record. Value \"FUTURE\" is not supported by this version. Do further display this warning?");
  EXPECT_EQ(r.machine.power_saving, 1);  // "power" is POWER
}

TEST(ReaderEnvelope, BeyondVersionWarningNamesTheFirstUnknownElement) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(test::load_lines({"MC5*0*POWER*1***0*7"}, prompter, r));
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts()[0], "MC507 and larger in the MC5-POWER are not supported. Do further display this warning?");
  // The 7 sits in an element past the known ones, so it is only warned about. The loaded
  // wake_by_button stays 0, and answering Cancel to the same warning stops the load.
  EXPECT_EQ(r.machine.wake_by_button, 0);
  ScriptedPrompter cancel(Answer::Cancel);
  EXPECT_FALSE(test::load_lines({"MC5*0*POWER*1***0*7"}, cancel, r));
}

// MC501 counters that start at 5 instead of 0 give one mismatch question for the whole load, and
// each line is still read.
TEST(ReaderEnvelope, Mc501WarnsOnceAndFollowsTheFile) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(test::load_lines({"MC5*5*CONF*1", "MC5*6*CONF**1", "MC5*7*CONF***1"}, prompter, r));
  EXPECT_EQ(asked(prompter), std::vector<const Message*>{&msg::mc501_mismatch});

  ScriptedPrompter silenced;
  silenced.script({Answer::No});
  // The three counters are non-numeric, out of sequence and empty. Answering No to the first error
  // question silences the rest.
  ASSERT_TRUE(test::load_lines({"MC5*X*CONF*1", "MC5*9*CONF*1", "MC5**CONF*1"}, silenced, r));
  EXPECT_EQ(asked(silenced), std::vector<const Message*>{&msg::mc501_error});
}

TEST(ReaderEnvelope, Mc502Problems) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  // "MC5*0" has no MC502 element, and "MC5*1*CONF" has a name but no data after it; each gets its
  // own question.
  ASSERT_TRUE(test::load_lines({"MC5*0", "MC5*1*CONF"}, prompter, r));
  EXPECT_EQ(asked(prompter), (std::vector<const Message*>{&msg::mc502_missing, &msg::mc502_no_data}));
}

TEST(ReaderEnvelope, IdentificationAndCurrency) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(test::load_lines({"IC1*SERIAL*****VM-0042", "IC4*3*a7"}, prompter, r));
  EXPECT_TRUE(prompter.asked().empty());
  // IC4's first element 3 becomes decimal_point, and "a7" is read as hexadecimal into the currency
  // code.
  EXPECT_STREQ(r.machine.vm_number, "VM-0042");  // IC106 unless the first EVA says otherwise
  EXPECT_EQ(r.machine.decimal_point, 3);
  EXPECT_EQ(r.machine.currency_code, 0xA7u);
  EXPECT_EQ(decimals_after_load(r.machine.decimal_point), 3);

  ScriptedPrompter bad;
  SettingsRecord b{};
  // IC101 has twenty-one digits, IC4's decimal count 12 is refused, and the currency 12345 is
  // refused as well.
  ASSERT_TRUE(test::load_lines({"IC1*123456789012345678901*****", "IC4*12*12345"}, bad, b));
  EXPECT_EQ(asked(bad), (std::vector<const Message*>{&msg::ic101_error, &msg::ic401_error, &msg::ic402_error}));
  EXPECT_EQ(b.machine.vm_number[0], 0);  // IC101 is used only when EVA says so
  // A refused decimal count is stored as 0xFF, which decimals_after_load turns into 2.
  EXPECT_EQ(b.machine.decimal_point, 0xFF);
  EXPECT_EQ(decimals_after_load(b.machine.decimal_point), 2);

  // A VM number with the file's special characters comes back whole.
  SettingsRecord odd = empty_record();
  // The number contains a star, a caret and a CR LF, so writing must encode each of them for the
  // read to rebuild the same text.
  std::strcpy(odd.machine.vm_number, "12*34^\r\n56789012345");
  ScriptedPrompter quiet;
  SettingsRecord back{};
  ASSERT_TRUE(load_text(write_to_string(odd), quiet, back));
  EXPECT_TRUE(quiet.asked().empty());
  EXPECT_STREQ(back.machine.vm_number, odd.machine.vm_number);
}

// The file names snack cell 111 and hot cell C3. Merging keeps the document's layout 0x01, its
// sections_seen and its buzzer volume, while still storing the file's product.
TEST(ReaderModes, MergeKeepsTheDocumentsLayoutAndOpenTakesTheProductLines) {
  const std::string file = envelope({"PC1*111*0*Twix****0", "PC7*C3*CA*0*90"});
  SettingsRecord document = some_settings();
  document.machine.section_layout = 0x01;

  ScriptedPrompter prompter;
  SettingsRecord merged = document;
  ASSERT_TRUE(load_text(file, prompter, merged, false));
  EXPECT_EQ(merged.machine.section_layout, 0x01);
  EXPECT_EQ(merged.machine.sections_seen, 1);
  EXPECT_EQ(merged.machine.buzzer_volume, 2);  // the document's own setting stays
  EXPECT_EQ(merged.products.snack_cells[1][0x11 - 16].present, kCellPresent);

  SettingsRecord opened{};
  // Opening builds the layout from the product lines alone and leaves the machine settings at
  // their empty values.
  ASSERT_TRUE(load_text(file, prompter, opened, true));
  EXPECT_EQ(opened.machine.section_layout, 0x12);  // snack section 2 and hot section 1
  EXPECT_EQ(opened.machine.sections_seen, 0);      // so no MACHINE line on the next save
  EXPECT_EQ(opened.machine.buzzer_volume, 0xFF);
  EXPECT_TRUE(prompter.asked().empty());
}

// merge_configuration combines the document with the file into working. A new DtsReader is built
// over the text for each merge.
TEST(ReaderModes, MergeCommandKeepsASetLayoutSet) {
  SettingsRecord document = some_settings();  // layout 0x11, set
  const std::string no_machine = envelope({"MC5*0*CONF*2", "PC7*110*CA*0*70"});
  ScriptedPrompter prompter;
  SettingsRecord working{};
  {
    DtsReader reader(no_machine.data(), no_machine.size());
    ASSERT_TRUE(merge_configuration(reader, prompter, document, working));
  }
  // The document's layout is marked as set, so it is kept, and the snack section 2 found in the
  // file's PC7 line is added to it.
  EXPECT_EQ(working.machine.section_layout, 0x12);  // the document's, with the file's snack section 2
  EXPECT_EQ(working.machine.sections_seen, 1);
  EXPECT_EQ(working.machine.payment_protocol, 2);
  EXPECT_EQ(working.machine.buzzer_volume, 2);

  document.machine.sections_seen = 0;  // the document leaves the layout unchanged
  {
    DtsReader reader(no_machine.data(), no_machine.size());
    ASSERT_TRUE(merge_configuration(reader, prompter, document, working));
  }
  EXPECT_EQ(working.machine.sections_seen, 0);

  // A MACHINE line in the file replaces the layout, giving 0x01, and marks it as set.
  const std::string with_machine = envelope({"MC5*0*MACHINE*1*0"});
  DtsReader reader(with_machine.data(), with_machine.size());
  ASSERT_TRUE(merge_configuration(reader, prompter, document, working));
  EXPECT_EQ(working.machine.section_layout, 0x01);
  EXPECT_EQ(working.machine.sections_seen, 1);
  EXPECT_TRUE(prompter.asked().empty());
}

// A null file with the open flag replaces the whole record with the empty document. As with a
// loaded file, combos 1 to 3 become present.
TEST(ReaderModes, NoFileGivesTheEmptyDocument) {
  ScriptedPrompter prompter;
  SettingsRecord r = some_settings();
  ASSERT_TRUE(load_configuration(nullptr, prompter, r, true));
  SettingsRecord expected = empty_record();
  for (unsigned i = 0; i < 3; ++i) expected.products.combo_cells[i].present = kCellPresent;
  EXPECT_TRUE(r == expected);
}

// The MACHINE line gives 2 for both counts, and the record ends with layout 0x12 marked as set; as
// the test's name says, at most one hot section survives.
TEST(ReaderModes, AtMostOneHotSectionSurvives) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(test::load_lines({"MC5*0*MACHINE*2*2"}, prompter, r));
  EXPECT_EQ(r.machine.section_layout, 0x12);
  EXPECT_EQ(r.machine.sections_seen, 1);
}

}  // namespace
}  // namespace mervik
