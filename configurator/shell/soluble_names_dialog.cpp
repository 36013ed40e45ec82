/*
 * Builds a form of six line edits for the container names, each limited to kMaxSolubleName
 * characters. They are filled from the first-start defaults when first_start is set, and from the
 * stored program settings otherwise. OK runs press_ok, which stops at the first empty field,
 * reports it and moves the focus there. Only when all six are filled does it hand the names to the
 * accept callback and close with success; Cancel rejects without calling the callback.
 */
#include "configurator/shell/soluble_names_dialog.hpp"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/display_charset.hpp"
#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

namespace m = msg::shell;

SolubleNamesDialog::SolubleNamesDialog(bool first_start, UserDialogs& dialogs, Accept accept, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), accept_(std::move(accept)) {
  setWindowTitle(qtext(m::hotcont_title));
  std::array<std::u16string, 6> names =
      first_start ? first_start_soluble_names(ui_language().language_index) : program_settings().soluble_names;
  auto* form = new QFormLayout;
  for (size_t i = 0; i < 6; ++i) {
    fields_[i] = new QLineEdit(from_u16(names[i]));
    fields_[i]->setMaxLength(static_cast<int>(kMaxSolubleName));
    form->addRow(qtext(m::hotcont_label, {static_cast<unsigned>(i + 1)}), fields_[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::dialogs::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::dialogs::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &SolubleNamesDialog::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

void SolubleNamesDialog::press_ok() {
  std::array<std::u16string, 6> names;
  for (size_t i = 0; i < 6; ++i) {
    QString text = fields_[i]->text();
    if (text.isEmpty()) {
      dialogs_.inform(this, qtext(m::caption_error), qtext(m::hotcont_absent, {static_cast<unsigned>(i + 1)}),
                      BoxIcon::Error);
      fields_[i]->setFocus();
      return;
    }
    names[i] = to_u16(text);
  }
  // The callback runs before accept(), while the dialog is still open; an empty callback is
  // skipped and the dialog still closes with success.
  if (accept_) accept_(names);
  accept();
}

}  // namespace mervik
