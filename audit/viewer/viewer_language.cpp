/*
 * Loads and saves the viewer's language as a two-byte little-endian value in the settings store,
 * and reports store failures in error message boxes worded in the language known at that moment.
 */
#include "audit/viewer/viewer_language.hpp"

#include "audit/viewer/viewer_messages.hpp"
#include "common/widgets/dialogs.hpp"

namespace mervik {

namespace m = msg::viewer;

// When the chosen identifier has no language index, the menu falls back to English if that has
// one, otherwise to Russian.
uint16_t ViewerLanguage::menu_langid() const {
  if (language_index_of(langid) >= 0) return langid;
  return language_index_of(kLangEnglish) >= 0 ? kLangEnglish : kLangRussian;
}

std::string viewer_store_path() { return SettingsStore::default_path("Audit"); }

ViewerLanguage load_viewer_language(const SettingsStore& store, Dialogs& dialogs) {
  ViewerLanguage language;
  language.index = kRussian;  // the index starts at 0 until a language is picked
  // The user's default identifier is applied first, so it stays in force when the store is
  // missing, unreachable or holds no usable value.
  language.set(user_default_langid());
  switch (store.open_for_reading()) {
    case SettingsStore::OpenResult::Missing: return language;
    case SettingsStore::OpenResult::AccessError:
      dialogs.inform(nullptr, language.text(m::caption_error), language.text(m::store_access_load), BoxIcon::Error);
      return language;
    case SettingsStore::OpenResult::OpenError:
      dialogs.inform(nullptr, language.text(m::caption_error), language.text(m::store_open_load), BoxIcon::Error);
      return language;
    case SettingsStore::OpenResult::Ok: break;
  }
  std::optional<std::vector<uint8_t>> value = store.read_binary("Language");
  // Low byte first: stored bytes {0x09, 0x04} give 0x0409. A value of any other length is ignored.
  if (value && value->size() == 2) language.set(static_cast<uint16_t>((*value)[0] | (*value)[1] << 8));
  return language;
}

void store_viewer_language(const SettingsStore& store, const ViewerLanguage& language, Dialogs& dialogs,
                           QWidget* parent) {
  // Written low byte first, the order load_viewer_language reads back.
  std::vector<uint8_t> value{static_cast<uint8_t>(language.langid & 0xFF), static_cast<uint8_t>(language.langid >> 8)};
  const Message* failure = nullptr;
  switch (store.write_binary("Language", value)) {
    case SettingsStore::WriteResult::Ok: return;
    case SettingsStore::WriteResult::AccessError: failure = &m::store_access_save; break;
    case SettingsStore::WriteResult::CreateError: failure = &m::store_create_key; break;
    case SettingsStore::WriteResult::SaveError: failure = &m::store_save_value; break;
  }
  // A failed write is reported in the language that was being saved.
  dialogs.inform(parent, language.text(m::caption_error), language.text(*failure), BoxIcon::Error);
}

}  // namespace mervik
