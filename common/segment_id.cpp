#include "common/segment_id.hpp"

#include "common/element_readers.hpp"

namespace mervik {

namespace {
bool equal_ignoring_case(std::string_view id, std::string_view name) {
  if (id.size() != name.size()) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    char c = id[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != name[i]) return false;
  }
  return true;
}
}  // namespace

SegmentId read_segment_id(DtsReader& r, std::span<const std::string_view> table) {
  SegmentId id;
  int c;
  for (;;) {
    r.line_start_crc = r.running_crc;
    c = r.next_byte();
    if (c < 0) return id;  // EndOfFile
    if (c != '\r' && c != '\n') break;
  }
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
  for (size_t i = 0; i < table.size(); ++i) {
    if (equal_ignoring_case(id.view(), table[i])) {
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
