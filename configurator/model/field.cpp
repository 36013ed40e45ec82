/*
 * Reads and writes the integer in one instance of a field. It copies through memcpy, so no
 * alignment is needed, and values keep the host's byte order.
 */
#include "configurator/model/field.hpp"

#include <cstring>

namespace mervik {

int64_t load_number(const void* base, const Field& f, unsigned instance) {
  const uint8_t* p = field_bytes(base, f, instance);
  switch (f.width) {
    // Signed fields sign-extend: the byte 0xFF loads as -1 when signed and as 255 when unsigned.
    // Any other width, such as a text array, loads 0.
    case 1: { uint8_t v; std::memcpy(&v, p, 1); return f.is_signed ? int64_t{static_cast<int8_t>(v)} : int64_t{v}; }
    case 2: { uint16_t v; std::memcpy(&v, p, 2); return f.is_signed ? int64_t{static_cast<int16_t>(v)} : int64_t{v}; }
    case 4: { uint32_t v; std::memcpy(&v, p, 4); return f.is_signed ? int64_t{static_cast<int32_t>(v)} : int64_t{v}; }
    case 8: { int64_t v; std::memcpy(&v, p, 8); return v; }
    default: return 0;
  }
}

void store_number(void* base, const Field& f, unsigned instance, int64_t value) {
  uint8_t* p = field_bytes(base, f, instance);
  switch (f.width) {
    // The value is cut to the field's width, so 300 stored in one byte becomes 44. Any other width
    // leaves the bytes untouched.
    case 1: { auto v = static_cast<uint8_t>(value); std::memcpy(p, &v, 1); break; }
    case 2: { auto v = static_cast<uint16_t>(value); std::memcpy(p, &v, 2); break; }
    case 4: { auto v = static_cast<uint32_t>(value); std::memcpy(p, &v, 4); break; }
    case 8: std::memcpy(p, &value, 8); break;
    default: break;
  }
}

}  // namespace mervik
