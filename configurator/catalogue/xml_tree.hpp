#pragma once
// A small non-validating XML reader for the product dictionary files: the whole file
// becomes a tree of elements with their attributes and text. It reads UTF-8, UTF-16
// of either byte order (with or without a byte order mark) and windows-1251, and
// refuses what a hostile file could use against it: entity declarations, nesting
// deeper than any dictionary needs, files larger than any dictionary is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mervik {

struct XmlElement {
  std::string name;                                        // UTF-8
  std::vector<std::pair<std::string, std::string>> attributes;  // name, value (UTF-8), in order
  std::vector<uint32_t> children;                          // indices into XmlTree::elements
  std::string text;                                        // the character data directly inside
};

// Element 0 is the root. The elements are kept flat, so that neither building nor
// releasing a deep tree recurses.
struct XmlTree {
  std::vector<XmlElement> elements;

  const XmlElement& root() const { return elements.front(); }
  const XmlElement& element(uint32_t index) const { return elements[index]; }
};

inline constexpr size_t kMaxXmlFileBytes = 64u << 20;  // far above any real dictionary
inline constexpr unsigned kMaxXmlDepth = 64;

// The tree of a whole document, or nothing when it is empty, not well formed, in an
// encoding the reader does not know, or one of the things refused above.
std::optional<XmlTree> parse_xml(std::string_view bytes);
// The same for a file (path in UTF-8); nothing also when it cannot be opened or read.
std::optional<XmlTree> parse_xml_file(const std::string& path);

// The value of an attribute, its name matched without regard to letter case.
const std::string* find_attribute(const XmlElement& element, std::string_view name);

}  // namespace mervik
