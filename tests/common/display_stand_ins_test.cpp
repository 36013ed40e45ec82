// Texts with characters the machine's display lacks: which they are, and the text with
// look-alikes in their place.
#include <gtest/gtest.h>

#include "common/display_charset.hpp"
#include "common/display_stand_ins.hpp"
#include "common/message.hpp"

namespace mervik {
namespace {

// Each text is checked three ways: which characters the display lacks, listed once each in the
// order they first appear ("№1 №2" names "№" once); the text with look-alikes in their place; and
// that the replaced text lacks nothing. Cyrillic and accented Latin letters pass untouched. A
// character with no look-alike becomes "?", and one written as a surrogate pair becomes a single
// "?".
TEST(DisplayStandIns, NamesAndReplacesWhatTheDisplayLacks) {
  struct Case {
    const char16_t* text;
    std::vector<std::u16string> missing;
    const char16_t* stand_ins;
  } cases[] = {
      {u"Water 0.5", {}, u"Water 0.5"},
      {u"Сок яблочный", {}, u"Сок яблочный"},
      {u"Café Crème", {}, u"Café Crème"},
      {u"Сок №1", {u"№"}, u"Сок N1"},
      {u"“Cola” – 0,5 l", {u"“", u"”", u"–"}, u"\"Cola\" - 0,5 l"},
      {u"Tea…", {u"…"}, u"Tea..."},
      {u"№1 №2", {u"№"}, u"N1 N2"},
      {u"Pie \u263A", {u"\u263A"}, u"Pie ?"},
      {u"Cake \U0001F370", {u"\U0001F370"}, u"Cake ?"},
  };
  for (const Case& c : cases) {
    const std::string shown = utf16_to_utf8(c.text);
    EXPECT_EQ(display_missing_characters(c.text), c.missing) << shown;
    const std::u16string replaced = with_display_stand_ins(c.text, 20);
    EXPECT_EQ(replaced, c.stand_ins) << shown;
    EXPECT_TRUE(display_missing_characters(replaced).empty()) << shown << ": the display shows the stand-ins";
  }
  // Each "…" grows to three dots: 11 letters plus 12 dots would make 23 characters, and the limit
  // of 20 keeps 9 dots.
  EXPECT_EQ(with_display_stand_ins(u"Orangensaft…………", 20), u"Orangensaft.........") << "cut to the name's length";
}

TEST(DisplayStandIns, QuotedInTheUsersLanguage) {
  const std::vector<std::u16string> characters = {u"№", u"€"};
  EXPECT_EQ(quoted_characters(characters, kEnglish), u"“№”, “€”");
  EXPECT_EQ(quoted_characters(characters, kRussian), u"«№», «€»");
  EXPECT_EQ(quoted_characters(characters, kGerman), u"„№“, „€“");
  EXPECT_EQ(quoted_characters(characters, kFrench), u"«№», «€»");
}

}  // namespace
}  // namespace mervik
