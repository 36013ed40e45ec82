/*
 * Tests the shared message layer. Placeholder lists expose mismatched tables, and format_text and
 * format_message fill %-conversions from MessageArg values. MessageArg::bytes turns file bytes
 * into UTF-8. The tests also cover the language choice from a langid and from locale variables,
 * the English fallback for texts and the weekday names.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/config_reader_messages.hpp"
#include "common/language.hpp"
#include "common/message.hpp"
#include "common/weekday.hpp"

namespace mervik {
namespace {

// The Russian text has %u where the others have %S, so their placeholder lists differ.
TEST(MessageTable, PlaceholderMismatchIsCaught) {
  static constexpr Message broken{"нет %u", "%S missing", "%S fehlt", "%S manque"};
  EXPECT_NE(placeholders(broken.text[kRussian]), placeholders(broken.text[kEnglish]));
}

TEST(MessageFormat, ArgumentsOfEveryForm) {
  MessageArg args[] = {MessageArg("MC5"), MessageArg(7u), MessageArg(0x643), MessageArg(-3)};
  // %04X pads hexadecimal to four digits, so 0x643 gives "0643", and %% writes one percent sign.
  EXPECT_EQ(format_text("%S: %u, %04X, %i, 100%%", args), "MC5: 7, 0643, -3, 100%");
  MessageArg version[] = {MessageArg(0), MessageArg(1), MessageArg(16)};
  EXPECT_EQ(format_text("v.%u.%02u.%02u", version), "v.0.01.16");
  EXPECT_EQ(format_text("%s and %s", {}), " and ");  // missing arguments are empty
  // A percent sign followed by a space is not a conversion and stays in the text.
  EXPECT_EQ(format_text("50% off", {}), "50% off");
  MessageArg id[] = {MessageArg("FUTURE")};
  EXPECT_EQ(format_message(msg::mc502_unsupported, kGerman, id),
            "Fehler im Datensatz MC502. Der Wert „FUTURE“ wird von dieser Version nicht unterstützt. "
            "Diese Warnung weiterhin anzeigen?");
}

TEST(MessageFormat, FileBytesBecomeReadableText) {
  // The control bytes \r and \x01 each become "?".
  EXPECT_EQ(MessageArg::bytes("AB\r\x01").text, "AB??");
  // 0xE9 alone is not valid UTF-8, so it is read as Latin-1 and written as two bytes.
  EXPECT_EQ(MessageArg::bytes("caf\xe9").text, "caf\xc3\xa9");      // Latin-1
  EXPECT_EQ(MessageArg::bytes("\xd0\x96").text, "\xd0\x96");        // already UTF-8
}

TEST(Languages, IndexFallbackAndLocale) {
  EXPECT_EQ(pick_language_index(kLangRussian, 1), 0);
  EXPECT_EQ(pick_language_index(kLangEnglish, 0), 1);
  EXPECT_EQ(pick_language_index(kLangGerman, 0), 2);
  EXPECT_EQ(pick_language_index(kLangFrench, 0), 3);
  EXPECT_EQ(pick_language_index(langid_for_code("it"), 0), 1);  // Italian: English resources
  // Langid 0 gives English (index 1) even though the second argument asks for index 3.
  EXPECT_EQ(pick_language_index(0, 3), 1);

  struct Case {
    const char* lc_all;
    const char* lang;
    uint16_t langid;
  };
  // A non-empty LC_ALL wins over LANG. An empty LC_ALL defers to LANG, and "C" or an empty LANG
  // gives English.
  const Case cases[] = {
      {"", "ru_RU.UTF-8", kLangRussian}, {"de_AT.UTF-8", "ru_RU.UTF-8", kLangGerman},
      {"", "fr_CA", kLangFrench},        {"", "C.UTF-8", kLangEnglish},
      {"", "it_IT.UTF-8", 0x10},         {"", "", kLangEnglish},
  };
  for (const Case& c : cases) {
    setenv("LC_ALL", c.lc_all, 1);
    // LC_MESSAGES is removed so a value from the test's environment cannot decide the language.
    unsetenv("LC_MESSAGES");
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(user_default_langid(), c.langid) << c.lc_all << " / " << c.lang;
  }
  unsetenv("LC_ALL");
}

TEST(Languages, FallbackOrderForTexts) {
  EXPECT_EQ(message_text(msg::caption_warning, kFrench), "Attention");
  // Index 9 is outside the four languages, so the English text is returned.
  EXPECT_EQ(message_text(msg::caption_warning, 9), "Warning");  // out of range: English
}

TEST(Weekdays, ShortLongAndOutOfRange) {
  EXPECT_EQ(weekday_name(0, false, kEnglish), "su");
  EXPECT_EQ(weekday_name(7, false, kEnglish), "su");
  EXPECT_EQ(weekday_name(1, true, kEnglish), "monday");
  EXPECT_EQ(weekday_name(6, true, kGerman), "Samstag");
  EXPECT_EQ(weekday_name(3, false, kRussian), "ср");
  EXPECT_EQ(weekday_name(8, false, kFrench), "??");
  EXPECT_EQ(weekday_name(-1, true, kEnglish), "??");
}

}  // namespace
}  // namespace mervik
