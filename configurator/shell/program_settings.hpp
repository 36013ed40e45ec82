#pragma once
// The configurator's own settings, kept between runs: the language, the names of
// the six soluble containers of the Verda machine and the product dictionaries.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.hpp"

class QWidget;

namespace mervik {

class UserDialogs;

struct ProgramSettings {
  std::array<std::u16string, 6> soluble_names;
  std::u16string products_xml, categories_xml, icons_xml;
};

ProgramSettings& program_settings();

// The built-in names: "soluble N" in the language of the first pick.
void set_default_soluble_names(uint8_t language_index);
// The names the soluble-names dialog offers on the first start, in the current language.
std::array<std::u16string, 6> first_start_soluble_names(uint8_t language_index);

// The stored values and the sizes they must have to be taken.
inline constexpr size_t kMaxSolubleName = 20;
inline constexpr size_t kMaxDictionaryPath = 2047;
std::optional<uint16_t> language_from_value(const std::vector<uint8_t>& value);  // 2 bytes
std::vector<uint8_t> language_value(uint16_t langid);
bool soluble_name_fits(const std::u16string& name);  // 1 to 20 characters

// The store of this program: $XDG_CONFIG_HOME/Mervik/Configurator.conf.
SettingsStore& configurator_store();

// At start: the language (re-picked), the soluble names, the dictionary paths. The
// first start asks whether to name the solubles; failures are reported once.
void load_settings(SettingsStore& store, UserDialogs& dialogs, QWidget* parent);
void store_language(SettingsStore& store, uint16_t langid, UserDialogs& dialogs, QWidget* parent);
// Takes the six names over and stores them.
void store_soluble_names(SettingsStore& store, const std::array<std::u16string, 6>& names, UserDialogs& dialogs,
                         QWidget* parent);

}  // namespace mervik
