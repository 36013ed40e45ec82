#pragma once
// Selection identifiers: "10".."8B" and "110".."18B" (snack cells), "C1".."C32" and
// "D1".."D32" (hot drinks), "B1".."B4" (combo products), "T" (token product).
#include <cstdint>
#include <string>

#include "common/dts_reader.hpp"

namespace mervik {

enum class SelectionKind : uint8_t { Snack, Hot, Combo, Token };

struct SelectionCode {
  SelectionKind kind = SelectionKind::Snack;
  uint8_t section = 0;  // 0 or 1 for snack and hot cells
  // Snack: row * 16 + column - 16 (0..127); hot: drink 0..31; combo: 0..3; token: 0.
  uint8_t index = 0;

  friend bool operator==(const SelectionCode&, const SelectionCode&) = default;
};

// Reads one element as a selection identifier. Returns the count of characters
// (0 for an empty element) or ELEMENT_INVALID.
int read_selection_code(DtsReader& r, SelectionCode& code, bool allow_combo, bool allow_token);

// The identifier as the files write it ("1A", "11A", "C5", "D32", "B1", "T").
std::string selection_id(const SelectionCode& code);

}  // namespace mervik
