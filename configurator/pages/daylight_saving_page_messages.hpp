/*
 * Holds the daylight-saving page's texts as constant Message values, each with four translations
 * in the order Russian, English, German, French, and lists every one of them in a single array.
 * The week words come in three five-entry tables so that the Russian ordinal can agree with the
 * weekday's gender. describe_dls_rule picks one table by weekday and indexes it 0 to 4, where 4 is
 * the last week. It indexes the month table 0 to 11 and joins the pieces as in "the last sunday of
 * March, 2:00".
 */
#pragma once
// Texts of the daylight-saving page: the labels, the "Unknown" zone, and the words
// the switching days are told with (the ordinal agrees with the weekday in Russian).
#include "common/message.hpp"

namespace mervik::msg::daylight_saving_page {

// Caption of the page's one step, which holds the zone list and its three texts.
inline constexpr Message set_zone{"Задать зону летнего времени", "Set daylight saving zone", "Sommerzeitzone setzen",
                                  "Définir la zone d'heure d'été"};
// The offset text that goes with this label is built by describe_dls_rule, for example "+1:00", or
// "0:00" for a zero shift.
inline constexpr Message summer_offset{"Смещение летнего времени:", "Summer time offset:", "Sommerzeitverschiebung:",
                                       "Décalage de l'heure d'été\u00a0:"};
inline constexpr Message summer_day{"День перехода на летнее время:", "Switching to summer time day:",
                                    "Tag der Umstellung auf Sommerzeit:", "Jour du passage à l'heure d'été\u00a0:"};
inline constexpr Message winter_day{"День перехода на зимнее время:", "Switching to winter time day:",
                                    "Tag der Umstellung auf Winterzeit:", "Jour du passage à l'heure d'hiver\u00a0:"};
// Name of the extra row that holds a document rule found in none of the system's zones.
inline constexpr Message unknown_zone{"Неизвестно", "Unknown", "Unbekannt", "Inconnu"};
// Names what is missing when the page has no chosen row (chosen_row() is -1).
inline constexpr Message zone_not_selected{"Необходимо выбрать зону летнего времени.",
                                           "Day Light Saving timezone should be selected.",
                                           "Es muss eine Sommerzeitzone ausgewählt werden.",
                                           "Une zone d'heure d'été doit être sélectionnée."};

// Week of the month (first to fourth, last) by the weekday's grammatical gender in
// Russian: masculine (monday, tuesday, thursday), feminine (wednesday, friday,
// saturday), neuter (sunday).
inline constexpr Message week_masculine[5] = {
    {"первый", "1", "1.", "1er"},       {"второй", "2", "2.", "2e"}, {"третий", "3", "3.", "3e"},
    {"четвёртый", "4", "4.", "4e"},    {"последний", "the last", "letzter", "dernier"}};
// Index 4 is the last week. Outside Russian, all three tables hold the same words, so only the
// Russian text depends on the weekday.
inline constexpr Message week_feminine[5] = {
    {"первая", "1", "1.", "1er"},       {"вторая", "2", "2.", "2e"}, {"третья", "3", "3.", "3e"},
    {"четвёртая", "4", "4.", "4e"},    {"последняя", "the last", "letzter", "dernier"}};
// Used for Sunday alone, and for any weekday value above 6, which describe_dls_rule counts as
// Sunday.
inline constexpr Message week_neuter[5] = {
    {"первое", "1", "1.", "1er"},       {"второе", "2", "2.", "2e"}, {"третье", "3", "3.", "3e"},
    {"четвёртое", "4", "4.", "4e"},    {"последнее", "the last", "letzter", "dernier"}};

// The month in the form that follows a day ("the last sunday of March").
inline constexpr Message month_of[12] = {
    {"января", "of January", "im Januar", "de janvier"},     {"февраля", "of February", "im Februar", "de février"},
    {"марта", "of March", "im März", "de mars"},             {"апреля", "of April", "im April", "d'avril"},
    {"мая", "of May", "im Mai", "de mai"},                   {"июня", "of June", "im Juni", "de juin"},
    {"июля", "of July", "im Juli", "de juillet"},            {"августа", "of August", "im August", "d'août"},
    {"сентября", "of September", "im September", "de septembre"},
    {"октября", "of October", "im Oktober", "d'octobre"},    {"ноября", "of November", "im November", "de novembre"},
    {"декабря", "of December", "im Dezember", "de décembre"}};

// Lists every Message above once, in declaration order: 6 single texts, 15 week words and 12
// months, 33 entries in all.
inline constexpr const Message* daylight_saving_page_messages[] = {
    &set_zone,          &summer_offset,     &summer_day,        &winter_day,        &unknown_zone,
    &zone_not_selected, &week_masculine[0], &week_masculine[1], &week_masculine[2], &week_masculine[3],
    &week_masculine[4], &week_feminine[0],  &week_feminine[1],  &week_feminine[2],  &week_feminine[3],
    &week_feminine[4],  &week_neuter[0],    &week_neuter[1],    &week_neuter[2],    &week_neuter[3],
    &week_neuter[4],    &month_of[0],       &month_of[1],       &month_of[2],       &month_of[3],
    &month_of[4],       &month_of[5],       &month_of[6],       &month_of[7],       &month_of[8],
    &month_of[9],       &month_of[10],      &month_of[11],
};

}  // namespace mervik::msg::daylight_saving_page
