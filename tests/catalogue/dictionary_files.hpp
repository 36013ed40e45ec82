#pragma once
// Dictionary files for the tests, written in the encodings the reader takes.
#include <filesystem>
#include <fstream>
#include <string>

#include "common/display_charset.hpp"

namespace mervik::test {

enum class Encoding { Utf8, Utf8Bom, Utf16Le, Utf16LeBom, Utf16Be, Utf16BeBom, Windows1251 };

// The UTF-8 text in the given encoding. Windows-1251 takes Cyrillic А..я, Ё, ё and
// ASCII only, which the tests use.
inline std::string encode(const std::string& utf8, Encoding encoding) {
  std::string out;
  switch (encoding) {
    case Encoding::Utf8: return utf8;
    case Encoding::Utf8Bom: return "\xEF\xBB\xBF" + utf8;
    case Encoding::Windows1251:
      for (char16_t c : utf8_to_utf16(utf8)) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c >= 0x410 && c <= 0x44F) out += static_cast<char>(0xC0 + (c - 0x410));
        else if (c == 0x401) out += '\xA8';
        else if (c == 0x451) out += '\xB8';
        else out += '?';
      }
      return out;
    default: break;
  }
  const bool big = encoding == Encoding::Utf16Be || encoding == Encoding::Utf16BeBom;
  if (encoding == Encoding::Utf16LeBom) out += "\xFF\xFE";
  if (encoding == Encoding::Utf16BeBom) out += "\xFE\xFF";
  for (char16_t c : utf8_to_utf16(utf8)) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += big ? hi : lo;
    out += big ? lo : hi;
  }
  return out;
}

inline std::string write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

}  // namespace mervik::test
