#pragma once
// A number in a text field with an up-down. Whatever the user types stays as typed
// (a page refuses a value outside its range with its own message when it is left);
// the up-down steps within the range.
#include <QAbstractSpinBox>
#include <optional>

namespace mervik {

class NumberSpin : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit NumberSpin(QWidget* parent = nullptr);
  void set_range(qint64 min, qint64 max);
  qint64 minimum() const { return min_; }
  qint64 maximum() const { return max_; }
  // The typed number, when the text is one.
  std::optional<qint64> number() const;
  void set_number(qint64 value);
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
