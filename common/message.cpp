/*
 * Formats four-language messages. It picks a text with fallback, fills in printf-like placeholders
 * with a small parser of its own, turns raw file bytes into printable UTF-8 arguments, and lists
 * the placeholders of a text so that its translations can be compared. format_message is
 * message_text followed by format_text.
 */
#include "common/message.hpp"

#include <algorithm>
#include <charconv>

#include "common/display_charset.hpp"

namespace mervik {

namespace {
// Writes one or two bytes, which is enough for the Latin-1 values passed here: 0xE9 becomes C3 A9.
void append_utf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}
}  // namespace

MessageArg MessageArg::bytes(std::string_view raw) {
  std::string out;
  // Validity is judged once for the whole string, so one invalid sequence makes every high byte
  // count as Latin-1.
  bool utf8 = is_valid_utf8(raw);
  for (char ch : raw) {
    auto b = static_cast<uint8_t>(ch);
    // Control bytes become '?'; when the text is not UTF-8, high bytes 0x80..0x9F also become '?'.
    if (b < 0x20 || b == 0x7F) out.push_back('?');
    else if (b < 0x80 || utf8) out.push_back(ch);
    else if (b < 0xA0) out.push_back('?');
    else append_utf8(out, b);
  }
  return MessageArg(std::string_view(out));
}

std::string_view message_text(const Message& m, uint8_t language_index) {
  // An empty text falls through to English, then Russian.
  if (language_index < 4 && m.text[language_index][0] != '\0') return m.text[language_index];
  if (m.text[kEnglish][0] != '\0') return m.text[kEnglish];
  return m.text[kRussian];
}

std::string format_text(std::string_view format, MessageArgs args) {
  std::string out;
  out.reserve(format.size());
  size_t next_arg = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    // The text up to the next "%" in one piece (most texts have none).
    const size_t percent = std::min(format.find('%', i), format.size());
    if (percent != i) {
      out.append(format.substr(i, percent - i));
      // Set one before the '%' because the loop's ++i lands on it.
      i = percent - 1;
      continue;
    }
    char c = format[i];
    // A lone '%' at the very end is copied as it stands.
    if (c != '%' || i + 1 >= format.size()) {
      out.push_back(c);
      continue;
    }
    size_t j = i + 1;
    if (format[j] == '%') {
      out.push_back('%');
      i = j;
      continue;
    }
    bool zero = false;
    if (format[j] == '0') {
      zero = true;
      ++j;
    }
    int width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') width = width * 10 + (format[j++] - '0');
    // A format that ends inside a placeholder, as "%02", gets its rest copied literally.
    if (j >= format.size()) {
      out.append(format.substr(i));
      break;
    }
    char conv = format[j];
    // A missing argument leaves the piece empty, but width padding still applies and next_arg
    // still advances.
    const MessageArg* arg = next_arg < args.size() ? &args[next_arg] : nullptr;
    std::string piece;
    switch (conv) {
      case 's':
      case 'S':
        if (arg) piece = arg->kind == MessageArg::Kind::Text ? arg->text : std::to_string(arg->number);
        break;
      case 'u':
      case 'd':
      case 'i':
      case 'x':
      case 'X': {
        if (!arg) break;
        int64_t n = arg->number;
        if (arg->kind == MessageArg::Kind::Text) {
          piece = arg->text;
          break;
        }
        // Digits by to_chars: listings format thousands of numbers, and printf was
        // a fifth of their time.
        char buf[32];
        std::to_chars_result done;
        if (conv == 'x' || conv == 'X') {
          // A negative number is shown in two's complement: -1 gives ffffffffffffffff.
          done = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(n), 16);
          if (conv == 'X')
            for (char* d = buf; d != done.ptr; ++d)
              if (*d >= 'a') *d = static_cast<char>(*d - 'a' + 'A');
        } else if (conv == 'u') {
          done = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(n));
        } else {
          done = std::to_chars(buf, buf + sizeof buf, n);
        }
        piece.assign(buf, done.ptr);
        break;
      }
      default:
        // Not a placeholder: keep the text as it stands.
        out.append(format.substr(i, j - i + 1));
        i = j;
        continue;
    }
    ++next_arg;
    if (static_cast<int>(piece.size()) < width) {
      size_t pad = static_cast<size_t>(width) - piece.size();
      // Zeros go after a minus sign: -5 with "%04d" gives "-005"; other pieces are padded in
      // front.
      if (zero && !piece.empty() && piece[0] == '-') piece.insert(1, pad, '0');
      else piece.insert(0, pad, zero ? '0' : ' ');
    }
    out += piece;
    i = j;
  }
  return out;
}

std::string format_message(const Message& m, uint8_t language_index, MessageArgs args) {
  return format_text(message_text(m, language_index), args);
}

std::vector<std::string> placeholders(std::string_view text) {
  std::vector<std::string> found;
  // Stopping at size - 1 leaves a trailing '%' out.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (text[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // A leading "0" is one of the digits, so "%02u" is found whole; only the letters format_text
    // fills count.
    if (j < text.size() && std::string_view("sSudixX").find(text[j]) != std::string_view::npos) {
      found.emplace_back(text.substr(i, j - i + 1));
      i = j;
    }
  }
  return found;
}

}  // namespace mervik
