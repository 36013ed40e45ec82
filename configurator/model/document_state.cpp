/*
 * Stores the document's path with the position of its file name, and builds the main window's
 * title from them in the chosen language.
 */
#include "configurator/model/document_state.hpp"

#include "common/display_charset.hpp"
#include "configurator/model/model_messages.hpp"

namespace mervik {

void set_current_path(DocumentState& state, std::u16string_view path) {
  copy_wide(path, state.current_path, std::size(state.current_path));
  // The index is found in the stored copy, not in the argument. For example, C:\a\b.cfg gives 5,
  // and a path without a separator gives 0.
  std::u16string_view stored = wide_view(state.current_path, std::size(state.current_path));
  size_t slash = stored.find_last_of(u"\\/");
  state.file_name_index = static_cast<uint16_t>(slash == std::u16string_view::npos ? 0 : slash + 1);
}

std::string document_title(const DocumentState& state, uint8_t language_index) {
  std::u16string_view path = wide_view(state.current_path, std::size(state.current_path));
  // The version in the title is the machine software's, fixed at 0.01.16.
  if (path.empty())
    return format_message(msg::title_no_file, language_index, {{MessageArg(0), MessageArg(1), MessageArg(16)}});
  // The min keeps an index past the path's end from reaching substr, which would throw.
  std::string name = utf16_to_utf8(path.substr(std::min<size_t>(state.file_name_index, path.size())));
  return format_message(msg::title_with_file, language_index,
                        {{MessageArg(0), MessageArg(1), MessageArg(16), MessageArg(name)}});
}

}  // namespace mervik
