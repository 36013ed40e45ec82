#pragma once
// Where the "*", CR and LF of a run of bytes stand, found 64 bytes at a time: one bit
// per byte, set for the bytes that end an element. The readers take an element's
// start and length from these positions instead of examining its bytes one by one.
// SSE2 on every x86-64 processor, AVX2 where the processor has it (chosen at run
// time); elsewhere no scan, and the readers go byte by byte.
#include <cstddef>
#include <cstdint>

namespace mervik {

enum class ScanLevel : uint8_t {
  Bytes,  // no scan: every element is read byte by byte
  Sse2,
  Avx2,
};

// The widest scan this processor has.
ScanLevel best_scan_level();
// Whether this processor can scan at `level`.
bool scan_level_available(ScanLevel level);

// For each of the `blocks` blocks of 64 bytes from `p`, a word whose bit i is set when
// byte i of the block is "*", CR or LF. `level` is not Bytes and is available.
void scan_structure(ScanLevel level, const uint8_t* p, size_t blocks, uint64_t* stops);

}  // namespace mervik
