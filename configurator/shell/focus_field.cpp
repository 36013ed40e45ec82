/*
 * Gives the refused field focus and selects all its text when it is a line edit or spin box; other
 * widgets only take focus.
 */
#include "configurator/shell/focus_field.hpp"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace mervik {

void focus_refused_field(QWidget* field) {
  if (!field) return;
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field))
    edit->selectAll();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
    spin->selectAll();
}

}  // namespace mervik
