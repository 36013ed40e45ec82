#pragma once
// Byte input of every EVA-DTS reader: buffered bytes from a file descriptor or from
// memory, with the running CRC over every byte taken. The CRC is brought up to date
// when asked for, over the bytes taken since, a block at a time: taking a byte stays
// a pointer step.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "common/byte_words.hpp"
#include "common/crc16_folded.hpp"
#include "common/structural_scan.hpp"

namespace mervik {

class DtsReader {
 public:
  // Reads from an open file descriptor; the caller keeps ownership of it.
  explicit DtsReader(int fd);
  // Reads from memory that outlives the reader.
  DtsReader(const void* data, size_t size);
  DtsReader(const DtsReader&) = delete;
  DtsReader& operator=(const DtsReader&) = delete;

  // Next byte (0..255), or -1 at the end of the input, which a read error also ends.
  int next_byte() {
    if (pos_ == end_ && !refill()) return -1;
    return *pos_++;
  }

  // The bytes buffered and not yet taken, for readers that look ahead on a fast path,
  // and taking them up to a position among them.
  const uint8_t* buffered_begin() const { return pos_; }
  const uint8_t* buffered_end() const { return end_; }
  void take_to(const uint8_t* to) { pos_ = to; }

  // The first "*", CR or LF at or after `p`, a buffered position, from the structural
  // index of the buffered bytes, which is built a window at a time as the reader goes.
  // Null where the index does not reach: in the last bytes buffered, beyond an element
  // longer than the window, and at ScanLevel::Bytes; the readers then go byte by byte.
  const uint8_t* next_stop(const uint8_t* p) {
    const uintptr_t offset = reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(index_base_);
    if (offset < index_size_) {
      const uint64_t stops = stops_[offset / 64] >> (offset % 64);
      if (stops) return p + std::countr_zero(stops);
    }
    return next_stop_beyond(p);
  }
  // How the index is built: the best way of this processor unless told otherwise
  // (tests compare the ways, and ScanLevel::Bytes reads without an index).
  void set_scan_level(ScanLevel level) {
    scan_level_ = level;
    index_size_ = 0;
  }
  ScanLevel scan_level() const { return scan_level_; }

  // CRC of every byte taken so far.
  uint16_t running_crc() {
    catch_up_crc();
    return crc_;
  }
  // Restarts the CRC as if the bytes taken so far had given `crc` (the ST line).
  void set_running_crc(uint16_t crc) {
    resolve_line_start_crc();
    crc_pos_ = pos_;
    crc_ = crc;
  }

  // The errno of a failed read, 0 while the input is sound: a read error ends the
  // input like the end of the file, and the load that sees it has failed.
  int read_error() const { return read_error_; }
  bool failed() const { return read_error_ != 0; }

  // running_crc() at the start of the current line, worked out when it is read, so
  // the CRC still runs over whole blocks.
  class LineStartCrc {
   public:
    explicit LineStartCrc(DtsReader& r) : r_(&r) {}
    operator uint16_t() const { return r_->resolve_line_start_crc(); }

   private:
    DtsReader* r_;
  };
  LineStartCrc line_start_crc{*this};
  // The record-id reader marks the start of each line, empty ones too, before its
  // first byte is taken.
  void mark_line_start_crc() { crc_line_start_ = pos_; }
  // The record-id reader marks where each record's line starts: its first byte, one
  // of the buffered bytes or the byte taken last.
  void mark_line_start(const uint8_t* first) { line_start_ = first; }
  // The line the current record stands on (1 for the first): questions name it.
  // Counted when asked, from the line feeds before the line's first byte.
  // 0 before the first record.
  uint32_t current_line() {
    if (line_start_) {
      line_number_ = line_feeds_before(line_start_) + 1;
      line_start_ = nullptr;
    }
    return line_number_;
  }
  uint32_t lines_since_st = 0;   // lines counted for SE01
  bool beyond_version_warning = true;
  // Set by every element reader: the element was ended by CR, LF or the end of the input.
  bool line_ended = false;

 private:
  friend class ByteCursor;
  bool refill();
  // next_stop() beyond the word of `p`: the window's later words, or a new window.
  const uint8_t* next_stop_beyond(const uint8_t* p);
  // Brings the CRC up to the marked line start and keeps it there as line_start_crc.
  uint16_t resolve_line_start_crc() {
    if (crc_line_start_) {
      crc_ = crc16_update_folded(crc_, crc_pos_, static_cast<size_t>(crc_line_start_ - crc_pos_));
      crc_pos_ = crc_line_start_;
      line_start_crc_ = crc_;
      crc_line_start_ = nullptr;
    }
    return line_start_crc_;
  }
  void catch_up_crc() {
    resolve_line_start_crc();
    crc_ = crc16_update_folded(crc_, crc_pos_, static_cast<size_t>(pos_ - crc_pos_));
    crc_pos_ = pos_;
  }
  // Line feeds among the bytes taken before `at` (a position at or after lines_pos_).
  uint32_t line_feeds_before(const uint8_t* at) {
    if (at > lines_pos_) line_feeds_ += static_cast<uint32_t>(detail::count_bytes(lines_pos_, static_cast<size_t>(at - lines_pos_), '\n'));
    lines_pos_ = at;
    return line_feeds_;
  }

  static constexpr size_t kBufferSize = 16 * 1024;
  static constexpr size_t kIndexBlocks = 32;  // a window of 2 KB
  int fd_ = -1;
  const uint8_t* pos_ = nullptr;
  const uint8_t* end_ = nullptr;
  const uint8_t* crc_pos_ = nullptr;  // first byte taken but not yet in crc_
  const uint8_t* lines_pos_ = nullptr;  // first byte taken but not yet in line_feeds_
  uint32_t line_feeds_ = 0;
  const uint8_t* line_start_ = nullptr;  // first byte of the current record's line, until counted
  uint32_t line_number_ = 0;             // the current record's line, once counted
  uint16_t crc_ = 0;
  const uint8_t* crc_line_start_ = nullptr;  // the marked line start, until its CRC is worked out
  uint16_t line_start_crc_ = 0;
  int read_error_ = 0;
  ScanLevel scan_level_ = best_scan_level();
  const uint8_t* index_base_ = nullptr;  // the first byte of the index's window
  size_t index_size_ = 0;                // the bytes it covers, whole blocks of 64
  uint64_t stops_[kIndexBlocks];
  uint8_t buffer_[kBufferSize];
};

// The read position of a DtsReader held in local variables for the inner loop of a
// reader, so it stays in registers while bytes are taken; it is written back when
// the cursor goes. Nothing else may take bytes from the reader while a cursor lives.
class ByteCursor {
 public:
  explicit ByteCursor(DtsReader& r) : r_(r), pos_(r.pos_), end_(r.end_) {}
  ~ByteCursor() { r_.pos_ = pos_; }
  ByteCursor(const ByteCursor&) = delete;
  ByteCursor& operator=(const ByteCursor&) = delete;

  // Next byte (0..255), or -1 at the end of the input.
  int next() {
    if (pos_ != end_) [[likely]]
      return *pos_++;
    return refill();
  }
  DtsReader& reader() { return r_; }

 private:
  int refill() {
    r_.pos_ = pos_;
    const int c = r_.next_byte();
    pos_ = r_.pos_;
    end_ = r_.end_;
    return c;
  }

  DtsReader& r_;
  const uint8_t* pos_;
  const uint8_t* end_;
};

}  // namespace mervik
