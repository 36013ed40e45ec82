/*
 * Converts a combo between the settings record and the combo page's form. A component lives in one
 * 32-bit word: the cell number is in the low byte, bit 16 marks the second section and bit 24
 * marks coffee. component_of and coded_of turn that word into a Component and back. combo_form_of
 * reads a combo's flags and cell. store_combo_form writes them back by clearing the cell's
 * page-shown fields and overlaying the form's groups.
 */
#include "configurator/catalogue/combo_form.hpp"

#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/combo_messages.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

Component component_of(uint32_t v) {
  // Any bit under the 0xFEFE0000 mask gives the default DontChange, which is how the all-ones word
  // that coded_of writes for DontChange reads back.
  if (v & 0xFEFE0000) return {};
  if (v == 0) return {ComponentKind::No, 0};
  const unsigned low = v & 0xFF;
  // Zero was handled above, so a word that gets here holds a number: 0x00000012 gives Snack1 0x12,
  // and 0x01010007 gives Coffee2 7.
  switch (v & 0x01010000) {
    case 0x00000000: return {ComponentKind::Snack1, low};
    case 0x00010000: return {ComponentKind::Snack2, low};
    case 0x01000000: return {ComponentKind::Coffee1, low};
    default: return {ComponentKind::Coffee2, low};
  }
}

// The inverse of component_of for numbers up to 0xFF: Coffee2 number 3 becomes 0x01010003, which
// component_of turns back into Coffee2 3.
uint32_t coded_of(Component c) {
  switch (c.kind) {
    case ComponentKind::DontChange: return 0xFFFFFFFF;
    case ComponentKind::No: return 0;
    case ComponentKind::Snack1: return c.number;
    case ComponentKind::Snack2: return 0x00010000 | c.number;
    case ComponentKind::Coffee1: return 0x01000000 | c.number;
    case ComponentKind::Coffee2: return 0x01010000 | c.number;
  }
  return 0xFFFFFFFF;
}

PlanogramSection section_of(ComponentKind kind) {
  // The coffee kinds set the first field, which the page reads as hot; the second-section kinds
  // get 1 as the second field.
  return {kind == ComponentKind::Coffee1 || kind == ComponentKind::Coffee2,
          kind == ComponentKind::Snack2 || kind == ComponentKind::Coffee2 ? 1u : 0u};
}

ComboForm combo_form_of(const SettingsRecord& r, unsigned combo) {
  ComboForm f{};
  f.cell = cell_form_of(r.products.combo_cells[combo]);
  // Stored values outside the form's range show as don't change: combo_enabled 7 or a coffee
  // button of 20 both become kFormDontChange8.
  f.enabled = r.machine.combo_enabled[combo] <= 1 ? r.machine.combo_enabled[combo] : kFormDontChange8;
  f.coffee_button = r.machine.combo_coffee_button[combo] <= 16 ? r.machine.combo_coffee_button[combo] : kFormDontChange8;
  return f;
}

void store_combo_form(const ComboForm& f, SettingsRecord& r, unsigned combo) {
  r.machine.combo_enabled[combo] = f.enabled;
  r.machine.combo_coffee_button[combo] = f.coffee_button;
  ProductCell& c = r.products.combo_cells[combo];
  // The page's groups start from "don't change"; what the form sets is laid over them.
  c.price_flags = 0;
  for (uint32_t& price : c.prices) price = 0;
  for (PriceRule& rule : c.price_rules) rule = {};
  c.price_end_date = c.price_end_time = 0;
  c.icon = 0;
  for (char16_t& ch : c.name) ch = 0;
  CellForm page_groups = empty_cell_form();
  for (unsigned k = 0; k < 4; ++k) {
    page_groups.prices[k] = f.cell.prices[k];
    page_groups.discount[k] = f.cell.discount[k];
  }
  for (unsigned s = 0; s < 8; ++s) page_groups.periods[s] = f.cell.periods[s];
  page_groups.icon = f.cell.icon;
  page_groups.end_choice = f.cell.end_choice;
  page_groups.end_date = f.cell.end_date;
  page_groups.end_time = f.cell.end_time;
  for (unsigned i = 0; i < 21; ++i) page_groups.name[i] = f.cell.name[i];
  overlay_cell_form(page_groups, c);
}

Component shown_component(uint32_t coded, unsigned index) {
  Component component = component_of(coded);
  if (component.kind == ComponentKind::No && index < 2) component = {ComponentKind::Snack1, 0};
  return component;
}

const Message& component_kind_label(ComponentKind kind) {
  static constexpr const Message* kLabels[6] = {&msg::shell::dont_change, &msg::combo::snack1, &msg::combo::snack2,
                                                &msg::combo::coffee1,     &msg::combo::coffee2, &msg::cell::no};
  return *kLabels[static_cast<size_t>(kind)];
}

}  // namespace mervik
