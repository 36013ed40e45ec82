#include "common/segment_id.hpp"

#include <cstddef>

#include "common/element_readers.hpp"

namespace mervik {

namespace {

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
    // The run stops counting at ten characters, so that no line is long enough to
    // wrap it round to a short one.
    while (c != '*' && c != '\r' && c != '\n' && c >= 0) {
      if (run < 10) id.text[run++] = static_cast<char>(c);
      c = in.next();
    }
  }
  id.length = static_cast<uint8_t>(run);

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

void detail::read_segment_id_by_bytes(DtsReader& r, const SegmentTable& table, SegmentId& id) {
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
