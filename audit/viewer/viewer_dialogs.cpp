/*
 * Shows the viewer's notices and questions as Qt message boxes and file choosers, with button
 * labels in the language last given to set_language. The yes/no style questions go through
 * run_box, which turns the clicked button back into its position in the list it was given, and
 * each caller maps positions 0, 1 and 2 to its own answer type. ViewerPrompter passes the audit
 * reader's prompts to any ViewerDialogs, captions them in the prompter's own language, and after a
 * load can list the questions that were asked.
 */
#include "audit/viewer/viewer_dialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "audit/viewer/viewer_messages.hpp"
#include "common/language.hpp"
#include "common/load_question_messages.hpp"
#include "common/widgets/question_boxes.hpp"

namespace mervik {

namespace m = msg::viewer;

// Adds each label as an accept-role button in the order given and makes the first the default, so
// Enter picks it. The result is the clicked button's position: with Yes and No, 0 means Yes and 1
// means No. `icon` carries a QMessageBox::Icon value as an int.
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
  // BoxIcon::None gives a box with no icon at all, not an information icon.
  QMessageBox::Icon qicon = icon == BoxIcon::Error     ? QMessageBox::Critical
                            : icon == BoxIcon::Warning ? QMessageBox::Warning
                                                       : QMessageBox::NoIcon;
  // The single OK button's index is not needed; any way of closing the box simply returns.
  run_box(parent, caption, text, qicon, {&m::button_ok});
}

bool QtViewerDialogs::ask_yes_no(QWidget* parent, const QString& caption, const QString& text) {
  // Only the Yes button gives true; No and closing the box both come back as index 1.
  return run_box(parent, caption, text, QMessageBox::Warning, {&m::button_yes, &m::button_no}) == 0;
}

Answer QtViewerDialogs::ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) {
  int b = run_box(parent, caption, text, QMessageBox::Warning, {&m::button_yes, &m::button_no, &m::button_cancel});
  // A box closed without a button counts as Cancel, the last of the three.
  return b == 0 ? Answer::Yes : b == 1 ? Answer::No : Answer::Cancel;
}

ContinueChoice QtViewerDialogs::ask_continue(QWidget* parent, const QString& caption, const QString& text) {
  // Labels use the dialogs' language_index_, as run_box does; the "Yes to all" text comes from the
  // shared questions messages rather than the viewer's.
  auto label = [this](const Message& m) { return QString::fromUtf8(message_text(m, language_index_)); };
  return run_continue_box(parent, caption, text,
                          {label(m::button_yes), label(msg::questions::button_yes_to_all), label(m::button_no)});
}

void QtViewerDialogs::show_questions(QWidget* parent, const QString& caption, const QString& summary,
                                     const QString& listing) {
  run_questions_box(parent, caption, summary, listing, QString::fromUtf8(message_text(m::button_ok, language_index_)));
}

std::optional<QString> QtViewerDialogs::open_file_name(QWidget* parent, const QString& title,
                                                       const QStringList& filters) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  // A cancelled dialog, or one accepted with no file, yields nothing; otherwise only the first
  // selected file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<QString> QtViewerDialogs::save_file_name(QWidget* parent, const QString& title,
                                                       const QStringList& filters, const QString& suffix) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  // In save mode QFileDialog asks before replacing an existing file; the default suffix is added
  // to a name typed without one.
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

ContinueChoice ViewerPrompter::show_continue(const std::string& text) {
  // The caption follows the prompter's language index while the buttons follow the one last given
  // to the dialogs' set_language, so the two match only when both were set alike.
  QString caption = QString::fromUtf8(message_text(m::caption_warning, language_index()));
  return dialogs_.ask_continue(parent_, caption, QString::fromStdString(text));
}

Answer ViewerPrompter::show_once_only(const std::string& text) {
  QString caption = QString::fromUtf8(message_text(m::caption_warning, language_index()));
  return dialogs_.ask_yes_no_cancel(parent_, caption, QString::fromStdString(text));
}

void ViewerPrompter::offer_questions() {
  // When the load asked nothing, no box is shown.
  if (questions().asked().empty()) return;
  dialogs_.show_questions(parent_, QString::fromUtf8(message_text(msg::questions::caption, language_index())),
                          QString::fromStdString(questions().summary(language_index())),
                          QString::fromStdString(questions().listing(language_index())));
}

}  // namespace mervik
