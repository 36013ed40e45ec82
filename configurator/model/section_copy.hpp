#pragma once
// Master / slave copy: the settings of one snack or hot section onto the other.
// Sections are indexes 0 and 1; the copies are plain field copies.
#include "configurator/model/settings_record.hpp"

namespace mervik {

// Every per-section snack setting and the section's 128 product cells.
void copy_snack_section(SettingsRecord& record, unsigned from, unsigned to);

// Every per-section hot-drink setting, the 32 drinks, their recipes and the cleaning
// schedule.
void copy_hot_section(SettingsRecord& record, unsigned from, unsigned to);

// Whether the section layout (low nibble snack sections, high nibble hot sections) has
// the section a copy would take from. A copy from a section the machine does not have
// clears the destination with settings nobody set.
bool snack_section_exists(uint8_t section_layout, unsigned section);
bool hot_section_exists(uint8_t section_layout, unsigned section);

}  // namespace mervik
