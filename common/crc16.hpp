#pragma once
// CRC-16/ARC: reflected polynomial 0xA001, initial value 0, no final XOR.
// It protects every EVA-DTS file from the "S" of ST up to the line before G85.
#include <array>
#include <cstddef>
#include <cstdint>

namespace mervik {

namespace detail {
constexpr std::array<uint16_t, 256> make_crc16_table() {
  std::array<uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    uint16_t crc = static_cast<uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    table[i] = crc;
  }
  return table;
}
inline constexpr std::array<uint16_t, 256> crc16_table = make_crc16_table();
}  // namespace detail

constexpr uint16_t crc16_update(uint16_t crc, uint8_t byte) {
  return static_cast<uint16_t>((crc >> 8) ^ detail::crc16_table[(crc ^ byte) & 0xFF]);
}

constexpr uint16_t crc16_update(uint16_t crc, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) crc = crc16_update(crc, bytes[i]);
  return crc;
}

}  // namespace mervik
