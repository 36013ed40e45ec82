#pragma once
// Which section each byte of a per-section settings structure belongs to, found by
// the structure's own copy_section: a byte that a copy from section 0 to section 1
// overwrites belongs to section 1; a byte whose value the copy carries elsewhere
// belongs to section 0. Bytes that no copy touches are reported as such.
#include <cstring>
#include <vector>

namespace mervik::test {

enum class SectionByte : unsigned char { First, Second, Untouched };

template <typename T>
std::vector<SectionByte> section_bytes() {
  std::vector<SectionByte> map(sizeof(T), SectionByte::Untouched);
  for (size_t b = 0; b < sizeof(T); ++b) {
    T probe;
    std::memset(&probe, 0, sizeof probe);
    reinterpret_cast<unsigned char*>(&probe)[b] = 0x5A;
    copy_section(probe, 0, 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&probe);
    size_t copies = 0;
    for (size_t i = 0; i < sizeof(T); ++i) copies += bytes[i] == 0x5A;
    if (bytes[b] == 0)
      map[b] = SectionByte::Second;
    else if (copies == 2)
      map[b] = SectionByte::First;
  }
  return map;
}

// Section s of `target` takes the values of `source`; the other section is kept.
template <typename T>
void restore_section(T& target, const T& source, unsigned section) {
  static const std::vector<SectionByte> map = section_bytes<T>();
  const SectionByte wanted = section == 0 ? SectionByte::First : SectionByte::Second;
  auto* to = reinterpret_cast<unsigned char*>(&target);
  const auto* from = reinterpret_cast<const unsigned char*>(&source);
  for (size_t b = 0; b < sizeof(T); ++b)
    if (map[b] == wanted) to[b] = from[b];
}

}  // namespace mervik::test
