#include "common/segment_id.hpp"

#include <bit>
#include <cstddef>
#include <cstring>

#include "common/element_readers.hpp"

namespace mervik {

namespace {

using detail::bytes_equal;
using detail::load_little_endian;

// Eight bytes from one number, its low byte first.
void store_little_endian(char* out, uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(out, &word, sizeof word);
}

// Reads the id of the next line and looks it up with `find` (the upper-cased id to
// its index, or -1).
template <typename Find>
SegmentId read_id(DtsReader& r, Find find) {
  SegmentId id;
  int c;
  for (;;) {
    r.mark_line_start_crc();
    c = r.next_byte();
    if (c < 0) return id;  // EndOfFile
    if (c != '\r' && c != '\n') break;
  }
  r.mark_line_start(r.buffered_begin() - 1);
  unsigned run = 0;
  {
    ByteCursor in(r);
    while (c != '*' && c != '\r' && c != '\n' && c >= 0) {
      if (run < 10) id.text[run] = static_cast<char>(c);
      ++run;
      c = in.next();
    }
  }
  id.length = static_cast<uint8_t>(run < 10 ? run : 10);

  if (c != '*') {
    r.line_ended = true;
    if (run >= 10) {
      ++r.lines_since_st;
      id.result = SegmentResult::Unknown;
    } else {
      id.result = SegmentResult::NoStar;
    }
    return id;
  }
  r.line_ended = false;
  if (run >= 10) {
    id.result = SegmentResult::Unknown;
    skip_line(r);
    return id;
  }
  ++r.lines_since_st;
  const int index = id.length == 0 ? -1 : find(id);
  if (index >= 0) {
    id.result = SegmentResult::Known;
    id.index = index;
    return id;
  }
  id.result = SegmentResult::Unknown;
  skip_line(r);
  return id;
}

}  // namespace

void read_segment_id(DtsReader& r, const SegmentTable& table, SegmentId& id) {
  // The usual line, read in place: the line end of the line before, then a known id
  // and its "*", all among the buffered bytes. Anything else takes the way below.
  const uint8_t* p = r.buffered_begin();
  const uint8_t* const end = r.buffered_end();
  while (p != end && (*p == '\r' || *p == '\n')) ++p;
  if (end - p >= 8) {
    // The first eight bytes at once: where the first "*", CR or LF stands among them.
    const uint64_t word = load_little_endian(p);
    const uint64_t stops = bytes_equal(word, '*') | bytes_equal(word, '\r') | bytes_equal(word, '\n');
    const size_t n = stops ? static_cast<size_t>(std::countr_zero(stops)) / 8 : 8;
    if (n >= 1 && n <= SegmentTable::kMaxLength && p[n] == '*') {
      const uint64_t id_bytes = word & ((uint64_t{1} << (8 * n)) - 1);
      // Ids are written in upper case; a lower-case one is upper-cased first.
      int index = table.find(id_bytes | (uint64_t{n} << 56));
      if (index < 0) index = table.find(SegmentTable::key_of(reinterpret_cast<const char*>(p), n));
      if (index >= 0) {
        r.take_to(p);
        r.mark_line_start_crc();
        r.mark_line_start(p);
        r.take_to(p + n + 1);
        r.line_ended = false;
        ++r.lines_since_st;
        // Written field by field into the caller's id: a whole SegmentId built here
        // and copied out would be read back as one wide load over the narrow stores
        // just made, which the processor cannot forward, once per line.
        id.result = SegmentResult::Known;
        id.index = index;
        id.length = static_cast<uint8_t>(n);
        store_little_endian(id.text, id_bytes);
        return;
      }
    }
  }
  id = read_id(r, [&](const SegmentId& read) { return table.find(SegmentTable::key_of(read.text, read.length)); });
}

SegmentId read_segment_id(DtsReader& r, std::span<const std::string_view> table) {
  return read_id(r, [&](const SegmentId& id) {
    char upper[10];
    for (size_t i = 0; i < id.length; ++i) {
      char c = id.text[i];
      upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::string_view key(upper, id.length);
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i] == key) return static_cast<int>(i);
    return -1;
  });
}

}  // namespace mervik
