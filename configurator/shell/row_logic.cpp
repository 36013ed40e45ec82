/*
 * Converts between a row's stored value inside a binary record and the EditorState its editor
 * shows, and checks edited input before storing it. Values are read and written per section
 * through load_number and store_number. Rows may add a presence bit, shifted by the section, that
 * marks whether the value is set. show_row turns a record into texts, a choice index and a box
 * state. store_row does the reverse and returns a Refusal for the first problem it finds; it
 * refuses before writing that row's value. The parsers, seconds_range and refusal_text are also
 * used by the editor widgets.
 */
#include "configurator/shell/row_logic.hpp"

#include <cstring>

#include "common/display_charset.hpp"
#include "common/display_stand_ins.hpp"
#include "configurator/shell/money_error_message.hpp"

namespace mervik::form {

// For example, "s.delay" gives "delay"; a name without a dot is returned whole.
std::string_view object_name(const Row& row) {
  std::string_view name = row.bound.name;
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

namespace {

std::u16string decimal_text(int64_t v) { return utf8_to_utf16(std::to_string(v)); }

int64_t load(const Row& row, const void* record, unsigned section) {
  return load_number(record, row.bound.field, section);
}
void store(const Row& row, void* record, unsigned section, int64_t value) {
  store_number(record, row.bound.field, section, value);
}

// The row's presence bit is shifted by the section: bit 0x1 in section 1 becomes 0x2.
uint32_t presence_mask(const Row& row, unsigned section) { return row.presence_bit << section; }
bool present(const Row& row, const void* record, unsigned section) {
  return (load_number(record, row.presence, section) & presence_mask(row, section)) != 0;
}
void set_present(const Row& row, void* record, unsigned section, bool on) {
  // Read-modify-write, so other bits sharing the presence word keep their values.
  int64_t mask = load_number(record, row.presence, section);
  mask = on ? (mask | presence_mask(row, section)) : (mask & ~int64_t{presence_mask(row, section)});
  store_number(record, row.presence, section, mask);
}

// A refusal with the row's message and icon but no field name.
Refusal refuse(const Row& row, const Message* message) { return {message, nullptr, row.icon, std::nullopt}; }

bool in_range(const Row& row, int64_t shown) { return shown >= row.min && shown <= row.max; }

// The value is HHMMSS in decimal: 235959 passes, while 126000 fails because its minutes read 60.
bool valid_time(int64_t v) { return v >= 0 && v / 10000 <= 23 && v / 100 % 100 <= 59 && v % 100 <= 59; }

// Money fields without a presence bit use 0xFFFFFFFF as "don't change".
bool money_set(const Row& row, const void* record, unsigned section) {
  return row.has_presence() ? present(row, record, section) : load(row, record, section) != 0xFFFFFFFF;
}

// Minutes and seconds of a span the row accepts.
bool span_valid(const Row& row, int64_t v) {
  // Carry rows hold 1 to 65535 seconds. Other rows hold from 0 up to span_max, or, without
  // span_max, max minutes and 59 seconds: max 10 gives 659.
  if (row.carry) return v >= 1 && v <= 65535;
  return v >= 0 && v <= (row.span_max > 0 ? row.span_max : row.max * 60 + 59);
}

// The editor of a value: Number, Money, Hex or MinSec (a choice's "Set:" and the plain rows).
void show_editor(Kind kind, const Row& row, int64_t v, bool set, const FormEnv& env, EditorState& s) {
  switch (kind) {
    case Kind::Number: s.texts[0] = decimal_text(set ? v + row.shown_offset : row.unset_shown); break;
    case Kind::Money:
      s.texts[0] = utf8_to_utf16(format_money(set ? static_cast<uint32_t>(v) : 0, env.money_decimals));
      break;
    case Kind::Hex: s.texts[0] = set ? format_hex(static_cast<uint64_t>(v), row.digits) : u""; break;
    case Kind::MinSec:
      s.texts[0] = decimal_text(set ? v / 60 : 0);
      s.texts[1] = decimal_text(set ? v % 60 : seconds_range(row, 0).min);
      break;
    default: break;
  }
}

// What the editor holds, or why it cannot be stored.
struct EditorValue {
  int64_t value = 0;
  Refusal refusal;
};
// Number input is checked in shown units and then the offset is removed, so "6" with offset 1
// stores 5. A minutes-and-seconds value becomes total seconds: 2 minutes 30 seconds gives 150. The
// refusal for the seconds carries field_index 1 so the editor can point at them.
EditorValue read_editor(Kind kind, const Row& row, const EditorState& s, const FormEnv& env) {
  switch (kind) {
    case Kind::Number: {
      std::optional<int64_t> n = parse_number(s.texts[0]);
      if (!n || !in_range(row, *n)) return {0, with_allowed_range(refuse(row, row.error), row.min, row.max)};
      return {*n - row.shown_offset, {}};
    }
    case Kind::Money: {
      MoneyResult r = parse_money(utf16_to_utf8(s.texts[0]), env.money_decimals, env.language_index);
      // A money refusal names the field and uses the message for the parse error.
      if (!r.ok()) return {0, {&money_error_message(r.error), row.field_name, row.icon, std::nullopt}};
      return {r.value, {}};
    }
    case Kind::Hex: {
      std::optional<uint64_t> h = parse_hex(s.texts[0], row.digits);
      if (!h) return {0, refuse(row, row.error)};
      auto v = static_cast<int64_t>(*h);
      // The range check applies only to hex fields of up to 8 digits.
      if (row.digits <= 8 && !in_range(row, v)) return {0, refuse(row, row.error)};
      return {v, {}};
    }
    case Kind::MinSec: {
      std::optional<int64_t> minutes = parse_number(s.texts[0]);
      if (!minutes || *minutes < 0 || *minutes > row.max) return {0, with_allowed_range(refuse(row, row.error), 0, row.max)};
      std::optional<int64_t> seconds = parse_number(s.texts[1]);
      SecondsRange range = seconds_range(row, *minutes);
      if (!seconds || *seconds < range.min || *seconds > range.max) {
        Refusal r = with_allowed_range(refuse(row, row.error2), range.min, range.max);
        r.field_index = 1;
        return {0, r};
      }
      return {*minutes * 60 + *seconds, {}};
    }
    default: return {0, refuse(row, row.error)};
  }
}

// Whether a choice's "Set:" editor shows the stored value.
bool editor_takes(const Row& row, int64_t v) {
  switch (row.editor) {
    case Kind::Money: return true;
    case Kind::MinSec: return span_valid(row, v);
    case Kind::Hex: return row.digits > 8 || in_range(row, v);
    default: return in_range(row, v + row.shown_offset);
  }
}

// Returns the first item with the role (and the value, when one is given), or -1 if there is none.
int find_item(const Row& row, Item::Role role, std::optional<int64_t> value = std::nullopt) {
  for (size_t i = 0; i < row.items.size(); ++i) {
    const Item& item = row.items[i];
    if (item.role == role && (!value || item.value == *value)) return static_cast<int>(i);
  }
  return -1;
}

EditorState show_choice(const Row& row, const void* record, unsigned section, const FormEnv& env) {
  EditorState s;
  const int64_t v = load(row, record, section);
  const bool is_present = !row.has_presence() || present(row, record, section);
  int set = find_item(row, Item::Role::Set);
  // The editor is first filled as unset, so it shows defaults unless the Set item is chosen below.
  show_editor(row.editor, row, v, false, env, s);
  // With an offset box, the stored value matches either an item directly or an item plus offset
  // with the box checked. With offset 100, stored 103 and no item 103, item 3 is chosen and the
  // box is checked. Presence is not consulted in this branch.
  if (row.offset_box) {
    s.choice = find_item(row, Item::Role::Value, v);
    if (s.choice < 0 && v >= row.offset) {
      s.choice = find_item(row, Item::Role::Value, v - row.offset);
      s.checked = s.choice >= 0;
    }
    return s;
  }
  // Priority: an item with the stored value, then the Set item if its editor takes the value, then
  // "don't change"; -1 if none applies.
  if (is_present) s.choice = find_item(row, Item::Role::Value, v);
  if (s.choice < 0 && is_present && set >= 0 && editor_takes(row, v)) {
    s.choice = set;
    show_editor(row.editor, row, v, true, env, s);
  }
  if (s.choice < 0) s.choice = find_item(row, Item::Role::DontChange);
  return s;
}

Refusal store_choice(const Row& row, const EditorState& s, void* record, unsigned section, const FormEnv& env) {
  if (s.choice < 0 || static_cast<size_t>(s.choice) >= row.items.size()) {
    // A group with nothing checked keeps what the document holds, unless its box
    // makes "nothing" a value of its own.
    if (row.offset_box) store(row, record, section, row.cleared);
    return {};
  }
  const Item& item = row.items[static_cast<size_t>(s.choice)];
  int64_t value = item.value;
  switch (item.role) {
    // "Don't change" clears the presence bit or, for a row without one, stores the item's own
    // value as the marker.
    case Item::Role::DontChange:
      if (row.has_presence())
        set_present(row, record, section, false);
      else
        store(row, record, section, value);
      return {};
    case Item::Role::Set: {
      EditorValue e = read_editor(row.editor, row, s, env);
      // A refused editor returns before anything is written.
      if (e.refusal) return e.refusal;
      value = e.value;
      break;
    }
    case Item::Role::Value:
      // The checked offset box adds the offset to the item's value.
      if (row.offset_box && s.checked) value += row.offset;
      break;
  }
  store(row, record, section, value);
  if (row.has_presence()) set_present(row, record, section, true);
  return {};
}

void set_text8(const Row& row, void* record, unsigned section, std::string_view text) {
  uint8_t* p = field_bytes(record, row.bound.field, section);
  // The field is zero-filled and at most width-1 bytes are copied, so it always ends in a zero:
  // width 8 with "ABCDEFGHIJ" keeps "ABCDEFG".
  std::memset(p, 0, row.bound.field.width);
  std::memcpy(p, text.data(), std::min<size_t>(text.size(), row.bound.field.width - 1u));
}

Refusal store_text(const Row& row, const EditorState& s, void* record, unsigned section, const FormEnv& env) {
  const std::u16string& text = s.texts[0];
  // Display texts are stored as UTF-16, with room for width/2 characters including the terminator.
  if (row.display_text) {
    auto* field = reinterpret_cast<char16_t*>(field_bytes(record, row.bound.field, section));
    const size_t capacity = row.bound.field.width / 2u;
    if (!s.checked) {
      copy_wide(u"", field, capacity);
      return {};
    }
    // The text must fit both the row's digit limit and the field, leaving room for the terminator.
    if (text.size() > row.digits || text.size() > capacity - 1) return refuse(row, row.error);
    std::string bytes;
    // If any character cannot be shown on the display, the refusal carries the text with each such
    // character replaced by row.replacement, plus a hint listing the missing characters.
    if (!to_display_charset(text, bytes)) {
      std::u16string shown;
      for (char16_t c : text) {
        std::string one;
        shown.push_back(to_display_charset(std::u16string_view(&c, 1), one) ? c : row.replacement);
      }
      Refusal r = refuse(row, row.error2);
      r.shown_text = shown;
      r.hint = &msg::shell::display_lacks;
      r.hint_args = {MessageArg(utf16_to_utf8(quoted_characters(display_missing_characters(text), env.language_index)))};
      return r;
    }
    copy_wide(text, field, capacity);
    return {};
  }
  if (!s.checked) {
    set_text8(row, record, section, "");
    return {};
  }
  // An 8-bit text needs between min and max characters and must be shorter than the field. Only
  // characters 0x20 to 0x7F are taken.
  if (static_cast<int64_t>(text.size()) < row.min || static_cast<int64_t>(text.size()) > row.max ||
      text.size() >= row.bound.field.width)
    return refuse(row, row.error);
  std::string bytes;
  for (char16_t c : text) {
    if (c < 0x20 || c > 0x7F) return refuse(row, row.error2);
    bytes.push_back(static_cast<char>(c));
  }
  set_text8(row, record, section, bytes);
  return {};
}

}  // namespace

// The field name, when present, is formatted with its number if name_number is 0 or more, and
// becomes the message's single argument. The hint follows on its own line.
std::string refusal_text(const Refusal& r, uint8_t language_index) {
  std::string text;
  if (r.name) {
    const MessageArg number(r.name_number);
    const MessageArg name(r.name_number >= 0 ? format_message(*r.name, language_index, {&number, 1})
                                             : std::string(message_text(*r.name, language_index)));
    text = format_message(*r.message, language_index, {&name, 1});
  } else {
    text = format_message(*r.message, language_index);
  }
  if (r.hint) text += "\n" + format_message(*r.hint, language_index, r.hint_args);
  return text;
}

Refusal with_allowed_range(Refusal refusal, int64_t min, int64_t max) {
  // A range of exactly two values, such as 0 and 1, uses the "two values" wording.
  refusal.hint = max == min + 1 ? &msg::shell::allowed_two : &msg::shell::allowed_range;
  refusal.hint_args = {MessageArg(min), MessageArg(max)};
  return refusal;
}

// Only spaces are trimmed. One sign is allowed, followed by 1 to 18 digits, so the result fits in
// int64 without overflow. " -42 " gives -42, while "+" and "4 2" give nothing.
std::optional<int64_t> parse_number(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t v = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
  }
  return negative ? -v : v;
}

std::optional<uint64_t> parse_hex(std::u16string_view text, size_t max_digits) {
  // No prefix is accepted. Letters may be either case, and at most 16 digits fit in 64 bits.
  if (text.empty() || text.size() > max_digits || text.size() > 16) return std::nullopt;
  uint64_t v = 0;
  for (char16_t c : text) {
    unsigned digit;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'A' && c <= u'F')
      digit = c - u'A' + 10u;
    else if (c >= u'a' && c <= u'f')
      digit = c - u'a' + 10u;
    else
      return std::nullopt;
    v = v << 4 | digit;
  }
  return v;
}

