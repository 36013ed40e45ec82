/*
 * Maps the display's 256 byte values to UTF-16 code units through one table built at compile time,
 * and maps back through a copy sorted by code unit and searched by halving. Conversions in both
 * directions stop at the first zero, and characters without a byte become '?'. The field helpers
 * keep each field zero-terminated and zero-padded, while the UTF-8 functions convert text outside
 * the display.
 */
#include "common/display_charset.hpp"

namespace mervik {

namespace {
// Every one of the 256 entries is assigned below, and only byte 0 maps to code unit 0, so any
// nonzero byte yields a nonzero unit.
constexpr std::array<char16_t, 256> make_display_charset() {
  std::array<char16_t, 256> t{};
  t[0] = 0;
  for (int b = 0x01; b <= 0x0A; ++b) t[b] = u'?';
  const char16_t blocks[] = {0x2581, 0x2583, 0x2585, 0x2587, 0x2589};
  for (int i = 0; i < 5; ++i) t[0x0B + i] = blocks[i];
  const char16_t fractions[] = {0x00BC, 0x2153, 0x00BD, 0x00BE, 0x00F7, 0x2261};
  for (int i = 0; i < 6; ++i) t[0x10 + i] = fractions[i];
  t[0x16] = u'?';
  t[0x17] = 0x2713;
  t[0x18] = u'?';
  t[0x19] = u'?';
  t[0x1A] = 0x2264;
  t[0x1B] = 0x2265;
  t[0x1C] = u'?';
  t[0x1D] = u'?';
  t[0x1E] = 0x2260;
  t[0x1F] = 0x2248;
  for (int b = 0x20; b <= 0x7E; ++b) t[b] = static_cast<char16_t>(b);
  t[0x7F] = u'?';
  const char16_t high[] = {
      // 0x80
      0x00C0, 0x00C2, 0x00C7, 0x00C9, 0x00C8, 0x00CA, 0x00CE, 0x00D4,
      0x00D9, 0x00DB, 0x00DC, 0x00C6, 0x0152, 0x00C4, 0x00D6, 0x1E9E,
      // 0x90
      0x00E0, 0x00E2, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EE, 0x00F4,
      0x00F9, 0x00FB, 0x00FC, 0x00E6, 0x0153, 0x00E4, 0x00F6, 0x00DF,
      // 0xA0
      0x2588, 0x040E, 0x045E, 0x0191, 0x0130, 0x00A5, 0x0131, 0x00A7,
      0x0401, 0x00A9, 0x0404, 0x00AB, 0x00C5, 0x00D8, 0x015E, 0x0407,
      // 0xB0
      0x00B0, 0x00B1, 0x011E, 0x011F, 0x00D1, 0x00F1, 0x00B6, 0x0192,
      0x0451, 0x00B5, 0x0454, 0x00BB, 0x00E5, 0x00F8, 0x015F, 0x0457};
  for (int i = 0; i < 64; ++i) t[0x80 + i] = high[i];
  for (int i = 0; i < 64; ++i) t[0xC0 + i] = static_cast<char16_t>(0x0410 + i);
  return t;
}

// Reverse lookup: for each code point the lowest byte that shows it.
struct ReverseEntry {
  char16_t code;
  uint8_t byte;
};

constexpr std::array<ReverseEntry, 256> make_reverse(const std::array<char16_t, 256>& table) {
  std::array<ReverseEntry, 256> r{};
  for (int b = 0; b < 256; ++b) r[b] = {table[b], static_cast<uint8_t>(b)};
  // Insertion sort by code, then byte: small and constexpr-friendly.
  for (int i = 1; i < 256; ++i) {
    ReverseEntry e = r[i];
    int j = i - 1;
    // Ties on code are ordered by byte, so among duplicates the lowest byte comes first and the
    // lower-bound search below finds it.
    while (j >= 0 && (r[j].code > e.code || (r[j].code == e.code && r[j].byte > e.byte))) {
      r[j + 1] = r[j];
      --j;
    }
    r[j + 1] = e;
  }
  return r;
}

constexpr std::array<char16_t, 256> table = make_display_charset();
constexpr std::array<ReverseEntry, 256> reverse = make_reverse(table);

int display_byte_for(char16_t c) {
  // Several bytes show '?', the lowest being 0x01; without this the search would answer 0x01
  // rather than the byte 0x3F.
  if (c == u'?') return 0x3F;
  size_t lo = 0, hi = reverse.size();
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (reverse[mid].code < c) lo = mid + 1; else hi = mid;
  }
  // Code 0 is excluded so a terminator is never produced as a byte; a miss returns -1 for the
  // caller to replace.
  if (lo < reverse.size() && reverse[lo].code == c && c != 0) return reverse[lo].byte;
  return -1;
}
}  // namespace

