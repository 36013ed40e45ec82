/*
 * A spin box over free-typed text: the validator lets any partial signed number through untouched,
 * the line edit's user edits and every step or property write emit edited, and the range set by
 * set_range limits only stepping, the enabled arrows and the field's width.
 */
#include "configurator/shell/number_spin.hpp"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace mervik {

NumberSpin::NumberSpin(QWidget* parent) : QAbstractSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  // Room for twelve characters until set_range fits the length to the range.
  lineEdit()->setMaxLength(12);
  // textEdited fires only on the user's edits, not on setText, so set_number alone never emits
  // edited.
  connect(lineEdit(), &QLineEdit::textEdited, this, &NumberSpin::edited);
}

void NumberSpin::set_range(qint64 min, qint64 max) {
  min_ = min;
  max_ = max;
  // The longer bound plus two: 1..300 allows five characters, leaving room for a sign and spaces.
  lineEdit()->setMaxLength(std::max(QString::number(min).size(), QString::number(max).size()) + 2);
  update();
}

std::optional<qint64> NumberSpin::number() const {
  bool ok = false;
  qint64 v = text().trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return v;
}

void NumberSpin::set_number(qint64 value) { lineEdit()->setText(QString::number(value)); }

QVariant NumberSpin::value_property() const {
  std::optional<qint64> v = number();
  return v ? QVariant(static_cast<qlonglong>(*v)) : QVariant();
}

// A value that is not a number is ignored; otherwise edited is emitted by hand, because setText
// does not emit it.
void NumberSpin::set_value_property(const QVariant& value) {
  bool ok = false;
  const qlonglong v = value.toLongLong(&ok);
  if (!ok) return;
  set_number(v);
  emit edited();
}

void NumberSpin::stepBy(int steps) {
  std::optional<qint64> v = number();
  // With no number in the field, stepping up starts at the minimum and stepping down at the
  // maximum; 299 stepped by 5 in 1..300 gives 300.
  qint64 next = v ? std::clamp(*v + steps, min_, max_) : (steps > 0 ? min_ : max_);
  // A step clamped to the current value changes nothing and emits nothing.
  if (v && next == *v) return;
  set_number(next);
  lineEdit()->selectAll();
  emit edited();
}

QAbstractSpinBox::StepEnabled NumberSpin::stepEnabled() const {
  std::optional<qint64> v = number();
  // Both arrows stay enabled while the text is no number, so stepping can start from it.
  if (!v) return StepUpEnabled | StepDownEnabled;
  StepEnabled e = StepNone;
  if (*v < max_) e |= StepUpEnabled;
  if (*v > min_) e |= StepDownEnabled;
  return e;
}

QValidator::State NumberSpin::validate(QString& input, int&) const {
  // Digits with an optional sign: everything the user may be on the way to typing.
  static const QRegularExpression allowed(QStringLiteral("^\\s*[-+]?\\d*\\s*$"));
  return allowed.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void NumberSpin::fixup(QString&) const {}  // the typed text is never altered

QSize NumberSpin::sizeHint() const {
  QSize hint = QAbstractSpinBox::sizeHint();
  const int digits = static_cast<int>(std::max(QString::number(min_).size(), QString::number(max_).size()));
  // Room for one digit more than the longer bound, plus 34 pixels, and never narrower than 60.
  const int wanted = fontMetrics().horizontalAdvance(QString(digits + 1, QChar('0'))) + 34;
  return {std::max(wanted, 60), hint.height()};
}

}  // namespace mervik
