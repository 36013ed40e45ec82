#pragma once
// What each kind of row shows for a stored value and what it stores for what the
// user entered, without Qt: the page engine's widgets are a thin skin over an
// EditorState, and these rules are tested on their own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "configurator/shell/page_rows.hpp"

namespace mervik::form {

// The state of a row's controls, as the user sees them.
struct EditorState {
  int choice = -1;       // the checked radio button or the selected list entry; -1: none
  bool checked = false;  // the row's check box (or a choice's offset box)
  // Number, money, hex, text: texts[0]. Time: hhmmss in texts[0]. Minutes and seconds:
  // texts[0] and texts[1]. Address: the four parts.
  std::array<std::u16string, 4> texts;

  bool operator==(const EditorState&) const = default;
};

// What a page's rows need besides the record.
struct FormEnv {
  unsigned money_decimals = 2;      // decimal places of money amounts
  uint8_t language_index = kEnglish;  // the user's language (a decimal comma where it writes one)
};

// Why a value could not be stored: the message, the money field's name for its "%s",
// the icon, the text to show again in the field (the display text with its unknown
// characters replaced), and a line under the message saying what the field takes
// ("Allowed: 1 to 99.") or what was wrong with it (the characters the display lacks).
struct Refusal {
  const Message* message = nullptr;
  const Message* name = nullptr;
  Icon icon = Icon::Error;
  std::optional<std::u16string> shown_text;
  const Message* hint = nullptr;
  std::vector<MessageArg> hint_args = {};
  int64_t name_number = -1;  // >= 0: the name's "%u" ("Coin 3 value")
  int field_index = 0;       // the field it is about: the seconds (1), an address part (0..3)

  explicit operator bool() const { return message != nullptr; }
};

// The refusal as the user reads it: the message, and the hint on a line of its own.
std::string refusal_text(const Refusal& refusal, uint8_t language_index);
// "Allowed: min to max." (or "min or max." for two values) under a refusal.
Refusal with_allowed_range(Refusal refusal, int64_t min, int64_t max);

// Rows that have a meaning of their own for a stored 0 (a machine default) take it
// before they are shown; the document keeps the value shown.
void settle_zero(const Row& row, void* record, unsigned section);

EditorState show_row(const Row& row, const void* record, unsigned section, const FormEnv& env);

// Stores the row's value, or refuses and stores nothing. Layout rows, hooks and
// min/max rules store nothing.
Refusal store_row(const Row& row, const EditorState& state, void* record, unsigned section, const FormEnv& env);

// A min/max rule over the two rows before it, as the record holds them now.
Refusal check_min_max(const Row& rule, const Row& min_row, const Row& max_row, const void* record, unsigned section);

// Whether the row's stored value counts as set (its box ticked).
bool row_value_set(const Row& row, const void* record, unsigned section);

// The seconds a minutes-and-seconds editor takes next to the given minutes: a span of
// 1..65535 s ("carry") allows no 0:00 and no more than 15 s past 1092 minutes; a span
// of at most n seconds no more than n % 60 past its last minute.
struct SecondsRange {
  int64_t min, max;
};
SecondsRange seconds_range(const Row& row, int64_t minutes);

// A whole number as the user typed it (blanks around it allowed); nothing otherwise.
std::optional<int64_t> parse_number(std::u16string_view text);
// 1 to max_digits hexadecimal digits of either case.
std::optional<uint64_t> parse_hex(std::u16string_view text, size_t max_digits);
// Upper-case, at least `digits` wide.
std::u16string format_hex(uint64_t value, unsigned digits);

}  // namespace mervik::form
