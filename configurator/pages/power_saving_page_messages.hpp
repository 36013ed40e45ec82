/*
 * Holds the power-saving page's texts, each Message giving one text per language in the order
 * Russian, English, German, French. The French texts put a no-break space before the colon. The
 * two error texts go with the start and finish time rows. The array at the end lists all six
 * messages of the page.
 */
#pragma once
// Texts of the power-saving page.
#include "common/message.hpp"

namespace mervik::msg::power_saving_page {

inline constexpr Message power_saving{"Режим энергосбережения", "Power saving enabling", "Energiesparmodus",
                                      "Mode d'économie d'énergie"};
inline constexpr Message set_start{"Время начала:", "Set start time:", "Startzeit setzen:", "Heure de début\u00a0:"};
inline constexpr Message set_finish{"Время окончания:", "Set finish time:", "Endzeit setzen:", "Heure de fin\u00a0:"};
inline constexpr Message wake_by_button{"Выход из режима по кнопке", "Wake up by button", "Aufwecken per Taste",
                                        "Réveil par bouton"};
inline constexpr Message bad_start{"Неверное время начала энергосбережения.", "Incorrect power saving start time.",
                                   "Falsche Startzeit des Energiesparmodus.",
                                   "Heure de début de l'économie d'énergie incorrecte."};
inline constexpr Message bad_finish{"Неверное время окончания энергосбережения.", "Incorrect power saving finish time.",
                                    "Falsche Endzeit des Energiesparmodus.",
                                    "Heure de fin de l'économie d'énergie incorrecte."};

inline constexpr const Message* power_saving_page_messages[] = {&power_saving, &set_start,  &set_finish,
                                                                &wake_by_button, &bad_start, &bad_finish};

}  // namespace mervik::msg::power_saving_page
