#pragma once
// A form page as data: one Row per setting (its label, the field it binds, the range
// it accepts, the "don't change" value, the unit and the message for a value it
// cannot store), with boxes and columns as rows too. One page engine (RowPage) builds
// the widgets from the rows, shows the document's values and stores them; the logic
// of each kind of row lives here, without Qt (row_logic.hpp).
//
// Declaring a page (see configurator/pages/machine_page_rows.cpp):
//   constexpr Row kRows[] = {
//       box(m::receptacle_time),
//       number(m::set_not_full, FIELD(machine.receptacle_empty_time), 1, 300, 0xFFFF, m::incorrect_empty_time)
//           .with_unit(m::sec).unset_shows(7),
//       ...
//       box_end(),
//       choice(m::multivend, FIELD(payment.multivend), kNoYesDontChange),
//   };
// Rows are stored in the order of their `step` (then in layout order); a page whose
// storing order is its layout order leaves every step 0. Steps that are not a row are
// hook rows, carried out by the page's own code at their place in both orders.
#include <cstdint>
#include <span>
#include <string_view>

#include "common/message.hpp"
#include "configurator/model/field.hpp"
#include "configurator/model/settings_record.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik::form {

// A field of the settings record with its name (the editor's object name, and
// thereby how tests and assistive technology find it).
struct Bound {
  Field field;
  std::string_view name;
};
// FIELD(machine.buzzer_volume); FIELD_PER(hot.coffee_temp_min) for per-section fields,
// which a section page takes at its own section.
#define MERVIK_BOUND(member) ::mervik::form::Bound{MERVIK_FIELD(::mervik::SettingsRecord, member), #member}
#define MERVIK_BOUND_PER(member) ::mervik::form::Bound{MERVIK_FIELD_PER(::mervik::SettingsRecord, member), #member}
#define MERVIK_BOUND_PER2(member, j) \
  ::mervik::form::Bound{MERVIK_FIELD_PER2(::mervik::SettingsRecord, member, j), #member "_" #j}

enum class Kind : uint8_t {
  BoxBegin,  // a titled box around the rows up to its BoxEnd
  BoxEnd,
  Column,    // the following rows stand in a new column
  Choice,    // radio buttons; optionally a "Set:" button with an editor, or a box that adds an offset
  List,      // a drop-down list
  Number,    // [x] "Set ...:" [ 15 ]^v unit
  Money,     // [x] "Set max. credit:" [ 12.50 ]
  Hex,       // [x] "Set:" [ 0643 ], up to 16 digits (64 bits)
  Text,      // [x] "Set greeting:" [ MERVIK ], in the display's character set or plain 8-bit
  Time,      // [x] "Set start time:" [ 7:30:00 ]
  MinSec,    // [x] "Set duration:" [ 2 ] min. [ 5 ] secs: one span of seconds
  Address,   // [x] "Set VM IP-address:" [ 192 . 168 . 0 . 10 ]
  MinMax,    // the rule over the two rows before it: a set minimum may not lie above a set maximum
  Hook,      // a step of the page's own (a special control or rule)
};

// How a refusal is shown: most with the error icon, some pages' messages without one.
enum class Icon : uint8_t { Error, None };

// One radio button or list entry.
struct Item {
  enum class Role : uint8_t {
    Value,       // stores `value`
    DontChange,  // stores the row's "don't change" (`value`, or a cleared presence bit)
    Set,         // stores what the row's editor holds
  };
  const Message* label;
  int64_t value = 0;
  Role role = Role::Value;
  int32_t label_number = -1;  // >= 0: the label's "%u"
};
constexpr Item pick(const Message& label, int64_t value) { return {&label, value, Item::Role::Value}; }
constexpr Item pick_numbered(const Message& label, int32_t number, int64_t value) {
  return {&label, value, Item::Role::Value, number};
}
constexpr Item dont_change_item(const Message& label, int64_t value) { return {&label, value, Item::Role::DontChange}; }
constexpr Item set_item(const Message& label) { return {&label, 0, Item::Role::Set}; }

struct Row {
  Kind kind = Kind::Hook;
  const Message* label = nullptr;  // box or group title, check box or list label
  Bound bound{};
  // Number, Hex, MinSec (minutes) and a choice's editor: the values accepted, as shown.
  int64_t min = 0, max = 0;
  int64_t cleared = 0;             // what a cleared box stores
  int64_t unset_shown = 0;         // shown (disabled) while the box is clear
  int64_t zero_means = -1;         // >= 0: a stored 0 is shown, and kept, as this value
  int8_t shown_offset = 0;         // shown value = stored value + shown_offset
  bool inverted_box = false;       // the box reads "Don't change": ticked stores `cleared`
  const Message* unit = nullptr;
  const Message* unit2 = nullptr;  // MinSec: the seconds' unit
  const Message* error = nullptr;  // the value cannot be stored (MinSec: the minutes)
  const Message* error2 = nullptr; // MinSec: the seconds; Text: a character it cannot store
  const Message* field_name = nullptr;  // Money: the name the money messages give ("%s")
  Icon icon = Icon::Error;
  std::span<const Item> items = {};  // Choice, List
  Kind editor = Kind::Number;      // Choice: the editor of its "Set:" button
  uint8_t columns = 1;             // Choice: buttons side by side
  const Message* offset_box = nullptr;  // Choice: a "Don't change" box that adds `offset`
  int64_t offset = 0;
  Field presence{};                // "don't change" is bit `presence_bit` (<< section) of this mask clear
  uint32_t presence_bit = 0;
  uint8_t digits = 0;              // Hex: most digits; Text: most characters
  bool display_text = true;        // Text: in the display character set (else plain 8-bit ASCII)
  char16_t replacement = u'?';     // Text: shown in place of a character the display lacks
  bool carry = false;              // MinSec: the span runs 1..65535 s (seconds limited at both ends)
  int64_t span_max = 0;            // MinSec: > 0, the most seconds the span holds (the last minute's seconds stop short)
  int64_t valid_min = 0, valid_max = -1;  // Number: the field's own range where wider than the page's
  int hook = 0;                    // Hook: the page's step number
  uint8_t step = 0;                // storing order; 0 = layout order
  bool deferred = false;           // MinMax: the pair is stored only when the rule holds
  bool below = false;              // the field stands below its label, not beside it

  constexpr Row with_unit(const Message& u) const { Row r = *this; r.unit = &u; return r; }
  constexpr Row units(const Message& minutes, const Message& seconds) const {
    Row r = *this;
    r.unit = &minutes;
    r.unit2 = &seconds;
    return r;
  }
  constexpr Row unset_shows(int64_t v) const { Row r = *this; r.unset_shown = v; return r; }
  constexpr Row zero_shows(int64_t v) const { Row r = *this; r.zero_means = v; return r; }
  constexpr Row shown_plus(int8_t v) const { Row r = *this; r.shown_offset = v; return r; }
  constexpr Row no_icon() const { Row r = *this; r.icon = Icon::None; return r; }
  constexpr Row at_step(uint8_t s) const { Row r = *this; r.step = s; return r; }
  constexpr Row in_columns(uint8_t n) const { Row r = *this; r.columns = n; return r; }
  constexpr Row replaced_by(char16_t c) const { Row r = *this; r.replacement = c; return r; }
  constexpr Row with_digits(uint8_t n) const { Row r = *this; r.digits = n; return r; }
  constexpr Row edit_below() const { Row r = *this; r.below = true; return r; }
  constexpr Row spanning_1_to_65535() const { Row r = *this; r.carry = true; return r; }
  // Minutes and seconds whose record holds at most `seconds` (255 s: up to 4 min 15 s).
  constexpr Row at_most_seconds(int64_t seconds) const { Row r = *this; r.span_max = seconds; return r; }
  // A stored value in min..max (the record's range, wider than the page's) shows as set,
  // so the page never drops it unseen; it is stored again only once brought into the
  // page's range.
  constexpr Row set_within(int64_t min, int64_t max) const {
    Row r = *this;
    r.valid_min = min;
    r.valid_max = max;
    return r;
  }
  constexpr Row present_by(Bound mask, uint32_t bit) const {
    Row r = *this;
    r.presence = mask.field;
    r.presence_bit = bit;
    return r;
  }
  constexpr bool has_presence() const { return presence_bit != 0; }
  constexpr bool stores() const { return kind != Kind::BoxBegin && kind != Kind::BoxEnd && kind != Kind::Column; }
};

// Layout rows.
constexpr Row box(const Message& title) { return {.kind = Kind::BoxBegin, .label = &title}; }
constexpr Row box_end() { return {.kind = Kind::BoxEnd}; }
constexpr Row column() { return {.kind = Kind::Column}; }

// Radio buttons, one per item; a value no item stores checks the "Don't change"
// button, or none when the group has none.
constexpr Row choice(const Message& title, Bound b, std::span<const Item> items) {
  return {.kind = Kind::Choice, .label = &title, .bound = b, .items = items};
}
// Radio buttons whose "Set:" button stores the editor's value (Number, Money, Hex, MinSec):
// min..max and `error` are the editor's.
constexpr Row choice_set(const Message& title, Bound b, std::span<const Item> items, Kind editor, int64_t min,
                         int64_t max, const Message& error) {
  return {.kind = Kind::Choice, .label = &title, .bound = b, .min = min, .max = max, .error = &error,
          .items = items, .editor = editor};
}
// Radio buttons and a separate "Don't change" box that adds `offset` to the choice;
// no choice stores `none`.
constexpr Row choice_offset(const Message& title, Bound b, std::span<const Item> items, const Message& box_label,
                            int64_t offset, int64_t none) {
  return {.kind = Kind::Choice, .label = &title, .bound = b, .cleared = none, .items = items,
          .offset_box = &box_label, .offset = offset};
}
// A drop-down list; nothing selected refuses with `error`.
constexpr Row list(const Message& label, Bound b, std::span<const Item> items, const Message& error) {
  return {.kind = Kind::List, .label = &label, .bound = b, .error = &error, .items = items};
}
// [x] label [number]: min..max are stored, a cleared box stores `cleared`; anything
// else typed refuses with `error`.
constexpr Row number(const Message& label, Bound b, int64_t min, int64_t max, int64_t cleared, const Message& error) {
  return {.kind = Kind::Number, .label = &label, .bound = b, .min = min, .max = max, .cleared = cleared,
          .unset_shown = min, .error = &error};
}
// "Cups below sensor" [x] "Don't change" [number]: the same with a box that reads
// "Don't change" (ticked stores `cleared`).
constexpr Row number_unless(const Message& title, Bound b, int64_t min, int64_t max, int64_t cleared,
                            const Message& error) {
  Row r = number(title, b, min, max, cleared, error);
  r.inverted_box = true;
  return r;
}
// [x] label [amount]: a cleared box stores 0xFFFFFFFF, or clears the presence bit.
constexpr Row money(const Message& label, Bound b, const Message& field_name) {
  return {.kind = Kind::Money, .label = &label, .bound = b, .cleared = 0xFFFFFFFF, .field_name = &field_name};
}
// [x] label [hex]: 1..digits digits with a value in min..max.
constexpr Row hex(const Message& label, Bound b, uint8_t digits, int64_t min, int64_t max, int64_t cleared,
                  const Message& error) {
  return {.kind = Kind::Hex, .label = &label, .bound = b, .min = min, .max = max, .cleared = cleared,
          .error = &error, .digits = digits};
}
// [x] label [text] in the display's character set, at most `chars` characters: too long
// refuses with `too_long`, a character the display lacks with `wrong` (the text is shown
// again with `replacement` for each).
constexpr Row display_text(const Message& label, Bound b, uint8_t chars, const Message& too_long,
                           const Message& wrong) {
  return {.kind = Kind::Text, .label = &label, .bound = b, .error = &too_long, .error2 = &wrong, .digits = chars};
}
// [x] label [text] of plain printable ASCII: min..max characters (else `length`), each
// from a blank to 0x7F (else `characters`).
constexpr Row plain_text(const Message& label, Bound b, int64_t min_chars, int64_t max_chars, const Message& length,
                         const Message& characters) {
  return {.kind = Kind::Text, .label = &label, .bound = b, .min = min_chars, .max = max_chars, .error = &length,
          .error2 = &characters, .digits = static_cast<uint8_t>(max_chars), .display_text = false};
}
// [x] label [time of day]: a cleared box stores `cleared`.
constexpr Row time_of_day(const Message& label, Bound b, int64_t cleared, const Message& error) {
  return {.kind = Kind::Time, .label = &label, .bound = b, .cleared = cleared, .error = &error};
}
// [x] label [minutes] [seconds]: minutes 0..max_minutes.
constexpr Row min_sec(const Message& label, Bound b, int64_t max_minutes, int64_t cleared, const Message& bad_minutes,
                      const Message& bad_seconds) {
  return {.kind = Kind::MinSec, .label = &label, .bound = b, .min = 0, .max = max_minutes, .cleared = cleared,
          .error = &bad_minutes, .error2 = &bad_seconds};
}
// [x] label [a.b.c.d] into a 32-bit field (first part in the high byte); the box is the
// presence bit; an incomplete address refuses with `error`.
constexpr Row address(const Message& label, Bound b, const Message& error) {
  return {.kind = Kind::Address, .label = &label, .bound = b, .error = &error};
}
// The two rows before this one are a minimum and a maximum.
constexpr Row min_max(const Message& error, bool deferred = false) {
  return {.kind = Kind::MinMax, .error = &error, .deferred = deferred};
}
// A step of the page's own; `label` names it where it has one.
constexpr Row hook(int id, const Message* label = nullptr) { return {.kind = Kind::Hook, .label = label, .hook = id}; }

// The radio groups most settings have: two choices storing 0 and 1, and "Don't change"
// (0xFF) after them or before them.
template <const Message& First, const Message& Second>
inline constexpr Item kTwoThenDontChange[] = {pick(First, 0), pick(Second, 1),
                                              dont_change_item(msg::shell::dont_change, 0xFF)};
template <const Message& First, const Message& Second>
inline constexpr Item kDontChangeThenTwo[] = {dont_change_item(msg::shell::dont_change, 0xFF), pick(First, 0),
                                              pick(Second, 1)};

// A page as rows and the page numbers it serves (two for a section page: one per
// section).
struct PageForm {
  std::span<const Row> rows;
  std::span<const int> pages;
};

// The editor's object name: the field's name without the structure before it.
std::string_view object_name(const Row& row);

}  // namespace mervik::form
