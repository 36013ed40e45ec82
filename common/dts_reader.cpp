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

}  // namespace mervik
