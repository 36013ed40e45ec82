#include "configurator/shell/qt_user_dialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "configurator/shell/copy_dialog.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/save_dialog.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/soluble_names_dialog.hpp"
#include "common/config_reader_messages.hpp"
#include "common/load_question_messages.hpp"
#include "common/widgets/question_boxes.hpp"

namespace mervik {

namespace m = msg::shell;

namespace {

QMessageBox::Icon qt_icon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::None: break;
  }
  return QMessageBox::Question;  // a plain yes/no question
}

// A box whose buttons speak the current language; returns the button's role index.
int run_box(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon,
            std::initializer_list<const Message*> buttons) {
  QMessageBox box(qt_icon(icon), caption, text, QMessageBox::NoButton, parent);
  std::vector<QPushButton*> pushes;
  for (const Message* b : buttons) pushes.push_back(box.addButton(qtext(*b), QMessageBox::AcceptRole));
  box.setDefaultButton(pushes.front());
  if (pushes.size() > 1) box.setEscapeButton(pushes.back());
  box.exec();
  for (size_t i = 0; i < pushes.size(); ++i)
    if (box.clickedButton() == pushes[i]) return static_cast<int>(i);
  return static_cast<int>(pushes.size()) - 1;
}

// "EVA-DTS (*.DTS)": Linux names are case-sensitive, so both cases are offered.
QString file_dialog_filters(const QStringList& filters) { return filters.join(QStringLiteral(";;")); }

}  // namespace

void QtUserDialogs::inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) {
  run_box(parent, caption, text, icon, {&m::button_ok});
}

bool QtUserDialogs::ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) {
  return run_box(parent, caption, text, icon, {&m::button_yes, &m::button_no}) == 0;
}

Answer QtUserDialogs::ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) {
  int b = run_box(parent, caption, text, BoxIcon::Warning, {&m::button_yes, &m::button_no, &m::button_cancel});
  return b == 0 ? Answer::Yes : b == 1 ? Answer::No : Answer::Cancel;
}

ContinueChoice QtUserDialogs::ask_continue(QWidget* parent, const QString& caption, const QString& text) {
  return run_continue_box(parent, caption, text,
                          {qtext(m::button_yes), qtext(msg::questions::button_yes_to_all), qtext(m::button_no)});
}

void QtUserDialogs::show_questions(QWidget* parent, const QString& caption, const QString& summary,
                                   const QString& listing) {
  run_questions_box(parent, caption, summary, listing, qtext(m::button_ok));
}

std::optional<QString> QtUserDialogs::open_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                     const QString& start) {
  QString path = QFileDialog::getOpenFileName(parent, title, start, file_dialog_filters(filters));
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtUserDialogs::save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                     const QString& start) {
  QFileDialog dialog(parent, title, start, file_dialog_filters(filters));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("DTS"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<CopyRequest> QtUserDialogs::ask_copy(QWidget* parent) {
  CopyDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.request();
}

SaveDialogResult QtUserDialogs::run_save_dialog(QWidget* parent, SaveDialogInput& input) {
  SaveDialog dialog(input, *this, parent);
  dialog.exec();
  return dialog.outcome();
}

bool QtUserDialogs::run_soluble_names(QWidget* parent, bool first_start) {
  SolubleNamesDialog dialog(
      first_start, *this,
      [this, parent](const std::array<std::u16string, 6>& names) { store_soluble_names(store_, names, *this, parent); },
      parent);
  return dialog.exec() == QDialog::Accepted;
}

DialogPrompter::DialogPrompter(UserDialogs& dialogs, QWidget* parent)
    : LoadPrompter(ui_language().language_index), dialogs_(dialogs), parent_(parent) {}

ContinueChoice DialogPrompter::show_continue(const std::string& text) {
  return dialogs_.ask_continue(parent_, qtext(msg::caption_warning), QString::fromStdString(text));
}

Answer DialogPrompter::show_once_only(const std::string& text) {
  return dialogs_.ask_yes_no_cancel(parent_, qtext(msg::caption_warning), QString::fromStdString(text));
}

void DialogPrompter::offer_questions() {
  if (questions().asked().empty()) return;
  dialogs_.show_questions(parent_, qtext(msg::questions::caption),
                          QString::fromStdString(questions().summary(language_index())),
                          QString::fromStdString(questions().listing(language_index())));
}

}  // namespace mervik
