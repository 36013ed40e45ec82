/*
 * Parses a whole XML document with expat into a flat XmlTree and refuses files past fixed limits.
 * parse_xml installs a per-thread MemoryBudget through which every parser allocation goes, and the
 * element handlers charge the tree's estimated growth against that same budget. A handler that
 * passes any limit calls refuse, which stops the parser. windows-1251 is supplied to expat as a
 * byte map, and one placeholder character is turned into a blank after parsing. parse_xml_file
 * reads a regular file whole before parsing it.
 */
#include "configurator/catalogue/xml_tree.hpp"

#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "configurator/catalogue/xml_limits.hpp"

namespace mervik {

namespace {

// The memory of one parse: the parser's allocations (through the functions below)
// and the tree's (counted as it grows), against one limit.
struct MemoryBudget {
  // used never exceeds limit, so limit - used cannot wrap.
  size_t used = 0, limit = 0;
  bool take(size_t bytes) {
    // The test is bytes > limit - used rather than used + bytes > limit, so a huge request cannot
    // overflow the sum.
    if (bytes > limit - used) return false;
    used += bytes;
    return true;
  }
};
// Set only while parse_xml runs, by BudgetScope; with no budget, every parser allocation fails.
thread_local MemoryBudget* t_budget = nullptr;

// Each block of the parser carries its size in front, so that a free gives it back.
constexpr size_t kHeader = alignof(std::max_align_t);

void* budget_malloc(size_t size) {
  if (!t_budget || !t_budget->take(size + kHeader)) return nullptr;
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  // If malloc fails, the charge taken just before is given back.
  if (!block) {
    t_budget->used -= size + kHeader;
    return nullptr;
  }
  // The header stores the requested size without kHeader; budget_free and budget_realloc add
  // kHeader back.
  std::memcpy(block, &size, sizeof size);
  return block + kHeader;
}

void budget_free(void* pointer) {
  if (!pointer) return;
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  size_t size;
  std::memcpy(&size, block, sizeof size);
  if (t_budget) t_budget->used -= size + kHeader;
  std::free(block);
}

void* budget_realloc(void* pointer, size_t size) {
  if (!pointer) return budget_malloc(size);
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  size_t old_size;
  std::memcpy(&old_size, block, sizeof old_size);
  // Only growth is charged up front. If realloc then fails, the charge is returned and the old
  // block stays valid.
  if (size > old_size && (!t_budget || !t_budget->take(size - old_size))) return nullptr;
  auto* grown = static_cast<unsigned char*>(std::realloc(block, size + kHeader));
  if (!grown) {
    if (size > old_size) t_budget->used -= size - old_size;
    return nullptr;
  }
  // Shrinking returns the difference to the budget only after realloc succeeds.
  if (size < old_size && t_budget) t_budget->used -= old_size - size;
  std::memcpy(grown, &size, sizeof size);
  return grown + kHeader;
}

const XML_Memory_Handling_Suite kBudgetedMemory{budget_malloc, budget_realloc, budget_free};

// Byte 0x98 has no character in windows-1251 and reads as a blank. Expat lets no
// byte stand for an ASCII character other than itself, so it arrives as this
// private-use character and becomes the blank once the tree is built.
constexpr int kCp1251Hole = 0xF898;
constexpr std::string_view kCp1251HoleUtf8 = "\xEF\xA2\x98";

constexpr uint16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Holds the state the handlers share through expat's user data. open is the stack of indices of
// unclosed elements, attributes counts attributes across the whole file, and cp1251 records that
// the placeholder must be replaced.
struct Reader {
  XML_Parser parser = nullptr;
  XmlTree tree;
  std::vector<uint32_t> open;
  MemoryBudget budget;
  size_t attributes = 0;
  bool refused = false;
  bool cp1251 = false;

  // XML_StopParser makes XML_Parse return an error. refused also stops the handlers from acting on
  // callbacks already under way.
  void refuse() {
    refused = true;
    XML_StopParser(parser, XML_FALSE);
  }
};

void on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& r = *static_cast<Reader*>(data);
  if (r.refused) return;
  // Depth is the stack size, so with kMaxXmlDepth 64 a 65th nested element is refused.
  if (r.open.size() >= kMaxXmlDepth || r.tree.elements.size() >= kMaxXmlElements) return r.refuse();
  // What the element will take: itself (twice, as the list of elements grows by
  // doubling), its name, its attributes and its place among its parent's children.
  size_t count = 0, bytes = 2 * sizeof(XmlElement) + std::strlen(name) + 2 * sizeof(uint32_t);
  // expat passes attributes as name, value pairs ending in a null.
  for (const XML_Char** a = attributes; a[0] != nullptr && a[1] != nullptr; a += 2) {
    ++count;
    bytes += sizeof(std::pair<std::string, std::string>) + std::strlen(a[0]) + std::strlen(a[1]);
  }
  r.attributes += count;
  // The file-wide count includes this element's attributes before it is checked.
  if (count > kMaxXmlAttributesPerElement || r.attributes > kMaxXmlAttributes || !r.budget.take(bytes))
    return r.refuse();
  const auto index = static_cast<uint32_t>(r.tree.elements.size());
  XmlElement& e = r.tree.elements.emplace_back();
  e.name = name;
  e.attributes.reserve(count);
  for (const XML_Char** a = attributes; a[0] != nullptr && a[1] != nullptr; a += 2) e.attributes.emplace_back(a[0], a[1]);
  // The first element opened has no parent and becomes element 0, the root; later ones are linked
  // to their parent by index.
  if (!r.open.empty()) r.tree.elements[r.open.back()].children.push_back(index);
  r.open.push_back(index);
}

void on_end(void* data, const XML_Char*) {
  auto& r = *static_cast<Reader*>(data);
  if (!r.open.empty()) r.open.pop_back();
}

void on_text(void* data, const XML_Char* text, int length) {
  auto& r = *static_cast<Reader*>(data);
  // Text outside any element is dropped. expat may split one run of text over several calls, and
  // these calls append.
  if (r.refused || r.open.empty() || length <= 0) return;
  if (!r.budget.take(static_cast<size_t>(length))) return r.refuse();
  r.tree.elements[r.open.back()].text.append(text, static_cast<size_t>(length));
}

// The dictionaries never declare entities; a file that does is refused rather than
// expanded.
void on_entity_declaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                           const XML_Char*, const XML_Char*) {
  static_cast<Reader*>(data)->refuse();
}

