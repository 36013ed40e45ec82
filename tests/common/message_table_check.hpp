#pragma once
// The check every message table passes: four texts, each valid UTF-8, each with
// the same placeholders in the same order as the English one; French with a no-break
// space before "?", ":", "!" and ";", so that the mark never wraps onto a line alone.
#include <gtest/gtest.h>

#include <span>

#include "common/display_charset.hpp"
#include "common/message.hpp"

namespace mervik::test {

inline void expect_complete_table(std::span<const Message* const> table) {
  for (const Message* m : table) {
    const std::string english = m->text[kEnglish];
    for (int lang = 0; lang < 4; ++lang) {
      std::string_view text = m->text[lang];
      EXPECT_FALSE(text.empty()) << english << " lang " << lang;
      EXPECT_TRUE(is_valid_utf8(text)) << english << " lang " << lang;
      EXPECT_EQ(placeholders(text), placeholders(english)) << english << " lang " << lang << ": " << text;
    }
    const std::string_view french = m->text[kFrench];
    for (size_t i = 1; i < french.size(); ++i)
      if (std::string_view("?:!;").find(french[i]) != std::string_view::npos && french[i - 1] == ' ')
        ADD_FAILURE() << "French text with a plain space before \"" << french[i] << "\" (use \\u00a0): " << french;
  }
}

}  // namespace mervik::test
