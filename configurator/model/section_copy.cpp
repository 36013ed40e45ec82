/*
 * Copies a whole snack or hot section onto the other one. Its settings go through copy_section,
 * followed by what lives outside them: its product cells, its blocked-cells flag and, for snack,
 * its debug mode. Also tells from the layout byte whether a section exists.
 */
#include "configurator/model/section_copy.hpp"

namespace mervik {

namespace {

// The section's "empty cells are blocked" bit goes with its planogram.
void copy_flag(uint32_t& flags, uint32_t from_bit, uint32_t to_bit) {
  // Example: copying bit 0x1 onto bit 0x2 turns flags 0x1 into 0x3, and flags 0x2 into 0x0.
  flags = (flags & ~to_bit) | ((flags & from_bit) ? to_bit : 0u);
}

}  // namespace

void copy_snack_section(SettingsRecord& record, unsigned from, unsigned to) {
  // Indexes out of range, or a section copied onto itself, leave the record unchanged.
  if (from > 1 || to > 1 || from == to) return;
  copy_section(record.snack, from, to);
  record.machine.snack_debug_mode[to] = record.machine.snack_debug_mode[from];
  ProductSettings& p = record.products;
  std::memcpy(p.snack_cells[to], p.snack_cells[from], sizeof p.snack_cells[0]);
  copy_flag(p.section_flags, snack_section_flag(from), snack_section_flag(to));
}

void copy_hot_section(SettingsRecord& record, unsigned from, unsigned to) {
  if (from > 1 || to > 1 || from == to) return;
  copy_section(record.hot, from, to);
  ProductSettings& p = record.products;
  std::memcpy(p.hot_cells[to], p.hot_cells[from], sizeof p.hot_cells[0]);
  copy_flag(p.section_flags, hot_section_flag(from), hot_section_flag(to));
}

// Layout 0x21 has one snack section (index 0) and two hot sections (indexes 0 and 1).
bool snack_section_exists(uint8_t section_layout, unsigned section) { return section < (section_layout & 0x0Fu); }
bool hot_section_exists(uint8_t section_layout, unsigned section) { return section < (section_layout >> 4u); }

}  // namespace mervik
