/*
 * A spin box whose cell number lives as text in its line edit. The text is converted through the
 * section's number format when set and when read. stepBy moves one cell at a time, so the
 * section's stepping rules apply.
 */
#include "configurator/catalogue/cell_number_spin.hpp"

#include <QLineEdit>

#include "common/widgets/qt_text.hpp"

namespace mervik {

CellNumberSpin::CellNumberSpin(PlanogramSection section, QWidget* parent)
    : QAbstractSpinBox(parent), section_(section) {
  // Two characters hold any two-digit hexadecimal snack cell or a coffee drink up to 32.
  lineEdit()->setMaxLength(2);
  setMinimumWidth(64);
  connect(lineEdit(), &QLineEdit::textEdited, this, &CellNumberSpin::edited);
}

void CellNumberSpin::set_number(unsigned number) {
  lineEdit()->setText(QString::fromStdString(cell_number_text(section_, number)));
}

std::optional<unsigned> CellNumberSpin::number() const {
  const QString text = lineEdit()->text();
  return parse_cell_number(section_, to_u16(text));
}

void CellNumberSpin::stepBy(int steps) {
  // Text that is not a cell of the section jumps to 1 when section_.hot is set, or to 0x10
  // otherwise, without stepping.
  unsigned n = number().value_or(section_.hot ? 1 : 0x10);
  if (number())
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) n = step_cell_number(section_, n, steps < 0 ? -1 : 1);
  set_number(n);
  emit edited();
}

}  // namespace mervik
