/*
 * Turns one setting into one listing line: labels lose their trailing colons, blanks and no-break
 * spaces and are joined after the scope's box title, keys get the scope's prefix, and values are
 * wrapped in typed SettingValue records. Each describer appends through add, so every key and
 * label passes through the same trimming and joining.
 */
#include "configurator/listing/listing_scope.hpp"

#include <cstdio>

#include "configurator/shell/money_text.hpp"

namespace mervik::listing {

namespace {

// Trailing blanks, colons and the no-break space French puts before them.
std::string_view trimmed_label(std::string_view label) {
  // Loops until no ending matches, so a label ending in a colon, then a no-break space, then a
  // blank loses all three in turn; a label made only of these comes back empty.
  for (;;) {
    if (!label.empty() && (label.back() == ':' || label.back() == ' ')) {
      label.remove_suffix(1);
    } else if (label.size() >= 2 && label.substr(label.size() - 2) == "\u00a0") {
      label.remove_suffix(2);
    } else {
      return label;
    }
  }
}

}  // namespace

std::string without_colon(std::string_view label) { return std::string(trimmed_label(label)); }

std::string line_label(const Scope& scope, std::string_view label) {
  // Built in one string: a listing has thousands of lines.
  const std::string_view own = trimmed_label(label);
  // Outside a box the label stands alone; in a box with an empty label the box title stands alone,
  // so no dangling " / " is produced.
  if (scope.box.empty()) return std::string(own);
  const std::string_view box = trimmed_label(scope.box);
  if (own.empty()) return std::string(box);
  std::string text;
  text.reserve(box.size() + 3 + own.size());
  text.append(box).append(" / ").append(own);
  return text;
}

void add(std::vector<ListedSetting>& out, const Scope& scope, std::string key, std::string_view label,
         std::string shown, SettingValue value) {
  // The prefix goes in front, e.g. "cell_1A." and "best_before" give "cell_1A.best_before".
  if (!scope.key_prefix.empty()) key.insert(0, scope.key_prefix);
  out.push_back({std::move(key), line_label(scope, label), std::move(shown), std::move(value)});
}

SettingValue integer_value(int64_t n) { return {SettingValue::Type::Integer, n, {}}; }
SettingValue money_value(const Scope& scope, int64_t minor) {
  // The money value keeps the scope's decimals, so 1250 minor units with 2 decimals reads back as
  // 12.50.
  return {SettingValue::Type::Money, minor, {}, scope.decimals};
}
SettingValue choice_value(int64_t code) { return {SettingValue::Type::Choice, code, {}}; }
SettingValue flag_value(bool on) { return {SettingValue::Type::Flag, on ? 1 : 0, {}}; }
SettingValue text_value(SettingValue::Type type, std::string text) { return {type, 0, std::move(text)}; }

std::string money_text(const Scope& scope, uint32_t minor) { return format_money(minor, scope.decimals); }

std::string time_text(int64_t hhmmss) {
  // Hours are not padded, so a time before ten o'clock gives seven characters ("7:30:00"), which
  // the Time values elsewhere widen with a leading zero.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%u:%02u:%02u", static_cast<unsigned>(hhmmss / 10000),
                static_cast<unsigned>(hhmmss / 100 % 100), static_cast<unsigned>(hhmmss % 100));
  return buffer;
}

std::string with_unit(const Scope& scope, int64_t n, const Message* unit) {
  std::string text = std::to_string(n);
  // With no unit the bare number is returned.
  if (unit) text += " " + scope.text(*unit);
  return text;
}

}  // namespace mervik::listing
