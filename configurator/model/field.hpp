#pragma once
// A field of the settings record, described as data: where it lies, how wide it is
// and how far apart its instances (sections, combos, tokens) are. The record tables
// of the configuration file and the rows of the settings pages both name their
// fields this way, so a page and a record cannot disagree about a field.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace mervik {

struct Field {
  uint32_t offset = 0;
  uint16_t width = 0;   // bytes: 1, 2, 4 or 8 for numbers; the whole array for texts
  uint16_t stride = 0;  // distance between instances; 0 for a single field
  bool is_signed = false;

  constexpr bool empty() const { return width == 0; }
};

#define MERVIK_FIELD_TYPE(Base, member) std::remove_all_extents_t<decltype(static_cast<Base*>(nullptr)->member)>
// A single field (or a whole text array).
#define MERVIK_FIELD(Base, member)                                                                       \
  ::mervik::Field {                                                                                      \
    static_cast<uint32_t>(offsetof(Base, member)),                                                       \
        static_cast<uint16_t>(sizeof(static_cast<Base*>(nullptr)->member)), 0,                          \
        std::is_signed_v<MERVIK_FIELD_TYPE(Base, member)>                                                \
  }
// member[instance]
#define MERVIK_FIELD_PER(Base, member)                                                                   \
  ::mervik::Field {                                                                                      \
    static_cast<uint32_t>(offsetof(Base, member[0])),                                                    \
        static_cast<uint16_t>(sizeof(static_cast<Base*>(nullptr)->member[0])),                          \
        static_cast<uint16_t>(sizeof(static_cast<Base*>(nullptr)->member[0])),                          \
        std::is_signed_v<MERVIK_FIELD_TYPE(Base, member)>                                                \
  }
// member[instance][j]
#define MERVIK_FIELD_PER2(Base, member, j)                                                               \
  ::mervik::Field {                                                                                      \
    static_cast<uint32_t>(offsetof(Base, member[0][j])),                                                 \
        static_cast<uint16_t>(sizeof(static_cast<Base*>(nullptr)->member[0][j])),                       \
        static_cast<uint16_t>(sizeof(static_cast<Base*>(nullptr)->member[0])),                          \
        std::is_signed_v<MERVIK_FIELD_TYPE(Base, member)>                                                \
  }

// Numbers in a field of any width (1, 2, 4, 8 bytes), signed or not.
int64_t load_number(const void* base, const Field& f, unsigned instance = 0);
void store_number(void* base, const Field& f, unsigned instance, int64_t value);

// The bytes of one instance of a field (texts).
inline uint8_t* field_bytes(void* base, const Field& f, unsigned instance) {
  return static_cast<uint8_t*>(base) + f.offset + size_t{f.stride} * instance;
}
inline const uint8_t* field_bytes(const void* base, const Field& f, unsigned instance) {
  return static_cast<const uint8_t*>(base) + f.offset + size_t{f.stride} * instance;
}

}  // namespace mervik
