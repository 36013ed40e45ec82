/*
 * Tests whether the display can show each character by converting it alone through the display
 * set, and a surrogate pair counts as one character that is never shown. On that test it lists
 * unshown characters, quotes them for a message, and rewrites text with look-alikes or '?'.
 */
#include "common/display_stand_ins.hpp"

#include <algorithm>
#include <cstdint>

#include "common/display_charset.hpp"
#include "common/message.hpp"

namespace mervik {

namespace {

bool shown(char16_t c) {
  std::string byte;
  // The zero check is needed because to_display_charset stops at a zero unit and reports success
  // with nothing converted.
  return c != 0 && to_display_charset(std::u16string_view(&c, 1), byte);
}

// One character of the text at `i`: one unit, or a surrogate pair.
std::u16string_view character_at(std::u16string_view text, size_t i) {
  // A high surrogate not followed by a low one is taken as a single unit; i must lie inside the
  // text.
  const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF;
  return text.substr(i, pair ? 2 : 1);
}

struct StandIn {
  char16_t from;
  const char16_t* to;
};
constexpr StandIn kStandIns[] = {
    {u'\u2116', u"N"},   {u'\u201C', u"\""},  {u'\u201D', u"\""},  {u'\u201E', u"\""},  {u'\u201F', u"\""},
    {u'\u2018', u"'"},   {u'\u2019', u"'"},   {u'\u201A', u"'"},   {u'\u201B', u"'"},   {u'\u2010', u"-"},
    {u'\u2011', u"-"},   {u'\u2012', u"-"},   {u'\u2013', u"-"},   {u'\u2014', u"-"},   {u'\u2212', u"-"},
    {u'\u2026', u"..."}, {u'\u00A0', u" "},   {u'\u2007', u" "},   {u'\u202F', u" "},   {u'\u00D7', u"x"},
    {u'\u2122', u"TM"},  {u'\u00AE', u"(R)"}, {u'\u20AC', u"EUR"}, {u'\u00B4', u"'"},   {u'\u02BC', u"'"},
};

}  // namespace

std::vector<std::u16string> display_missing_characters(std::u16string_view text) {
  std::vector<std::u16string> missing;
  for (size_t i = 0; i < text.size();) {
    const std::u16string_view c = character_at(text, i);
    i += c.size();
    if (c.size() == 1 && shown(c[0])) continue;
    if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.emplace_back(c);
  }
  return missing;
}

std::u16string quoted_characters(const std::vector<std::u16string>& characters, uint8_t language_index) {
  // Russian and French get U+00AB/U+00BB, German U+201E/U+201C, every other index U+201C/U+201D;
  // an empty list gives an empty string.
  const bool guillemets = language_index == kRussian || language_index == kFrench;
  const std::u16string open = guillemets ? u"\u00AB" : language_index == kGerman ? u"\u201E" : u"\u201C";
  const std::u16string close = guillemets ? u"\u00BB" : language_index == kGerman ? u"\u201C" : u"\u201D";
  std::u16string out;
  for (const std::u16string& c : characters) {
    if (!out.empty()) out += u", ";
    out += open + c + close;
  }
  return out;
}

std::u16string with_display_stand_ins(std::u16string_view text, size_t max_chars) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const std::u16string_view c = character_at(text, i);
    i += c.size();
    if (c.size() == 1 && shown(c[0])) {
      out += c;
      continue;
    }
    const auto* stand_in = std::find_if(std::begin(kStandIns), std::end(kStandIns),
                                        [&](const StandIn& s) { return c.size() == 1 && s.from == c[0]; });
    out += stand_in != std::end(kStandIns) ? std::u16string_view(stand_in->to) : std::u16string_view(u"?");
  }
  if (out.size() > max_chars) out.resize(max_chars);
  return out;
}

}  // namespace mervik
