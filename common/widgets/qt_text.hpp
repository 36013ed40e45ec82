#pragma once
// Texts between the core and Qt: message-table texts as Qt strings, wide texts both
// ways, and a label as a control's accessible name.
#include <QString>
#include <string>
#include <string_view>

#include "common/message.hpp"

namespace mervik {

inline QString message_qtext(const Message& m, uint8_t language_index, MessageArgs args = {}) {
  return QString::fromStdString(format_message(m, language_index, args));
}

inline std::u16string to_u16(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

inline QString from_u16(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// A label as a screen reader should say it: without its mnemonic marks ("&Open"), its
// closing colon and the spaces around.
QString spoken(const QString& label);

}  // namespace mervik
