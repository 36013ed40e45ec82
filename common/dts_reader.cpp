#include "common/dts_reader.hpp"

#include <cerrno>
#include <unistd.h>

namespace mervik {

DtsReader::DtsReader(int fd)
    : fd_(fd), pos_(buffer_), end_(buffer_), crc_pos_(buffer_), lines_pos_(buffer_) {}

DtsReader::DtsReader(const void* data, size_t size)
    : pos_(static_cast<const uint8_t*>(data)),
      end_(static_cast<const uint8_t*>(data) + size),
      crc_pos_(static_cast<const uint8_t*>(data)),
      lines_pos_(static_cast<const uint8_t*>(data)) {}

bool DtsReader::refill() {
  if (fd_ < 0) return false;
  // The buffer is about to be overwritten: the CRC and the line number of the current
  // line are taken from it first.
  catch_up_crc();
  current_line();
  line_feeds_before(pos_);
  index_size_ = 0;
  for (;;) {
    ssize_t n = ::read(fd_, buffer_, kBufferSize);
    if (n > 0) {
      pos_ = crc_pos_ = lines_pos_ = buffer_;
      end_ = buffer_ + n;
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    // End of the file, or a read error: both end the input, and the error is kept.
    if (n < 0) read_error_ = errno != 0 ? errno : EIO;
    fd_ = -1;
    return false;
  }
}

const uint8_t* DtsReader::next_stop_beyond(const uint8_t* p) {
  const uintptr_t offset = reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(index_base_);
  if (offset < index_size_) {
    for (size_t block = offset / 64 + 1; block < index_size_ / 64; ++block)
      if (stops_[block]) return index_base_ + block * 64 + std::countr_zero(stops_[block]);
  }
  // A new window from `p` on, over whole blocks of 64 buffered bytes.
  const size_t blocks = static_cast<size_t>(end_ - p) / 64 < kIndexBlocks ? static_cast<size_t>(end_ - p) / 64
                                                                             : kIndexBlocks;
  if (scan_level_ == ScanLevel::Bytes || blocks == 0) return nullptr;
  scan_structure(scan_level_, p, blocks, stops_);
  index_base_ = p;
  index_size_ = blocks * 64;
  for (size_t block = 0; block < blocks; ++block)
    if (stops_[block]) return p + block * 64 + std::countr_zero(stops_[block]);
  return nullptr;
}

}  // namespace mervik
