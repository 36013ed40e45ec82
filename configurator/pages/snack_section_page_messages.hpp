/*
 * Holds the texts of the Snack pages and their cooling pages as constant Message values, each in
 * Russian, English, German and French order. Labels for entry fields end in a colon, in French
 * after a no-break space, and refusals are whole sentences. The snack_page_messages array at the
 * end lists each of them in declaration order.
 */
#pragma once
// Texts of the snack section pages ("Snack 1" / "Snack 2" and their cooling pages
// "Snack 1 Cool./temp." / "Snack 2 Cool./temp."): labels, choices and the messages of
// storing.
#include "common/message.hpp"

namespace mervik::msg::snack_pages {

// Together with installed, names the two states of a fitted part, as plain words with no colon.
inline constexpr Message not_installed{"Не установлен", "Not installed", "Nicht eingebaut", "Non installé"};
inline constexpr Message installed{"Установлен", "Installed", "Eingebaut", "Installé"};
// set_min_dot and set_max_dot differ from set_mini and set_max further down only in English. The
// other three languages are identical, so an edit to one pair in those languages may be wanted in
// the other too.
inline constexpr Message set_min_dot{"Задать мин.:", "Set min.:", "Min. setzen:", "Définir le min.\u00a0:"};
inline constexpr Message set_max_dot{"Задать макс.:", "Set max.:", "Max. setzen:", "Définir le max.\u00a0:"};
// A group heading, so it carries no colon, unlike the set labels around it.
inline constexpr Message compressor_control{"Управление компрессором", "Compressor control", "Kompressorsteuerung",
                                            "Commande du compresseur"};

// "Snack 1" / "Snack 2"
inline constexpr Message optosensor{"Оптодатчик", "Optosensor", "Optosensor", "Capteur optique"};
// Heads the rotation fractions that follow, from half_turn at 4/8 down to one_eighth at 1/8.
inline constexpr Message max_extra_rotation{"Макс. доп. поворот спирали", "Max cell addit. rotation",
                                            "Max. Zusatzdrehung der Spirale", "Rotation suppl. max. de la spirale"};
// Only half_turn and the two quarter texts put a word before the fraction. three_eighths and
// one_eighth are the bare fraction in every language.
inline constexpr Message half_turn{"Половина (4/8)", "Half (4/8)", "Halbe (4/8)", "Demi (4/8)"};
inline constexpr Message three_eighths{"3/8", "3/8", "3/8", "3/8"};
inline constexpr Message quarter_turn{"Четверть (2/8)", "Quarter (2/8)", "Viertel (2/8)", "Quart (2/8)"};
// Matches quarter_turn in Russian, German and French and differs only in English, so merging the
// two would change one English label.
inline constexpr Message quarter_turn_step{"Четверть (2/8)", "Quater (2/8)", "Viertel (2/8)", "Quart (2/8)"};
inline constexpr Message one_eighth{"1/8", "1/8", "1/8", "1/8"};
// Names two uses of the setting in one label, split by a slash. Every language keeps the slash and
// the bracketed name unchanged.
inline constexpr Message extra_rotation_step{"Откат спирали (KIVO) / шаг доп. поворота",
                                             "Spiral roll back (KIVO) / additional rotation step",
                                             "Spiralrücklauf (KIVO) / Schritt der Zusatzdrehung",
                                             "Recul de spirale (KIVO) / pas de rotation suppl."};
// Titles the machine-wide failed-vend rule, one of the two rules whose failures number SnackPage
// adds inside the action's group.
inline constexpr Message failures_in_vm{"Много неудачных продаж в автомате",
                                        "After big number of vends failure in VM",
                                        "Nach vielen Fehlverkäufen im Automaten",
                                        "Nombreux échecs de vente (distributeur)"};
// The cell counterpart of failures_in_vm. A bad number for it is refused with
// incorrect_cell_failures.
inline constexpr Message failures_in_cell{"Много неудачных продаж в ячейке",
                                          "After big number of vends failure in cell",
                                          "Nach vielen Fehlverkäufen im Fach",
                                          "Nombreux échecs de vente (cellule)"};
// Like keep_credit below, a short action phrase with no colon.
inline constexpr Message stop_vending{"Запрет продаж", "Stop vendings", "Verkäufe stoppen",
                                      "Arrêter les ventes"};
inline constexpr Message keep_credit{"Не возвращать кредит", "Do not return credit", "Guthaben behalten",
                                     "Ne pas restituer le crédit"};
// SnackPage uses this text as the label of both failures number spins and builds their accessible
// names from it by dropping the last character and trimming. Each language must therefore end in a
// colon: in French the colon goes, then the no-break space.
inline constexpr Message failures_number{"Число неудач:", "Failures number:", "Anzahl Fehlversuche:",
                                         "Nombre d'échecs\u00a0:"};
// Heads the alarm. set_duration, mn and secs follow as its label and unit captions, and
// incorrect_alarm_minutes and incorrect_alarm_seconds name its minutes and seconds apart.
inline constexpr Message alarm{"Сигнализация", "Alarm", "Alarm", "Alarme"};
inline constexpr Message set_duration{"Длительность:", "Set duration:", "Dauer setzen:",
                                      "Définir la durée\u00a0:"};
// The Russian matches minutes and minutes_capital further down but the English does not, so each
// keeps its own entry.
inline constexpr Message mn{"мин.", "mn", "Min.", "min"};
inline constexpr Message secs{"сек.", "secs", "Sek.", "s"};
// by_fishing and by_tilt end in a colon like other field labels, in French after a no-break space.
inline constexpr Message by_fishing{"При выуживании:", "By fishing:", "Bei Angelversuch:", "En cas de pêche\u00a0:"};
inline constexpr Message by_tilt{"При наклоне:", "By tilt:", "Bei Neigung:", "En cas d'inclinaison\u00a0:"};
inline constexpr Message door_lock{"Замок двери", "Door lock system", "Türverriegelung", "Verrouillage de porte"};
// Its two refusals, incorrect_pickup_minutes and incorrect_pickup_seconds, treat the minutes and
// the seconds of the timeout apart.
inline constexpr Message set_pickup_timeout{"Задать время ожидания выемки товара:", "Set product pick up timeout:",
                                            "Entnahmezeit des Produkts setzen:",
                                            "Définir le délai de retrait du produit\u00a0:"};
// The three sensor titles differ only in the sensor number. For each sensor, three refusals follow
// further down: a bad min, a bad max and a min above the max.
inline constexpr Message sensor1_control{"Контроль темп. датчика 1 (только события)",
                                         "Sensor 1 temperature control (for events only)",
                                         "Temperaturkontrolle Sensor 1 (nur für Ereignisse)",
                                         "Température capteur 1 (événements seul.)"};
inline constexpr Message sensor2_control{"Контроль темп. датчика 2 (только события)",
                                         "Sensor 2 temperature control (for events only)",
                                         "Temperaturkontrolle Sensor 2 (nur für Ereignisse)",
                                         "Température capteur 2 (événements seul.)"};
inline constexpr Message sensor3_control{"Контроль темп. датчика 3 (только события)",
                                         "Sensor 3 temperature control (for events only)",
                                         "Temperaturkontrolle Sensor 3 (nur für Ereignisse)",
                                         "Température capteur 3 (événements seul.)"};
// Shares its Russian, German and French with set_min_dot and differs only in the English "mini".
inline constexpr Message set_mini{"Задать мин.:", "Set mini:", "Min. setzen:", "Définir le min.\u00a0:"};
inline constexpr Message set_max{"Задать макс.:", "Set max:", "Max. setzen:", "Définir le max.\u00a0:"};
// The three compressor control kinds: software, hardware and outdoor. Each text names the device
// kind in parentheses.
inline constexpr Message compressor_software{"Программное (симистор)", "Software (triac)", "Software (Triac)",
                                             "Logicielle (triac)"};
inline constexpr Message compressor_hardware{"Аппаратное (Danfoss)", "Hardware (Danfos)", "Hardware (Danfoss)",
                                             "Matérielle (Danfoss)"};
inline constexpr Message compressor_outdoor{"Уличное (термобокс)", "Outdoor (termobox)", "Outdoor (Thermobox)",
                                            "Extérieure (thermobox)"};
// States the cell range 9-12 inside the text, in every language.
inline constexpr Message wide_snack{"Широкий снек (ячейки 9-12)", "Wide snack (cells 9-12)",
                                    "Breiter Snack (Fächer 9-12)", "Snack large (cellules 9-12)"};
// An option title without a colon, like lift and menu_on_door_open after it.
inline constexpr Message retry_blocked_motor{"Повторный пуск заклинившего мотора",
                                             "Additional try to start blocked motor",
                                             "Zusätzlicher Startversuch für blockierten Motor",
                                             "Nouvel essai de démarrage d'un moteur bloqué"};
inline constexpr Message lift{"Лифт", "Lift", "Lift", "Ascenseur"};
inline constexpr Message menu_on_door_open{"Вход в меню при открытии двери", "To menu when door opened",
                                           "Menü beim Öffnen der Tür", "Menu à l'ouverture de la porte"};
// Its limit is refused with incorrect_out_of_range. set_colon and minutes follow as a generic
// label and a unit caption.
inline constexpr Message out_of_range_duration{"Темп. 1 вне нормы, макс. время",
                                               "Maximal temperature 1 out of range duration",
                                               "Temperatur 1 max. außerhalb des Bereichs",
                                               "Durée max. de température 1 hors plage"};
// Same texts as the printer page's set_colon, but kept in this namespace, so the two pages share
// no Message.
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir\u00a0:"};
// Differs from minutes_capital only by the English capital letter, and shares its Russian with mn.
inline constexpr Message minutes{"мин.", "minutes", "Minuten", "minutes"};
inline constexpr Message displaying_temperature{"Показ температуры", "Displaying temperature", "Temperaturanzeige",
                                                "Affichage de la température"};
// Heads the two modes that follow, normal_mode and debug_mode.
inline constexpr Message debug_logging{"Режим отладки (журнал)", "Debug mode (logging)", "Debugmodus (Protokoll)",
                                       "Mode débogage (journal)"};
inline constexpr Message normal_mode{"Обычный режим", "Normal mode", "Normalbetrieb", "Mode normal"};
inline constexpr Message debug_mode{"Режим отладки", "Debug mode", "Debugmodus", "Mode débogage"};
// Six detection titles follow, in idle and vend pairs, for shake, tap and tilt, then the shared
// sensor heading.
inline constexpr Message shake_idle{"Обнаружение тряски в покое", "Shake detection on idle",
                                    "Schüttelerkennung im Ruhezustand", "Détection de secousse au repos"};
inline constexpr Message shake_vend{"Обнаружение тряски при продаже", "Shake detection on vend",
                                    "Schüttelerkennung beim Verkauf", "Détection de secousse en vente"};
inline constexpr Message tap_idle{"Обнаружение ударов в покое", "Tap detection on idle", "Klopferkennung im Ruhezustand",
                                  "Détection de choc au repos"};
inline constexpr Message tap_vend{"Обнаружение ударов при продаже", "Tap detection on vend",
                                  "Klopferkennung beim Verkauf", "Détection de choc en vente"};
inline constexpr Message tilt_idle{"Обнаружение наклона в покое", "Tilt detection on idle",
                                   "Neigungserkennung im Ruhezustand", "Détection d'inclinaison au repos"};
inline constexpr Message tilt_vend{"Обнаружение наклона при продаже", "Tilt detection on vend",
                                   "Neigungserkennung beim Verkauf", "Détection d'inclinaison en vente"};
inline constexpr Message shake_sensor{"Датчик тряски / ударов / наклона", "Shake / tap / tilt sensor",
                                      "Schüttel- / Klopf- / Neigungssensor", "Capteur de secousse / choc / inclinaison"};
// The tap threshold, tap duration and tilt angle labels each have an invalid_ refusal further
// down. Those three use "invalid" where the other refusals here say "incorrect".
inline constexpr Message set_tap_threshold{"Задать порог удара:", "Sat tap threshold:", "Klopfschwelle setzen:",
                                           "Définir le seuil de choc\u00a0:"};
inline constexpr Message set_tap_duration{"Длительность удара:", "Set tap duration:", "Klopfdauer setzen:",
                                          "Définir la durée du choc\u00a0:"};
inline constexpr Message set_tilt_angle{"Задать угол наклона:", "Set tilt angle:", "Neigungswinkel setzen:",
                                        "Définir l'angle d'inclinaison\u00a0:"};

// SnackPage::store_hook returns this refusal when the machine failures number is empty,
// unreadable, below 0 or above 255.
inline constexpr Message incorrect_vm_failures{"Неверное макс. число неудачных продаж в автомате.",
                                               "Incorrect max. VM vend failures number.",
                                               "Falsche max. Anzahl fehlgeschlagener Verkäufe im Automaten.",
                                               "Nombre max. d'échecs de vente du distributeur incorrect."};
// The cell counterpart, returned by the same check for the cell rule's number.
inline constexpr Message incorrect_cell_failures{"Неверное макс. число неудачных продаж в ячейке.",
                                                 "Incorrect max. cell vend failures number.",
                                                 "Falsche max. Anzahl fehlgeschlagener Verkäufe im Fach.",
                                                 "Nombre max. d'échecs de vente de la cellule incorrect."};
// The alarm's minutes and seconds have separate refusals, so the text says which of the two is
// wrong.
inline constexpr Message incorrect_alarm_minutes{"Неверные минуты длительности сигнализации.",
                                                 "Incorrect alarm duration minutes.",
                                                 "Falsche Minuten der Alarmdauer.",
                                                 "Minutes de la durée d'alarme incorrectes."};
inline constexpr Message incorrect_alarm_seconds{"Неверные секунды длительности сигнализации.",
                                                 "Incorrect alarm duration seconds.",
                                                 "Falsche Sekunden der Alarmdauer.",
                                                 "Secondes de la durée d'alarme incorrectes."};
// The first of sensor 1's three refusals, covering a minimum that cannot be accepted by itself.
inline constexpr Message incorrect_sensor1_min{"Введена неверная мин. температура датчика 1.",
                                               "Incorrect sensor 1 min. temperature entered.",
                                               "Falsche min. Temperatur für Sensor 1 eingegeben.",
                                               "Température min. du capteur 1 incorrecte."};
// Covers sensor 1's maximum by itself, apart from how it compares with the minimum.
inline constexpr Message incorrect_sensor1_max{"Введена неверная макс. температура датчика 1.",
                                               "Incorrect sensor 1 max. temperature entered.",
                                               "Falsche max. Temperatur für Sensor 1 eingegeben.",
                                               "Température max. du capteur 1 incorrecte."};
// Speaks of a minimum above the maximum, a relation between two values each of which may be valid
// alone.
inline constexpr Message sensor1_min_above_max{"Мин. температура датчика 1 больше максимальной.",
                                               "Sensor 1 min. temperature is more than max.",
                                               "Die min. Temperatur von Sensor 1 liegt über der max.",
                                               "La température min. du capteur 1 dépasse la max."};
// Sensor 2 repeats sensor 1's three refusals with only the number changed. Sensor 3 does the same
// below.
inline constexpr Message incorrect_sensor2_min{"Введена неверная мин. температура датчика 2.",
                                               "Incorrect sensor 2 min. temperature entered.",
                                               "Falsche min. Temperatur für Sensor 2 eingegeben.",
                                               "Température min. du capteur 2 incorrecte."};
inline constexpr Message incorrect_sensor2_max{"Введена неверная макс. температура датчика 2.",
                                               "Incorrect sensor 2 max. temperature entered.",
                                               "Falsche max. Temperatur für Sensor 2 eingegeben.",
                                               "Température max. du capteur 2 incorrecte."};
inline constexpr Message sensor2_min_above_max{"Мин. температура датчика 2 больше максимальной.",
                                               "Sensor 2 min. temperature is more than max.",
                                               "Die min. Temperatur von Sensor 2 liegt über der max.",
                                               "La température min. du capteur 2 dépasse la max."};
inline constexpr Message incorrect_sensor3_min{"Введена неверная мин. температура датчика 3.",
                                               "Incorrect sensor 3 min. temperature entered.",
                                               "Falsche min. Temperatur für Sensor 3 eingegeben.",
                                               "Température min. du capteur 3 incorrecte."};
inline constexpr Message incorrect_sensor3_max{"Введена неверная макс. температура датчика 3.",
                                               "Incorrect sensor 3 max. temperature entered.",
                                               "Falsche max. Temperatur für Sensor 3 eingegeben.",
                                               "Température max. du capteur 3 incorrecte."};
inline constexpr Message sensor3_min_above_max{"Мин. температура датчика 3 больше максимальной.",
                                               "Sensor 3 min. temperature is more than max.",
                                               "Die min. Temperatur von Sensor 3 liegt über der max.",
                                               "La température min. du capteur 3 dépasse la max."};
// The pick up timeout refusals name minutes and seconds apart, like the alarm duration refusals.
inline constexpr Message incorrect_pickup_minutes{"Неверные минуты ожидания выемки товара.",
                                                  "Incorrect product pick up minutes.",
                                                  "Falsche Minuten der Entnahmezeit.",
                                                  "Minutes du délai de retrait incorrectes."};
inline constexpr Message incorrect_pickup_seconds{"Неверные секунды ожидания выемки товара.",
                                                  "Incorrect product pick up seconds.",
                                                  "Falsche Sekunden der Entnahmezeit.",
                                                  "Secondes du délai de retrait incorrectes."};
// The refusal for the limit labelled by out_of_range_duration.
inline constexpr Message incorrect_out_of_range{"Неверное макс. время выхода температуры 1 за пределы нормы.",
                                                "Invalid maximum duration specified temperature 1 outside the norm.",
                                                "Ungültige max. Dauer für Temperatur 1 außerhalb der Norm.",
                                                "Durée max. de température 1 hors norme non valide."};
// The tap threshold, tap duration and tilt angle refusals are each one short sentence per
// language.
inline constexpr Message invalid_tap_threshold{"Неверный порог удара.", "Invalid tap thershold.",
                                               "Ungültige Klopfschwelle.", "Seuil de choc non valide."};
inline constexpr Message invalid_tap_duration{"Неверная длительность удара.", "Invalid tap duration.",
                                              "Ungültige Klopfdauer.", "Durée de choc non valide."};
inline constexpr Message invalid_tilt_angle{"Неверный угол наклона.", "Invalid tilt angle.",
                                            "Ungültiger Neigungswinkel.", "Angle d'inclinaison non valide."};

// "Snack 1 Cool./temp." / "Snack 2 Cool./temp."
inline constexpr Message set_defrost_period{"Задать период оттайки:", "Set defrost period:",
                                            "Abtauintervall setzen:", "Définir la période de dégivrage\u00a0:"};
// A unit caption between the defrost labels. minutes_capital further down is another.
inline constexpr Message hours{"ч.", "Hours", "Stunden", "heures"};
inline constexpr Message set_defrost_duration{"Задать длительность оттайки:", "Set defrost duration:",
                                              "Abtaudauer setzen:", "Définir la durée de dégivrage\u00a0:"};
inline constexpr Message minutes_capital{"мин.", "Minutes", "Minuten", "minutes"};
// by_evaporator_and_box and by_evaporator name two choices: by the evaporator and box
// temperatures, or by the evaporator alone.
inline constexpr Message by_evaporator_and_box{"По температурам испарителя и камеры", "By evaporator and box temperatures",
                                               "Nach Verdampfer- und Innenraumtemperatur",
                                               "Selon les températures de l'évaporateur et de l'enceinte"};
inline constexpr Message by_evaporator{"По температуре испарителя", "By evaporator temperature",
                                       "Nach Verdampfertemperatur", "Selon la température de l'évaporateur"};
// The box labels name sensor 1 and the evaporator labels name sensor 3 in every language, so
// renumbering a sensor touches all four texts of each label.
inline constexpr Message set_box_min{"Задать мин. температуру камеры (датчик 1):", "Set min. box temperature (sensor 1):",
                                     "Min. Innenraumtemperatur setzen (Sensor 1):",
                                     "Définir la température min. de l'enceinte (capteur 1)\u00a0:"};
inline constexpr Message set_box_max{"Задать макс. температуру камеры (датчик 1):",
                                     "Set max. box temperature (sensor 1):",
                                     "Max. Innenraumtemperatur setzen (Sensor 1):",
                                     "Définir la température max. de l'enceinte (capteur 1)\u00a0:"};
inline constexpr Message set_evaporator_min{"Задать мин. температуру испарителя (датчик 3):",
                                            "Set min. evaporator temperature (sensor 3):",
                                            "Min. Verdampfertemperatur setzen (Sensor 3):",
                                            "Définir la température min. de l'évaporateur (capteur 3)\u00a0:"};
inline constexpr Message set_evaporator_max{"Задать макс. температуру испарителя (датчик 3):",
                                            "Set max. evaporator temperature (sensor 3):",
                                            "Max. Verdampfertemperatur setzen (Sensor 3):",
                                            "Définir la température max. de l'évaporateur (capteur 3)\u00a0:"};
// Heads three fan modes: always on, on with the compressor, and on with the compressor and during
// defrost.
inline constexpr Message fan_options{"Режим вентилятора", "Fan options", "Lüfterbetrieb", "Fonctionnement du ventilateur"};
inline constexpr Message fan_always_on{"Всегда включён", "Always ON", "Immer EIN", "Toujours en marche"};
inline constexpr Message fan_with_compressor{"Только вместе с компрессором", "ON with compressor only",
                                             "Nur mit dem Kompressor EIN", "En marche avec le compresseur seulement"};
inline constexpr Message fan_with_compressor_and_defrost{"С компрессором и во время оттайки",
                                                         "ON with compressor and during defrost",
                                                         "Mit dem Kompressor und beim Abtauen EIN",
                                                         "Avec le compresseur et pendant le dégivrage"};
// Titles the control box temperature. Its three refusals follow the same min, max and
// min-above-max pattern as the box.
inline constexpr Message control_box_temperature{"Температура блока управления (уличное исполнение)",
                                                 "Control box temperature (outdoor control)",
                                                 "Temperatur des Steuerkastens (Außenbetrieb)",
                                                 "Température du boîtier de commande (extérieur)"};
// Heads the three sensor kinds that follow. Their part names stay the same in every language and
// only the position words are translated.
inline constexpr Message sensors_type{"Тип датчиков температуры", "Temperature sensors type", "Typ der Temperatursensoren",
                                      "Type des capteurs de température"};
inline constexpr Message kty81{"KTY81/110", "KTY81/110", "KTY81/110", "KTY81/110"};
inline constexpr Message bottom_eks211{"нижний EKS-211", "bottom EKS-211", "unten EKS-211", "EKS-211 en bas"};
inline constexpr Message all_eks211{"все EKS-211", "all EKS-211", "alle EKS-211", "tous EKS-211"};
// Titles the top temperature, with its own three refusals at the end of the file.
inline constexpr Message top_temperature{"Температура вверху", "Top temperature", "Temperatur oben",
                                         "Température en haut"};

// Refusals for the defrost period and the defrost duration, the two values labelled by
// set_defrost_period and set_defrost_duration.
inline constexpr Message incorrect_defrost_period{"Введён неверный период оттайки.", "Incorrect defrost period entered.",
                                                  "Falsches Abtauintervall eingegeben.",
                                                  "Période de dégivrage incorrecte."};
inline constexpr Message incorrect_defrost_duration{"Введена неверная длительность оттайки.",
                                                    "Incorrect defrost duration entered.",
                                                    "Falsche Abtaudauer eingegeben.", "Durée de dégivrage incorrecte."};
// The box has the same three refusals as the sensors: a bad min, a bad max, and a min above the
// max.
inline constexpr Message incorrect_box_min{"Введена неверная мин. температура камеры.",
                                           "Incorrect min. box temperature entered.",
                                           "Falsche min. Innenraumtemperatur eingegeben.",
                                           "Température min. de l'enceinte incorrecte."};
inline constexpr Message incorrect_box_max{"Введена неверная макс. температура камеры.",
                                           "Incorrect max. box temperature entered.",
                                           "Falsche max. Innenraumtemperatur eingegeben.",
                                           "Température max. de l'enceinte incorrecte."};
inline constexpr Message box_min_above_max{"Мин. температура камеры больше максимальной.",
                                           "Min. box temperature is more than max.",
                                           "Die min. Innenraumtemperatur liegt über der max.",
                                           "La température min. de l'enceinte dépasse la max."};
// The evaporator refusals repeat the box pattern with the evaporator named instead.
inline constexpr Message incorrect_evaporator_min{"Введена неверная мин. температура испарителя.",
                                                  "Incorrect min. evaporator temperature entered.",
                                                  "Falsche min. Verdampfertemperatur eingegeben.",
                                                  "Température min. de l'évaporateur incorrecte."};
inline constexpr Message incorrect_evaporator_max{"Введена неверная макс. температура испарителя.",
                                                  "Incorrect max. evaporator temperature entered.",
                                                  "Falsche max. Verdampfertemperatur eingegeben.",
                                                  "Température max. de l'évaporateur incorrecte."};
inline constexpr Message evaporator_min_above_max{"Мин. температура испарителя больше максимальной.",
                                                  "Min. evaporator temperature is more than max.",
                                                  "Die min. Verdampfertemperatur liegt über der max.",
                                                  "La température min. de l'évaporateur dépasse la max."};
// The control box refusals follow the same three-part pattern.
inline constexpr Message incorrect_control_box_min{"Введена неверная мин. температура блока управления.",
                                                   "Incorrect min. control box temperature entered.",
                                                   "Falsche min. Temperatur des Steuerkastens eingegeben.",
                                                   "Température min. du boîtier de commande incorrecte."};
inline constexpr Message incorrect_control_box_max{"Введена неверная макс. температура блока управления.",
                                                   "Incorrect max. control box temperature entered.",
                                                   "Falsche max. Temperatur des Steuerkastens eingegeben.",
                                                   "Température max. du boîtier de commande incorrecte."};
inline constexpr Message control_box_min_above_max{"Мин. температура блока управления больше максимальной.",
                                                   "Min. control box temperature is more than max.",
                                                   "Die min. Temperatur des Steuerkastens liegt über der max.",
                                                   "La température min. du boîtier de commande dépasse la max."};
// The top temperature refusals close the file's min and max groups.
inline constexpr Message incorrect_top_min{"Введена неверная мин. температура вверху.",
                                           "Incorrect top min. temperature entered.",
                                           "Falsche min. Temperatur oben eingegeben.",
                                           "Température min. en haut incorrecte."};
inline constexpr Message incorrect_top_max{"Введена неверная макс. температура вверху.",
                                           "Incorrect top max. temperature entered.",
                                           "Falsche max. Temperatur oben eingegeben.",
                                           "Température max. en haut incorrecte."};
inline constexpr Message top_min_above_max{"Мин. температура вверху больше максимальной.",
                                           "Top min. temperature is more than max.",
                                           "Die min. Temperatur oben liegt über der max.",
                                           "La température min. en haut dépasse la max."};

// Lists each text of this namespace in declaration order, so a new Message needs its own entry
// here to be reached through the array.
inline constexpr const Message* snack_page_messages[] = {
    &not_installed, &installed, &set_min_dot, &set_max_dot, &compressor_control, &optosensor, &max_extra_rotation,
    &half_turn, &three_eighths, &quarter_turn, &quarter_turn_step, &one_eighth, &extra_rotation_step, &failures_in_vm,
    &failures_in_cell, &stop_vending, &keep_credit, &failures_number, &alarm, &set_duration, &mn, &secs, &by_fishing,
    &by_tilt, &door_lock, &set_pickup_timeout, &sensor1_control, &sensor2_control, &sensor3_control, &set_mini,
    &set_max, &compressor_software, &compressor_hardware, &compressor_outdoor, &wide_snack, &retry_blocked_motor,
    &lift, &menu_on_door_open, &out_of_range_duration, &set_colon, &minutes, &displaying_temperature, &debug_logging,
    &normal_mode, &debug_mode, &shake_idle, &shake_vend, &tap_idle, &tap_vend, &tilt_idle, &tilt_vend, &shake_sensor,
    &set_tap_threshold, &set_tap_duration, &set_tilt_angle, &incorrect_vm_failures, &incorrect_cell_failures,
    &incorrect_alarm_minutes, &incorrect_alarm_seconds, &incorrect_sensor1_min, &incorrect_sensor1_max,
    &sensor1_min_above_max, &incorrect_sensor2_min, &incorrect_sensor2_max, &sensor2_min_above_max,
    &incorrect_sensor3_min, &incorrect_sensor3_max, &sensor3_min_above_max, &incorrect_pickup_minutes,
    &incorrect_pickup_seconds, &incorrect_out_of_range, &invalid_tap_threshold, &invalid_tap_duration,
    &invalid_tilt_angle, &set_defrost_period, &hours, &set_defrost_duration, &minutes_capital, &by_evaporator_and_box,
    &by_evaporator, &set_box_min, &set_box_max, &set_evaporator_min, &set_evaporator_max, &fan_options, &fan_always_on,
    &fan_with_compressor, &fan_with_compressor_and_defrost, &control_box_temperature, &sensors_type, &kty81,
    &bottom_eks211, &all_eks211, &top_temperature, &incorrect_defrost_period, &incorrect_defrost_duration,
    &incorrect_box_min, &incorrect_box_max, &box_min_above_max, &incorrect_evaporator_min, &incorrect_evaporator_max,
    &evaporator_min_above_max, &incorrect_control_box_min, &incorrect_control_box_max, &control_box_min_above_max,
    &incorrect_top_min, &incorrect_top_max, &top_min_above_max,
};

}  // namespace mervik::msg::snack_pages
