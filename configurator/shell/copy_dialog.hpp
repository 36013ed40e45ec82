#pragma once
// The master / slave copy dialog: which settings to copy, and in which direction.
#include <QDialog>
#include <optional>

#include "configurator/shell/user_dialogs.hpp"

class QCheckBox;
class QRadioButton;

namespace mervik {

class CopyDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CopyDialog(QWidget* parent = nullptr);
  QCheckBox* snack_box() const { return snack_; }
  QCheckBox* hot_box() const { return hot_; }
  QRadioButton* one_to_two() const { return one_to_two_; }
  QRadioButton* two_to_one() const { return two_to_one_; }
  // What the dialog returns on OK.
  CopyRequest request() const;

 private:
  QCheckBox* snack_;
  QCheckBox* hot_;
  QRadioButton* one_to_two_;
  QRadioButton* two_to_one_;
};

}  // namespace mervik
