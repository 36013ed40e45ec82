#pragma once
// The product cells of every kind and the section flags of the product lines.
#include <cstdint>
#include <cstring>

#include "configurator/model/product_cell.hpp"

namespace mervik {

inline constexpr unsigned kSnackCells = 128, kHotCells = 32, kComboCells = 4;

// Section flags: bit n for snack section n+1, bit 16+n for hot section n+1; a set bit
// means the section's empty cells are written as blocked.
inline constexpr uint32_t snack_section_flag(unsigned section) { return 1u << section; }
inline constexpr uint32_t hot_section_flag(unsigned section) { return 1u << (16 + section); }

struct ProductSettings {
  uint32_t section_flags;
  ProductCell snack_cells[2][kSnackCells];  // index = selection code - 16
  ProductCell hot_cells[2][kHotCells];
  ProductCell combo_cells[kComboCells];
  ProductCell token_cell;
};

// No cell present, no section flag.
inline void clear_to_dont_change(ProductSettings& p) { std::memset(&p, 0, sizeof p); }

}  // namespace mervik
