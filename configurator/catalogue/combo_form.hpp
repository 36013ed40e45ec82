#pragma once
// A combo product as the combo page edits it: the DBL record's enable flag, coffee
// button and four components, and the combo's own cell (name, best-before date, icon,
// prices and their rules).
#include <array>
#include <cstdint>

#include "common/message.hpp"
#include "configurator/catalogue/cell_form.hpp"
#include "configurator/catalogue/planogram.hpp"

namespace mervik {

struct ComboForm {
  CellForm cell;
  uint8_t enabled;        // 0 "Disable", 1 "Enable"; kFormDontChange8
  uint8_t coffee_button;  // 0 "Disable", 1..16; kFormDontChange8
  uint8_t reserved[2];
};

// A component's section and cell, as the page's radio buttons and number show it.
enum class ComponentKind : uint8_t { DontChange, Snack1, Snack2, Coffee1, Coffee2, No };
struct Component {
  ComponentKind kind = ComponentKind::DontChange;
  unsigned number = 0;  // snack code 0x10..0x8B or drink 1..32
};
Component component_of(uint32_t coded);
uint32_t coded_of(Component component);
PlanogramSection section_of(ComponentKind kind);
// The component as the page shows it: the first two offer no "No" and show it as
// snack 1.
Component shown_component(uint32_t coded, unsigned index);
// The label of a kind's button ("Don't change", "Snack 1" ... "No").
const Message& component_kind_label(ComponentKind kind);

ComboForm combo_form_of(const SettingsRecord& record, unsigned combo);  // combo 0..3
// The page's groups into the combo; the cell's fields the page does not show stay.
void store_combo_form(const ComboForm& form, SettingsRecord& record, unsigned combo);

}  // namespace mervik
