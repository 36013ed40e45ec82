#pragma once
// Bytes of a file examined eight (or sixteen) at once: finding a byte and
// counting a byte without a branch per byte.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#define MERVIK_SSE2_COUNT 1
#include <emmintrin.h>
#endif

namespace mervik::detail {

inline constexpr uint64_t kByteOnes = 0x0101010101010101ull;
inline constexpr uint64_t kByteHighs = 0x8080808080808080ull;

// Eight bytes as one number, the first in the low byte.
inline uint64_t load_little_endian(const uint8_t* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Eight bytes from one number, its low byte first.
inline void store_little_endian(char* out, uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(out, &word, sizeof word);
}

// The high bit of every byte of `word` that equals `c`, and possibly of bytes after
// the first such byte (never before it): enough to find the first one.
constexpr uint64_t bytes_equal(uint64_t word, uint8_t c) {
  const uint64_t x = word ^ (kByteOnes * c);
  return (x - kByteOnes) & ~x & kByteHighs;
}

// The high bit of exactly the bytes of `word` that equal `c`: no carry crosses from
// one byte into the next, so the bits can be counted.
constexpr uint64_t bytes_equal_exact(uint64_t word, uint8_t c) {
  constexpr uint64_t kLow7 = ~kByteHighs;
  const uint64_t x = word ^ (kByteOnes * c);
  return ~(((x & kLow7) + kLow7) | x) & kByteHighs;
}

// How many of the `size` bytes at `p` equal `c`: sixteen bytes at a time on x86-64
// (SSE2 is part of it), then eight at a time.
inline size_t count_bytes(const uint8_t* p, size_t size, uint8_t c) {
  size_t count = 0;
#if defined(MERVIK_SSE2_COUNT)
  const __m128i needle = _mm_set1_epi8(static_cast<char>(c));
  while (size >= 16) {
    // Each of the sixteen lanes counts its matches; 255 blocks fill a lane at most.
    const size_t blocks = size / 16 < 255 ? size / 16 : 255;
    __m128i lanes = _mm_setzero_si128();
    for (size_t i = 0; i < blocks; ++i, p += 16)
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), needle));
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());  // two sums of eight lanes
    count += static_cast<size_t>(_mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    size -= blocks * 16;
  }
#endif
  const uint8_t* const end = p + size;
  // The marks moved to the low bit of their byte and summed in the top byte by one
  // multiplication: at most eight, so no byte overflows.
  for (; end - p >= 8; p += 8) count += (bytes_equal_exact(load_little_endian(p), c) >> 7) * kByteOnes >> 56;
  for (; p != end; ++p) count += *p == c;
  return count;
}

}  // namespace mervik::detail
