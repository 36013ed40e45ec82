#include "common/element_readers.hpp"

#include <array>
#include <cstddef>
#include <cstring>

namespace mervik {

namespace {

// What each byte means to the element readers, one table look-up per byte.
enum ByteClass : uint8_t { kOther, kDigit, kHexLetter, kStar, kLineEnd };
constexpr auto kByteClass = [] {
  std::array<uint8_t, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = kDigit;
  for (int c = 'A'; c <= 'F'; ++c) t[c] = kHexLetter;
  for (int c = 'a'; c <= 'f'; ++c) t[c] = kHexLetter;
  t['*'] = kStar;
  t['\r'] = t['\n'] = kLineEnd;
  return t;
}();

bool is_line_end(int c) { return c == '\r' || c == '\n' || c < 0; }

// `size` bytes from `from` to `to`. Texts are mostly short: up to sixteen bytes are
// copied by two word moves that may overlap, with no call.
void copy_text(char* to, const uint8_t* from, size_t size) {
  if (size > 16) {
    std::memcpy(to, from, size);
  } else if (size >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + size - 4, from + size - 4, 4);
  } else if (size > 0) {
    to[0] = static_cast<char>(from[0]);
    to[size / 2] = static_cast<char>(from[size / 2]);
    to[size - 1] = static_cast<char>(from[size - 1]);
  }
}

// After a rejected character: skip the rest of the element and report `result`.
int reject(ByteCursor& in, int c, int result) {
  while (c != '*' && !is_line_end(c)) c = in.next();
  in.reader().line_ended = (c != '*');
  return result;
}

// Records how the element ended; returns true when it ended at c.
bool element_end(ByteCursor& in, int c) {
  if (c == '*') {
    in.reader().line_ended = false;
    return true;
  }
  if (is_line_end(c)) {
    in.reader().line_ended = true;
    return true;
  }
  return false;
}

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Decimal digits into an unsigned value; overflow when a digit arrives while the
// value has reached `limit`. `c` is the first character not yet examined and
// `count` the characters already taken (an "N" or a "-").
template <typename T>
int read_digits(ByteCursor& in, T& value, T limit, int c, size_t count) {
  T v = 0;
  for (;; c = in.next()) {
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (digit < 10) [[likely]] {
      if (v >= limit) {
        value = v;
        return reject(in, c, ELEMENT_OVERFLOW);
      }
      v = static_cast<T>(v * 10 + digit);
      ++count;
      continue;
    }
    value = v;
    if (element_end(in, c)) return element_count(count);
    return reject(in, c, ELEMENT_INVALID);
  }
}

template <typename T>
int read_decimal_with_none(DtsReader& r, T& value, T limit) {
  ByteCursor in(r);
  int c = in.next();
  if (c != 'N') return read_digits<T>(in, value, limit, c, 0);
  value = static_cast<T>(~T{0});
  c = in.next();
  if (element_end(in, c)) return 1;
  // Anything after "N": a digit overflows, any other character is invalid.
  return reject(in, c, (c >= '0' && c <= '9') ? ELEMENT_OVERFLOW : ELEMENT_INVALID);
}

template <typename T>
int read_hex_digits(DtsReader& r, T& value) {
  constexpr T top_nibble = static_cast<T>(T{0xF} << (sizeof(T) * 8 - 4));
  ByteCursor in(r);
  T v = 0;
  size_t count = 0;
  for (;;) {
    int c = in.next();
    int d = hex_value(c);
    if (d < 0) {
      value = v;
      if (element_end(in, c)) return element_count(count);
      return reject(in, c, ELEMENT_INVALID);
    }
    if (v & top_nibble) {
      value = v;
      return reject(in, c, ELEMENT_OVERFLOW);
    }
    v = static_cast<T>((v << 4) | static_cast<T>(d));
    ++count;
  }
}

// Whether one of the bytes from `p` to `end` is `c`: eight at a time, then one by one.
bool contains_byte(const uint8_t* p, const uint8_t* end, uint8_t c) {
  for (; end - p >= 8; p += 8)
    if (detail::bytes_equal(detail::load_little_endian(p), c)) return true;
  for (; p != end; ++p)
    if (*p == c) return true;
  return false;
}

}  // namespace

