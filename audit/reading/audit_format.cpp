/*
 * Turns raw audit values into display text for the viewer's pages and the spreadsheet export.
 * Money is formatted with to_chars, while the short numeric pieces go through printf_string. Fixed
 * words come from the msg tables in the caller's language. Machine byte strings become UTF-8 by
 * keeping valid UTF-8 as it is and otherwise decoding each byte as Windows-1251 through
 * kCp1251High.
 */
#include "audit/reading/audit_format.hpp"

#include <charconv>
#include <cstdio>

#include "audit/reading/audit_events.hpp"
#include "common/display_charset.hpp"

namespace mervik {

namespace {

// Windows-1251, bytes 0x80 to 0xFF.
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0 to 0xFF: А to я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

std::string printf_string(const char* format, auto... args) {
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, format, args...);
  // A negative snprintf result (an encoding error) gives an empty string rather than a negative
  // length.
  return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

}  // namespace

// Without printf: the sales list of a thousand files writes a million amounts.
std::string format_money(uint32_t amount, uint8_t decimal_point) {
  static constexpr uint32_t kScale[] = {1, 10, 100, 1000};
  char buffer[16];
  // Values outside 1 to 3 fall back to the plain number, which also keeps kScale from being
  // indexed out of range.
  if (decimal_point < 1 || decimal_point > 3) return std::string(buffer, std::to_chars(buffer, buffer + 16, amount).ptr);
  const uint32_t scale = kScale[decimal_point];
  // The integer part takes at most 10 digits for a uint32_t, so 11 bytes always leave room for the
  // point and up to 3 fraction digits in the 16-byte buffer.
  char* end = std::to_chars(buffer, buffer + 11, amount / scale).ptr;
  *end++ = '.';
  // The digits are filled from the right so leading zeros survive: 12305 with 2 places gives
  // integer 123 and fraction 5, which writes '5' at end[1] and '0' at end[0], giving "123.05".
  for (uint32_t fraction = amount % scale, i = decimal_point; i-- > 0; fraction /= 10) end[i] = static_cast<char>('0' + fraction % 10);
  return std::string(buffer, end + decimal_point);
}

// The minor part is padded to two digits, so 5 gives "0.05".
std::string format_fw_version(uint32_t version) { return printf_string("%u.%02u", version / 100, version % 100); }

std::string format_currency_code(uint32_t code, uint8_t language_index) {
  // The no-value marker is tested before zero, so only a real 0 reads as disabled.
  if (code == kAuditNone32) return std::string(message_text(msg::audit_no_data, language_index));
  if (code == 0) return std::string(message_text(msg::audit_disabled, language_index));
  return printf_string("%04X", code);
}

std::string format_audit_date(bool has_date, uint32_t date, bool has_time, uint32_t time,
                              uint8_t language_index) {
  std::string text;
  if (has_date) {
    if (date == 0) return std::string(message_text(msg::audit_incorrect_date, language_index));
    // The date is read as YYMMDD digits, so 230305 gives day 5, month 3 (Mar) and year 23, and the
    // year prints as "23".
    unsigned day = date % 100, month = date / 100 % 100, year = date / 10000;
    std::string_view month_name = (month >= 1 && month <= 12)
                                      ? message_text(msg::audit_month[month - 1], language_index)
                                      : std::string_view("???");
    text = printf_string("%u ", day);
    text += month_name;
    text += printf_string(" %02u", year);
  } else if (has_time) {
    // The date part is a placeholder; the time is appended below.
    text = "?";
  } else {
    return std::string(message_text(msg::audit_no_data, language_index));
  }
  if (has_time) {
    // Time is HHMMSS, so 140700 gives 14, 7 and 0, which English shows as ", 14:07.00".
    const MessageArg parts[] = {MessageArg(time / 10000), MessageArg(time / 100 % 100), MessageArg(time % 100)};
    text += format_message(msg::audit_time, language_index, parts);
  }
  return text;
}

std::string format_section_count(uint8_t count) {
  if (count > 2) return std::string(message_text(msg::audit_bad_section_count, kEnglish));
  return printf_string("%u", static_cast<unsigned>(count));
}

std::string format_event_text(unsigned number, uint8_t language_index) {
  // Numbers beyond the table are formatted with the number itself in the message.
  if (number < kEventCount) return std::string(message_text(audit_events[number].text, language_index));
  MessageArg arg(number);
  return format_message(msg::audit_unknown_event, language_index, {&arg, 1});
}

std::u16string machine_text_wide(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return utf8_to_utf16(bytes);
  std::u16string out;
  // Each input byte yields exactly one UTF-16 unit in the fallback, so the byte count is enough.
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    out += b < 0x80 ? static_cast<char16_t>(b) : kCp1251High[b - 0x80];
  }
  return out;
}

std::string machine_text(const char* field, size_t capacity) {
  // The field need not be terminated; the length stops at capacity.
  size_t n = 0;
  while (n < capacity && field[n]) ++n;
  std::string_view bytes(field, n);
  if (is_valid_utf8(bytes)) return std::string(bytes);
  // The bytes are not valid UTF-8, so they are decoded as Windows-1251 and re-encoded.
  return utf16_to_utf8(machine_text_wide(bytes));
}

}  // namespace mervik
