#pragma once
// What the product dictionary reader takes at most: a hostile file past any of these is
// refused, as deep nesting and entity declarations are. Far above any real dictionary.
#include <cstddef>

namespace mervik {

inline constexpr size_t kMaxXmlElements = 1'000'000;
inline constexpr size_t kMaxXmlAttributesPerElement = 256;  // a dictionary element has a handful
inline constexpr size_t kMaxXmlAttributes = 1'000'000;       // in the whole file
// The reader's memory (the parser's and the tree's, beside the file's bytes) stays
// within this multiple of the file's size, plus kXmlMemoryBase; a file that would need
// more is refused.
inline constexpr size_t kXmlMemoryPerByte = 10;
inline constexpr size_t kXmlMemoryBase = 4u << 20;

}  // namespace mervik