int detail::read_decimal_by_bytes(DtsReader& r, uint32_t& value) {
  ByteCursor in(r);
  return read_digits<uint32_t>(in, value, 429496729u, in.next(), 0);
}

int read_decimal_or_none(DtsReader& r, uint32_t& value) {
  return read_decimal_with_none<uint32_t>(r, value, 429496729u);
}

int read_decimal64_or_none(DtsReader& r, uint64_t& value) {
  return read_decimal_with_none<uint64_t>(r, value, 0x0CCCCCCCCCCCCCCCull);
}

int read_signed_decimal(DtsReader& r, int32_t& value) {
  ByteCursor in(r);
  value = 0;
  int c = in.next();
  if (element_end(in, c)) return 0;
  bool negative = false;
  size_t count = 0;
  uint32_t magnitude = 0;
  if (c == '-') {
    negative = true;
    count = 1;
    c = in.next();
    if (element_end(in, c)) return ELEMENT_INVALID;  // a lone "-"
  }
  for (;;) {
    if (c < '0' || c > '9') return reject(in, c, ELEMENT_INVALID);
    if (magnitude >= 214748364u) return reject(in, c, ELEMENT_OVERFLOW);
    magnitude = magnitude * 10 + static_cast<uint32_t>(c - '0');
    ++count;
    c = in.next();
    if (element_end(in, c)) break;
  }
  value = negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
  return element_count(count);
}

int read_hex(DtsReader& r, uint32_t& value) { return read_hex_digits<uint32_t>(r, value); }

int read_hex64(DtsReader& r, uint64_t& value) { return read_hex_digits<uint64_t>(r, value); }

int read_binary_mask(DtsReader& r, uint8_t& value) {
  const uint8_t* const p = r.buffered_begin();
  if (r.buffered_end() - p >= 9) {
    // The usual mask read in place, eight bytes at once: up to eight digits (which
    // cannot overflow) and the byte that ends them.
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull, kLow7 = ~kHighs;
    const uint64_t x = detail::load_little_endian(p) ^ (kOnes * '0');  // "0" -> 0, "1" -> 1
    const uint64_t other = x & ~kOnes;                                   // non-zero for any other byte
    const uint64_t others = (other | ((other & kLow7) + kLow7)) & kHighs;
    const unsigned count = others ? static_cast<unsigned>(std::countr_zero(others)) / 8 : 8;
    const uint8_t c = p[count];
    if (c == '*' || c == '\r' || c == '\n') {
      // The digits moved to the end of the eight places, then gathered into one byte,
      // the first most significant.
      const uint64_t digits = count == 0 ? 0 : (x & kOnes) << (8 * (8 - count));
      value = static_cast<uint8_t>((digits * 0x8040201008040201ull) >> 56);
      r.line_ended = c != '*';
      r.take_to(p + count + 1);
      return static_cast<int>(count);
    }
  }
  ByteCursor in(r);
  value = 0;
  size_t count = 0;
  for (;;) {
    int c = in.next();
    if (element_end(in, c)) return element_count(count);
    if (c != '0' && c != '1') return reject(in, c, ELEMENT_INVALID);
    if (value & 0x80) return reject(in, c, ELEMENT_OVERFLOW);
    value = static_cast<uint8_t>((value << 1) | (c - '0'));
    ++count;
  }
}

