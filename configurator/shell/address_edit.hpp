#pragma once
// An IPv4 address control: four parts of up to three digits. "." (or ",") and a third
// digit move on to the next part, a dotted address typed or pasted into a part fills
// the parts from there, and a part above 255 is refused where it is typed, with a hint
// beside it. Backspace in an empty part and the arrow keys at a part's ends cross to
// the neighbouring part.
#include <QWidget>
#include <array>

class QLineEdit;

namespace mervik {

class AddressEdit : public QWidget {
  Q_OBJECT
 public:
  // The parts are named `name` + ".part1" to ".part4" and spoken as `spoken_name` + " 1"...
  AddressEdit(const QString& name, const QString& spoken_name, QWidget* parent = nullptr);
  QLineEdit* part(int index) const { return parts_[static_cast<size_t>(index)]; }

 signals:
  void edited();               // by the user
  void refused(int part);      // a keystroke or paste that would make no address

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void part_edited(int index);
  void focus_part(int index, bool select_all, int cursor = -1);
  void show_refusal(int index);

  std::array<QLineEdit*, 4> parts_{};
};

}  // namespace mervik
