#pragma once
// Reading the identifier of the next line ("MC5", "PA1", ...), with the line
// counting that SE01 is checked against.
//
// Identifiers are compared case-insensitively: "mc5*" is read as MC5. EVA-DTS files
// write them in upper case, but a hand-edited line in lower case means the same
// record, and record names and selection prefixes are case-insensitive too.
#include <cstdint>
#include <span>
#include <string_view>

#include "common/dts_reader.hpp"

namespace mervik {

enum class SegmentResult : uint8_t {
  EndOfFile,
  Known,    // the id is in the table; the reader stands just behind its "*"
  Unknown,  // not in the table, or 10 characters or more; the rest of the line is skipped
  NoStar,   // a line of fewer than 10 characters without "*"; the line is consumed
};

struct SegmentId {
  SegmentResult result = SegmentResult::EndOfFile;
  int index = -1;      // position in the table, for Known
  char text[11] = {};  // the id as read (up to 10 characters), or the whole NoStar line
  uint8_t length = 0;

  std::string_view view() const { return {text, length}; }
};

// Reads past empty lines to the next identifier. Sets line_start_crc before each
// line; counts the line in lines_since_st when its id of at most 9 characters ends
// at "*", or when it has 10 characters or more and no "*".
SegmentId read_segment_id(DtsReader& r, std::span<const std::string_view> table);

}  // namespace mervik
