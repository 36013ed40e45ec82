#include "common/segment_id.hpp"

#include "common/element_readers.hpp"

namespace mervik {


SegmentId read_segment_id(DtsReader& r, std::span<const std::string_view> table) {
  SegmentId id;
  int c;
  for (;;) {
    r.line_start_crc = r.running_crc();
    c = r.next_byte();
    if (c < 0) return id;  // EndOfFile
    if (c != '\r' && c != '\n') break;
  }
  r.current_line = r.line_feeds_taken() + 1;
  unsigned run = 0;
  while (c != '*' && c != '\r' && c != '\n' && c >= 0) {
    if (run < 10) id.text[run] = static_cast<char>(c);
    ++run;
    c = r.next_byte();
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
  // Upper-cased once, the id is then compared whole with each table entry.
  char upper[10];
  for (size_t i = 0; i < id.length; ++i) {
    char c = id.text[i];
    upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const std::string_view key(upper, id.length);
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string_view name = table[i];
    // The first character settles most comparisons without a call to memcmp.
    if (name.size() == key.size() && !key.empty() && name[0] == key[0] && name == key) {
      id.result = SegmentResult::Known;
      id.index = static_cast<int>(i);
      return id;
    }
  }
  id.result = SegmentResult::Unknown;
  skip_line(r);
  return id;
}

}  // namespace mervik
