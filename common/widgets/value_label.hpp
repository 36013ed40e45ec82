#pragma once
// A value shown as text beside its caption ("Summer time offset:" "+1:00", "Price after
// discount / surcharge:" "1.50"): selectable and reached by keyboard, and named by caption
// and value together, so that a screen reader reads the value, not the caption twice.
#include <QLabel>

namespace mervik {

class ValueLabel : public QLabel {
  Q_OBJECT
 public:
  ValueLabel(const QString& caption, uint8_t language_index, QWidget* parent = nullptr);
  void set_value(const QString& text);
  void set_caption(const QString& caption);

 private:
  void update_name();
  QString caption_;
  uint8_t language_index_;
};

}  // namespace mervik
