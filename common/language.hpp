#pragma once
// Languages: the language identifier (ui_langid: 1049 Russian, 1033 English,
// 7 German, 12 French) picks the menus and dialogs, language_index (0..3) picks
// the texts of every message.
#include <cstdint>
#include <string_view>

namespace mervik {

inline constexpr uint16_t kLangRussian = 1049, kLangEnglish = 1033, kLangGerman = 7, kLangFrench = 12;

// The index a language's resources carry, or -1 when there are none for it.
int language_index_of(uint16_t langid);

// The resources of langid, else English, else Russian; keeps `current` only when
// none of them exists.
uint8_t pick_language_index(uint16_t langid, uint8_t current);

// The identifier of a language by its ISO 639-1 code ("ru", "de"...); other
// languages get their primary identifier, unknown ones 0.
uint16_t langid_for_code(std::string_view code);

// The user's default language from LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8").
uint16_t user_default_langid();

// "ru", "en", "de", "fr" for a language index; and back (-1 when unknown).
std::string_view language_code(uint8_t language_index);
int language_index_for_code(std::string_view code);

}  // namespace mervik
