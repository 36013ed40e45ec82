#pragma once
// How assistive technology sees a TabRows bar: a page-tab list whose children are
// page tabs with their titles, the selected one marked; a tab's press action shows
// its page. Qt's own tab bar gets this from Qt; a custom-painted bar has to give it.
namespace mervik {

class TabRows;

// Makes Qt ask us for the interface of every TabRows (once per program).
void install_tab_rows_accessibility();

// What the bar tells assistive technology about its changes.
void tabs_changed_for_accessibility(TabRows* bar);  // tabs added or removed
void tab_renamed_for_accessibility(TabRows* bar, int index);
void tab_selected_for_accessibility(TabRows* bar, int index);

}  // namespace mervik
