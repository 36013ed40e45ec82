#pragma once
// Element readers: each reads one element, the characters up to the next "*" (which
// it consumes) or to the end of the line, and returns a count of characters or a
// negative result. Each sets reader.line_ended.
#include <cstddef>
#include <cstdint>

#include "common/dts_reader.hpp"

namespace mervik {

inline constexpr int ELEMENT_INVALID = -1;   // a character this reader does not accept
inline constexpr int ELEMENT_OVERFLOW = -2;  // the value does not fit

inline constexpr uint32_t kNone32 = 0xFFFFFFFFu;
inline constexpr uint64_t kNone64 = ~uint64_t{0};

int read_decimal(DtsReader& r, uint32_t& value);
// read_decimal for the hot loops of the file readers: the usual element, up to nine
// digits ended by "*", CR or LF within the buffered bytes, is read in place; anything
// else goes to read_decimal. Same results.
inline int read_decimal_inline(DtsReader& r, uint32_t& value) {
  const uint8_t* p = r.buffered_begin();
  const uint8_t* const end = r.buffered_end();
  const uint8_t* const last = end - p > 10 ? p + 9 : end;  // nine digits cannot overflow
  uint32_t v = 0;
  const uint8_t* q = p;
  for (; q != last; ++q) {
    const unsigned digit = static_cast<unsigned>(*q) - '0';
    if (digit >= 10) break;
    v = v * 10 + digit;
  }
  if (q != end) {
    const uint8_t c = *q;
    if (c == '*' || c == '\r' || c == '\n') {
      r.line_ended = c != '*';
      r.take_to(q + 1);
      value = v;
      return static_cast<int>(q - p);
    }
  }
  return read_decimal(r, value);
}
// As read_decimal; "N" as the first character gives kNone32.
int read_decimal_or_none(DtsReader& r, uint32_t& value);
int read_decimal64_or_none(DtsReader& r, uint64_t& value);
int read_signed_decimal(DtsReader& r, int32_t& value);
int read_hex(DtsReader& r, uint32_t& value);
int read_hex64(DtsReader& r, uint64_t& value);
// "0"/"1" digits, the first most significant; more than 8 significant digits overflow.
int read_binary_mask(DtsReader& r, uint8_t& value);
// Any bytes, un-escaped ("^hh^"), optionally upper-cased. Stores at most `capacity`
// bytes and no terminator; the count returned may exceed the capacity.
int read_text(DtsReader& r, char* out, size_t capacity, bool upper_case = false);

// Consumes up to and including the count-th "*"; false when the line ends first.
bool skip_elements(DtsReader& r, unsigned count);
// Skips the rest of the current line. Does nothing when the last element already
// ended the line, so it never swallows the next line.
void skip_line(DtsReader& r);

}  // namespace mervik
