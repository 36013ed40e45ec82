/*
 * Formats numbers and texts into a LineBuilder's fixed buffer; every append stops at kMaxContent,
 * cutting the excess silently.
 */
#include "configurator/dts/record_writer.hpp"

#include <string>

#include "common/display_charset.hpp"
#include "common/text_escape.hpp"

namespace mervik::config {

void LineBuilder::append(std::string_view text) {
  size_t n = text.size();
  // Clamped to the room left, so an overlong text is cut rather than rejected.
  if (n > kMaxContent - size_) n = kMaxContent - size_;
  for (size_t i = 0; i < n; ++i) buffer_[size_ + i] = text[i];
  size_ += n;
}

void LineBuilder::append_unsigned(uint64_t value, unsigned min_digits) {
  char digits[24];
  unsigned n = 0;
  do {
    // Least significant digit first; the loop below emits them reversed.
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n < min_digits && n < sizeof digits) digits[n++] = '0';
  while (n > 0) append(digits[--n]);
}

void LineBuilder::append_signed(int64_t value) {
  if (value < 0) {
    append('-');
    // Negates value+1 and then adds 1, so INT64_MIN never overflows; -5 gives 4+1=5.
    append_unsigned(static_cast<uint64_t>(-(value + 1)) + 1);
  } else {
    append_unsigned(static_cast<uint64_t>(value));
  }
}

void LineBuilder::append_hex(uint64_t value, unsigned digits) {
  static const char hex[] = "0123456789ABCDEF";
  // Highest nibble first; 0x2A with 4 digits gives 002A.
  for (unsigned i = digits; i-- > 0;) append(hex[(value >> (4 * i)) & 0xF]);
}

void LineBuilder::append_display_text(std::u16string_view text) {
  std::string bytes;
  to_display_charset(text, bytes);  // characters outside the set become "?"
  append_escaped(bytes);
}

void LineBuilder::append_escaped(std::string_view text) {
  // escape_text gets the room left as its limit, and its result is taken as the number of bytes
  // written.
  size_ += escape_text(text, buffer_ + size_, kMaxContent - size_);
}

void LineBuilder::append_set7(uint8_t bits) {
  for (int bit = 6; bit >= 0; --bit) append((bits >> bit) & 1 ? '1' : '0');
}

}  // namespace mervik::config
