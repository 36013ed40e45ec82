/*
 * Answers every dialog without showing a box. Each call prints its caption and text through
 * print_unattended_box in the set language. Questions get the refusing answer: No for yes/no and
 * continue questions, Cancel for three-way ones.
 */
#include "audit/viewer/picture_dialogs.hpp"

#include "common/load_question_messages.hpp"
#include "common/widgets/unattended_box.hpp"

namespace mervik {

void PictureViewerDialogs::inform(QWidget*, const QString& caption, const QString& text, BoxIcon) {
  print_unattended_box(caption, text, nullptr, language_index_);
}

bool PictureViewerDialogs::ask_yes_no(QWidget*, const QString& caption, const QString& text) {
  // The answer message printed with the question matches the value returned.
  print_unattended_box(caption, text, &msg::questions::answer_no, language_index_);
  return false;
}

Answer PictureViewerDialogs::ask_yes_no_cancel(QWidget*, const QString& caption, const QString& text) {
  print_unattended_box(caption, text, &msg::questions::answer_cancel, language_index_);
  return Answer::Cancel;
}

ContinueChoice PictureViewerDialogs::ask_continue(QWidget*, const QString& caption, const QString& text) {
  print_unattended_box(caption, text, &msg::questions::answer_no, language_index_);
  return ContinueChoice::No;
}

void PictureViewerDialogs::show_questions(QWidget*, const QString& caption, const QString& summary,
                                          const QString& listing) {
  // The summary and the listing are printed as one text, joined by a space.
  print_unattended_box(caption, summary + QLatin1Char(' ') + listing, nullptr, language_index_);
}

}  // namespace mervik
