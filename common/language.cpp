/*
 * Maps between language identifiers, two-letter codes and the four resource indices, and finds the
 * user's default language from the locale environment variables. The conversion runs code to
 * identifier to index: langid_for_code looks a code up in a fixed table, language_index_of turns
 * the four supported identifiers into 0..3, and pick_language_index falls back through English and
 * Russian.
 */
#include "common/language.hpp"

#include <cstdlib>

namespace mervik {

int language_index_of(uint16_t langid) {
  switch (langid) {
    case kLangRussian: return 0;
    case kLangEnglish: return 1;
    case kLangGerman: return 2;
    case kLangFrench: return 3;
    default: return -1;
  }
}

uint8_t pick_language_index(uint16_t langid, uint8_t current) {
  // With Italian's 0x10 the first candidate gives -1, and English then yields index 1.
  for (uint16_t candidate : {langid, kLangEnglish, kLangRussian}) {
    int index = language_index_of(candidate);
    if (index >= 0 && index < 4) return static_cast<uint8_t>(index);
  }
  return current;
}

uint16_t langid_for_code(std::string_view code) {
  struct Entry {
    std::string_view code;
    uint16_t langid;
  };
  // Ours first, then the primary identifiers of other common languages.
  static constexpr Entry kTable[] = {
      {"ru", kLangRussian}, {"en", kLangEnglish}, {"de", kLangGerman}, {"fr", kLangFrench},
      {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06},
      {"el", 0x08}, {"es", 0x0A}, {"fi", 0x0B}, {"he", 0x0D}, {"hu", 0x0E}, {"is", 0x0F},
      {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12}, {"nl", 0x13}, {"nb", 0x14}, {"no", 0x14},
      {"pl", 0x15}, {"pt", 0x16}, {"ro", 0x18}, {"hr", 0x1A}, {"sk", 0x1B}, {"sq", 0x1C},
      {"sv", 0x1D}, {"th", 0x1E}, {"tr", 0x1F}, {"id", 0x21}, {"uk", 0x22}, {"be", 0x23},
      {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26}, {"lt", 0x27}, {"vi", 0x2A}, {"hy", 0x2B},
      {"az", 0x2C}, {"mk", 0x2F}, {"ka", 0x37}, {"kk", 0x3F}, {"uz", 0x43},
  };
  // A linear search: "nb" and "no" both give 0x14, and an unknown or empty code gives 0, which
  // language_index_of turns into -1.
  for (const Entry& e : kTable)
    if (e.code == code) return e.langid;
  return 0;
}

uint16_t user_default_langid() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An unset or empty variable passes on to the next one; the first set variable decides, even
    // when its code is unknown, so "xx_YY" gives 0 rather than trying LANG.
    if (value == nullptr || value[0] == '\0') continue;
    std::string_view locale(value);
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return kLangEnglish;
    // Cutting at the first "_", "." or "@" leaves the language: "de_DE.UTF-8" gives "de". With
    // none of them, npos keeps the whole value.
    size_t end = locale.find_first_of("_.@");
    return langid_for_code(locale.substr(0, end));
  }
  return kLangEnglish;
}

std::string_view language_code(uint8_t language_index) {
  static constexpr std::string_view kCodes[] = {"ru", "en", "de", "fr"};
  // Any index above 3 reads as English's code.
  return kCodes[language_index < 4 ? language_index : 1];
}

int language_index_for_code(std::string_view code) {
  return language_index_of(langid_for_code(code));
}

}  // namespace mervik
