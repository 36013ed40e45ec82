#pragma once
// Message-table texts as Qt strings in the current language.
#include <QString>
#include <initializer_list>

#include "common/message.hpp"
#include "configurator/shell/ui_language.hpp"

namespace mervik {

inline QString qtext(const Message& m, std::initializer_list<MessageArg> args = {}) {
  return QString::fromStdString(
      format_message(m, ui_language().language_index, MessageArgs(args.begin(), args.size())));
}

}  // namespace mervik
