/*
 * Builds the two load-question message boxes. One is a modal continue prompt whose pressed button
 * becomes a ContinueChoice. The other is an information box whose detailed text carries the list
 * of questions. The boxes and their buttons get fixed object names, so they can be found by name
 * while they are open.
 */
#include "common/widgets/question_boxes.hpp"

#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

namespace mervik {

ContinueChoice run_continue_box(QWidget* parent, const QString& caption, const QString& text,
                                const ContinueLabels& labels) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("continue_box"));
  // yes and all both carry YesRole, so the result must be told apart by pointer, not by role.
  QPushButton* yes = box.addButton(labels.yes, QMessageBox::YesRole);
  QPushButton* all = box.addButton(labels.yes_to_all, QMessageBox::YesRole);
  QPushButton* no = box.addButton(labels.no, QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("yes"));
  all->setObjectName(QStringLiteral("yes_to_all"));
  no->setObjectName(QStringLiteral("no"));
  box.setDefaultButton(yes);
  // Escape maps to no, and any exit that clicked neither yes button, closing the window included,
  // falls through to No at the end.
  box.setEscapeButton(no);
  box.exec();
  if (box.clickedButton() == yes) return ContinueChoice::Yes;
  if (box.clickedButton() == all) return ContinueChoice::YesToAll;
  return ContinueChoice::No;
}

void run_questions_box(QWidget* parent, const QString& caption, const QString& summary, const QString& listing,
                       const QString& ok) {
  QMessageBox box(QMessageBox::Information, caption, summary, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("questions_box"));
  QPushButton* close = box.addButton(ok, QMessageBox::AcceptRole);
  box.setDefaultButton(close);
  // The single button is both default and escape, so Enter, Escape and the click all just close
  // the box.
  box.setEscapeButton(close);
  box.setDetailedText(listing);
  // The list is there to be copied: selectable by keyboard as well as by mouse.
  if (auto* details = box.findChild<QTextEdit*>())
    details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The findChild call above can only find the details editor after setDetailedText has created
  // it; if none is found, the details keep Qt's default flags.
  box.exec();
}

}  // namespace mervik
