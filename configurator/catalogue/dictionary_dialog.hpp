#pragma once
// PRODSDICTSETTINGS: where the products, categories and icons files lie. OK builds the
// dictionaries, asks about a file that cannot be used, and on success replaces the
// program's dictionaries and keeps the paths in the settings store.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace mervik {

class SettingsStore;
class UserDialogs;

class DictionaryDialog : public QDialog {
  Q_OBJECT
 public:
  DictionaryDialog(UserDialogs& dialogs, SettingsStore& store, QWidget* parent = nullptr);
  // 0 products, 1 categories, 2 icons.
  QLineEdit* path_field(int index) const { return fields_[static_cast<size_t>(index)]; }
  QPushButton* browse_button(int index) const { return browse_[static_cast<size_t>(index)]; }
  void press_ok();
  void browse(int index);

 private:
  UserDialogs& dialogs_;
  SettingsStore& store_;
  std::array<QLineEdit*, 3> fields_{};
  std::array<QPushButton*, 3> browse_{};
};

// The "Products database" command: true when the dictionaries were replaced.
bool run_dictionary_dialog(UserDialogs& dialogs, SettingsStore& store, QWidget* parent);

}  // namespace mervik
