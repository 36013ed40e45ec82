#pragma once
// CRC-16/ARC over long runs of bytes, sixteen bytes per step by carry-less
// multiplication where the processor has it (PCLMULQDQ), the slicing tables of
// crc16_update elsewhere and for short runs. Same results as crc16_update: the
// readers' running CRC goes through here.
#include <cstddef>
#include <cstdint>

namespace mervik {

uint16_t crc16_update_folded(uint16_t crc, const void* data, size_t size);

// Whether this processor takes the carry-less way (for the benchmarks' report).
bool crc16_folding_available();

}  // namespace mervik
