#pragma once
// What the describers of one page share: the record, the page's section, the money
// decimals, the language, and the title of the box the setting stands in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.hpp"
#include "configurator/listing/settings_listing.hpp"

namespace mervik::listing {

struct Scope {
  const SettingsRecord& record;
  unsigned section = 0;
  unsigned decimals = 2;
  uint8_t language = kEnglish;
  std::string box;             // the title of the surrounding box, "" outside boxes
  std::string key_prefix;      // before every key ("cell_1A.")
  const void* base = nullptr;  // what the rows bind: the record, or a cell's form

  const void* rows_base() const { return base ? base : &record; }

  // As the pages show it: formatted, so "%%" is one percent sign.
  std::string text(const Message& m) const { return format_message(m, language); }
};

// A label without its trailing ":" (and the no-break space before it).
std::string without_colon(std::string_view label);

// A label as a listing line shows it: the box title first, the trailing ":" gone.
std::string line_label(const Scope& scope, std::string_view label);

// Appends a setting.
void add(std::vector<ListedSetting>& out, const Scope& scope, std::string key, std::string_view label,
         std::string shown, SettingValue value);

SettingValue integer_value(int64_t n);
SettingValue money_value(const Scope& scope, int64_t minor);
SettingValue choice_value(int64_t code);
SettingValue flag_value(bool on);
SettingValue text_value(SettingValue::Type type, std::string text);

// "12.50" with the scope's decimals.
std::string money_text(const Scope& scope, uint32_t minor);
// "7:30:00" for 73000.
std::string time_text(int64_t hhmmss);
// A number with its unit ("30 sec").
std::string with_unit(const Scope& scope, int64_t n, const Message* unit);

}  // namespace mervik::listing
