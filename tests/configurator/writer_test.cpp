/*
 * Checks the configuration file writer: the DXS/ST envelope, its G85 checksum and SE line count,
 * and the lines for identification, machine settings and product cells. Fields holding a
 * don't-change value are written as empty elements or left out altogether. It also checks that
 * only the layout's sections and columns are written, that a failed write stops the writer at
 * once, and how write_line counts and checksums.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/crc16.hpp"
#include "configurator/dts/output_sink.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

using test::empty_record;
using test::lines_of;
using test::write_to_string;

// Builds the expected checksum line: CRC16 starting from 0 over the covered text, printed as four
// uppercase hex digits. "G85*" plus four digits and the NUL fit in 16 bytes.
std::string g85_for(const std::string& covered) {
  char text[16];
  std::snprintf(text, sizeof text, "G85*%04X", crc16_update(0, covered.data(), covered.size()));
  return text;
}

// An empty record writes no body. G85 covers only the ST line with its CRLF, and SE*3 counts ST,
// G85 and SE.
TEST(Writer, AllDontChangeGivesOnlyTheEnvelope) {
  EXPECT_EQ(write_to_string(empty_record()),
            "DXS*MRV0000000*VA*V0/6*1\r\nST*001*0001\r\n" + g85_for("ST*001*0001\r\n") +
                "\r\nSE*3*0001\r\nDXE*1*1\r\n");
}

TEST(Writer, IdentificationAndCurrency) {
  struct Case {
    uint8_t decimal_point;
    uint32_t currency;
    const char* vm;
    std::vector<std::string> expected;  // lines between ST and G85
  };
  // 0xFF and 0xFFFFFFFF mean don't change, so their element is empty or dropped. The currency is
  // written as four hex digits (0x00A gives 000A). Decimal point 4 with currency 0x10000 writes no
  // IC4 line at all. The VM number fills elements 1 and 6 of IC1, and '*', CR and LF are escaped
  // as ^2A^, ^0D^ and ^0A^.
  const Case cases[] = {
      {0xFF, 0x0643, "", {"IC4**0643"}},
      {2, 0xFFFFFFFF, "", {"IC4*2"}},
      {3, 0x00A, "", {"IC4*3*000A"}},
      {4, 0x10000, "", {}},
      {2, 0x0978, "VM-0017", {"IC1*VM-0017*****VM-0017", "IC4*2*0978"}},
      // Read from a hand-edited file: it must not split the line.
      {0xFF, 0xFFFFFFFF, "A*B\r\nC", {"IC1*A^2A^B^0D^^0A^C*****A^2A^B^0D^^0A^C"}},
  };
  for (const Case& c : cases) {
    SettingsRecord r = empty_record();
    r.machine.decimal_point = c.decimal_point;
    r.machine.currency_code = c.currency;
    std::strncpy(r.machine.vm_number, c.vm, 20);
    auto lines = lines_of(write_to_string(r));
    std::vector<std::string> middle(lines.begin() + 2, lines.end() - 3);
    EXPECT_EQ(middle, c.expected) << c.vm;
  }
}

TEST(Writer, DontChangeElementsAreEmptyOrLeftOut) {
  SettingsRecord r = empty_record();
  // 1500 is written as six digits in the third element, with the second left empty.
  r.machine.power_saving_start = 1500;
  r.machine.wake_by_button = 2;  // not a yes/no value: don't change
  r.machine.buzzer_volume = 3;
  auto lines = lines_of(write_to_string(r));
  EXPECT_EQ(lines[2], "MC5*0*POWER**001500");
  EXPECT_EQ(lines[3], "MC5*1*CONF******3");
}

TEST(Writer, SequenceNumbersRunAcrossFamiliesAndProductRecords) {
  SettingsRecord r = empty_record();
  r.machine.section_layout = 0x01;
  r.machine.sections_seen = 1;
  r.machine.show_errors = 1;
  // Snack cell codes are 16 plus the index, so index 0x1A - 16 is column 1A of snack section 1.
  ProductCell& cell = r.products.snack_cells[0][0x1A - 16];
  cell.present = kCellPresent;
  cell.lift_position = 101;
  cell.priority = kPriorityGiven | 7;
  r.time.collection_days = 0x41;
  auto lines = lines_of(write_to_string(r));
  // One sequence counter runs through the family records and the product records alike: 0 to 4.
  const std::vector<std::string> expected = {
      "MC5*0*MACHINE*1*0",
      "MC5*1*CONF***********1",
      "MC5*2*AUTOCOLL*1000001",
      "MC5*3*SELCONF*1A**7",
      "MC5*4*LIFT*1A*100",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end() - 3), expected);
}

TEST(Writer, ProductCellLines) {
  SettingsRecord r = empty_record();
  r.machine.section_layout = 0x11;
  r.products.section_flags = hot_section_flag(0);
  ProductCell& snack = r.products.snack_cells[0][0x10 - 16];
  snack.present = kCellPresent;
  copy_wide(u"Mars*Bar", snack.name, 21);
  snack.prices[0] = 150;
  snack.prices[2] = 140;
  // Marks prices 0 and 2, rule 1 and the end date as given. Only given entries produce lines, so
  // price 1 and rule 0 write nothing.
  snack.price_flags = kPriceGiven0 | (kPriceGiven0 << 2) | (kPriceRuleGiven0 << 1) | kEndDateGiven;
  snack.price_end_date = 240229;
  snack.price_end_time = 235959;
  snack.price_rules[1] = PriceRule{100, 0, 0, 0x7F, 0};
  auto lines = lines_of(write_to_string(r));
  std::vector<std::string> middle(lines.begin() + 2, lines.end() - 3);
  ASSERT_GE(middle.size(), 6u);
  EXPECT_EQ(middle[0], "PC1*10**Mars^2A^Bar****0");
  EXPECT_EQ(middle[1], "PC7*10*CA*0*150");
  EXPECT_EQ(middle[2], "PC7*10*DA*2*140");
  EXPECT_EQ(middle[3], "MC5*0*PRICEENDDATE*10*240229*235959");
  EXPECT_EQ(middle[4], "MC5*1*PRICECONF*10*1*100*0000000*0000000*1111111*0000000*B");
  // Hot section 1 writes its empty drinks as blocked.
  EXPECT_EQ(middle[5], "PC1*C1******1");
  // One snack PC1 line, four price lines, then all 32 hot drinks of section 1.
  EXPECT_EQ(middle.size(), 5u + 32u);
  EXPECT_EQ(middle.back(), "PC1*C32******1");
}

TEST(Writer, OnlyTheLayoutsSectionsAndColumnsAreWritten) {
  SettingsRecord r = empty_record();
  // 8 rows of 12 columns per snack section, so a second code digit from C to F never appears.
  // Present cells in snack section 2 are skipped. The one hot cell, hot_cells[1][4], is written as
  // D5, giving 96 + 1 SELCONF lines.
  r.machine.section_layout = 0x21;  // one snack, two hot sections
  for (unsigned s = 0; s < 2; ++s)
    for (ProductCell& c : r.products.snack_cells[s]) {
      c.present = kCellPresent;
      c.tax = 1;
    }
  r.products.hot_cells[1][4].present = kCellPresent;
  r.products.hot_cells[1][4].fresh = 2;
  const std::string text = write_to_string(r);
  EXPECT_EQ(text.find("SELCONF*110*"), std::string::npos);  // section 2 of the snacks
  EXPECT_EQ(text.find("SELCONF*18B*"), std::string::npos);
  for (const char* never : {"*1C*", "*2D*", "*8F*", "*4C*"}) EXPECT_EQ(text.find(never), std::string::npos) << never;
  EXPECT_NE(text.find("SELCONF*8B*****0"), std::string::npos);
  EXPECT_NE(text.find("SELCONF*D5****1"), std::string::npos);
  size_t count = 0;
  for (size_t at = text.find("SELCONF*"); at != std::string::npos; at = text.find("SELCONF*", at + 1)) ++count;
  EXPECT_EQ(count, 8u * 12u + 1u);
}

TEST(Writer, TheFileCountsAndChecksItself) {
  SettingsRecord r = empty_record();
  r.machine.decimal_point = 2;
  r.machine.power_saving = 1;
  copy_wide(u"Привет*^", r.machine.display_text, 21);
  const std::string text = write_to_string(r);
  auto lines = lines_of(text);
  const size_t st = text.find("ST*"), g85 = text.find("G85*");
  // G85 covers everything from ST up to, but not including, the G85 line.
  EXPECT_EQ(lines[lines.size() - 3], g85_for(text.substr(st, g85 - st)));
  // SE01 counts the lines between DXS and DXE.
  EXPECT_EQ(lines[lines.size() - 2], "SE*" + std::to_string(lines.size() - 2) + "*0001");
  // The display text is written as the bytes shown, with '*' and '^' escaped as ^2A^ and ^5E^.
  EXPECT_NE(text.find("MESSAGES*0*\xCF\xF0\xE8\xE2\xE5\xF2^2A^^5E^"), std::string::npos);
}

TEST(Writer, AFailedWriteEndsTheWriterWithFalse) {
  // /dev/full refuses every write.
  int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  SettingsRecord r = empty_record();
  EXPECT_FALSE(write_configuration_file(fd, r));
  close(fd);

  // A sink that takes a few lines and then fails: the writer stops at once.
  struct ShortSink : config::OutputSink {
    int left = 3;
    int calls_after_failure = 0;
    bool failed = false;
    bool write(const char*, size_t) override {
      if (failed) ++calls_after_failure;
      if (left-- > 0) return true;
      failed = true;
      return false;
    }
  } sink;
  r.machine.power_saving = 1;
  r.machine.buzzer_volume = 1;
  r.machine.receptacle_full_time = 9;
  EXPECT_FALSE(config::write_configuration(sink, r));
  EXPECT_EQ(sink.calls_after_failure, 0);
}

// write_line adds no line ending of its own. kUpToTerminator writes up to the NUL, and an empty
// line is not counted. A length of 9 writes only "123456789", whose CRC from 0 is 0xBB3D. Null
// pointers skip the checksum and the count.
TEST(WriteLine, CountsAndChecksOnlyWhatItWrites) {
  config::StringSink sink;
  uint16_t crc = 0;
  uint32_t lines = 0;
  EXPECT_TRUE(config::write_line(sink, "", config::kUpToTerminator, &crc, &lines));
  EXPECT_EQ(lines, 0u);
  EXPECT_TRUE(config::write_line(sink, "123456789xx", 9, &crc, &lines));
  EXPECT_EQ(crc, 0xBB3D);
  EXPECT_EQ(lines, 1u);
  EXPECT_TRUE(config::write_line(sink, "AB", config::kUpToTerminator, nullptr, nullptr));
  EXPECT_EQ(sink.text, "123456789AB");
}

}  // namespace
}  // namespace mervik
