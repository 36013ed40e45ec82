#pragma once
// Records are data. Each MC5 record is described once, as a Record: its name, an
// optional subtype, an optional leading instance element (section, combo or token
// number) and its Elements (field, form, ranges, failure message). The writer and the
// reader both walk that table, so they cannot disagree about an element.
//
// Adding a record family (e.g. payment):
//  1. Put the fields in the family's structure (configurator/model/payment_settings.hpp)
//     and give each its "don't change" value in that header's clear_to_dont_change.
//  2. In configurator/dts/payment_records.cpp describe each record as a Record with an
//     Element table; fields are named with MERVIK_FIELD(SettingsRecord, payment.x), or
//     MERVIK_FIELD_PER(...) for per-section / per-instance arrays.
//  3. Writing: fill the family's hooks (record_families.hpp) with write_record calls in
//     file order; write_configuration_file calls the hooks where the rows belong.
//  4. Reading: list the records in the family's handler table (record_families.hpp):
//     name and parse function; plain records use parse_table_record, records with
//     quirks have a short function of their own around parse_elements.
//  5. Messages: <family>_record_messages.hpp with an array of all of them, which the
//     family's test checks with expect_complete_table.
// New element forms (64-bit hex, "N" values ...) are added to Form and to the two
// switch statements in record_table.cpp.
#include <cstddef>
#include <cstdint>
#include <climits>
#include <span>
#include <string_view>

#include "common/message.hpp"
#include "common/selection_code.hpp"
#include "configurator/dts/load_context.hpp"
#include "configurator/dts/record_writer.hpp"
#include "configurator/model/field.hpp"

namespace mervik::config {

enum class Form : uint8_t {
  Decimal,      // "%u"; read_decimal
  Signed,       // "%i"; read_signed_decimal
  TimeOfDay,    // "%06u" hhmmss; read with exactly 6 digits, hh <= 23, mm and ss <= 59
  Hex,          // "%0<digits>X"; read_hex with 1..digits digits (exactly, with exact_digits)
  Set7,         // 7 characters "0"/"1", bit 6 first; read_binary_mask with exactly 7 digits
  DisplayText,  // char16_t field, in the display character set, escaped
  Text,         // char field, 8-bit, escaped
  Selection,    // coded selection (u32) written as a selection identifier
  NumberOrNone, // "%0<digits>u", or "N" for the value write_max ("not used"); read with
                // read_decimal_or_none (64-bit fields: read_decimal64_or_none); a written-out
                // write_max is refused
  Code,         // an enumeration written as one of `codes`; read upper-cased, up to 22 characters
  QuotedText,   // char16_t field in the display character set; a text that begins and ends
                // with a double quote travels inside one more pair of them. `companion`
                // (16-bit) tells the newer element form: see Element::newer_form
  Skipped,      // an element this version neither writes nor keeps
};

// Fields are the model's descriptors (configurator/model/field.hpp), shared with the
// settings pages.
using ::mervik::Field;
using ::mervik::load_number;
using ::mervik::store_number;

inline constexpr uint8_t kAllowCombo = 1, kAllowToken = 2;

struct Element {
  Form form = Form::Decimal;
  Field field{};
  // File values: written when the stored value (plus bias) lies within the write
  // range, accepted when read within the read range.
  int64_t write_min = 0, write_max = 0;
  int64_t read_min = 0, read_max = 0;
  const Message* failure = nullptr;  // continue prompt for a bad element
  int8_t bias = 0;                   // file value = stored value + bias
  uint32_t given_mask = 0;           // the stored value carries this "given" bit
  uint8_t digits = 0;                // Hex: digits written, most digits read
  bool exact_digits = false;         // Hex: exactly `digits` on reading
  uint8_t selection_allow = 0;       // Selection: kAllowCombo, kAllowToken
  int64_t invalid_value = -1;        // >= 0: an invalid element stores this silently
  int64_t (*adjust_read)(int64_t) = nullptr;  // quirk applied to an accepted value
  int64_t (*adjust_write)(int64_t) = nullptr; // file value from the stored one (after bias)
  // A value whose "don't change" state is a bit in a mask field: written only while
  // bit (presence_bit << instance) of `presence` is set, which reading sets. The value
  // itself has no range of its own.
  Field presence{};
  uint32_t presence_bit = 0;
  bool refuse_long = false;          // Text: a longer text is refused, not kept cut
  uint8_t min_chars = 0;             // Text: a shorter non-empty text is refused
  std::span<const std::string_view> codes = {};  // Code: file form of each value
  Field companion{};                 // QuotedText: 16-bit, non-zero = the newer element is written
  bool newer_form = false;           // QuotedText: this element is the newer one: always written while
                                     // the companion is set ("" for an empty text), read sets it to 1;
                                     // the older element is written when the text is not empty and
                                     // replaces the text only while the companion is 0

