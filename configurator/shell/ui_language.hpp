#pragma once
// The configurator's current language: ui_langid picks the menus and dialogs,
// language_index the texts. Global, like the program's one window.
#include <cstdint>

#include "common/language.hpp"
#include "common/message.hpp"

namespace mervik {

struct UiLanguage {
  uint16_t ui_langid = kLangEnglish;
  uint8_t language_index = kEnglish;

  // Sets the identifier and picks the index (chosen, else English, else Russian).
  void set(uint16_t langid) {
    ui_langid = langid;
    language_index = pick_language_index(langid, language_index);
  }
};

UiLanguage& ui_language();

}  // namespace mervik
