#pragma once
// What a configuration sets, as the configurator's pages show it: for every page that
// exists for the file's section layout (in tab order), the settings that are not
// "don't change", each with the page's own label, the value as the page shows it and
// the value typed for machines. The command-line tool's `config show` and `config
// diff` print this; the labels and values come from the same rows the pages are
// built from, so the two cannot drift apart.
#include <cstdint>
#include <string>
#include <vector>

#include "configurator/model/settings_record.hpp"

namespace mervik::listing {

// The typed value of a setting.
struct SettingValue {
  enum class Type : uint8_t {
    Integer,  // `number`: the number the page shows (offset and all)
    Money,    // `number`: smallest currency units, shown with the listing's decimals
    Choice,   // `number`: the stored code of the checked choice; the label is the shown text
    Flag,     // `number`: 0 or 1 (a box ticked)
    Text,     // `text`: UTF-8
    Time,     // `text`: "hh:mm:ss"
    Hex,      // `text`: upper-case hexadecimal digits
    Address,  // `text`: "a.b.c.d"
  };
  Type type = Type::Integer;
  int64_t number = 0;
  std::string text;
  unsigned decimals = 0;  // Money: the decimal places it is shown with

  bool operator==(const SettingValue&) const = default;
};

struct ListedSetting {
  std::string key;    // stable, English, unique within its page ("machine.buzzer_volume")
  std::string label;  // the page's label in the chosen language, the box title before it
  std::string shown;  // the value as the page shows it, unit included
  SettingValue value;
};

struct ListedPage {
  int page = 0;       // the page number
  std::string key;    // stable, English ("coffee_1_temp")
  std::string title;  // in the chosen language
  std::vector<ListedSetting> settings;
};

struct SettingsListing {
  unsigned money_decimals = 2;    // the file's decimal point, or the configurator's 2
  std::vector<ListedPage> pages;  // only pages with at least one setting
};

// Every setting the record sets, page by page in tab order, rows in layout order.
SettingsListing list_settings(const SettingsRecord& record, uint8_t language_index);

// The stable key of a page: its English title in lower case, words joined by "_".
std::string page_key(int page);

const char* type_name(SettingValue::Type type);

}  // namespace mervik::listing
