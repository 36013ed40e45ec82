/*
 * Builds indented JSON text in out_, with two spaces for each open object or array and a comma
 * before every value but the first of its container. Strings are quoted with JSON escapes, and
 * invalid UTF-8 is replaced. A stack of levels records for each open container whether anything
 * has been written in it yet. key() sets after_key_ so the next value stays on the key's line.
 * Callers close containers in the reverse order of opening and call key() only inside an open
 * container.
 */
#include "common/json_writer.hpp"

#include <cstdio>

namespace mervik {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF included).
size_t utf8_sequence_length(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return 1;
  size_t length;
  // Bounds for the second byte: E0 and F0 raise the low one against overlong forms, ED lowers the
  // high one to keep out surrogates, and F4 lowers it to stay at or below U+10FFFF. For example ED
  // A0 80 (U+D800) fails, since A0 is above 9F.
  unsigned char low = 0x80, high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

void append_quoted(std::string& out, std::string_view s) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          out += escape;
        }
      }
      ++i;
    } else {
      const size_t length = utf8_sequence_length(s, i);
      if (length == 0) {
        out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid sequence
        // Only the bad lead byte is replaced, so the byte after it is examined afresh.
        ++i;
      } else {
        out.append(s.substr(i, length));
        i += length;
      }
    }
  }
  out += '"';
}

}  // namespace

std::string json_quoted(std::string_view utf8) {
  std::string out;
  append_quoted(out, utf8);
  return out;
}

void JsonWriter::newline() {
  out_ += '\n';
  out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // At the top level a value is written with no comma or newline.
  if (!levels_.empty()) {
    if (!levels_.back().empty) out_ += ',';
    levels_.back().empty = false;
    newline();
  }
}

JsonWriter& JsonWriter::key(std::string_view name) {
  Level& level = levels_.back();
  if (!level.empty) out_ += ',';
  level.empty = false;
  newline();
  append_quoted(out_, name);
  out_ += ": ";
  after_key_ = true;
  return *this;
}

void JsonWriter::open(char bracket) {
  before_value();
  out_ += bracket;
  levels_.push_back({bracket == '{'});
}

void JsonWriter::close(char bracket) {
  const bool empty = levels_.back().empty;
  // The level is popped before the newline, so the closing bracket is indented like its opening
  // line, and an empty container closes right after its opening bracket.
  levels_.pop_back();
  if (!empty) newline();
  out_ += bracket;
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::begin_object() { open('{'); }
void JsonWriter::end_object() { close('}'); }
void JsonWriter::begin_array() { open('['); }
void JsonWriter::end_array() { close(']'); }

void JsonWriter::string(std::string_view utf8) {
  before_value();
  append_quoted(out_, utf8);
}

void JsonWriter::number(int64_t value) {
  before_value();
  out_ += std::to_string(value);
}

void JsonWriter::unsigned_number(uint64_t value) {
  before_value();
  out_ += std::to_string(value);
}

void JsonWriter::money(int64_t minor, int decimals) {
  before_value();
  // Through the unsigned magnitude, so the most negative value has one too.
  const bool negative = minor < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(minor) : static_cast<uint64_t>(minor);
  std::string digits = std::to_string(magnitude);
  if (decimals > 0) {
    const size_t d = static_cast<size_t>(decimals);
    // Zeros in front leave one digit before the point. Minor -5 with 2 decimals turns 5 into 005,
    // then 0.05, and is written -0.05; 12345 gives 123.45.
    if (digits.size() <= d) digits.insert(0, d + 1 - digits.size(), '0');
    digits.insert(digits.size() - d, 1, '.');
  }
  if (negative) out_ += '-';
  out_ += digits;
}

void JsonWriter::boolean(bool value) {
  before_value();
  out_ += value ? "true" : "false";
}

void JsonWriter::null() {
  before_value();
  out_ += "null";
}

}  // namespace mervik
