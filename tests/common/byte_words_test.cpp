#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/byte_words.hpp"
#include "common/element_readers.hpp"

namespace mervik {
namespace {

TEST(ByteWords, CountsExactlyTheBytesAsked) {
  // Line feeds beside the bytes that differ from one only in the high bit or the
  // lowest bits, at every alignment and length, including the tail shorter than a word.
  std::mt19937 random(11);
  const uint8_t near[] = {'\n', '\n', 0x8A, 0x0B, 0x09, 0x0E, 0x2A, '\r', 0x00, 0xFF};
  std::vector<uint8_t> bytes(4200);  // beyond the 4,080 bytes that one round of lanes can count
  for (uint8_t& b : bytes) b = near[random() % std::size(near)];
  for (size_t from = 0; from < 9; ++from)
    for (size_t size = 0; size + from <= bytes.size(); size += size < 64 ? 1 : 61) {
      const auto expected = static_cast<size_t>(std::count(bytes.begin() + from, bytes.begin() + from + size, '\n'));
      ASSERT_EQ(detail::count_bytes(bytes.data() + from, size, '\n'), expected) << from << " " << size;
    }
  // Every byte a match: each lane reaches the most it can hold before it is summed.
  const std::vector<uint8_t> all(5000, '\n');
  EXPECT_EQ(detail::count_bytes(all.data(), all.size(), '\n'), all.size());
}

TEST(ByteWords, DecimalReadInPlaceMatchesTheByteByByteReader) {
  // The same element read with a long tail behind it (read in place) and at the very
  // end of the input (read byte by byte) gives the same result, value and ending.
  const char* const elements[] = {"", "0", "7", "12", "99999999", "123456789", "4294967289", "4294967290",
                                  "1234567890123", "12a", "/", ":9", "00000001", "9\x80"};
  for (const char* element : elements)
    for (const char* end : {"*", "\r\n", "\n"}) {
      const std::string shortest = std::string(element) + end;
      const std::string padded = shortest + "0123456789*0123456789";
      uint32_t short_value = 0, padded_value = 0;
      DtsReader a(shortest.data(), shortest.size()), b(padded.data(), padded.size());
      const int short_result = read_decimal(a, short_value);
      const int padded_result = read_decimal_inline(b, padded_value);
      EXPECT_EQ(padded_result, short_result) << element;
      if (short_result >= 0) {
        EXPECT_EQ(padded_value, short_value) << element;
      }
      EXPECT_EQ(b.line_ended, a.line_ended) << element;
      EXPECT_EQ(padded.size() - static_cast<size_t>(b.buffered_end() - b.buffered_begin()),
                shortest.size() - static_cast<size_t>(a.buffered_end() - a.buffered_begin()))
          << element;
    }
}

}  // namespace
}  // namespace mervik
