#include "configurator/shell/picture_dialogs.hpp"

#include "common/load_question_messages.hpp"
#include "common/widgets/unattended_box.hpp"
#include "configurator/shell/ui_language.hpp"

namespace mervik {

namespace {
void print(const QString& caption, const QString& text, const Message* answer) {
  print_unattended_box(caption, text, answer, ui_language().language_index);
}
}  // namespace

void PictureDialogs::inform(QWidget*, const QString& caption, const QString& text, BoxIcon) {
  print(caption, text, nullptr);
}

bool PictureDialogs::ask_yes_no(QWidget*, const QString& caption, const QString& text, BoxIcon) {
  print(caption, text, &msg::questions::answer_no);
  return false;
}

Answer PictureDialogs::ask_yes_no_cancel(QWidget*, const QString& caption, const QString& text) {
  print(caption, text, &msg::questions::answer_cancel);
  return Answer::Cancel;
}

ContinueChoice PictureDialogs::ask_continue(QWidget*, const QString& caption, const QString& text) {
  print(caption, text, &msg::questions::answer_no);
  return ContinueChoice::No;
}

void PictureDialogs::show_questions(QWidget*, const QString& caption, const QString& summary, const QString& listing) {
  print(caption, summary + QLatin1Char(' ') + listing, nullptr);
}

}  // namespace mervik
