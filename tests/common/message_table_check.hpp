#pragma once
// The check every message table passes: four texts, each valid UTF-8, each with
// the same placeholders in the same order as the English one.
#include <gtest/gtest.h>

#include <span>

#include "common/message.hpp"

namespace mervik::test {

inline bool valid_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 9;
    if (extra == 9) return false;
    for (size_t k = 1; k <= extra; ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

inline void expect_complete_table(std::span<const Message* const> table) {
  for (const Message* m : table) {
    const std::string english = m->text[kEnglish];
    for (int lang = 0; lang < 4; ++lang) {
      std::string_view text = m->text[lang];
      EXPECT_FALSE(text.empty()) << english << " lang " << lang;
      EXPECT_TRUE(valid_utf8(text)) << english << " lang " << lang;
      EXPECT_EQ(placeholders(text), placeholders(english)) << english << " lang " << lang << ": " << text;
    }
  }
}

}  // namespace mervik::test
