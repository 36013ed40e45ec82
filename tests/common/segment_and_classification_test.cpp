#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "common/crc16.hpp"
#include "common/element_readers.hpp"
#include "common/file_classification.hpp"
#include "common/segment_id.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

constexpr std::string_view kIds[] = {"DXS", "ST", "MC5"};

struct Seen {
  SegmentResult result;
  std::string text;
};

std::vector<Seen> scan(const std::string& input, uint32_t* lines = nullptr) {
  DtsReader r(input.data(), input.size());
  std::vector<Seen> seen;
  for (;;) {
    SegmentId id = read_segment_id(r, kIds);
    seen.push_back({id.result, std::string(id.view())});
    if (id.result == SegmentResult::EndOfFile) break;
    if (id.result == SegmentResult::Known) skip_line(r);
  }
  if (lines) *lines = r.lines_since_st;
  return seen;
}

TEST(SegmentId, OutcomesAndLineCounting) {
  uint32_t lines = 0;
  auto seen = scan(
      "DXS*1\r\n"
      "\r\n\n"                 // empty lines pass
      "mc5*0*POWER\r\n"        // lower case is read as MC5
      "XYZ*1\r\n"              // unknown, counted
      "*starts with star\r\n"  // unknown, counted
      "SE\r\n"                 // no "*": not counted
      "ABCDEFGHI*9\r\n"        // 9 characters: unknown, counted
      "ABCDEFGHIJ*10\r\n"      // 10 characters before "*": unknown, not counted
      "ABCDEFGHIJKLMN\r\n"     // 10 or more without "*": unknown, counted
      "MC5",                   // bare id at the end of the input
      &lines);
  std::vector<SegmentResult> results;
  for (const Seen& s : seen) results.push_back(s.result);
  using S = SegmentResult;
  EXPECT_EQ(results, (std::vector<S>{S::Known, S::Known, S::Unknown, S::Unknown, S::NoStar, S::Unknown,
                                     S::Unknown, S::Unknown, S::NoStar, S::EndOfFile}));
  EXPECT_EQ(seen[1].text, "mc5");
  EXPECT_EQ(seen[4].text, "SE");
  EXPECT_EQ(seen[7].text, "ABCDEFGHIJ");
  EXPECT_EQ(lines, 6u);
}

TEST(SegmentId, LineStartCrcIsTheCrcBeforeTheLine) {
  std::string input = "ST*001\r\n\r\nG85*1234\r\n";
  DtsReader r(input.data(), input.size());
  static constexpr std::string_view ids[] = {"ST", "G85"};
  read_segment_id(r, ids);
  skip_line(r);
  SegmentId g85 = read_segment_id(r, ids);
  ASSERT_EQ(g85.result, SegmentResult::Known);
  EXPECT_EQ(r.line_start_crc, crc16_update(0, input.data(), input.find("G85")));
}

// Writes `text` into a temporary file and classifies it as the launcher does.
DtsFileKind classify(const std::string& text) {
  std::string path = testing::TempDir() + "classify.DTS";
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return classify_dts_file(path);
}

TEST(FileClassification, FirstDataRecordDecides) {
  using K = DtsFileKind;
  struct Case {
    const char* text;
    K kind;
  };
  const Case cases[] = {
      {"DXS*X*VA*V0/6*1\r\nST*001*0001\r\nID1*123\r\n", K::Audit},
      {"DXS*X*VA*V0/6*1\r\nST*001*0001\r\nIC1*123\r\nID1*1\r\n", K::Configuration},
      {"DXS*X\r\n\r\nST*001\r\n\r\nFOO*1\r\nPA1*1A\r\n", K::Audit},  // empty lines and unknown ids pass
      {"ST*001\r\nDXS*X\r\nID1*1\r\n", K::Configuration},            // DXS not first
      {"DXS*X\r\nID1*1\r\n", K::Configuration},                      // no ST second
      {"XX*1\r\nDXS*X\r\nST*1\r\nID1*1\r\n", K::Configuration},      // unknown before ST
      {"DXS*X\r\nST*1\r\nPA7*1A*CA*0*100\r\nG85*0000\r\nSE*3*0001\r\nDXE*1*1\r\n", K::Configuration},
      {"DXS*X\r\nST*1\r\nPA7*1A*CA*0*100\r\nEA1*X\r\n", K::Audit},   // PA7 decides nothing
      {"DXS*X\r\nST*1\r\nABCDEFGHIJ*1\r\nCA1*1\r\n", K::Audit},     // 10-character id is unknown
      {"DXS*X\r\nST*1\r\nSE\r\nCA1*1\r\n", K::Configuration},       // a bare id ends the scan
      {"DXS*X\r\nST*1\r\nG85*0000\r\nCA1*1\r\n", K::Configuration}, // data after G85
      {"DXS*X\r\nST*1\r\nid1*1\r\n", K::Audit},                     // ids are case-insensitive
      {"", K::Configuration},
  };
  for (const Case& c : cases) EXPECT_EQ(classify(c.text), c.kind) << c.text;
  EXPECT_EQ(classify_dts_file(testing::TempDir() + "does-not-exist.DTS"), K::Configuration);
  EXPECT_EQ(classify_dts_file(testing::TempDir()), K::Configuration);  // a folder
}

TEST(FileClassification, RealAuditFiles) {
  for (const char* f : {"animo.DTS", "animo2.DTS", "rhevendors.DTS"})
    EXPECT_EQ(classify_dts_file(test::data_path(std::string("realworld/") + f)), DtsFileKind::Audit) << f;
  // Its first line comes before DXS: irregular, so the configurator gets it.
  EXPECT_EQ(classify_dts_file(test::data_path("realworld/sielaff.DTS")), DtsFileKind::Configuration);
}

}  // namespace
}  // namespace mervik

namespace mervik {
namespace {

// The running CRC is brought up to date lazily: it must equal the CRC of exactly the
// bytes taken, asked at any point, across the refills of a file larger than the buffer.
TEST(DtsReaderCrc, EqualsTheCrcOfTheBytesTakenAcrossRefills) {
  std::string bytes;
  uint32_t seed = 12345;
  for (int i = 0; i < 100000; ++i) {
    seed = seed * 1103515245 + 12345;
    bytes.push_back(static_cast<char>(seed >> 16));
  }
  std::string path = testing::TempDir() + "crc_refill.bin";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  DtsReader r(fd);
  size_t taken = 0;
  uint16_t restart_base = 0;
  size_t restart_at = 0;
  for (;;) {
    int c = r.next_byte();
    if (c < 0) break;
    ASSERT_EQ(c, static_cast<uint8_t>(bytes[taken]));
    ++taken;
    if (taken % 997 == 0) {
      ASSERT_EQ(r.running_crc(),
                crc16_update(restart_base, bytes.data() + restart_at, taken - restart_at)) << taken;
    }
    if (taken == 50000) {  // as at an ST line: the CRC starts again from a given value
      restart_base = 0x1234;
      restart_at = taken;
      r.set_running_crc(restart_base);
    }
  }
  ::close(fd);
  EXPECT_EQ(taken, bytes.size());
  EXPECT_EQ(r.running_crc(), crc16_update(restart_base, bytes.data() + restart_at, taken - restart_at));
}

}  // namespace
}  // namespace mervik
