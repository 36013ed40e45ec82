/*
 * Writes and reads MC5 records by walking each Record's Element table, so both directions share
 * one description of every element. Writing goes write_record → append_elements → element_written
 * and append_element; file_value turns the stored number into the file number. Reading goes
 * parse_subtyped_record or parse_table_record → parse_elements → read_element, which undoes the
 * bias, "given" bit and presence bit that writing applied. Every element addresses its storage as
 * base + field offset + stride × instance, so one table serves every instance of a per-instance
 * record.
 */
#include "configurator/dts/record_table.hpp"

#include <cstring>
#include <string>

#include "common/display_charset.hpp"
#include "configurator/dts/record_messages.hpp"

namespace mervik::config {

// Packs a selection code as the header describes it: section in bits 16 and up, number in the low
// byte. Snack numbers start at 16 and hot ones at 1. For example, snack section 1 index 3 gives (1
// << 16) | 19 = 0x00010013.
uint32_t coded_selection(const SelectionCode& code) {
  switch (code.kind) {
    case SelectionKind::Snack: return (uint32_t{code.section} << 16) | (code.index + 16u);
    case SelectionKind::Hot: return 0x01000000u | (uint32_t{code.section} << 16) | (code.index + 1u);
    case SelectionKind::Combo: return 0x0F010000u | (code.index + 1u);
    case SelectionKind::Token: return 0x0F000000u;
  }
  return kNone32;
}

// A value with any bit of kCodedNotSelection set is the "don't change" state and writes nothing.
// Tracing 0x00010013: bit 24 is clear and bit 16 is set, so it is written as "1" followed by hex
// "13", giving "113". A hot value with low byte 5 and bit 16 set is written "D5".
bool append_coded_selection(LineBuilder& out, uint32_t coded) {
  if (coded & kCodedNotSelection) return false;
  const uint32_t low = coded & 0xFF;
  const bool second = (coded & 0x00010000u) != 0;
  if (coded & 0x01000000u) {
    out.append(second ? 'D' : 'C');
    out.append_unsigned(low);
  } else {
    if (second) out.append('1');
    out.append_hex(low, 2);
  }
  return true;
}

namespace {

// Both helpers return the address of one instance of a field: base plus offset plus stride times
// instance. The stride is widened to size_t before the multiplication.
const char16_t* wide_field(const void* base, const Field& f, unsigned instance) {
  return reinterpret_cast<const char16_t*>(static_cast<const uint8_t*>(base) + f.offset + size_t{f.stride} * instance);
}
const char* text_field(const void* base, const Field& f, unsigned instance) {
  return reinterpret_cast<const char*>(static_cast<const uint8_t*>(base) + f.offset + size_t{f.stride} * instance);
}

// The value written to the file for a numeric element.
int64_t file_value(const Element& e, const void* base, unsigned instance) {
  // With a given_mask, only the bits below the given bit are written, and the bias is not applied.
  // For example, mask 0x80 and stored 0x85 write 5. Otherwise the bias is added first and
  // adjust_write, if present, maps the result.
  int64_t stored = load_number(base, e.field, instance);
  if (e.given_mask) return stored & (int64_t{e.given_mask} - 1);
  if (e.adjust_write) return e.adjust_write(stored + e.bias);
  return stored + e.bias;
}

// Each instance owns its own bit, presence_bit shifted left by the instance number, so one mask
// field holds the presence of every instance.
uint32_t presence_mask(const Element& e, unsigned instance) { return e.presence_bit << instance; }

// A display text as the file carries it: in the display character set, and for a
// quoted text inside one more pair of double quotes when it is itself quoted.
std::string quoted_bytes(const Element& e, const void* base, unsigned instance) {
  std::string bytes;
  // The field holds width / 2 UTF-16 units.
  to_display_charset(wide_view(wide_field(base, e.field, instance), e.field.width / 2), bytes);
  // Wraps a text that is already quoted in one more pair, so `"x"` becomes `""x""`. Reading strips
  // exactly one pair, which gives back `"x"`.
  if (bytes.size() >= 2 && bytes.front() == '"' && bytes.back() == '"') bytes = '"' + bytes + '"';
  if (bytes.empty()) bytes = "\"\"";  // the newer element of an empty text
  return bytes;
}

// Checks hhmmss parts separately: 235959 passes, 240000 fails on the hours and 126000 fails on the
// minutes.
bool valid_time_of_day(uint32_t v) { return v / 10000 <= 23 && v / 100 % 100 <= 59 && v % 100 <= 59; }

}  // namespace

bool element_written(const Element& e, const void* base, unsigned instance) {
  switch (e.form) {
    // The text forms are written when their first unit is non-zero. A Selection is written unless
    // it carries a "don't change" bit. Skipped is never written.
    case Form::DisplayText: return wide_field(base, e.field, instance)[0] != 0;
    case Form::Text: return text_field(base, e.field, instance)[0] != 0;
    case Form::Selection: return (load_number(base, e.field, instance) & kCodedNotSelection) == 0;
    case Form::QuotedText:
      // A newer-form element follows its companion flag, so it is written even when its text is
      // empty. An older-form element follows the text itself.
      return e.newer_form ? load_number(base, e.companion, instance) != 0 : wide_field(base, e.field, instance)[0] != 0;
    case Form::Skipped: return false;
    default: break;
  }
  // An element with a presence bit has no range check; the bit alone decides. An element with a
  // given_mask is written only while its given bit is set. All other elements must have a file
  // value within write_min..write_max.
  if (e.presence_bit) return (load_number(base, e.presence, instance) & presence_mask(e, instance)) != 0;
  if (e.given_mask && !(load_number(base, e.field, instance) & e.given_mask)) return false;
  int64_t v = file_value(e, base, instance);
  return v >= e.write_min && v <= e.write_max;
}

namespace {
void append_element(LineBuilder& line, const Element& e, const void* base, unsigned instance) {
  switch (e.form) {
    case Form::Decimal: line.append_unsigned(static_cast<uint64_t>(file_value(e, base, instance))); break;
    case Form::Signed: line.append_signed(file_value(e, base, instance)); break;
    case Form::TimeOfDay: line.append_unsigned(static_cast<uint64_t>(file_value(e, base, instance)), 6); break;
    case Form::Hex: line.append_hex(static_cast<uint64_t>(file_value(e, base, instance)), e.digits); break;
    case Form::Set7: line.append_set7(static_cast<uint8_t>(file_value(e, base, instance))); break;
    case Form::DisplayText:
      line.append_display_text(wide_view(wide_field(base, e.field, instance), e.field.width / 2));
      break;
    case Form::Text: {
      const char* t = text_field(base, e.field, instance);
      line.append_escaped(std::string_view(t, strnlen(t, e.field.width)));
      break;
    }
    case Form::Selection:
      append_coded_selection(line, static_cast<uint32_t>(load_number(base, e.field, instance)));
      break;
    case Form::NumberOrNone: {
      const int64_t v = file_value(e, base, instance);
      // write_max is the "not used" value, and it is written as "N" rather than as digits.
      if (v == e.write_max)
        line.append('N');
      else
        line.append_unsigned(static_cast<uint64_t>(v), e.digits);
      break;
    }
    // The file value indexes codes directly. element_written has already limited it to
    // 0..codes.size()-1 through the write range that code() sets up.
    case Form::Code: line.append(e.codes[static_cast<size_t>(file_value(e, base, instance))]); break;
    case Form::QuotedText: line.append_escaped(quoted_bytes(e, base, instance)); break;
    case Form::Skipped: break;
  }
}
}  // namespace

bool append_elements(LineBuilder& line, std::span<const Element> elements, const void* base, unsigned instance) {
  // Each written element is preceded by one "*" plus one more for every skipped element before it.
  // For example, A written, B skipped and C written give "*A**C". Skipped elements at the end add
  // nothing, so they are left out of the line.
  unsigned pending = 0;  // "don't change" elements waiting for a later written one
  bool any = false;
  for (const Element& e : elements) {
    if (!element_written(e, base, instance)) {
      ++pending;
      continue;
    }
    for (unsigned i = 0; i <= pending; ++i) line.append('*');
    pending = 0;
    append_element(line, e, base, instance);
    any = true;
  }
  return any;
}

bool write_record(RecordWriter& w, const Record& record, const void* base, unsigned instance, std::string_view key) {
  LineBuilder& line = w.scratch;
  // The line is built in the writer's shared scratch builder, so a previous record's line must be
  // finished before this one starts.
  w.begin_mc5(line, record.name);
  if (record.subtype >= 0) {
    line.append('*');
    line.append_unsigned(static_cast<unsigned>(record.subtype));
  }
  if (!key.empty()) {
    line.append('*');
    line.append(key);
  } else if (record.instance_count > 0) {
    line.append('*');
    line.append_unsigned(record.instance_first + instance);
  }
  // When no element is written, no line is emitted, but the result is still success: an empty
  // record is not an error.
  if (!append_elements(line, record.elements, base, instance)) return true;
  return w.mc5_line(line);
}

bool write_record_instances(RecordWriter& w, const Record& record, const void* base) {
  for (unsigned i = 0; i < record.instance_count; ++i)
    if (!write_record(w, record, base, i)) return false;
  return true;
}

namespace {

// Empty means the element was absent, or for an older QuotedText was overridden, and nothing was
// stored. It still counts as accepted.
enum class Outcome { Empty, Stored, Bad };

// Reads one element and stores it when it is acceptable.
Outcome read_element(DtsReader& r, const Element& e, void* base, unsigned instance) {
  int64_t value = 0;
  switch (e.form) {
    case Form::Decimal:
    case Form::TimeOfDay: {
      uint32_t v = 0;
      int n = read_decimal(r, v);
      if (n == 0) return Outcome::Empty;
      if (n < 0) return Outcome::Bad;
      // A time must have exactly six digits, so "93000" is refused even though 93000 would be a
      // valid value.
      if (e.form == Form::TimeOfDay && (n != 6 || !valid_time_of_day(v))) return Outcome::Bad;
      value = v;
      break;
    }
    case Form::Signed: {
      int32_t v = 0;
      int n = read_signed_decimal(r, v);
      if (n == 0) return Outcome::Empty;
      if (n < 0) return Outcome::Bad;
      value = v;
      break;
    }
    case Form::Hex: {
      uint64_t v = 0;
      uint32_t v32 = 0;
      // Elements with more than 8 digits use the 64-bit reader; all others read into 32 bits and
      // are widened afterwards.
      int n = e.digits > 8 ? read_hex64(r, v) : read_hex(r, v32);
      if (e.digits <= 8) v = v32;
      if (n == 0) return Outcome::Empty;
      if (n < 0 || n > e.digits || (e.exact_digits && n != e.digits)) return Outcome::Bad;
      value = static_cast<int64_t>(v);
      break;
    }
    case Form::NumberOrNone: {
      uint64_t v = 0;
      uint32_t v32 = 0;
      int n = e.field.width == 8 ? read_decimal64_or_none(r, v) : read_decimal_or_none(r, v32);
      // Maps the 32-bit "none" to kNone64, so both field widths are compared the same way below.
      if (e.field.width != 8) v = v32 == kNone32 ? kNone64 : v32;
      if (n == 0) return Outcome::Empty;
      if (n < 0) return Outcome::Bad;
      if (v == kNone64) {
        value = e.write_max;
      } else {
        // Because write_max itself stands for "none", a number written out as write_max or above
        // is refused.
        if (v >= static_cast<uint64_t>(e.write_max)) return Outcome::Bad;  // "N" is the only form of it
        value = static_cast<int64_t>(v);
      }
      break;
    }
    case Form::Code: {
      char buffer[22];
      int n = read_text(r, buffer, sizeof buffer, true);
      if (n == 0) return Outcome::Empty;
      if (n < 0 || n > static_cast<int>(sizeof buffer)) return Outcome::Bad;
      const std::string_view read(buffer, static_cast<size_t>(n));
      size_t index = 0;
      while (index < e.codes.size() && e.codes[index] != read) ++index;
      if (index == e.codes.size()) return Outcome::Bad;
      value = static_cast<int64_t>(index);
      break;
    }
    case Form::QuotedText: {
      char buffer[22];
      int n = read_text(r, buffer, sizeof buffer);
      if (n == 0) return Outcome::Empty;
      if (n < 0 || n > static_cast<int>(sizeof buffer)) return Outcome::Bad;
      std::string_view bytes(buffer, static_cast<size_t>(n));
      if (bytes.find('\0') != std::string_view::npos) return Outcome::Bad;  // would end the text early
      // Strips the one extra pair of quotes that writing adds. The written empty text `""`
      // therefore reads back as an empty text.
      if (bytes.size() >= 2 && bytes.front() == '"' && bytes.back() == '"') bytes = bytes.substr(1, bytes.size() - 2);
      const std::u16string text = from_display_charset(bytes);
      // One UTF-16 unit is kept free for the terminator.
      const size_t capacity = e.field.width / 2 - 1u;
      if (text.size() > capacity) return Outcome::Bad;
      // An older element must not overwrite text that a newer element has already supplied, so
      // once the companion is set it is read but ignored.
      if (!e.newer_form && load_number(base, e.companion, instance) != 0) return Outcome::Empty;
      auto* field = reinterpret_cast<char16_t*>(static_cast<uint8_t*>(base) + e.field.offset +
                                                size_t{e.field.stride} * instance);
      copy_wide(text, field, e.field.width / 2);
      if (e.newer_form) store_number(base, e.companion, instance, 1);
      return Outcome::Stored;
    }
    case Form::Skipped: {
      char ignored;
      // A zero capacity consumes the element's text without keeping any of it.
      read_text(r, &ignored, 0);
      return Outcome::Empty;
    }
    case Form::Set7: {
      uint8_t v = 0;
      int n = read_binary_mask(r, v);
      if (n == 0) return Outcome::Empty;
      if (n != 7) return Outcome::Bad;
      value = v;
      break;
    }
    case Form::DisplayText:
    case Form::Text: {
      const size_t capacity = e.form == Form::DisplayText ? e.field.width / 2 - 1 : e.field.width - 1u;
      char buffer[256];
      const size_t cap = capacity < sizeof buffer ? capacity : sizeof buffer;
      int n = read_text(r, buffer, cap);
      Outcome outcome = Outcome::Stored;
      if (n < 0) return Outcome::Bad;  // nothing to keep after a read error
      if (n > 0 && n < e.min_chars) return Outcome::Bad;
      // A text longer than the capacity is either refused, or stored cut to the capacity and still
      // reported Bad so that the user is asked.
      if (static_cast<size_t>(n) > cap) {
        if (e.refuse_long) return Outcome::Bad;
        outcome = Outcome::Bad;  // kept cut to the capacity
      }
      const size_t len = static_cast<size_t>(n) < cap ? static_cast<size_t>(n) : cap;
      if (len == 0) return Outcome::Empty;
      // A zero byte ("^00^") would end the stored text early: the element cannot be kept.
      if (std::memchr(buffer, 0, len) != nullptr) return Outcome::Bad;
      auto* field = static_cast<uint8_t*>(base) + e.field.offset + size_t{e.field.stride} * instance;
      if (e.form == Form::DisplayText) {
        from_display_charset(std::string_view(buffer, len), reinterpret_cast<char16_t*>(field), e.field.width / 2);
      } else {
        std::memset(field, 0, e.field.width);
        std::memcpy(field, buffer, len);
      }
      return outcome;
    }
    case Form::Selection: {
      SelectionCode code;
      int n = read_selection_code(r, code, e.selection_allow & kAllowCombo, e.selection_allow & kAllowToken);
      if (n == 0) return Outcome::Empty;
      if (n < 0) {
        // Without an invalid_value, an unreadable selection is Bad. With one, it is stored
        // silently.
        if (e.invalid_value < 0) return Outcome::Bad;
        store_number(base, e.field, instance, e.invalid_value);
        return Outcome::Stored;
      }
      store_number(base, e.field, instance, coded_selection(code));
      return Outcome::Stored;
    }
  }
  // Outside the read range, invalid_value replaces the value if one is set. Otherwise the element
  // is Bad. adjust_read runs only on values inside the range.
  if (value < e.read_min || value > e.read_max) {
    if (e.invalid_value < 0) return Outcome::Bad;
    value = e.invalid_value;
  } else if (e.adjust_read) {
    value = e.adjust_read(value);
  }
  // Undoes file_value: the given bit is set again, or the bias is subtracted. For example, with
  // bias 1 a file value of 1 is stored as 0.
  if (e.given_mask)
    value |= e.given_mask;
  else
    value -= e.bias;
  store_number(base, e.field, instance, value);
  if (e.presence_bit)
    store_number(base, e.presence, instance, load_number(base, e.presence, instance) | presence_mask(e, instance));
  return Outcome::Stored;
}

}  // namespace

bool LoadContext::beyond_version(unsigned element_number, std::string_view label, const Message* wording) {
  // The rest of the line is dropped before the warning, so the reader always resumes at the next
  // record.
  skip_line(reader);
  return warn_once(reader.beyond_version_warning, wording ? *wording : msg::beyond_version,
                   {{MessageArg(element_number), MessageArg(label)}});
}

ElementsResult parse_elements(LoadContext& ctx, const Record& record, void* base, unsigned instance,
                              MessageArgs args) {
  ElementsResult result;
  for (const Element& e : record.elements) {
    Outcome outcome = read_element(ctx.reader, e, base, instance);
    if (outcome == Outcome::Bad) {
      // Answering No ends the whole load. After Yes, a record with failure_ends_line drops the
      // rest of its line; any other record goes on with its next element.
      if (!ctx.ask(*e.failure, args)) {
        result.go_on = false;
        return result;
      }
      if (record.failure_ends_line) {
        skip_line(ctx.reader);
        return result;
      }
    } else {
      ++result.accepted;
      if (outcome == Outcome::Stored) ++result.stored;
    }
    // A line that ends early stops reading without a warning; the remaining elements stay
    // unchanged.
    if (ctx.reader.line_ended) return result;
  }
  // A record's own wording takes the same arguments; a wording that names its
  // element and record itself simply ignores them.
  const unsigned next = record.first_element_number() + static_cast<unsigned>(record.elements.size());
  // The loop only reaches this point when the line still has elements after the last one in the
  // table. For example, a record with no subtype or instance and 4 elements starts at 3, so the
  // warning names MC507.
  result.go_on = ctx.beyond_version(next, record.beyond_label(), record.beyond);
  return result;
}

bool parse_table_record(LoadContext& ctx, const Record& record, void* base) {
  unsigned instance = 0;
  if (record.instance_count > 0) {
    uint32_t number = 0;
    int n = read_decimal(ctx.reader, number);
    // Checking number < instance_first first keeps the unsigned subtraction from wrapping. With
    // first 1 and count 4, only the numbers 1 to 4 are accepted.
    if (n <= 0 || number < record.instance_first || number - record.instance_first >= record.instance_count) {
      skip_line(ctx.reader);
      return ctx.ask(*record.bad_instance);
    }
    instance = number - record.instance_first;
    // on_instance runs before any element is read. If the line ends right after the number, the
    // record is taken as complete with nothing stored.
    if (record.on_instance) record.on_instance(ctx, instance);
    if (ctx.reader.line_ended) return true;
  }
  return parse_elements(ctx, record, base, instance).go_on;
}

bool parse_subtyped_record(LoadContext& ctx, const SubtypeFamily& family, void* base) {
  uint32_t subtype = 0;
  int n = read_decimal(ctx.reader, subtype);
  // A readable subtype beyond the table gets the once-only warning when the family provides one.
  // Otherwise it is treated like a missing subtype and gets the bad_subtype prompt.
  if (n > 0 && subtype >= family.subtypes.size() && family.unsupported_subtype) {
    skip_line(ctx.reader);
    return ctx.warn_once(ctx.reader.beyond_version_warning, *family.unsupported_subtype);
  }
  if (n <= 0 || subtype >= family.subtypes.size()) {
    skip_line(ctx.reader);
    return ctx.ask(*family.bad_subtype);
  }
  if (ctx.reader.line_ended) return true;
  return parse_table_record(ctx, family.subtypes[subtype], base);
}

}  // namespace mervik::config
