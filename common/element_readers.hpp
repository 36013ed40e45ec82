#pragma once
// Element readers: each reads one element, the characters up to the next "*" (which
// it consumes) or to the end of the line, and returns a count of characters or a
// negative result. Each sets reader.line_ended.
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/byte_words.hpp"
#include "common/dts_reader.hpp"

namespace mervik {

inline constexpr int ELEMENT_INVALID = -1;   // a character this reader does not accept
inline constexpr int ELEMENT_OVERFLOW = -2;  // the value does not fit

// The count an element reader returns for `characters` characters. Leading zeros make
// an element of any length a valid number, so the count saturates: an element of more
// than INT_MAX characters counts INT_MAX, which is more than any element may hold.
inline constexpr int element_count(size_t characters) {
  return characters < static_cast<size_t>(INT_MAX) ? static_cast<int>(characters) : INT_MAX;
}

inline constexpr uint32_t kNone32 = 0xFFFFFFFFu;
inline constexpr uint64_t kNone64 = ~uint64_t{0};

namespace detail {

// The usual decimal element read in place: up to nine digits (which cannot overflow)
// ended by "*", CR or LF, with ten bytes buffered. False (nothing taken) for anything
// else.
inline bool read_decimal_in_place(DtsReader& r, uint32_t& value, int& count) {
  const uint8_t* const p = r.buffered_begin();
  if (r.buffered_end() - p < 10) return false;
  const uint8_t* q = p;
  uint32_t v = 0;
  for (unsigned digit; q - p < 9 && (digit = static_cast<unsigned>(*q) - '0') < 10; ++q) v = v * 10 + digit;
  const uint8_t c = *q;
  if (c != '*' && c != '\r' && c != '\n') return false;
  r.line_ended = c != '*';
  r.take_to(q + 1);
  value = v;
  count = static_cast<int>(q - p);
  return true;
}

// Any decimal element, byte by byte: the elements that are not read in place.
int read_decimal_by_bytes(DtsReader& r, uint32_t& value);

}  // namespace detail

// Decimal digits into a 32-bit value; a digit after 429496729 overflows (so the
// largest value read is 4294967289). The usual element is read in place, inline in
// the readers' loops; anything else byte by byte, with the same results. (Its end
// from the structural index and its digits converted eight at once measured slower
// on the usual short counters: bench/reader_speed.md.)
inline int read_decimal(DtsReader& r, uint32_t& value) {
  int count;
  if (detail::read_decimal_in_place(r, value, count)) return count;
  return detail::read_decimal_by_bytes(r, value);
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
