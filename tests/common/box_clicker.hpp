#pragma once
// Answers the real message boxes a program shows while a test drives it: each modal
// box is looked at as it opens and one of its buttons clicked, as the user would.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace mervik::test {

class BoxClicker {
 public:
  // `answer` is called with every box that opens and returns the button to click.
  explicit BoxClicker(std::function<QAbstractButton*(QMessageBox&)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->property("answered").toBool()) return;
      box->setProperty("answered", true);
      if (QAbstractButton* button = answer_(*box)) button->click();
    });
    timer_.start();
  }

 private:
  std::function<QAbstractButton*(QMessageBox&)> answer_;
  QTimer timer_;
};

}  // namespace mervik::test
