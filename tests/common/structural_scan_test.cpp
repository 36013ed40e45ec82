#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/dts_reader.hpp"
#include "common/element_readers.hpp"
#include "common/structural_scan.hpp"

namespace mervik {
namespace {

// Bytes with stops at irregular distances (none for 300 bytes in one place, so an
// element crosses the blocks and the index's windows), and bytes of every value.
std::string structured_bytes() {
  std::string text;
  uint32_t state = 12345;
  while (text.size() < 9000) {
    state = state * 1103515245u + 12345u;
    const unsigned gap = text.size() > 4000 && text.size() < 4100 ? 300 : (state >> 16) % 70;
    for (unsigned i = 0; i < gap; ++i) {
      char c = static_cast<char>((state >> (i % 24)) & 0xFF);
      if (c == '*' || c == '\r' || c == '\n') c = 'x';
      text.push_back(c);
    }
    text.push_back("*\r\n*"[(state >> 8) % 4]);
  }
  return text;
}

TEST(StructuralIndex, EveryPositionFindsTheNextStopWhereTheIndexReaches) {
  const std::string text = structured_bytes();
  const auto* const begin = reinterpret_cast<const uint8_t*>(text.data());
  const auto* const end = begin + text.size();
  for (ScanLevel level : {ScanLevel::Bytes, ScanLevel::Sse2, ScanLevel::Avx2}) {
    if (!scan_level_available(level)) continue;
    DtsReader r(text.data(), text.size());
    r.set_scan_level(level);
    size_t found = 0;
    for (const uint8_t* p = begin; p <= end; ++p) {
      const uint8_t* expected = p;
      while (expected != end && *expected != '*' && *expected != '\r' && *expected != '\n') ++expected;
      const uint8_t* const got = r.next_stop(p);
      if (got) {
        ++found;
        ASSERT_EQ(got, expected) << static_cast<int>(level) << " at " << p - begin;
      } else {
        // Null only without an index, or where the stop lies beyond the whole blocks
        // of 64 bytes from p (the last bytes, or past a window).
        const size_t reach = static_cast<size_t>(end - p) / 64 * 64;
        ASSERT_TRUE(level == ScanLevel::Bytes || expected == end || static_cast<size_t>(expected - p) >= reach)
            << static_cast<int>(level) << " at " << p - begin;
      }
    }
    // The vector scans reach all but the last bytes.
    if (level != ScanLevel::Bytes) {
      EXPECT_GT(found, text.size() - 200) << static_cast<int>(level);
    }
  }
}

TEST(StructuralIndex, TextsAndSkipsReadAlikeAtEveryLevel) {
  // Element by element through the same bytes: texts (with and without escapes),
  // skipped elements and skipped lines land where the byte-by-byte readers land.
  std::string text;
  for (int i = 0; i < 300; ++i)
    text += "ID1*SERIAL" + std::to_string(i) + "*x^2A^y*" + std::string(i % 90, 'z') + "**a*b\r\nPA1*" +
            std::to_string(i) + "*c*d*e*f\n";
  auto walk = [&](ScanLevel level) {
    DtsReader r(text.data(), text.size());
    r.set_scan_level(level);
    std::string seen;
    for (unsigned step = 0; r.buffered_begin() != r.buffered_end(); ++step) {
      char out[64];
      const int n = step % 3 == 0 ? read_text(r, out, sizeof out) : step % 3 == 1 ? (skip_elements(r, 2) ? 1 : 0) : 0;
      if (step % 3 == 0 && n > 0) seen.append(out, static_cast<size_t>(n < 64 ? n : 64));
      if (step % 3 == 2) skip_line(r);
      seen += '|' + std::to_string(n) + (r.line_ended ? "E" : "") +
              std::to_string(r.buffered_end() - r.buffered_begin());
      r.line_ended = false;
    }
    return seen;
  };
  const std::string by_bytes = walk(ScanLevel::Bytes);
  for (ScanLevel level : {ScanLevel::Sse2, ScanLevel::Avx2}) {
    if (scan_level_available(level)) {
      EXPECT_EQ(walk(level), by_bytes) << static_cast<int>(level);
    }
  }
}

}  // namespace
}  // namespace mervik