int on_unknown_encoding(void* data, const XML_Char* name, XML_Encoding* info) {
  // Only windows-1251 is supplied; any other unknown encoding makes the parse fail.
  if (!equal_ignoring_case(name, "WINDOWS-1251")) return XML_STATUS_ERROR;
  static_cast<Reader*>(data)->cp1251 = true;
  // Each byte maps to exactly one character, so no convert function is needed.
  for (int b = 0; b < 128; ++b) info->map[b] = b;
  // Byte 0x98 maps to the placeholder, and the other high bytes come from the table at their
  // offset from 128.
  for (int b = 128; b < 256; ++b) info->map[b] = b == 0x98 ? kCp1251Hole : kCp1251High[b - 128];
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

void replace_hole(std::string& s) {
  // The search resumes one past the single blank just written.
  for (size_t at = s.find(kCp1251HoleUtf8); at != std::string::npos; at = s.find(kCp1251HoleUtf8, at + 1))
    s.replace(at, kCp1251HoleUtf8.size(), " ");
}

}  // namespace

std::optional<XmlTree> parse_xml(std::string_view bytes) {
  // Empty and oversized input are refused before any parser is made.
  if (bytes.empty() || bytes.size() > kMaxXmlFileBytes) return std::nullopt;
  Reader r;
  // For example, a 1 MiB file may use 10 MiB plus 4 MiB.
  r.budget.limit = kXmlMemoryPerByte * bytes.size() + kXmlMemoryBase;
  // The parser's allocations count against the same budget while it runs.
  struct BudgetScope {
    // The scope is destroyed only at return, after XML_ParserFree, so the parser's final frees are
    // still counted.
    explicit BudgetScope(MemoryBudget* b) { t_budget = b; }
    ~BudgetScope() { t_budget = nullptr; }
  } scope(&r.budget);
  // This must come after the scope, because the parser's own creation goes through budget_malloc,
  // which fails without a budget.
  r.parser = XML_ParserCreate_MM(nullptr, &kBudgetedMemory, nullptr);
  if (r.parser == nullptr) return std::nullopt;
  XML_SetUserData(r.parser, &r);
  XML_SetElementHandler(r.parser, on_start, on_end);
  XML_SetCharacterDataHandler(r.parser, on_text);
  XML_SetEntityDeclHandler(r.parser, on_entity_declaration);
  XML_SetUnknownEncodingHandler(r.parser, on_unknown_encoding, &r);
  // Parameter entities are never parsed, so no external DTD subset is read.
  XML_SetParamEntityParsing(r.parser, XML_PARAM_ENTITY_PARSING_NEVER);
  // The whole buffer is passed as one final chunk.
  const XML_Status status = XML_Parse(r.parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
  XML_ParserFree(r.parser);
  // An element left open on the stack, or no element at all, also yields nothing.
  if (status != XML_STATUS_OK || r.refused || !r.open.empty() || r.tree.elements.empty()) return std::nullopt;
  // Only a windows-1251 document can carry the placeholder from byte 0x98, so other documents are
  // left as parsed.
  if (r.cp1251)
    for (XmlElement& e : r.tree.elements) {
      replace_hole(e.name);
      replace_hole(e.text);
      for (auto& [name, value] : e.attributes) {
        replace_hole(name);
        replace_hole(value);
      }
    }
  return std::move(r.tree);
}

std::optional<XmlTree> parse_xml_file(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // O_NONBLOCK keeps the open from waiting on a FIFO, and the S_ISREG check then turns any
  // non-regular file away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::string bytes;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
            static_cast<uint64_t>(info.st_size) <= kMaxXmlFileBytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (ok && done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      // Interrupted reads are retried.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok = false;  // a read error, or the file shrank under us
      else done += static_cast<size_t>(n);
    }
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return parse_xml(bytes);
}

// Returns the first match in attribute order. The pointer points into the element and is valid as
// long as the element is.
const std::string* find_attribute(const XmlElement& element, std::string_view name) {
  for (const auto& [n, value] : element.attributes)
    if (equal_ignoring_case(n, name)) return &value;
  return nullptr;
}

}  // namespace mervik
