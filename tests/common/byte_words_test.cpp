#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/byte_words.hpp"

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

}  // namespace
}  // namespace mervik
