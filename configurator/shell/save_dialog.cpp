/*
 * Asks how a save names its file. It sorts the given name into a kind once, explains what that
 * kind means, and offers three choices: keep the name, use the name for one machine number, or use
 * the all-machines name. press_ok checks the choice. On a problem it shows a message and leaves
 * the dialog open. Otherwise it writes input_.file_name and closes through finish, which stores
 * outcome_ and passes the same value to done. Cancel closes with Cancel, which is also the outcome
 * before any choice.
 */
#include "configurator/shell/save_dialog.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::shell;

SaveDialog::SaveDialog(SaveDialogInput& input, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), input_(input), dialogs_(dialogs), kind_(classify_save_name(input.file_name.toStdString())) {
  setWindowTitle(qtext(m::save_dialog_title));
  name_label_ = new QLabel(qtext(m::saving_at_name, {MessageArg(input.file_name.toStdString())}));
  explanation_ = new QLabel;
  explanation_->setWordWrap(true);
  keep_ = new QRadioButton(qtext(m::keep_file_name));
  for_vm_ = new QRadioButton(qtext(m::save_for_vm));
  for_all_ = new QRadioButton(qtext(m::save_for_all_vms));
  vm_edit_ = new QLineEdit;
  vm_edit_->setMaxLength(20);
  vm_edit_->setAccessibleName(spoken(for_vm_->text()));  // the number the choice beside it names

  auto* choices = new QGridLayout;
  choices->addWidget(keep_, 0, 0, 1, 2);
  choices->addWidget(for_vm_, 1, 0);
  choices->addWidget(vm_edit_, 1, 1);
  choices->addWidget(for_all_, 2, 0, 1, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::dialogs::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::dialogs::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &SaveDialog::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { finish(SaveDialogResult::Cancel); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name_label_);
  layout->addWidget(explanation_);
  layout->addLayout(choices);
  layout->addWidget(buttons);

  const std::string name = input.file_name.toStdString();
  // The starting choice is to keep the name for known kinds and to use all machines for an
  // unsupported name. The one-machine choice always starts unchecked.
  switch (kind_) {
    case SaveNameKind::AllVms:
      explanation_->setText(qtext(m::name_for_all_vms));
      keep_->setChecked(true);
      for_all_->hide();  // the name is the all-machines name already
      break;
    case SaveNameKind::OneVm:
      // For a one-machine name, the seven characters after the first one are shown as the number
      // it stands for.
      explanation_->setText(qtext(m::name_for_one_vm, {MessageArg(name.substr(1, 7))}));
      keep_->setChecked(true);
      break;
    case SaveNameKind::Unsupported:
      explanation_->setText(qtext(m::name_unsupported));
      for_all_->setChecked(true);
      break;
  }
  // A number supplied by the caller takes priority. Otherwise a one-machine name offers its own
  // number in upper case.
  if (!input.vm_number.isEmpty())
    vm_edit_->setText(input.vm_number);
  else if (kind_ == SaveNameKind::OneVm)
    vm_edit_->setText(QString::fromStdString(name.substr(1, 7)).toUpper());
  // The number field stays disabled until the one-machine choice is checked, and it follows that
  // button's toggled state from then on.
  vm_edit_->setEnabled(false);
  connect(for_vm_, &QRadioButton::toggled, vm_edit_, &QLineEdit::setEnabled);
}

bool SaveDialog::confirm_all_vms() {
  // The question is asked only when the caller supplied a machine number.
  if (input_.vm_number.isEmpty()) return true;
  return dialogs_.ask_yes_no(this, qtext(m::caption_attention), qtext(m::all_vms_question), BoxIcon::Warning);
}

void SaveDialog::finish(SaveDialogResult result) {
  outcome_ = result;
  done(static_cast<int>(result));
}

void SaveDialog::press_ok() {
  if (keep_->isChecked()) {
    // Keeping an all-machines name also asks for confirmation.
    if (kind_ == SaveNameKind::AllVms && !confirm_all_vms()) return;
    finish(SaveDialogResult::KeepName);
  } else if (for_vm_->isChecked()) {
    // No value means the text had characters that are not allowed, and an empty value means
    // nothing usable was typed. Both keep the dialog open.
    std::optional<std::string> number = normalize_vm_number(vm_edit_->text().toStdString());
    if (!number) {
      dialogs_.inform(this, qtext(m::caption_error), qtext(m::vm_number_letters_only), BoxIcon::Error);
      return;
    }
    if (number->empty()) {
      dialogs_.inform(this, qtext(m::caption_error), qtext(m::vm_number_required), BoxIcon::Error);
      return;
    }
    input_.file_name = QString::fromStdString(vm_file_name(*number));
    finish(SaveDialogResult::NewName);
  } else if (for_all_->isChecked()) {
    if (!confirm_all_vms()) return;
    input_.file_name = QString::fromUtf8(kAllVmsFileName.data(), static_cast<qsizetype>(kAllVmsFileName.size()));
    finish(SaveDialogResult::NewName);
  }
}

}  // namespace mervik
