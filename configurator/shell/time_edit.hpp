#pragma once
// The time-of-day editor: a text field with an up-down, edited part by part
// (see TimeField). Only digits, the caret keys, Home, End and the up-down change
// it; cut, paste, undo and mouse selection do nothing.
#include <QAbstractSpinBox>

#include "configurator/shell/time_field.hpp"

namespace mervik {

class TimeEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  // Starts with the current local time.
  explicit TimeEdit(QWidget* parent = nullptr);
  uint32_t hhmmss() const { return field_.hhmmss(); }
  void set_hhmmss(uint32_t hhmmss);
  const TimeField& field() const { return field_; }
  QLineEdit* text_field() const { return lineEdit(); }

  void stepBy(int steps) override;
  // A click at this character position of the text selects the part there.
  void click_at(int position);

 signals:
  // Every completed change, like a date-time control's change notification.
  void time_changed();

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  void refresh();
  void changed(bool did_change);

  TimeField field_;
};

}  // namespace mervik
