#pragma once
// How a screen reader meets a list (QComboBox): by its label. Qt names a list on Linux
// by its current entry ("-- Don't change --", "ATOL") and leaves the label to a relation
// that not every reader follows; here the list's name is its accessible name, else the
// text of the label whose buddy it is, and its value is the current entry.
namespace mervik {

// Makes Qt ask us for the interface of every list (once per program, before the first
// list is shown).
void install_combo_box_accessibility();

}  // namespace mervik
