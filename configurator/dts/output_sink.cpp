/*
 * Buffered output to a descriptor and the single line primitive. FdSink::write collects bytes in
 * its 64 KiB buffer, and write_out pushes them to the descriptor. The first failure is kept, so
 * every later write and flush returns false. write_line adds the CRC and the line count before any
 * sink's write.
 */
#include "configurator/dts/output_sink.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/crc16.hpp"

namespace mervik::config {

bool FdSink::write_out(const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    // A write interrupted before any byte is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      // A zero-byte write sets no errno, so ENOSPC is stored instead and the caller still gets a
      // nonzero error().
      error_ = n < 0 ? errno : ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool FdSink::write(const char* data, size_t size) {
  if (failed_) return false;
  if (used_ + size > kBufferSize) {
    if (!flush()) return false;
    // The buffer is flushed first so that bytes keep their order; a block bigger than the whole
    // buffer then goes straight out.
    if (size > kBufferSize) return write_out(data, size);
  }
  std::memcpy(buffer_ + used_, data, size);
  used_ += size;
  return true;
}

bool FdSink::flush() {
  if (failed_) return false;
  size_t n = used_;
  used_ = 0;
  return write_out(buffer_, n);
}

bool write_line(OutputSink& out, const char* bytes, size_t length, uint16_t* crc, uint32_t* line_counter) {
  if (length == kUpToTerminator) length = std::strlen(bytes);
  if (length == 0) return true;
  // The CRC takes the bytes before they are written, so it includes them even when the write then
  // fails.
  if (crc) *crc = crc16_update(*crc, bytes, length);
  if (line_counter) ++*line_counter;
  return out.write(bytes, length);
}

}  // namespace mervik::config
