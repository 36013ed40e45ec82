/*
 * Formats soluble_numbered with the numbers 1 through 6 in the given language and converts each
 * result to UTF-16, giving the six default container names.
 */
#include "configurator/shell/soluble_names.hpp"

#include "common/display_charset.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

std::array<std::u16string, 6> builtin_soluble_names(uint8_t language_index) {
  std::array<std::u16string, 6> names;
  for (unsigned i = 0; i < 6; ++i) {
    const MessageArg n(i + 1);
    names[i] = utf8_to_utf16(format_message(msg::shell::soluble_numbered, language_index, {&n, 1}));
  }
  return names;
}

}  // namespace mervik
