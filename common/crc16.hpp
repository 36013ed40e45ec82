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

// Tables for eight bytes at a time: sliced[k][i] is the CRC of byte i followed by k
// zero bytes, so eight table look-ups replace eight dependent steps.
constexpr std::array<std::array<uint16_t, 256>, 8> make_sliced_tables() {
  std::array<std::array<uint16_t, 256>, 8> t{};
  t[0] = make_crc16_table();
  for (unsigned k = 1; k < 8; ++k)
    for (unsigned i = 0; i < 256; ++i)
      t[k][i] = static_cast<uint16_t>((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
  return t;
}
inline constexpr std::array<std::array<uint16_t, 256>, 8> crc16_sliced = make_sliced_tables();
}  // namespace detail

constexpr uint16_t crc16_update(uint16_t crc, uint8_t byte) {
  return static_cast<uint16_t>((crc >> 8) ^ detail::crc16_table[(crc ^ byte) & 0xFF]);
}

constexpr uint16_t crc16_update(uint16_t crc, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  const auto& t = detail::crc16_sliced;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const unsigned x = crc ^ (bytes[i] | (unsigned{bytes[i + 1]} << 8));
    crc = static_cast<uint16_t>(t[7][x & 0xFF] ^ t[6][x >> 8] ^ t[5][bytes[i + 2]] ^ t[4][bytes[i + 3]] ^
                                t[3][bytes[i + 4]] ^ t[2][bytes[i + 5]] ^ t[1][bytes[i + 6]] ^ t[0][bytes[i + 7]]);
  }
  for (; i < size; ++i) crc = crc16_update(crc, bytes[i]);
  return crc;
}

}  // namespace mervik