  constexpr Element biased(int8_t b) const { Element e = *this; e.bias = b; return e; }
  constexpr Element given_by(uint32_t mask) const { Element e = *this; e.given_mask = mask; return e; }
  constexpr Element reading(int64_t min, int64_t max) const { Element e = *this; e.read_min = min; e.read_max = max; return e; }
  constexpr Element adjusted(int64_t (*f)(int64_t)) const { Element e = *this; e.adjust_read = f; return e; }
  constexpr Element invalid_stores(int64_t v) const { Element e = *this; e.invalid_value = v; return e; }
  constexpr Element written_as(int64_t (*f)(int64_t)) const { Element e = *this; e.adjust_write = f; return e; }
  constexpr Element present_by(Field mask, uint32_t bit) const {
    Element e = *this;
    e.presence = mask;
    e.presence_bit = bit;
    return e;
  }
  constexpr Element length(uint8_t min, bool refuse_longer) const {
    Element e = *this;
    e.min_chars = min;
    e.refuse_long = refuse_longer;
    return e;
  }
};

constexpr Element number(Field f, int64_t min, int64_t max, const Message& m) {
  return Element{.form = Form::Decimal, .field = f, .write_min = min, .write_max = max, .read_min = min, .read_max = max, .failure = &m};
}
constexpr Element flag(Field f, const Message& m) { return number(f, 0, 1, m); }
constexpr Element signed_number(Field f, int64_t min, int64_t max, const Message& m) {
  Element e = number(f, min, max, m);
  e.form = Form::Signed;
  return e;
}
constexpr Element time_of_day(Field f, const Message& m) {
  Element e = number(f, 0, 239999, m);
  e.form = Form::TimeOfDay;
  e.read_max = 235959;
  return e;
}
constexpr Element hex(Field f, uint8_t digits, int64_t max, const Message& m) {
  Element e = number(f, 0, max, m);
  e.form = Form::Hex;
  e.digits = digits;
  return e;
}
constexpr Element set7(Field f, const Message& m) {
  Element e = number(f, 0, 0x7F, m);
  e.form = Form::Set7;
  return e;
}
constexpr Element display_text(Field f, const Message& m) {
  return Element{.form = Form::DisplayText, .field = f, .failure = &m};
}
constexpr Element text(Field f, const Message& m) { return Element{.form = Form::Text, .field = f, .failure = &m}; }
// A 64-bit (or 32-bit) value of up to `digits` hexadecimal digits; any value.
constexpr Element hex_value(Field f, uint8_t digits, const Message& m) {
  Element e = hex(f, digits, INT64_MAX, m);
  e.write_min = e.read_min = INT64_MIN;
  return e;
}
// "N" stands for `none` (not used): held as that value, larger ones are "don't change".
constexpr Element number_or_none(Field f, uint8_t digits, int64_t none, const Message& m) {
  Element e = number(f, 0, none, m);
  e.form = Form::NumberOrNone;
  e.digits = digits;
  return e;
}
constexpr Element code(Field f, std::span<const std::string_view> codes, const Message& m) {
  Element e = number(f, 0, static_cast<int64_t>(codes.size()) - 1, m);
  e.form = Form::Code;
  e.codes = codes;
  return e;
}
constexpr Element quoted_text(Field f, Field companion, bool newer, const Message& m) {
  return Element{.form = Form::QuotedText, .field = f, .failure = &m, .companion = companion, .newer_form = newer};
}
constexpr Element skipped() { return Element{.form = Form::Skipped}; }
constexpr Element selection(Field f, uint8_t allow, const Message& m) {
  return Element{.form = Form::Selection, .field = f, .failure = &m, .selection_allow = allow};
}

struct Record {
  std::string_view name;            // MC502
  int subtype = -1;                 // written as MC503 when >= 0
  bool keyed = false;               // a selection identifier precedes the elements
  bool failure_ends_line = false;   // after a bad element (and Yes) the rest of the line is skipped
  uint8_t instance_count = 0;       // a leading element numbering the instance; 0 = none
  uint8_t instance_first = 0;       // the number written for instance 0
  const Message* bad_instance = nullptr;  // instance missing or out of range
  std::span<const Element> elements;
  std::string_view label = {};      // the record in the beyond-version warning; default name
  void (*on_instance)(LoadContext&, unsigned instance) = nullptr;  // e.g. sections seen
  const Message* beyond = nullptr;  // the record's own beyond-version wording; default msg::beyond_version

