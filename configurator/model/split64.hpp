#pragma once
// A 64-bit setting kept as two 32-bit halves, low half first: the settings record
// stays free of alignment padding whatever family precedes it, and the halves read
// as one little-endian 64-bit number (the record tables copy them as such).
#include <bit>
#include <cstdint>

namespace mervik {

static_assert(std::endian::native == std::endian::little, "Split64 is read as a little-endian 64-bit number");

struct Split64 {
  uint32_t low;
  uint32_t high;

  constexpr uint64_t get() const { return (uint64_t{high} << 32) | low; }
  constexpr void set(uint64_t v) {
    low = static_cast<uint32_t>(v);
    high = static_cast<uint32_t>(v >> 32);
  }
};

}  // namespace mervik
