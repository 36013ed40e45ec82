#pragma once
// Reading the identifier of the next line ("MC5", "PA1", ...), with the line
// counting that SE01 is checked against.
//
// Identifiers are compared case-insensitively: "mc5*" is read as MC5. EVA-DTS files
// write them in upper case, but a hand-edited line in lower case means the same
// record, and record names and selection prefixes are case-insensitive too.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/byte_words.hpp"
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

// The ids a reader knows, found in constant time. An id of up to seven characters,
// upper-cased, is packed with its length into one 64-bit key; a multiplier chosen
// when the table is built spreads the keys over the slots without two sharing one,
// so a look-up is one multiplication and one comparison.
class SegmentTable {
 public:
  static constexpr size_t kMaxLength = 7;

  // Built at compile time from the ids in their index order (each 1 to 7 characters,
  // upper case, no two alike).
  consteval explicit SegmentTable(std::span<const std::string_view> ids) {
    for (uint64_t m = 0x9E3779B97F4A7C15ull;; m += 0x5851F42D4C957F2Eull) {
      if (try_multiplier(ids, m)) return;
    }
  }

  // The key of an id read from a file, upper-cased; 0 when no id of the table can
  // be that long.
  static constexpr uint64_t key_of(const char* text, size_t length) {
    if (length == 0 || length > kMaxLength) return 0;
    uint64_t key = uint64_t{length} << 56;
    for (size_t i = 0; i < length; ++i) {
      uint8_t c = static_cast<uint8_t>(text[i]);
      if (c >= 'a' && c <= 'z') c = static_cast<uint8_t>(c - 'a' + 'A');
      key |= uint64_t{c} << (8 * i);
    }
    return key;
  }

  // The index of the id with this key, or -1.
  constexpr int find(uint64_t key) const {
    const size_t slot = slot_of(key, multiplier_);
    return key != 0 && keys_[slot] == key ? index_[slot] : -1;
  }

 private:
  static constexpr size_t kSlotBits = 9;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;

  static constexpr size_t slot_of(uint64_t key, uint64_t multiplier) {
    return static_cast<size_t>((key * multiplier) >> (64 - kSlotBits));
  }

  constexpr bool try_multiplier(std::span<const std::string_view> ids, uint64_t m) {
    for (uint64_t& k : keys_) k = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
      const uint64_t key = key_of(ids[i].data(), ids[i].size());
      if (key == 0) throw "an id of the table is empty or longer than seven characters";
      uint64_t& slot = keys_[slot_of(key, m)];
      if (slot == key) throw "an id stands twice in the table";
      if (slot != 0) return false;
      slot = key;
      index_[slot_of(key, m)] = static_cast<int16_t>(i);
    }
    multiplier_ = m;
    return true;
  }

  uint64_t multiplier_ = 0;
  uint64_t keys_[kSlots] = {};
  int16_t index_[kSlots] = {};
};

namespace detail {
// Everything but the usual line: empty lines, the buffer's end, unknown ids, no "*".
void read_segment_id_by_bytes(DtsReader& r, const SegmentTable& table, SegmentId& id);
}  // namespace detail

// Reads past empty lines to the next identifier. Sets line_start_crc before each
// line; counts the line in lines_since_st when its id of at most 9 characters ends
// at "*", or when it has 10 characters or more and no "*". The file readers' loop
// keeps one SegmentId and has it filled in line by line; the usual line is read
// here, inline in that loop.
[[gnu::always_inline]] inline void read_segment_id(DtsReader& r, const SegmentTable& table, SegmentId& id) {
  // The usual line, read in place: the line end of the line before, then a known id
  // and its "*", all among the buffered bytes. Anything else takes the way below.
  const uint8_t* p = r.buffered_begin();
  const uint8_t* const end = r.buffered_end();
  while (p != end && (*p == '\r' || *p == '\n')) ++p;
  if (end - p >= 8) {
    // The first eight bytes at once: where the first "*", CR or LF stands among them.
    const uint64_t word = detail::load_little_endian(p);
    const uint64_t stops =
        detail::bytes_equal(word, '*') | detail::bytes_equal(word, '\r') | detail::bytes_equal(word, '\n');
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
        detail::store_little_endian(id.text, id_bytes);
        return;
      }
    }
  }
  detail::read_segment_id_by_bytes(r, table, id);
}
inline SegmentId read_segment_id(DtsReader& r, const SegmentTable& table) {
  SegmentId id;
  read_segment_id(r, table, id);
  return id;
}
// The same with the ids compared one by one (small tables of tests and tools).
SegmentId read_segment_id(DtsReader& r, std::span<const std::string_view> table);

}  // namespace mervik
