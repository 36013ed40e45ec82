#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/crc16.hpp"
#include "common/crc16_folded.hpp"
#include "common/display_charset.hpp"
#include "common/text_escape.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

TEST(Crc16, CheckValueOfTheCatalogue) {
  EXPECT_EQ(crc16_update(0, "123456789", 9), 0xBB3D);
}

// Blocks are taken eight bytes at a time: every length and start value gives what the
// byte-by-byte steps give.
TEST(Crc16, BlocksAgreeWithSingleBytes) {
  uint8_t data[64];
  for (unsigned i = 0; i < sizeof data; ++i) data[i] = static_cast<uint8_t>(i * 37 + 11);
  for (uint16_t start : {uint16_t{0}, uint16_t{0xBEEF}})
    for (size_t length = 0; length <= sizeof data; ++length) {
      uint16_t single = start;
      for (size_t i = 0; i < length; ++i) single = crc16_update(single, data[i]);
      EXPECT_EQ(crc16_update(start, data, length), single) << length;
    }
}

// The carry-less way folds sixteen bytes per step and finishes with the tables: every
// length around the block sizes, every start offset and start value gives what the
// tables give, and so do long runs.
TEST(Crc16, FoldedAgreesWithTheTables) {
  std::mt19937 random(5);
  std::vector<uint8_t> data(70000);
  for (uint8_t& b : data) b = static_cast<uint8_t>(random());
  for (uint16_t start : {uint16_t{0}, uint16_t{0xBEEF}, uint16_t{0xFFFF}})
    for (size_t from = 0; from < 16; from += 5)
      for (size_t length = 0; length <= 300; ++length)
        ASSERT_EQ(crc16_update_folded(start, data.data() + from, length), crc16_update(start, data.data() + from, length))
            << "start " << start << " from " << from << " length " << length;
  for (size_t length : {size_t{4095}, size_t{4096}, size_t{65537}, data.size()})
    EXPECT_EQ(crc16_update_folded(0x1234, data.data(), length), crc16_update(0x1234, data.data(), length)) << length;
  EXPECT_EQ(crc16_update_folded(0, "123456789", 9), 0xBB3D);
}

// The machines' own files: the G85 value is the CRC from the "S" of ST up to the
// CR LF before G85.
TEST(Crc16, MatchesTheControlSumsOfRealAuditFiles) {
  struct Case {
    const char* file;
    uint16_t g85;
  };
  for (const Case& c : {Case{"realworld/animo.DTS", 0xB9AE}, Case{"realworld/rhevendors.DTS", 0xF4D0}}) {
    std::string text = test::read_file(test::data_path(c.file));
    size_t st = text.find("\r\nST*");
    size_t g85 = text.find("\r\nG85*");
    ASSERT_NE(st, std::string::npos) << c.file;
    ASSERT_NE(g85, std::string::npos) << c.file;
    uint16_t crc = crc16_update(0, text.data() + st + 2, g85 + 2 - (st + 2));
    EXPECT_EQ(crc, c.g85) << c.file;
    char written[5];
    std::snprintf(written, sizeof written, "%04X", crc);
    EXPECT_EQ(text.substr(g85 + 6, 4), written) << c.file;
  }
}

TEST(DisplayCharset, EveryByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    std::u16string wide = from_display_charset(byte);
    ASSERT_EQ(wide.size(), 1u) << b;
    std::string back;
    bool kept = to_display_charset(wide, back);
    EXPECT_TRUE(kept) << b;
    // Bytes that show "?" all come back as the one "?" byte; every other byte is itself.
    if (wide[0] == u'?') EXPECT_EQ(back, "?") << b;
    else EXPECT_EQ(back, byte) << b;
  }
}

TEST(DisplayCharset, KnownCharactersAndTheRest) {
  std::string out;
  EXPECT_TRUE(to_display_charset(u"Кофе Ё ß ✓", out));
  EXPECT_EQ(out, "\xCA\xEE\xF4\xE5 \xA8 \x9F \x17");
  EXPECT_FALSE(to_display_charset(u"日本", out));  // not in the set
  EXPECT_EQ(out, "??");
  EXPECT_EQ(from_display_charset(std::string("AB\0CD", 5)), u"AB");  // the zero byte ends the text
}

TEST(TextEscape, SpecialBytesTravelAsCaretHexCaret) {
  std::string out;
  append_escaped("a*b^c\r\nd", out);
  EXPECT_EQ(out, "a^2A^b^5E^c^0D^^0A^d");
  char buf[5];
  // An escape that does not fit whole is left out.
  EXPECT_EQ(escape_text("ab*cd", buf, sizeof buf), 2u);
  EXPECT_EQ(std::string(buf, 2), "ab");
}

}  // namespace
}  // namespace mervik

namespace mervik {
namespace {

TEST(Utf8, ValidAndBrokenSequences) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},       {"\xd0\x96\xd0\xb8", true},  {"\xe2\x9c\x93", true}, {"\xf0\x9f\x98\x80", true},
      {"caf\xe9", false},    {"\xc0\xaf", false},          {"\xd0", false},        {"\xe2\x9c", false},
      {"\x80 alone", false}, {"\xff", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_valid_utf8(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace mervik
