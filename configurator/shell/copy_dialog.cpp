/*
 * Builds a dialog with two check boxes for which settings to copy, two radio buttons for the
 * direction, and OK and Cancel buttons whose texts come from the program's messages. Accepting or
 * rejecting closes the dialog through QDialog's own slots. request reads the controls' current
 * state into a CopyRequest.
 */
#include "configurator/shell/copy_dialog.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/widgets/dialog_messages.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::shell;

CopyDialog::CopyDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(qtext(m::copy_title));
  snack_ = new QCheckBox(qtext(m::copy_snack));
  hot_ = new QCheckBox(qtext(m::copy_coffee));
  // Both kinds of settings, and the direction 1 to 2, start selected.
  snack_->setChecked(true);
  hot_->setChecked(true);
  one_to_two_ = new QRadioButton(qtext(m::copy_1_to_2));
  two_to_one_ = new QRadioButton(qtext(m::copy_2_to_1));
  one_to_two_->setChecked(true);
  // Both radio buttons share this box as parent, so they are auto-exclusive and exactly one stays
  // checked.
  auto* direction = new QGroupBox;
  auto* direction_layout = new QVBoxLayout(direction);
  direction_layout->addWidget(one_to_two_);
  direction_layout->addWidget(two_to_one_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::dialogs::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::dialogs::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(snack_);
  layout->addWidget(hot_);
  layout->addWidget(direction);
  layout->addWidget(buttons);
}

CopyRequest CopyDialog::request() const {
  CopyRequest r;
  r.snack = snack_->isChecked();
  r.hot = hot_->isChecked();
  // from is 0 when "1 to 2" is checked, else 1, and to is always the other one.
  r.from = one_to_two_->isChecked() ? 0 : 1;
  r.to = 1 - r.from;
  return r;
}

}  // namespace mervik
