#pragma once
// After a refusal the user is taken to the field it is about: focused, its text
// selected, so that typing replaces what was refused.
class QWidget;

namespace mervik {

void focus_refused_field(QWidget* field);

}  // namespace mervik
