#pragma once
// The dialog that names the Verda machine's six soluble containers.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QLineEdit;

namespace mervik {

class UserDialogs;

class SolubleNamesDialog : public QDialog {
  Q_OBJECT
 public:
  using Accept = std::function<void(const std::array<std::u16string, 6>&)>;
  // On the first start the fields offer "milk", "tea" ...; otherwise the current names.
  SolubleNamesDialog(bool first_start, UserDialogs& dialogs, Accept accept, QWidget* parent = nullptr);
  QLineEdit* field(int index) const { return fields_[static_cast<size_t>(index)]; }
  // OK: an empty name is reported and the dialog stays; otherwise the names are
  // taken over and the dialog ends with success.
  void press_ok();

 private:
  UserDialogs& dialogs_;
  Accept accept_;
  std::array<QLineEdit*, 6> fields_{};
};

}  // namespace mervik
