#include "audit/viewer/viewer_dialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "audit/viewer/viewer_messages.hpp"
#include "common/language.hpp"

namespace mervik {

namespace m = msg::viewer;

int QtViewerDialogs::run_box(QWidget* parent, const QString& caption, const QString& text, int icon,
                             std::initializer_list<const Message*> buttons) {
  QMessageBox box(static_cast<QMessageBox::Icon>(icon), caption, text, QMessageBox::NoButton, parent);
  std::vector<QAbstractButton*> pushes;
  for (const Message* b : buttons)
    pushes.push_back(box.addButton(QString::fromUtf8(message_text(*b, language_index_)), QMessageBox::AcceptRole));
  box.setDefaultButton(static_cast<QPushButton*>(pushes.front()));
  box.exec();
  for (size_t i = 0; i < pushes.size(); ++i)
    if (box.clickedButton() == pushes[i]) return static_cast<int>(i);
  return static_cast<int>(pushes.size()) - 1;  // closed by Escape or the window: the last choice
}

void QtViewerDialogs::inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) {
  QMessageBox::Icon qicon = icon == BoxIcon::Error     ? QMessageBox::Critical
                            : icon == BoxIcon::Warning ? QMessageBox::Warning
                                                       : QMessageBox::NoIcon;
  run_box(parent, caption, text, qicon, {&m::button_ok});
}

bool QtViewerDialogs::ask_yes_no(QWidget* parent, const QString& caption, const QString& text) {
  return run_box(parent, caption, text, QMessageBox::Warning, {&m::button_yes, &m::button_no}) == 0;
}

Answer QtViewerDialogs::ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) {
  int b = run_box(parent, caption, text, QMessageBox::Warning, {&m::button_yes, &m::button_no, &m::button_cancel});
  return b == 0 ? Answer::Yes : b == 1 ? Answer::No : Answer::Cancel;
}

std::optional<QString> QtViewerDialogs::open_file_name(QWidget* parent, const QString& title,
                                                       const QStringList& filters) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<QString> QtViewerDialogs::save_file_name(QWidget* parent, const QString& title,
                                                       const QStringList& filters, const QString& suffix) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

Answer ViewerPrompter::ask_continue(const Message& text, MessageArgs args) {
  QString body = QString::fromStdString(format_message(text, language_index_, args));
  QString caption = QString::fromUtf8(message_text(m::caption_warning, language_index_));
  return dialogs_.ask_yes_no(parent_, caption, body) ? Answer::Yes : Answer::No;
}

Answer ViewerPrompter::ask_once_only(const Message& text, MessageArgs args) {
  QString body = QString::fromStdString(format_message(text, language_index_, args));
  QString caption = QString::fromUtf8(message_text(m::caption_warning, language_index_));
  return dialogs_.ask_yes_no_cancel(parent_, caption, body);
}

}  // namespace mervik
