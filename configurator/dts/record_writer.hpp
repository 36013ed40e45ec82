#pragma once
// The state of one configuration write: the sink, the CRC, the line counter and the
// MC5 sequence number, shared by every record family.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "configurator/dts/output_sink.hpp"

namespace mervik::config {

// One line under construction. Content that would make the line longer than 1023
// characters (CR LF included) is cut.
class LineBuilder {
 public:
  static constexpr size_t kMaxContent = 1021;

  void clear() { size_ = 0; }
  void append(std::string_view text);
  void append(char c) {
    if (size_ < kMaxContent) buffer_[size_++] = c;
  }
  void append_unsigned(uint64_t value, unsigned min_digits = 0);
  void append_signed(int64_t value);
  void append_hex(uint64_t value, unsigned digits);
  // A text in the display character set, escaped.
  void append_display_text(std::u16string_view text);
  // An 8-bit text, escaped.
  void append_escaped(std::string_view text);
  // 7 characters "0"/"1", bit 6 first.
  void append_set7(uint8_t bits);

  size_t size() const { return size_; }
  void resize(size_t size) { size_ = size < size_ ? size : size_; }
  std::string_view view() const { return {buffer_, size_}; }
  // Terminates the line with CR LF and returns it.
  std::string_view finish() {
    buffer_[size_] = '\r';
    buffer_[size_ + 1] = '\n';
    return {buffer_, size_ + 2};
  }

 private:
  char buffer_[1024];
  size_t size_ = 0;
};

struct RecordWriter {
  explicit RecordWriter(OutputSink& s) : sink(s) {}

  // A counted line in the CRC.
  bool line(LineBuilder& builder) {
    std::string_view l = builder.finish();
    return write_line(sink, l.data(), l.size(), &crc, &lines);
  }
  // Starts an MC5 line "MC5*<n>*<name>"; the number is used up by mc5_line only.
  void begin_mc5(LineBuilder& builder, std::string_view name) const {
    builder.clear();
    builder.append("MC5*");
    builder.append_unsigned(mc5_sequence);
    builder.append('*');
    builder.append(name);
  }
  bool mc5_line(LineBuilder& builder) {
    ++mc5_sequence;
    return line(builder);
  }

  OutputSink& sink;
  uint16_t crc = 0;
  uint32_t lines = 0;
  uint32_t mc5_sequence = 0;
  LineBuilder scratch;
};

}  // namespace mervik::config
