#pragma once
// The message boxes of a load's questions, shared by both programs: a continue prompt
// with Yes, "Yes to all" and No, and the list of the questions asked (its details are
// selectable, to copy).
#include <QString>

#include "common/load_questions.hpp"

class QWidget;

namespace mervik {

struct ContinueLabels {
  QString yes, yes_to_all, no;
};

// Escape answers No; Enter, Yes.
ContinueChoice run_continue_box(QWidget* parent, const QString& caption, const QString& text,
                                const ContinueLabels& labels);

// The summary, with the list as the box's details.
void run_questions_box(QWidget* parent, const QString& caption, const QString& summary, const QString& listing,
                       const QString& ok);

}  // namespace mervik