// Uppercase digits, at least one of them, padded with zeros up to `digits` but never cut: 0x1F
// with 4 gives "001F", and 0x12345 with 2 gives "12345".
std::u16string format_hex(uint64_t value, unsigned digits) {
  std::u16string text;
  do {
    text.insert(text.begin(), u"0123456789ABCDEF"[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  if (text.size() < digits) text.insert(0, digits - text.size(), u'0');
  return text;
}

SecondsRange seconds_range(const Row& row, int64_t minutes) {
  if (!row.carry) {
    // At the last minute of span_max the seconds stop at its remainder: span_max 150 limits
    // minutes 2 and above to 0 to 30 seconds.
    if (row.span_max > 0 && minutes >= row.span_max / 60) return {0, row.span_max % 60};
    return {0, 59};
  }
  if (minutes <= 0) return {1, 59};
  if (minutes >= 1092) return {0, 15};
  return {0, 59};
}

void settle_zero(const Row& row, void* record, unsigned section) {
  // A stored 0 is replaced by zero_means only when the row defines one (0 or more) and has a bound
  // field.
  if (row.zero_means >= 0 && row.bound.field.width != 0 && load(row, record, section) == 0)
    store(row, record, section, row.zero_means);
}

bool row_value_set(const Row& row, const void* record, unsigned section) {
  const int64_t v = load(row, record, section);
  switch (row.kind) {
    case Kind::Number:
      // A number counts as set if its shown value is in range or its raw value lies in valid_min
      // to valid_max.
      return in_range(row, v + row.shown_offset) || (v >= row.valid_min && v <= row.valid_max);
    case Kind::Money: return money_set(row, record, section);
    case Kind::Hex: return row.has_presence() ? present(row, record, section) : in_range(row, v);
    case Kind::Time: return valid_time(v);
    case Kind::MinSec: return span_valid(row, v);
    case Kind::Address: return present(row, record, section);
    case Kind::Text:
      // Text counts as set when its first character is not zero.
      return row.display_text
                 ? reinterpret_cast<const char16_t*>(field_bytes(record, row.bound.field, section))[0] != 0
                 : field_bytes(record, row.bound.field, section)[0] != 0;
    default: return false;
  }
}

EditorState show_row(const Row& row, const void* record, unsigned section, const FormEnv& env) {
  EditorState s;
  // Rows that store nothing, min-max rules and hooks get a default state.
  if (!row.stores() || row.kind == Kind::MinMax || row.kind == Kind::Hook) return s;
  if (row.kind == Kind::Choice) return show_choice(row, record, section, env);
  const int64_t v = load(row, record, section);
  // A list shows the item with the stored value, otherwise its "don't change" item.
  if (row.kind == Kind::List) {
    s.choice = find_item(row, Item::Role::Value, v);
    if (s.choice < 0) s.choice = find_item(row, Item::Role::DontChange);
    return s;
  }
  const bool set = row_value_set(row, record, section);
  // The box shows "set", inverted for rows whose box means "don't change".
  s.checked = row.inverted_box ? !set : set;
  switch (row.kind) {
    case Kind::Number:
    case Kind::Money:
    case Kind::Hex:
    case Kind::MinSec: show_editor(row.kind, row, v, set, env, s); break;
    case Kind::Time: s.texts[0] = decimal_text(set ? v : 0); break;
    case Kind::Address:
      for (unsigned i = 0; i < 4; ++i)
        s.texts[i] = set ? decimal_text(field_bytes(record, row.bound.field, section)[i]) : u"";
      break;
    case Kind::Text:
      if (row.display_text) {
        auto* field = reinterpret_cast<const char16_t*>(field_bytes(record, row.bound.field, section));
        s.texts[0] = std::u16string(wide_view(field, row.bound.field.width / 2u));
      } else {
        auto* field = reinterpret_cast<const char*>(field_bytes(record, row.bound.field, section));
        s.texts[0] = utf8_to_utf16(std::string(field, strnlen(field, row.bound.field.width)));
      }
      break;
    default: break;
  }
  return s;
}

Refusal store_row(const Row& row, const EditorState& s, void* record, unsigned section, const FormEnv& env) {
  switch (row.kind) {
    case Kind::Choice: return store_choice(row, s, record, section, env);
    case Kind::List: {
      // A list with no valid selection is refused rather than left unchanged.
      if (s.choice < 0 || static_cast<size_t>(s.choice) >= row.items.size()) return refuse(row, row.error);
      store(row, record, section, row.items[static_cast<size_t>(s.choice)].value);
      return {};
    }
    case Kind::Text: return store_text(row, s, record, section, env);
    case Kind::Number:
    case Kind::Money:
    case Kind::Hex:
    case Kind::MinSec:
    case Kind::Time:
    case Kind::Address: break;
    default: return {};
  }
  // The box is read back through the same inversion that show_row applies.
  const bool set = row.inverted_box ? !s.checked : s.checked;
  if (!set) {
    // A presence bit is the row's "don't change": the value stays as it was.
    if (row.kind == Kind::Address || row.has_presence()) {
      set_present(row, record, section, false);
      return {};
    }
    // Other rows store their cleared value.
    store(row, record, section, row.cleared);
    if (row.has_presence()) set_present(row, record, section, false);
    return {};
  }
  int64_t value = 0;
  if (row.kind == Kind::Time) {
    std::optional<int64_t> t = parse_number(s.texts[0]);
    if (!t || !valid_time(*t)) return refuse(row, row.error);
    value = *t;
  } else if (row.kind == Kind::Address) {
    uint8_t parts[4];
    for (unsigned i = 0; i < 4; ++i) {
      Refusal r;
      // A blank part gets the row's error; a non-number or a part outside 0 to 255 gets the
      // part-range message. Either refusal carries the part's index so the editor can point at it.
      std::optional<int64_t> part = parse_number(s.texts[i]);
      if (s.texts[i].find_first_not_of(u' ') == std::u16string::npos)
        r = refuse(row, row.error);
      else if (!part || *part < 0 || *part > 255)
        r = refuse(row, &msg::shell::address_part_range);
      if (r) {
        r.field_index = static_cast<int>(i);
        return r;
      }
      parts[i] = static_cast<uint8_t>(*part);
    }
    // The four bytes are written, and the address is then marked present.
    std::memcpy(field_bytes(record, row.bound.field, section), parts, 4);
    set_present(row, record, section, true);
    return {};
  } else {
    EditorValue e = read_editor(row.kind, row, s, env);
    if (e.refusal) return e.refusal;
    value = e.value;
  }
  store(row, record, section, value);
  if (row.has_presence()) set_present(row, record, section, true);
  return {};
}

Refusal check_min_max(const Row& rule, const Row& min_row, const Row& max_row, const void* record, unsigned section) {
  // The rule applies only when both rows are set. Equal values pass, and the refusal uses the rule
  // row's message.
  if (!row_value_set(min_row, record, section) || !row_value_set(max_row, record, section)) return {};
  if (load(min_row, record, section) <= load(max_row, record, section)) return {};
  return refuse(rule, rule.error);
}

}  // namespace mervik::form
