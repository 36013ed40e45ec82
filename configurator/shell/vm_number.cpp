#include "configurator/shell/vm_number.hpp"

namespace mervik {
namespace {

bool is_upper_or_digit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The part from the last "." is ".DTS" in any case, with nothing after it.
bool has_dts_extension(std::string_view name) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string_view ext = name.substr(dot);
  return ext.size() == 4 && upper(ext[1]) == 'D' && upper(ext[2]) == 'T' && upper(ext[3]) == 'S';
}

}  // namespace

std::optional<std::string> normalize_vm_number(std::string_view text) {
  std::string number;
  for (char c : text) {
    c = upper(c);
    if (!is_upper_or_digit(c)) return std::nullopt;
    number += c;
  }
  return number;
}

bool uppercase_vm_number_prefix(std::string& number) {
  for (char& c : number) {
    c = upper(c);
    if (!is_upper_or_digit(c)) return false;
  }
  return true;
}

std::string vm_file_name(std::string_view number) {
  std::string name = "C";
  if (number.size() < 7)
    name.append(7 - number.size(), '0').append(number);
  else
    name.append(number.substr(number.size() - 7));
  return name + ".DTS";
}

SaveNameKind classify_save_name(std::string_view name) {
  if (name.empty() || upper(name[0]) != 'C' || !has_dts_extension(name)) return SaveNameKind::Unsupported;
  std::string_view rest = name.substr(1);
  if (rest.size() >= 7) {
    bool all_gen = true;
    static constexpr std::string_view kOnfGen = "ONF_GEN";
    for (size_t i = 0; i < kOnfGen.size(); ++i) all_gen = all_gen && upper(rest[i]) == kOnfGen[i];
    if (all_gen) return SaveNameKind::AllVms;
    // VM numbers hold capital letters as well as digits, and the save path itself names
    // a file C000AB12.DTS for the number AB12: such a name belongs to one machine. A
    // word ("Cleaning.DTS") does not.
    bool vm_characters = true;
    for (size_t i = 0; i < 7; ++i) vm_characters = vm_characters && is_upper_or_digit(rest[i]);
    if (vm_characters) return SaveNameKind::OneVm;
  }
  return SaveNameKind::Unsupported;
}

}  // namespace mervik
