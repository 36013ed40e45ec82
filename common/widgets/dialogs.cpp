/*
 * Implements the program's message boxes and file choosers three ways. QtDialogs builds real
 * QMessageBox and QFileDialog windows, labelling the buttons from the message table in
 * language_index(), which is read at each box. run_box reports the pressed button by its position,
 * and each caller turns that position back into an answer by the order in which it passed the
 * labels. UnattendedDialogs shows nothing: it prints each box through print_unattended_box and
 * returns the refusing answer. DialogPrompter sends a load's prompts to whichever Dialogs it was
 * given, with its own caption.
 */
#include "common/widgets/dialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "common/load_question_messages.hpp"
#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"
#include "common/widgets/question_boxes.hpp"
#include "common/widgets/unattended_box.hpp"

namespace mervik {

namespace m = msg::dialogs;

namespace {

// A box that only informs shows no icon when it has none; a question without one
// shows the question mark.
QMessageBox::Icon qt_icon(BoxIcon icon, bool question) {
  // Each explicit icon maps directly; only None depends on whether the box asks something.
  switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::None: break;
  }
  return question ? QMessageBox::Question : QMessageBox::NoIcon;
}

// A box with these buttons, the first the default, the last the answer to Escape;
// returns the index of the button pressed.
int run_box(QWidget* parent, const QString& caption, const QString& text, QMessageBox::Icon icon,
            const std::vector<QString>& buttons) {
  // Buttons all take AcceptRole, so the role carries no meaning here; the answer is read back by
  // pointer.
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
  std::vector<QPushButton*> pushes;
  for (const QString& b : buttons) pushes.push_back(box.addButton(b, QMessageBox::AcceptRole));
  box.setDefaultButton(pushes.front());
  // Escape presses the last button, the refusing one in every caller (OK, No or Cancel).
  box.setEscapeButton(pushes.back());
  box.exec();
  for (size_t i = 0; i < pushes.size(); ++i)
    if (box.clickedButton() == pushes[i]) return static_cast<int>(i);
  // Closing without a click, e.g. by the window's close button, counts as the last button, the
  // same as Escape.
  return static_cast<int>(pushes.size()) - 1;
}

}  // namespace

QString QtDialogs::text(const Message& message) const { return message_qtext(message, language_index()); }

void QtDialogs::inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) {
  run_box(parent, caption, text, qt_icon(icon, false), {this->text(m::button_ok)});
}

bool QtDialogs::ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) {
  // Only Yes (index 0) is true; No, Escape and closing the box all give false.
  return run_box(parent, caption, text, qt_icon(icon, true), {this->text(m::button_yes), this->text(m::button_no)}) ==
         0;
}

Answer QtDialogs::ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) {
  const int b = run_box(parent, caption, text, QMessageBox::Warning,
                        {this->text(m::button_yes), this->text(m::button_no), this->text(m::button_cancel)});
  // Index order follows the labels passed: Yes 0, No 1, and Cancel, which Escape and closing also
  // give, 2.
  return b == 0 ? Answer::Yes : b == 1 ? Answer::No : Answer::Cancel;
}

// The labels' order must match ContinueLabels: yes, yes_to_all, no.
ContinueChoice QtDialogs::ask_continue(QWidget* parent, const QString& caption, const QString& text) {
  return run_continue_box(parent, caption, text,
                          {this->text(m::button_yes), this->text(msg::questions::button_yes_to_all),
                           this->text(m::button_no)});
}

void QtDialogs::show_questions(QWidget* parent, const QString& caption, const QString& summary,
                               const QString& listing) {
  run_questions_box(parent, caption, summary, listing, text(m::button_ok));
}

std::optional<QString> QtDialogs::open_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                 const QString& start) {
  QFileDialog dialog(parent, title, start);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // ExistingFile refuses names that do not exist, so a returned path names a file that existed
  // when it was chosen.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  // Cancelling, or accepting with no file selected, gives nullopt rather than an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<QString> QtDialogs::save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                 const QString& start, const QString& suffix) {
  QFileDialog dialog(parent, title, start);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(suffix);
  // Clearing DontConfirmOverwrite keeps Qt's confirmation before an existing file is replaced.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

void UnattendedDialogs::inform(QWidget*, const QString& caption, const QString& text, BoxIcon) {
  // No answer message is printed, since an information box asks nothing.
  print_unattended_box(caption, text, nullptr, language_index());
}

bool UnattendedDialogs::ask_yes_no(QWidget*, const QString& caption, const QString& text, BoxIcon) {
  // The answer is always No, the same as a real box's Escape.
  print_unattended_box(caption, text, &msg::questions::answer_no, language_index());
  return false;
}

Answer UnattendedDialogs::ask_yes_no_cancel(QWidget*, const QString& caption, const QString& text) {
  print_unattended_box(caption, text, &msg::questions::answer_cancel, language_index());
  return Answer::Cancel;
}

ContinueChoice UnattendedDialogs::ask_continue(QWidget*, const QString& caption, const QString& text) {
  print_unattended_box(caption, text, &msg::questions::answer_no, language_index());
  return ContinueChoice::No;
}

void UnattendedDialogs::show_questions(QWidget*, const QString& caption, const QString& summary,
                                       const QString& listing) {
  // Summary and listing are joined by one space into a single printed text.
  print_unattended_box(caption, summary + QLatin1Char(' ') + listing, nullptr, language_index());
}

// caption_ is held by reference, so the Message passed must outlive the prompter; the message
// tables' constexpr objects do.
DialogPrompter::DialogPrompter(Dialogs& dialogs, QWidget* parent, uint8_t language_index, const Message& caption)
    : LoadPrompter(language_index), dialogs_(dialogs), parent_(parent), caption_(caption) {}

ContinueChoice DialogPrompter::show_continue(const std::string& text) {
  return dialogs_.ask_continue(parent_, message_qtext(caption_, language_index()), QString::fromStdString(text));
}

Answer DialogPrompter::show_once_only(const std::string& text) {
  return dialogs_.ask_yes_no_cancel(parent_, message_qtext(caption_, language_index()), QString::fromStdString(text));
}

void DialogPrompter::offer_questions() {
  // Nothing is shown for a load that asked no question.
  if (questions().asked().empty()) return;
  dialogs_.show_questions(parent_, message_qtext(msg::questions::caption, language_index()),
                          QString::fromStdString(questions().summary(language_index())),
                          QString::fromStdString(questions().listing(language_index())));
}

}  // namespace mervik
