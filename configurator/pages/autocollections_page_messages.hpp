/*
 * Declares the page's texts as constant Message values, each carrying four versions of one text in
 * the same order: Russian, English, German, French. They fall into three groups. The first is the
 * heading of the weekday group with the seven short day names shown beside its boxes. The second
 * is a time-entry caption per weekday. The third is an error text per weekday for an incorrect
 * time. The closing table gathers a pointer to every text of the page.
 */
#pragma once
// Texts of the autocollections page: weekdays and times of automatic collections.
#include "common/message.hpp"

namespace mervik::msg::autocollections_page {

inline constexpr Message collection_days{"Дни автоинкассации", "Autocollection days", "Tage der automatischen Leerung",
                                         "Jours des collectes automatiques"};
// Labels of the seven weekday boxes; the rows file pairs each with its bit in the collection-days
// byte and the object name of its box.
inline constexpr Message mon{"Пн", "Mon", "Mo", "Lun"};
inline constexpr Message tue{"Вт", "Tue", "Di", "Mar"};
inline constexpr Message wed{"Ср", "Wed", "Mi", "Mer"};
inline constexpr Message thu{"Чт", "Thu", "Do", "Jeu"};
inline constexpr Message fri{"Пт", "Fri", "Fr", "Ven"};
inline constexpr Message sat{"Сб", "Sat", "Sa", "Sam"};
inline constexpr Message sun{"Вс", "Sun", "So", "Dim"};
// Captions of the seven time rows; the rows file binds Monday to collection_times[1] and Sunday to
// collection_times[0]. The French versions put a no-break space before the colon, so the colon
// cannot wrap onto a line of its own.
inline constexpr Message set_monday{"Время в понедельник:", "Set Monday time:", "Zeit am Montag setzen:",
                                    "Heure du lundi\u00a0:"};
inline constexpr Message set_tuesday{"Время во вторник:", "Set Tuesday time", "Zeit am Dienstag setzen:",
                                     "Heure du mardi\u00a0:"};
inline constexpr Message set_wednesday{"Время в среду:", "Set Wednesday time:", "Zeit am Mittwoch setzen:",
                                       "Heure du mercredi\u00a0:"};
inline constexpr Message set_thursday{"Время в четверг:", "Set Thursday time:", "Zeit am Donnerstag setzen:",
                                      "Heure du jeudi\u00a0:"};
inline constexpr Message set_friday{"Время в пятницу:", "Set Friday time:", "Zeit am Freitag setzen:",
                                    "Heure du vendredi\u00a0:"};
inline constexpr Message set_saturday{"Время в субботу:", "Set Saturday time:", "Zeit am Samstag setzen:",
                                      "Heure du samedi\u00a0:"};
inline constexpr Message set_sunday{"Время в воскресенье:", "Set Sunday time:", "Zeit am Sonntag setzen:",
                                    "Heure du dimanche\u00a0:"};
// Error texts, each handed to the time row of the same weekday together with that day's caption.
inline constexpr Message bad_monday{"Неверное время в понедельник", "Incorrect Monday time", "Falsche Zeit am Montag",
                                    "Heure du lundi incorrecte"};
inline constexpr Message bad_tuesday{"Неверное время во вторник", "Incorrect Tuesday time", "Falsche Zeit am Dienstag",
                                     "Heure du mardi incorrecte"};
inline constexpr Message bad_wednesday{"Неверное время в среду", "Incorrect Wednesday time",
                                       "Falsche Zeit am Mittwoch", "Heure du mercredi incorrecte"};
inline constexpr Message bad_thursday{"Неверное время в четверг", "Incorrect Thursday time",
                                      "Falsche Zeit am Donnerstag", "Heure du jeudi incorrecte"};
inline constexpr Message bad_friday{"Неверное время в пятницу", "Incorrect Friday time", "Falsche Zeit am Freitag",
                                    "Heure du vendredi incorrecte"};
inline constexpr Message bad_saturday{"Неверное время в субботу", "Incorrect Saturday time",
                                      "Falsche Zeit am Samstag", "Heure du samedi incorrecte"};
inline constexpr Message bad_sunday{"Неверное время в воскресенье", "Incorrect Sunday time",
                                    "Falsche Zeit am Sonntag", "Heure du dimanche incorrecte"};

// Holds all 22 texts in declaration order: the group heading, the seven day names, the seven
// captions and the seven error texts. A text declared above but left out here is not among the
// page's listed texts.
inline constexpr const Message* autocollections_page_messages[] = {
    &collection_days, &mon,         &tue,           &wed,          &thu,        &fri,          &sat,
    &sun,             &set_monday,  &set_tuesday,   &set_wednesday, &set_thursday, &set_friday, &set_saturday,
    &set_sunday,      &bad_monday,  &bad_tuesday,   &bad_wednesday, &bad_thursday, &bad_friday, &bad_saturday,
    &bad_sunday,
};

}  // namespace mervik::msg::autocollections_page
