/*
 * Keeps the configurator's settings in one process-wide ProgramSettings and moves them to and from
 * a SettingsStore. load_settings opens the store and, on a first start where no store exists,
 * offers the soluble-names dialog. Otherwise it reads the language, the six soluble names and
 * three dictionary paths, and takes a value only when it has the accepted size. The writing
 * functions report a failed write through the dialogs at most once per call.
 */
#include "configurator/shell/program_settings.hpp"

#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/soluble_names.hpp"
#include "configurator/shell/user_dialogs.hpp"
#include "common/display_charset.hpp"

namespace mervik {

namespace m = msg::shell;

namespace {

// Names of the stored values; entry i holds soluble_names[i], so the order must match.
const char* kSolubleValues[6] = {"HotCont1", "HotCont2", "HotCont3", "HotCont4", "HotCont5", "HotCont6"};

// Formats the message with n as its single argument and converts the result to UTF-16.
std::u16string numbered(const Message& m, uint8_t language_index, unsigned n) {
  return utf8_to_utf16(format_message(m, language_index, {{MessageArg(n)}}));
}

// Maps a write result to its error message; Ok returns without showing a box.
void report_write_failure(SettingsStore::WriteResult result, UserDialogs& dialogs, QWidget* parent) {
  const Message* text = nullptr;
  switch (result) {
    case SettingsStore::WriteResult::Ok: return;
    case SettingsStore::WriteResult::AccessError: text = &m::store_access_save; break;
    case SettingsStore::WriteResult::CreateError: text = &m::store_create_error; break;
    case SettingsStore::WriteResult::SaveError: text = &m::store_save_error; break;
  }
  dialogs.inform(parent, qtext(m::caption_error), qtext(*text), BoxIcon::Error);
}

}  // namespace

// A function-local static, created on the first call and shared by every caller.
ProgramSettings& program_settings() {
  static ProgramSettings settings;
  return settings;
}

void set_default_soluble_names(uint8_t language_index) {
  program_settings().soluble_names = builtin_soluble_names(language_index);
}

// The first four names come from their own messages; the last two use the numbered message with 5
// and 6.
std::array<std::u16string, 6> first_start_soluble_names(uint8_t language_index) {
  auto text = [&](const Message& m) { return utf8_to_utf16(message_text(m, language_index)); };
  return {text(m::soluble_milk), text(m::soluble_tea), text(m::soluble_chocolate), text(m::soluble_broth),
          numbered(m::soluble_numbered, language_index, 5), numbered(m::soluble_numbered, language_index, 6)};
}

// Little-endian: the bytes {0x34, 0x12} give 0x1234. Any size other than two bytes is rejected.
std::optional<uint16_t> language_from_value(const std::vector<uint8_t>& value) {
  if (value.size() != 2) return std::nullopt;
  // The bytes are promoted to int before the shift, so value[1] << 8 does not lose its bits.
  return static_cast<uint16_t>(value[0] | value[1] << 8);
}

// Inverse of language_from_value: low byte first.
std::vector<uint8_t> language_value(uint16_t langid) {
  return {static_cast<uint8_t>(langid & 0xFF), static_cast<uint8_t>(langid >> 8)};
}

// Length is counted in UTF-16 code units.
bool soluble_name_fits(const std::u16string& name) { return !name.empty() && name.size() <= kMaxSolubleName; }

// The path is worked out once, on the first call.
SettingsStore& configurator_store() {
  static SettingsStore store(SettingsStore::default_path("Configurator"));
  return store;
}

// On any open result other than Ok, the function returns after its dialog, and the settings keep
// their current values.
void load_settings(SettingsStore& store, UserDialogs& dialogs, QWidget* parent) {
  switch (store.open_for_reading()) {
    case SettingsStore::OpenResult::Ok: break;
    case SettingsStore::OpenResult::AccessError:
      dialogs.inform(parent, qtext(m::caption_error), qtext(m::store_access_load), BoxIcon::Error);
      return;
    case SettingsStore::OpenResult::Missing:
      // Answering no leaves the names as they are; answering yes runs the dialog in first-start
      // mode, which stores the names itself.
      if (dialogs.ask_yes_no(parent, qtext(m::caption_first_start), qtext(m::store_first_start), BoxIcon::None))
        dialogs.run_soluble_names(parent, true);
      return;
    case SettingsStore::OpenResult::OpenError:
      dialogs.inform(parent, qtext(m::caption_error), qtext(m::store_open_error), BoxIcon::Error);
      return;
  }
  if (auto bytes = store.read_binary("Language"))
    if (auto langid = language_from_value(*bytes)) ui_language().set(*langid);
  ProgramSettings& settings = program_settings();
  // An absent, empty or over-long name is skipped, so that slot keeps its earlier name.
  for (size_t i = 0; i < 6; ++i)
    if (auto name = store.read_text(kSolubleValues[i]); name && soluble_name_fits(*name))
      settings.soluble_names[i] = *name;
  auto path = [&](const char* value) {
    std::optional<std::u16string> text = store.read_text(value);
    // An absent or over-long path yields an empty string, and this replaces any earlier path.
    return text && text->size() <= kMaxDictionaryPath ? *text : std::u16string();
  };
  settings.products_xml = path("productsXML");
  settings.categories_xml = path("categoriesXML");
  settings.icons_xml = path("iconsXML");
}

void store_language(SettingsStore& store, uint16_t langid, UserDialogs& dialogs, QWidget* parent) {
  report_write_failure(store.write_binary("Language", language_value(langid)), dialogs, parent);
}

void store_soluble_names(SettingsStore& store, const std::array<std::u16string, 6>& names, UserDialogs& dialogs,
                         QWidget* parent) {
  // Memory takes the names before anything is written, so a failed write still leaves the program
  // using the new names.
  program_settings().soluble_names = names;
  for (size_t i = 0; i < 6; ++i) {
    SettingsStore::WriteResult result = store.write_text(kSolubleValues[i], names[i]);
    if (result != SettingsStore::WriteResult::Ok) {
      // Stops at the first failure; the names after it are not written.
      report_write_failure(result, dialogs, parent);  // once, not six times
      return;
    }
  }
}

}  // namespace mervik