const std::array<char16_t, 256> display_charset = table;

bool to_display_charset(std::u16string_view text, std::string& out) {
  out.clear();
  bool all_kept = true;
  for (char16_t c : text) {
    // A zero unit ends the text and the units after it are ignored; each half of a surrogate pair
    // has no byte and becomes its own '?'.
    if (c == 0) break;
    int b = display_byte_for(c);
    if (b < 0) {
      all_kept = false;
      b = '?';
    }
    out.push_back(static_cast<char>(b));
  }
  return all_kept;
}

std::u16string from_display_charset(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    uint8_t b = static_cast<uint8_t>(c);
    if (b == 0) break;
    // Every nonzero byte maps to a nonzero unit, so the result holds exactly the bytes before the
    // first zero.
    out.push_back(table[b]);
  }
  return out;
}

void from_display_charset(std::string_view bytes, char16_t* field, size_t capacity) {
  if (capacity == 0) return;
  size_t n = 0;
  // At most capacity-1 units are written, so the last unit is always zero: capacity 4 with bytes
  // "ABCDE" gives "ABC" and a terminator.
  for (; n < bytes.size() && n + 1 < capacity; ++n) {
    const auto b = static_cast<uint8_t>(bytes[n]);
    if (b == 0 || table[b] == 0) break;
    field[n] = table[b];
  }
  for (size_t i = n; i < capacity; ++i) field[i] = 0;
}

void copy_wide(std::u16string_view text, char16_t* field, size_t capacity) {
  if (capacity == 0) return;
  size_t n = 0;
  while (n < text.size() && n + 1 < capacity && text[n] != 0) {
    field[n] = text[n];
    ++n;
  }
  for (size_t i = n; i < capacity; ++i) field[i] = 0;
}

// With no zero inside the capacity the view covers the whole field, so a full field needs no
// terminator.
std::u16string_view wide_view(const char16_t* field, size_t capacity) {
  size_t n = 0;
  while (n < capacity && field[n] != 0) ++n;
  return {field, n};
}

bool is_valid_utf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<uint8_t>(text[i]);
    // 9 marks a byte that cannot lead a sequence: a continuation byte 0x80 to 0xBF, or 0xF8 and
    // above.
    size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 9;
    // 0xC0 and 0xC1 could only encode values below 0x80, so they are refused.
    if (extra == 9 || b == 0xC0 || b == 0xC1) return false;
    for (size_t k = 1; k <= extra; ++k)
      if (i + k >= text.size() || (static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::u16string utf8_to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    uint8_t b = static_cast<uint8_t>(text[i]);
    uint32_t c;
    size_t extra;
    if (b < 0x80) { c = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
    else { out.push_back(0xFFFD); ++i; continue; }
    bool ok = true;
    for (size_t k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) { ok = false; break; }
      c = (c << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
    }
    // A cut-short or broken sequence yields one U+FFFD and moves on by one byte only, so its
    // trailing bytes are read again, each continuation byte then giving its own U+FFFD.
    if (!ok) { out.push_back(0xFFFD); ++i; continue; }
    i += extra + 1;
    // Values from 0x10000 are split into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
    // D800+0x3D and DC00+0x200.
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

}  // namespace mervik
