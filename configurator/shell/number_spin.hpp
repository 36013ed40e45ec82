#pragma once
// A number in a text field with an up-down. Whatever the user types stays as typed
// (a page refuses a value outside its range with its own message when it is left);
// the up-down steps within the range.
#include <QAbstractSpinBox>
#include <QVariant>
#include <optional>

namespace mervik {

class NumberSpin : public QAbstractSpinBox {
  Q_OBJECT
  // What a screen reader reads and sets through the value interface: the typed number
  // (none while the text is no number) and the range.
  Q_PROPERTY(QVariant value READ value_property WRITE set_value_property)
  Q_PROPERTY(qlonglong minimum READ minimum)
  Q_PROPERTY(qlonglong maximum READ maximum)
  Q_PROPERTY(int stepSize READ step_size)
 public:
  explicit NumberSpin(QWidget* parent = nullptr);
  void set_range(qint64 min, qint64 max);
  qint64 minimum() const { return min_; }
  qint64 maximum() const { return max_; }
  // The typed number, when the text is one.
  std::optional<qint64> number() const;
  void set_number(qint64 value);
  QVariant value_property() const;
  void set_value_property(const QVariant& value);  // as if typed
  int step_size() const { return 1; }
  void stepBy(int steps) override;
  QSize sizeHint() const override;

 signals:
  void edited();  // by the user: typing or stepping

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  qint64 min_ = 0, max_ = 99;
};

}  // namespace mervik
