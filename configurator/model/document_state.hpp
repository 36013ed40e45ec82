#pragma once
// What the editor keeps beside its two records: the current file and whether the
// document has unsaved changes.
#include <cstdint>
#include <string>
#include <string_view>

namespace mervik {

struct DocumentState {
  char16_t current_path[1024];  // up to 1023 characters and the terminator; empty for a new document
  uint16_t file_name_index;     // where the file name begins in current_path
  bool modified;
  // Decimal places of money amounts while the record's own decimal point is "don't
  // change": the last loaded file's, 2 after "New (defaults)", the machine page's shown
  // number once stored.
  uint8_t money_decimals = 2;
};

// The decimal places money takes after a load: the file's decimal point when it gave one.
inline uint8_t decimals_after_load(uint8_t decimal_point) { return decimal_point <= 3 ? decimal_point : 2; }

// Sets the path and the index of its file name (after the last "\" or "/").
void set_current_path(DocumentState& state, std::u16string_view path);

// The main window's title in the given language, naming the file when there is one.
std::string document_title(const DocumentState& state, uint8_t language_index);

}  // namespace mervik
