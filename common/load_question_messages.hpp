/*
 * Holds the four-language texts for the "Yes to all" button and for reporting a load's questions
 * once it is over, plus a table of pointers to all of them. summary takes the number of questions,
 * and listed takes a line number, the question as shown and one of the four answer words.
 */
#pragma once
// Texts of "Yes to all" and of the list of a load's questions, shared by both programs.
#include "common/message.hpp"

namespace mervik::msg::questions {

inline constexpr Message button_yes_to_all{"Да для всех", "Yes to all", "Ja für alle", "Oui pour tout"};
inline constexpr Message caption{"Вопросы при чтении", "Questions while reading", "Fragen beim Lesen",
                                 "Questions pendant la lecture"};
// Its one %u gets the number of recorded questions, as LoadQuestions::summary passes it.
inline constexpr Message summary{
    "При чтении файла задано вопросов: %u. В подробностях каждый приведён с номером строки файла, к которой он "
    "относится; список можно скопировать.",
    "Questions asked while reading the file: %u. The details list each with the line of the file it concerns; "
    "the list can be copied.",
    "Beim Lesen der Datei gestellte Fragen: %u. Die Details führen jede mit der Zeile der Datei auf, die sie "
    "betrifft; die Liste lässt sich kopieren.",
    "Questions posées pendant la lecture du fichier\u00a0: %u. Le détail donne chacune avec la ligne du fichier "
    "qu'elle concerne\u00a0; la liste peut être copiée."};
// Arguments in order: the line number, the question text and the answer word; the French text puts
// a no-break space before its colon.
inline constexpr Message listed{"Строка %u: %s — %s", "Line %u: %s — %s", "Zeile %u: %s — %s",
                                "Ligne %u\u00a0: %s — %s"};
inline constexpr Message answer_yes{"Да", "Yes", "Ja", "Oui"};
inline constexpr Message answer_yes_to_all{"Да (для всех)", "Yes (to all)", "Ja (für alle)", "Oui (pour tout)"};
inline constexpr Message answer_no{"Нет", "No", "Nein", "Non"};
inline constexpr Message answer_cancel{"Отмена", "Cancel", "Abbrechen", "Annuler"};

// Collects every message of this group in one array, so the group can be visited as a whole.
inline constexpr const Message* load_question_messages[] = {
    &button_yes_to_all, &caption, &summary, &listed, &answer_yes, &answer_yes_to_all, &answer_no, &answer_cancel,
};

}  // namespace mervik::msg::questions
