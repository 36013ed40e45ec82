#include "common/crc16_folded.hpp"

#include "common/crc16.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MERVIK_CRC_FOLDING 1
#include <immintrin.h>
#endif

namespace mervik {

#if defined(MERVIK_CRC_FOLDING)
namespace {

// The CRC is linear with initial value 0 and no final XOR, so a run of bytes can be
// reduced to sixteen bytes with the same remainder modulo the generator
// P = x^16 + x^15 + x^2 + 1, whose CRC is then the run's CRC.
//
// Bytes are reflected: loaded as a little-endian 128-bit number, bit k stands for
// x^(127-k). The carry-less product of two 64-bit halves so written stands for the
// product of their polynomials times x, hence the constants x^(n-1) mod P below.
// Folding the 128 bits X ahead of the block D that follows it: X * x^128 + D, with
// X's low half the terms x^127..x^64 (times x^192 once moved on) and its high half
// the terms x^63..x^0 (times x^128).

// x^n mod P, bit d standing for x^d.
constexpr uint32_t x_power_mod_p(unsigned n) {
  uint32_t r = 1;
  for (unsigned i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x10000) r ^= 0x18005;
  }
  return r;
}

// A remainder (degree below 16) as a reflected 64-bit half: x^d at bit 63-d.
constexpr uint64_t reflected(uint32_t polynomial) {
  uint64_t half = 0;
  for (unsigned d = 0; d < 16; ++d)
    if (polynomial & (1u << d)) half |= uint64_t{1} << (63 - d);
  return half;
}

// The factors that move 128 bits ahead by `bits` more bits: the low half's terms
// by x^(bits+64), the high half's by x^bits, each over x.
struct FoldFactors {
  uint64_t low, high;
};
constexpr FoldFactors factors_for(unsigned bits) {
  return {reflected(x_power_mod_p(bits + 64 - 1)), reflected(x_power_mod_p(bits - 1))};
}

__attribute__((target("pclmul"))) inline __m128i load(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// x moved `bits` ahead (by its factors), to be added to the 128 bits that stand there.
__attribute__((target("pclmul"))) inline __m128i fold_ahead(__m128i x, FoldFactors f) {
  const __m128i factors = _mm_set_epi64x(static_cast<long long>(f.high), static_cast<long long>(f.low));
  return _mm_xor_si128(_mm_clmulepi64_si128(x, factors, 0x00), _mm_clmulepi64_si128(x, factors, 0x11));
}

__attribute__((target("pclmul"))) uint16_t fold(uint16_t crc, const uint8_t* p, size_t size) {
  constexpr FoldFactors k128 = factors_for(128), k256 = factors_for(256), k384 = factors_for(384),
                        k512 = factors_for(512);
  // Four blocks in flight, each moved 512 bits ahead per step, so the products of
  // one step do not wait for each other; then the four joined into one.
  // The register's value goes into the first two bytes, as the tables' way takes it.
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(crc));
  __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
  p += 64;
  size -= 64;
  for (; size >= 64; p += 64, size -= 64) {
    x0 = _mm_xor_si128(fold_ahead(x0, k512), load(p));
    x1 = _mm_xor_si128(fold_ahead(x1, k512), load(p + 16));
    x2 = _mm_xor_si128(fold_ahead(x2, k512), load(p + 32));
    x3 = _mm_xor_si128(fold_ahead(x3, k512), load(p + 48));
  }
  __m128i x = _mm_xor_si128(_mm_xor_si128(fold_ahead(x0, k384), fold_ahead(x1, k256)),
                            _mm_xor_si128(fold_ahead(x2, k128), x3));
  for (; size >= 16; p += 16, size -= 16) x = _mm_xor_si128(fold_ahead(x, k128), load(p));
  alignas(16) uint8_t remainder[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(remainder), x);
  return crc16_update(crc16_update(0, remainder, sizeof remainder), p, size);
}

bool has_carry_less_multiply() {
  static const bool has = __builtin_cpu_supports("pclmul");
  return has;
}

}  // namespace
#endif

uint16_t crc16_update_folded(uint16_t crc, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
#if defined(MERVIK_CRC_FOLDING)
  // Below a few blocks the tables are as quick.
  if (size >= 128 && has_carry_less_multiply()) return fold(crc, bytes, size);
#endif
  return crc16_update(crc, bytes, size);
}

bool crc16_folding_available() {
#if defined(MERVIK_CRC_FOLDING)
  return has_carry_less_multiply();
#else
  return false;
#endif
}

}  // namespace mervik
