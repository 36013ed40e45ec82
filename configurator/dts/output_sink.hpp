#pragma once
// Where the configuration writer's bytes go: a file descriptor (buffered) or memory.
#include <cstddef>
#include <cstdint>
#include <string>

namespace mervik::config {

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Writes all bytes or reports false; after a false every later write fails too.
  virtual bool write(const char* data, size_t size) = 0;
};

// Buffers and writes to an open descriptor; the caller keeps ownership of it.
// A failed or short write is remembered: every later write and flush fails.
class FdSink : public OutputSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  ~FdSink() override = default;
  bool write(const char* data, size_t size) override;
  bool flush();
  int error() const { return error_; }  // errno of the failed write, or 0

 private:
  bool write_out(const char* data, size_t size);

  static constexpr size_t kBufferSize = 64 * 1024;
  int fd_;
  bool failed_ = false;
  int error_ = 0;
  size_t used_ = 0;
  char buffer_[kBufferSize];
};

class StringSink : public OutputSink {
 public:
  bool write(const char* data, size_t size) override {
    text.append(data, size);
    return true;
  }
  std::string text;
};

inline constexpr size_t kUpToTerminator = static_cast<size_t>(-1);

// The single output primitive: updates the CRC over exactly the bytes written when
// `crc` is given, counts one line when `line_counter` is given and the length is not
// zero, then writes. A zero-length call writes nothing and succeeds.
bool write_line(OutputSink& out, const char* bytes, size_t length, uint16_t* crc, uint32_t* line_counter);

}  // namespace mervik::config
