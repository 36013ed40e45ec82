/*
 * Builds the stop masks with SIMD compares where the compiler targets x86-64, choosing AVX2 at run
 * time over SSE2. Other builds report only byte-by-byte reading as available and write no masks.
 * Each block's 64-bit word is put together from 16- or 32-byte compare masks shifted into place.
 */
#include "common/structural_scan.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MERVIK_STRUCTURAL_SCAN 1
#include <immintrin.h>
#endif

namespace mervik {

#if defined(MERVIK_STRUCTURAL_SCAN)
namespace {

// The stops among sixteen bytes, as sixteen bits.
inline uint64_t stops_of_16(const uint8_t* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('*')),
                                     _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
  // The 16-bit mask is returned as a 64-bit value, so the caller's shifts by 16, 32 and 48 keep
  // their bits.
  return static_cast<uint16_t>(_mm_movemask_epi8(stops));
}

void scan_sse2(const uint8_t* p, size_t blocks, uint64_t* stops) {
  for (size_t b = 0; b < blocks; ++b, p += 64)
    stops[b] = stops_of_16(p) | stops_of_16(p + 16) << 16 | stops_of_16(p + 32) << 32 | stops_of_16(p + 48) << 48;
}

// The stops among thirty-two bytes, as thirty-two bits.
__attribute__((target("avx2"))) inline uint64_t stops_of_32(const uint8_t* p) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i stops = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('*')),
                                        _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r')),
                                                        _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'))));
  // Going through uint32_t keeps a set bit 31 from sign-extending into the upper half when the
  // mask is widened and combined.
  return static_cast<uint32_t>(_mm256_movemask_epi8(stops));
}

__attribute__((target("avx2"))) void scan_avx2(const uint8_t* p, size_t blocks, uint64_t* stops) {
  for (size_t b = 0; b < blocks; ++b, p += 64) stops[b] = stops_of_32(p) | stops_of_32(p + 32) << 32;
}

bool has_avx2() {
  // The processor check runs once, on the first call, and its answer is kept.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace
#endif

bool scan_level_available(ScanLevel level) {
  switch (level) {
    case ScanLevel::Bytes: return true;
#if defined(MERVIK_STRUCTURAL_SCAN)
    case ScanLevel::Sse2: return true;
    case ScanLevel::Avx2: return has_avx2();
#else
    default: return false;
#endif
  }
  return false;
}

ScanLevel best_scan_level() {
  static const ScanLevel best = scan_level_available(ScanLevel::Avx2)   ? ScanLevel::Avx2
                                : scan_level_available(ScanLevel::Sse2) ? ScanLevel::Sse2
                                                                        : ScanLevel::Bytes;
  return best;
}

void scan_structure([[maybe_unused]] ScanLevel level, [[maybe_unused]] const uint8_t* p,
                    [[maybe_unused]] size_t blocks, [[maybe_unused]] uint64_t* stops) {
#if defined(MERVIK_STRUCTURAL_SCAN)
  // At Bytes, or in builds without the scan, nothing is written to stops.
  if (level == ScanLevel::Avx2) return scan_avx2(p, blocks, stops);
  if (level == ScanLevel::Sse2) return scan_sse2(p, blocks, stops);
#endif
}

}  // namespace mervik
