#pragma once
// Streaming JSON text for the command-line tool's machine-readable outputs.
// Indented by two spaces, keys in the order written, strings always valid UTF-8
// (a byte that starts no valid sequence becomes U+FFFD), money written exactly
// from minor units, never through a floating-point number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mervik {

class JsonWriter {
 public:
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();

  // The name of the next value inside an object.
  JsonWriter& key(std::string_view name);

  void string(std::string_view utf8);
  void number(int64_t value);
  void unsigned_number(uint64_t value);
  // minor / 10^decimals as a decimal number: money(-150, 2) writes -1.50.
  void money(int64_t minor, int decimals);
  void boolean(bool value);
  void null();

  // The text so far; complete (with a final newline) once the outermost value ends.
  const std::string& text() const { return out_; }

 private:
  void before_value();
  void open(char bracket);
  void close(char bracket);
  void newline();

  struct Level {
    bool object;
    bool empty = true;
  };
  std::string out_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

// `text` as a JSON string literal, quotes included.
std::string json_quoted(std::string_view utf8);

}  // namespace mervik
