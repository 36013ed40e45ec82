#pragma once
// Byte input of every EVA-DTS reader: buffered bytes from a file descriptor or from
// memory, with the running CRC over every byte taken.
#include <cstddef>
#include <cstdint>

#include "common/crc16.hpp"

namespace mervik {

class DtsReader {
 public:
  // Reads from an open file descriptor; the caller keeps ownership of it.
  explicit DtsReader(int fd);
  // Reads from memory that outlives the reader.
  DtsReader(const void* data, size_t size);
  DtsReader(const DtsReader&) = delete;
  DtsReader& operator=(const DtsReader&) = delete;

  // Next byte (0..255), or -1 at the end of the input. Updates running_crc.
  int next_byte() {
    if (pos_ == end_ && !refill()) return -1;
    uint8_t b = *pos_++;
    running_crc = crc16_update(running_crc, b);
    return b;
  }

  uint16_t running_crc = 0;      // CRC of every byte consumed so far
  uint16_t line_start_crc = 0;   // running_crc at the start of the current line
  uint32_t lines_since_st = 0;   // lines counted for SE01
  bool beyond_version_warning = true;
  // Set by every element reader: the element was ended by CR, LF or the end of the input.
  bool line_ended = false;

 private:
  bool refill();

  static constexpr size_t kBufferSize = 16 * 1024;
  int fd_ = -1;
  const uint8_t* pos_ = nullptr;
  const uint8_t* end_ = nullptr;
  uint8_t buffer_[kBufferSize];
};

}  // namespace mervik
