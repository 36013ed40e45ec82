/*
 * A spin box for a time of day that hands all editing to a TimeField: keys, digits, arrows and
 * clicks change the field, then refresh rewrites the line edit from field_.text() and selects the
 * active part. Direct text editing is blocked by swallowing other keys, by filtering mouse drags
 * and the context menu, and by validate accepting only the field's own text. time_changed is
 * emitted when an edit changes the time, or when focus leaves with a part still being typed.
 */
#include "configurator/shell/time_edit.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTime>

namespace mervik {

TimeEdit::TimeEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  QTime now = QTime::currentTime();
  // Starts at the current time packed as decimal HHMMSS; 14:05:09 gives 14*10000 + 5*100 + 9 =
  // 140509.
  field_.set_hhmmss(static_cast<uint32_t>(now.hour() * 10000 + now.minute() * 100 + now.second()));
  lineEdit()->setReadOnly(false);
  lineEdit()->setDragEnabled(false);
  lineEdit()->installEventFilter(this);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 40);
  refresh();
}

void TimeEdit::set_hhmmss(uint32_t hhmmss) {
  field_.set_hhmmss(hhmmss);
  refresh();
}

void TimeEdit::refresh() {
  lineEdit()->setText(QString::fromStdString(field_.text()));
  // Selecting the active part after every rewrite keeps the highlight on the part that the arrows
  // and digits will change.
  lineEdit()->setSelection(field_.part_start(), TimeField::kPartLength);
}

void TimeEdit::changed(bool did_change) {
  refresh();
  if (did_change) emit time_changed();
}

void TimeEdit::stepBy(int steps) {
  int value = static_cast<int>(field_.part_value(field_.active())) + steps;
  int max = static_cast<int>(TimeField::part_max(field_.active()));
  // Clamps the stepped value into 0..part_max of the active part instead of wrapping, so stepping
  // down by 5 from 3 sets 0.
  changed(field_.set_from_updown(value < 0 ? 0 : value > max ? max : value));
}

QAbstractSpinBox::StepEnabled TimeEdit::stepEnabled() const {
  unsigned v = field_.part_value(field_.active());
  StepEnabled e = StepNone;
  if (v > 0) e |= StepDownEnabled;
  if (v < TimeField::part_max(field_.active())) e |= StepUpEnabled;
  return e;
}

void TimeEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: field_.previous_part(); refresh(); return;
    case Qt::Key_Right: field_.next_part(); refresh(); return;
    case Qt::Key_Home: changed(field_.home()); return;
    case Qt::Key_End: changed(field_.end()); return;
    case Qt::Key_Up: stepBy(1); return;
    case Qt::Key_Down: stepBy(-1); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    // Ignored keys go on to the parent, so focus moves and a dialog's default button keep working.
    case Qt::Key_Enter: event->ignore(); return;
    case Qt::Key_Escape:
      // A part being typed is what is open: Escape ends it, as leaving the field does.
      // Otherwise Escape belongs to the window.
      if (!field_.pending()) {
        event->ignore();
        return;
      }
      field_.focus_lost();
      changed(true);
      return;
    default: break;
  }
  QString text = event->text();
  // Only a single ASCII digit counts; a digit from another script is swallowed like a letter.
  if (text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128) {
    changed(field_.type_digit(text[0].unicode() - '0'));
    return;
  }
  // Everything else (letters, cut, paste, delete, undo) is swallowed.
  event->accept();
}

void TimeEdit::click_at(int position) {
  field_.click(position);
  refresh();
}

// The text field's mouse: a click selects a part, nothing drags a selection.
bool TimeEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        setFocus(Qt::MouseFocusReason);
        click_at(lineEdit()->cursorPositionAt(mouse->position().toPoint()));
        // Returning true keeps the line edit from moving its own cursor or selection; the click
        // position is mapped to a part instead.
        return true;
      }
      case QEvent::MouseMove:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::ContextMenu: return true;
      default: break;
    }
  }
  return QAbstractSpinBox::eventFilter(watched, event);
}

void TimeEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TimeEdit::focusOutEvent(QFocusEvent* event) {
  bool was_pending = field_.pending();
  field_.focus_lost();
  refresh();
  if (was_pending) emit time_changed();
  QAbstractSpinBox::focusOutEvent(event);
}

QValidator::State TimeEdit::validate(QString& input, int&) const {
  // Any text other than the field's own is Invalid, so the line edit cannot be changed around the
  // field.
  return input == QString::fromStdString(field_.text()) ? QValidator::Acceptable : QValidator::Invalid;
}

}  // namespace mervik
