#pragma once
// Texts for the machine's display that hold characters it cannot show: which ones they
// are, to name them to the user, and the text with look-alikes the display has.
#include <string>
#include <string_view>
#include <vector>

namespace mervik {

// The characters of `text` the display cannot show, each once, in order of appearance
// (a character outside the 16-bit range is one entry of its two units).
std::vector<std::u16string> display_missing_characters(std::u16string_view text);

// The characters above, quoted and separated for a message: "«№», «€»" in the quotes of
// the user's language.
std::u16string quoted_characters(const std::vector<std::u16string>& characters, uint8_t language_index);

// `text` with each character the display cannot show replaced by a look-alike it has
// ("№" by "N", typographic quotes, dashes and spaces by plain ones, "…" by "...") or,
// where there is none, by "?"; cut to `max_chars` characters.
std::u16string with_display_stand_ins(std::u16string_view text, size_t max_chars);

}  // namespace mervik