  constexpr std::string_view beyond_label() const { return label.empty() ? name : label; }
  // The element number (3 = MC503) of the first element of the table.
  constexpr unsigned first_element_number() const {
    return 3u + (subtype >= 0 ? 1u : 0u) + (keyed || instance_count > 0 ? 1u : 0u);
  }
};

// Coded selections (DBL components): kind in bits 24 and 16, number in the low byte.
inline constexpr uint32_t kCodedNotSelection = 0xFEFE0000u;
uint32_t coded_selection(const SelectionCode& code);
// "%02X", "1%02X", "C%u", "D%u"; false when the value is "don't change".
bool append_coded_selection(LineBuilder& out, uint32_t coded);

// Whether the element is written for the stored value (the "don't change" rule).
bool element_written(const Element& e, const void* base, unsigned instance);

// Appends the elements of a record to a line: "*" before each, "don't change" ones
// empty, trailing ones left out. Returns whether any element was written.
bool append_elements(LineBuilder& line, std::span<const Element> elements, const void* base, unsigned instance);

// Writes one instance of a record: "MC5*<n>*NAME[*subtype][*key]" and its elements;
// no line and no number when none of its elements is written. `key` replaces the
// instance number (the selection identifier of product records).
bool write_record(RecordWriter& w, const Record& record, const void* base, unsigned instance = 0,
                  std::string_view key = {});
// Every instance of a per-instance record, in order.
bool write_record_instances(RecordWriter& w, const Record& record, const void* base);

struct ElementsResult {
  bool go_on = true;     // false: the user ended the load
  unsigned accepted = 0; // elements read and accepted, empty ones included
  unsigned stored = 0;   // elements that changed the record
};

// Reads the elements of the table in order into base (for `instance`), asking about
// every bad one; `args` fill the failure messages (the product's name). Skips the
// rest of the line with the beyond-version warning when the line goes on.
ElementsResult parse_elements(LoadContext& ctx, const Record& record, void* base, unsigned instance,
                              MessageArgs args = {});

// A whole record after MC502 (and after the subtype, for subtyped records): the
// instance element when the record has one, then the elements into `base`.
bool parse_table_record(LoadContext& ctx, const Record& record, void* base);

// A record family sharing one name whose MC503 picks the table (MESSAGES, LAN ...).
struct SubtypeFamily {
  std::span<const Record> subtypes;      // indexed by subtype number
  const Message* bad_subtype;            // missing or unreadable (and above, without the next)
  const Message* unsupported_subtype;    // once-only, under beyond_version_warning; may be null
};
bool parse_subtyped_record(LoadContext& ctx, const SubtypeFamily& family, void* base);

}  // namespace mervik::config
