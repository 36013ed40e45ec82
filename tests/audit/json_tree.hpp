/*
 * Parses JSON text into a tree of JsonNode values that tests can compare, keeping each number as
 * its literal text and each string as decoded UTF-8 bytes. JsonParser walks one string_view with a
 * single forward cursor: value looks at the first character and hands off to object, array,
 * string, the three word literals or number, and the two containers call value back for each
 * element. parse succeeds only when exactly one value is read and nothing but whitespace follows
 * it. Lookups by key or index never throw, because anything absent yields one shared Missing node,
 * so chained lookups like json["a"][0]["b"] always give a valid reference.
 */
#pragma once
// A small JSON reader for tests. Numbers keep their literal text, so that money such
// as 1.50 is compared exactly as written, never through a floating-point number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervik::test {

// Declared ahead because JsonNode holds a vector of JsonMember before its definition; since C++17
// a vector may be declared with an incomplete element type.
struct JsonMember;

struct JsonNode {
  enum Kind { Missing, Null, Bool, Number, String, Array, Object };
  Kind kind = Missing;
  std::string text;  // a number's literal, a string's content, "true" or "false"
  // The elements of an Array, in document order; empty for every other kind.
  std::vector<JsonNode> items;
  // The members of an Object in the order written; lookups scan them linearly, and keys are unique
  // because object() rejects a repeated key.
  std::vector<JsonMember> members;

  // Missing and Null are different kinds, so is_null on a wrong path is false and the check fails.
  bool is_null() const { return kind == Null; }
  bool has(std::string_view key) const;
  // A missing key or index gives a Missing node, so a wrong path fails the comparison.
  const JsonNode& operator[](std::string_view key) const;
  const JsonNode& operator[](size_t index) const;
  static const JsonNode& missing();
};

struct JsonMember {
  std::string key;
  JsonNode value;
};

// A function-local static built once with kind Missing and no text or children; every failed
// lookup returns a reference to this same node.
inline const JsonNode& JsonNode::missing() {
  static const JsonNode node;
  return node;
}

// Any index on a node that is not an array misses, since only arrays have items.
inline const JsonNode& JsonNode::operator[](size_t index) const {
  return index < items.size() ? items[index] : missing();
}

inline bool JsonNode::has(std::string_view key) const {
  for (const JsonMember& m : members)
    if (m.key == key) return true;
  return false;
}

// Returns the first member with the key; with duplicates rejected at parse time it is also the
// only one.
inline const JsonNode& JsonNode::operator[](std::string_view key) const {
  for (const JsonMember& m : members)
    if (m.key == key) return m.value;
  return missing();
}

// Used once per text: the cursor only moves forward, so parse is meant to be called a single time.
class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : s_(text) {}

  // The value, or nothing when the text is no single well-formed JSON value.
  std::optional<JsonNode> parse() {
    JsonNode node;
    // Whitespace after the value is allowed; any other trailing text makes the whole parse fail.
    if (!value(node)) return std::nullopt;
    space();
    if (i_ != s_.size()) return std::nullopt;
    return node;
  }

 private:
  void space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  // substr stops at the end of the text, so a short tail such as "nu" simply fails to match
  // instead of reading past the end.
  bool literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }
  bool value(JsonNode& node) {
    space();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '{') return object(node);
    if (c == '[') return array(node);
    if (c == '"') {
      node.kind = JsonNode::String;
      return string(node.text);
    }
    if (literal("null")) {
      node.kind = JsonNode::Null;
      return true;
    }
    // The value of these literals is kept as its text, so a boolean compares as "true" or "false".
    for (std::string_view word : {"true", "false"})
      if (literal(word)) {
        node.kind = JsonNode::Bool;
        node.text = word;
        return true;
      }
    // Whatever else remains goes to number, which fails on a first character that is neither '-'
    // nor a digit.
    return number(node);
  }
  // Takes an optional minus, digits and an optional fraction with at least one digit; "-12.50" is
  // kept as the text "-12.50", while "12." fails and an exponent is left unread, so the parse
  // fails.
  bool number(JsonNode& node) {
    const size_t start = i_;
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    auto digits = [&] {
      const size_t from = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      return i_ > from;
    };
    if (!digits()) return false;
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      if (!digits()) return false;
    }
    node.kind = JsonNode::Number;
    node.text = std::string(s_.substr(start, i_ - start));
    return true;
  }
  // Example: U+041A is below 0x800, so it takes two bytes, 0xC0|0x10 = 0xD0 and 0x80|0x1A = 0x9A.
  static void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  // Entered with the cursor on the opening quote; bytes other than quote, backslash and control
  // characters are copied as they are, so UTF-8 from the writer passes through unchanged.
  bool string(std::string& out) {
    ++i_;  // the opening quote
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;  // raw control characters are not JSON
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (i_ + 4 > s_.size()) return false;
          const uint32_t cp = static_cast<uint32_t>(std::stoul(std::string(s_.substr(i_, 4)), nullptr, 16));
          i_ += 4;
          append_utf8(out, cp);
          break;
        }
        default: return false;
      }
    }
    // The text ended before a closing quote.
    return false;
  }
  bool array(JsonNode& node) {
    node.kind = JsonNode::Array;
    ++i_;
    space();
    // An empty array; otherwise the items must be separated by commas, and a trailing comma fails
    // because value then meets ']'.
    if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
    while (true) {
      JsonNode item;
      if (!value(item)) return false;
      node.items.push_back(std::move(item));
      space();
      if (i_ >= s_.size()) return false;
      if (s_[i_] == ']') return ++i_, true;
      if (s_[i_++] != ',') return false;
    }
  }
  bool object(JsonNode& node) {
    node.kind = JsonNode::Object;
    ++i_;
    space();
    if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
    while (true) {
      space();
      std::string key;
      // A key must be a quoted string; a bare word or a missing key fails here.
      if (i_ >= s_.size() || s_[i_] != '"' || !string(key)) return false;
      if (node.has(key)) return false;  // a key twice is a fault of the writer
      space();
      if (i_ >= s_.size() || s_[i_++] != ':') return false;
      JsonNode member;
      if (!value(member)) return false;
      node.members.push_back({std::move(key), std::move(member)});
      space();
      if (i_ >= s_.size()) return false;
      if (s_[i_] == '}') return ++i_, true;
      if (s_[i_++] != ',') return false;
    }
  }

  // A view only: the text must stay alive while the parser runs.
  std::string_view s_;
  size_t i_ = 0;
};

// The parser lives only for this one expression, while the caller's text is still alive.
inline std::optional<JsonNode> parse_json(std::string_view text) { return JsonParser(text).parse(); }

}  // namespace mervik::test
