/*
 * Holds the four texts of the time-ranges page in Russian, English, German and French, and lists
 * them in one array. The %u in zone_label and bad_zone_time takes one zone number. zone_smaller
 * takes two, the later zone first and then the earlier one.
 */
#pragma once
// Texts of the time-ranges page: the six boundaries of the machine's day zones.
#include "common/message.hpp"

namespace mervik::msg::time_ranges_page {

inline constexpr Message set_time_zones{"Задать временные зоны", "Set time zones", "Zeitbereiche setzen",
                                        "Définir les plages horaires"};
inline constexpr Message zone_label{"Зона %u:", "Zone %u:", "Zone %u:", "Zone %u\u00a0:"};
inline constexpr Message bad_zone_time{"Неверное время зоны %u.", "Incorrect zone %u time.", "Falsche Zeit der Zone %u.",
                                       "Heure de la zone %u incorrecte."};
inline constexpr Message zone_smaller{"Время зоны %u меньше времени зоны %u.", "Zone %u time is smaller than zone %u time.",
                                      "Die Zeit der Zone %u ist kleiner als die Zeit der Zone %u.",
                                      "L'heure de la zone %u est inférieure à celle de la zone %u."};

// Holds a pointer to each of the four messages of this namespace.
inline constexpr const Message* time_ranges_page_messages[] = {&set_time_zones, &zone_label, &bad_zone_time,
                                                               &zone_smaller};

}  // namespace mervik::msg::time_ranges_page
