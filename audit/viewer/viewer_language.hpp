#pragma once
// The viewer's language: the identifier picks the menu, the index the texts. Kept in
// the program's settings store as the binary value "Language" of two bytes.
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "common/language.hpp"
#include "common/message.hpp"
#include "platform/settings_store.hpp"

class QWidget;

namespace mervik {

class Dialogs;

struct ViewerLanguage {
  uint16_t langid = kLangEnglish;
  uint8_t index = kEnglish;

  void set(uint16_t id) {
    langid = id;
    index = pick_language_index(id, index);
  }
  // The language whose menu is shown: the chosen one, else English, else Russian.
  uint16_t menu_langid() const;

  QString text(const Message& m, std::initializer_list<MessageArg> args = {}) const {
    return QString::fromStdString(format_message(m, index, MessageArgs(args.begin(), args.size())));
  }
};

// "Software\Mervik\Audit": the store of this program.
std::string viewer_store_path();

// At start: the user's default language, then the stored one when it is a binary
// value of exactly two bytes. Failures to reach the store are reported.
ViewerLanguage load_viewer_language(const SettingsStore& store, Dialogs& dialogs);
void store_viewer_language(const SettingsStore& store, const ViewerLanguage& language, Dialogs& dialogs,
                           QWidget* parent);

}  // namespace mervik