int read_text(DtsReader& r, char* out, size_t capacity, bool upper_case) {
  {
    // The usual text, without escapes and ended among the buffered bytes: copied in
    // one pass. A longer run than kPlainRun takes the byte-by-byte way below.
    constexpr ptrdiff_t kPlainRun = 4096;
    const uint8_t* const p = r.buffered_begin();
    const uint8_t* const end = r.buffered_end();
    const uint8_t* q = r.next_stop(p);
    if (q) {
      // Its end from the structural index; an escape sends it the long way.
      if (q - p > kPlainRun || contains_byte(p, q, '^')) q = end;
    } else {
      const uint8_t* const limit = end - p > kPlainRun ? p + kPlainRun : end;
      q = p;
      // Eight bytes at a time to the first "*", CR, LF or "^", then byte by byte.
      for (; limit - q >= 8; q += 8) {
        const uint64_t word = detail::load_little_endian(q);
        const uint64_t stops = detail::bytes_equal(word, '*') | detail::bytes_equal(word, '\r') |
                               detail::bytes_equal(word, '\n') | detail::bytes_equal(word, '^');
        if (stops) {
          q += std::countr_zero(stops) / 8;
          break;
        }
      }
      while (q != limit && kByteClass[*q] < kStar && *q != '^') ++q;
    }
    if (q != end && (*q == '*' || *q == '\r' || *q == '\n')) {
      const size_t count = static_cast<size_t>(q - p);
      const size_t kept = count < capacity ? count : capacity;
      if (upper_case) {
        for (size_t i = 0; i < kept; ++i)
          out[i] = static_cast<char>(p[i] >= 'a' && p[i] <= 'z' ? p[i] - 'a' + 'A' : p[i]);
      } else {
        copy_text(out, p, kept);
      }
      r.line_ended = *q != '*';
      r.take_to(q + 1);
      return static_cast<int>(count);
    }
  }
  ByteCursor in(r);
  size_t count = 0;
  auto store = [&](int c) {
    if (upper_case && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if (count < capacity) out[count] = static_cast<char>(c);
    ++count;
  };
  for (;;) {
    int c = in.next();
    if (c >= 0 && kByteClass[c] < kStar && c != '^') [[likely]] {
      store(c);
      continue;
    }
    if (element_end(in, c)) return element_count(count);
    // "^hh^" stands for one byte; anything else is taken literally.
    int pending[3];
    int taken = 0;
    int value = 0;
    bool escaped = false;
    for (;;) {
      int d = in.next();
      pending[taken++] = d;
      if (taken < 3) {
        int h = hex_value(d);
        if (h < 0) break;
        value = value * 16 + h;
      } else {
        escaped = (d == '^');
        break;
      }
    }
    if (escaped) {
      store(value);
      continue;
    }
    store('^');
    for (int i = 0; i < taken - 1; ++i) store(pending[i]);
    int last = pending[taken - 1];
    if (element_end(in, last)) return element_count(count);
    store(last);
  }
}

bool skip_elements(DtsReader& r, unsigned count) {
  // From stop to stop of the structural index while it reaches.
  const uint8_t* p = r.buffered_begin();
  unsigned left = count;
  for (const uint8_t* q; left > 0 && (q = r.next_stop(p)) != nullptr; p = q + 1) {
    if (*q != '*') {
      r.take_to(q + 1);
      r.line_ended = true;
      return false;
    }
    --left;
  }
  r.take_to(p);
  ByteCursor in(r);
  while (left > 0) {
    int c = in.next();
    if (c == '*') {
      --left;
    } else if (is_line_end(c)) {
      r.line_ended = true;
      return false;
    }
  }
  r.line_ended = false;
  return true;
}

void skip_line(DtsReader& r) {
  if (r.line_ended) return;
  r.line_ended = true;
  // From stop to stop of the structural index to the line's end while it reaches.
  const uint8_t* p = r.buffered_begin();
  for (const uint8_t* q; (q = r.next_stop(p)) != nullptr; p = q + 1) {
    if (*q != '*') {
      r.take_to(q + 1);
      return;
    }
  }
  r.take_to(p);
  ByteCursor in(r);
  int c;
  do c = in.next();
  while (!is_line_end(c));
}

}  // namespace mervik
