/*
 * Defines the label, choice and refusal texts of the hot-drink section pages. Each is a Message of
 * four strings in the order Russian, English, German and French. The groups follow the pages:
 * shared words, temperatures, cooler, speed-up, cleaning and the main coffee pages, each listing
 * its labels before its refusal texts. French puts a no-break space before colons and inside
 * guillemets, and German and French put one between a number and its unit, so a line break never
 * separates them.
 */
#pragma once
// Texts of the hot-drink section pages ("Coffee 1" / "Coffee 2", their temperatures,
// cleaning, cooler and speed-up pages): labels, choices and the messages of storing.
#include "common/message.hpp"

namespace mervik::msg::hot_pages {

// Shared by several pages.
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir\u00a0:"};
// Spelled out in English, German and French, unlike the external card page's "mins."; the two live
// in separate namespaces, so the names do not clash.
inline constexpr Message minutes{"мин.", "minutes", "Minuten", "minutes"};
// Unit of a field counted in tenths of a second: a stored 25 beside it reads as 2.5 s. Russian,
// German and French write the decimal comma, English the point.
inline constexpr Message tenth_seconds{"x 0,1\u00a0с", "x 0.1 sec.", "x 0,1\u00a0Sek.", "x 0,1\u00a0s"};
// The same in all four languages; ml_dot below differs only by the English period.
inline constexpr Message ml{"мл", "ml", "ml", "ml"};
// Masculine Russian forms; the English, German and French strings match the feminine pair below.
inline constexpr Message not_installed{"Не установлен", "Not installed", "Nicht eingebaut", "Non installé"};
inline constexpr Message installed{"Установлен", "Installed", "Eingebaut", "Installé"};
// The same of a feminine noun (Russian «ёмкость»).
inline constexpr Message not_installed_feminine{"Не установлена", "Not installed", "Nicht eingebaut", "Non installé"};
// Only the Russian string differs from installed.
inline constexpr Message installed_feminine{"Установлена", "Installed", "Eingebaut", "Installé"};
// One side of a two-way mode choice with debug_mode; debug_logging and debug_quantities further
// down are separate, narrower debug labels.
inline constexpr Message normal_mode{"Обычный режим", "Normal mode", "Normalbetrieb", "Mode normal"};
inline constexpr Message debug_mode{"Режим отладки", "Debug mode", "Debugmodus", "Mode débogage"};

// "Coffee 1 temp." / "Coffee 2 temp."
inline constexpr Message coffee_temperature{"Температура кофе", "Coffee temperature", "Kaffeetemperatur",
                                            "Température du café"};
// Lower bound of the coffee temperature. incorrect_coffee_min, incorrect_coffee_max and
// coffee_min_above_max report a bad minimum, a bad maximum and a minimum above the maximum.
inline constexpr Message set_min{"Задать мин.:", "Set min:", "Min. setzen:", "Définir le min.\u00a0:"};
// No period after "max" in English; set_max_dot is the same label with one.
inline constexpr Message set_max{"Задать макс.:", "Set max:", "Max. setzen:", "Définir le max.\u00a0:"};
// Limit on coffee heating time; its refusal text is incorrect_heating_time.
inline constexpr Message set_max_heating_time{"Задать макс. время нагрева:", "Set max heating time:",
                                              "Max. Heizzeit setzen:", "Définir la durée max. de chauffe\u00a0:"};
// Wait before heating starts; refused with incorrect_heating_delay.
inline constexpr Message set_heating_delay{"Задать задержку перед нагревом:", "Set delay before heating:",
                                           "Verzögerung vor dem Heizen setzen:",
                                           "Définir le délai avant la chauffe\u00a0:"};
// Heading of the soluble temperature group, whose set_minimum value is refused with
// incorrect_soluble_min.
inline constexpr Message soluble_temperature{"Температура для порошков", "Soluble temperature",
                                             "Temperatur der Instantprodukte", "Température des solubles"};
// Spells out "minimum" where set_min abbreviates it, in every language.
inline constexpr Message set_minimum{"Задать минимум:", "Set minimum:", "Minimum setzen:", "Définir le minimum\u00a0:"};
// Sensor labels put the noun before the number in all four languages.
inline constexpr Message sensor_2{"Датчик 2", "Sensor 2", "Sensor 2", "Capteur 2"};
inline constexpr Message sensor_3{"Датчик 3", "Sensor 3", "Sensor 3", "Capteur 3"};
// Heading of a display option; it has no value field and so no refusal text.
inline constexpr Message displaying_temperature{"Показ температуры", "Displaying temperature", "Temperaturanzeige",
                                                "Affichage de la température"};
// Heading of the after-cold preheating group. Its time and water labels are refused with
// incorrect_time_after_cold and incorrect_preheat_water_cold.
inline constexpr Message preheating_after_cold{"Подогрев для порошков после холодных напитков",
                                               "Soluble preheating after cold",
                                               "Vorheizen der Instantprodukte nach kalten Getränken",
                                               "Préchauffage des solubles après boissons froides"};
// Time after a cold drink before preheating switches off.
inline constexpr Message set_preheating_off_time{"Задать время отключения подогрева:", "Set preheating OFF time:",
                                                 "Abschaltzeit des Vorheizens setzen:",
                                                 "Définir la durée d'arrêt du préchauffage\u00a0:"};
// Cap on the water used for preheating after cold drinks.
inline constexpr Message set_preheating_water{"Задать макс. количество воды для подогрева:",
                                              "Set max. water quantity for preheating:",
                                              "Max. Wassermenge zum Vorheizen setzen:",
                                              "Définir la quantité d'eau max. pour le préchauffage\u00a0:"};
// Heading of the after-hot preheating group, with two time labels and two water labels below.
inline constexpr Message preheating_after_hot{"Подогрев для порошков после горячих напитков",
                                              "Soluble preheating after hot",
                                              "Vorheizen der Instantprodukte nach heißen Getränken",
                                              "Préchauffage des solubles après boissons chaudes"};
// No preheating below this time. With set_max_time_full_preheat it brackets a range whose reversed
// order is what min_time_after_hot_above_max reports.
inline constexpr Message set_min_time_no_preheat{"Задать мин. время (без подогрева):",
                                                 "Set min. time (when do not preheat):",
                                                 "Min. Zeit setzen (ohne Vorheizen):",
                                                 "Définir la durée min. (sans préchauffage)\u00a0:"};
// Full preheating from this time on; incorrect_max_time_after_hot is its refusal text.
inline constexpr Message set_max_time_full_preheat{"Задать макс. время (макс. подогрев):",
                                                   "Set max. time (max. preheating):",
                                                   "Max. Zeit setzen (max. Vorheizen):",
                                                   "Définir la durée max. (préchauffage max.)\u00a0:"};
// Water quantity before the minimum time; refused with incorrect_preheat_water_min.
inline constexpr Message set_min_water_before{"Задать мин. количество воды до мин. времени:",
                                              "Set min. water quantity before min. time:",
                                              "Min. Wassermenge vor der min. Zeit setzen:",
                                              "Définir la quantité d'eau min. avant la durée min.\u00a0:"};
// Water quantity after the maximum time. preheat_water_min_above_max reports a minimum above this
// maximum.
inline constexpr Message set_max_water_after{"Задать макс. количество воды после макс. времени:",
                                             "Set max. water quantity after max. time:",
                                             "Max. Wassermenge nach der max. Zeit setzen:",
                                             "Définir la quantité d'eau max. après la durée max.\u00a0:"};
// Heading of the steam boiler group, with set_min_dot, set_max_dot and set_heating_time.
inline constexpr Message steam_boiler_temperature{"Температура парового бойлера", "Steam boiler temperature",
                                                  "Temperatur des Dampfkessels", "Température de la chaudière vapeur"};
// Same as set_min except for the English period; the other three languages are identical.
inline constexpr Message set_min_dot{"Задать мин.:", "Set min.:", "Min. setzen:", "Définir le min.\u00a0:"};
// Same as set_max except for the English period.
inline constexpr Message set_max_dot{"Задать макс.:", "Set max.:", "Max. setzen:", "Définir le max.\u00a0:"};
// Boiler heating time, refused with incorrect_steam_heating.
inline constexpr Message set_heating_time{"Задать время нагрева:", "Set heating time:", "Heizzeit setzen:",
                                          "Définir la durée de chauffe\u00a0:"};

// Refusal for the coffee minimum on its own; a min above max has its own text.
inline constexpr Message incorrect_coffee_min{"Неверная мин. температура кофе.", "Incorrect min. coffee temperature.",
                                              "Falsche min. Kaffeetemperatur.",
                                              "Température min. du café incorrecte."};
// Refusal for the coffee maximum on its own.
inline constexpr Message incorrect_coffee_max{"Неверная макс. температура кофе.", "Incorrect max. coffee temperature.",
                                              "Falsche max. Kaffeetemperatur.",
                                              "Température max. du café incorrecte."};
// Describes a minimum strictly above the maximum, so equal bounds are not what it reports.
inline constexpr Message coffee_min_above_max{"Мин. температура кофе больше максимальной.",
                                              "Min. coffee temperature more than max.",
                                              "Die min. Kaffeetemperatur liegt über der max.",
                                              "La température min. du café dépasse la max."};
// Names coffee, though the label set_max_heating_time does not.
inline constexpr Message incorrect_heating_time{"Неверное макс. время нагрева кофе.",
                                                "Incorrect max. coffee heating time.",
                                                "Falsche max. Heizzeit für Kaffee.",
                                                "Durée max. de chauffe du café incorrecte."};
// Refusal for the soluble minimum.
inline constexpr Message incorrect_soluble_min{"Неверная мин. температура для порошков.",
                                               "Incorrect min. soluble temperature.",
                                               "Falsche min. Temperatur der Instantprodukte.",
                                               "Température min. des solubles incorrecte."};
// Refusal for the wait before heating.
inline constexpr Message incorrect_heating_delay{"Неверная задержка перед нагревом.", "Incorrect delay before heating.",
                                                 "Falsche Verzögerung vor dem Heizen.",
                                                 "Délai avant la chauffe incorrect."};
// Steam boiler minimum, written "minimal" in full where the coffee texts abbreviate.
inline constexpr Message incorrect_steam_min{"Неверная минимальная температура парового бойлера.",
                                             "Incorrect minimal steam boiler temperature.",
                                             "Falsche Mindesttemperatur des Dampfkessels.",
                                             "Température minimale de la chaudière vapeur incorrecte."};
// Names only "time after cold"; it refers to the preheating off time set after cold drinks.
inline constexpr Message incorrect_time_after_cold{"Неверное время после холодных напитков.",
                                                   "Incorrect time after cold beverages.",
                                                   "Falsche Zeit nach kalten Getränken.",
                                                   "Durée après boissons froides incorrecte."};
// Refusal for the after-cold preheating water cap.
inline constexpr Message incorrect_preheat_water_cold{
    "Неверное количество воды для подогрева после холодных напитков.",
    "Incorrect water quantity for preheating after cold beverages.",
    "Falsche Wassermenge zum Vorheizen nach kalten Getränken.",
    "Quantité d'eau de préchauffage après boissons froides incorrecte."};
// Refusal for the no-preheat minimum time after hot drinks.
inline constexpr Message incorrect_min_time_after_hot{"Неверное мин. время после горячих напитков.",
                                                      "Incorrect min. time after hot beverages.",
                                                      "Falsche min. Zeit nach heißen Getränken.",
                                                      "Durée min. après boissons chaudes incorrecte."};
// Refusal for the full-preheat maximum time after hot drinks.
inline constexpr Message incorrect_max_time_after_hot{"Неверное макс. время после горячих напитков.",
                                                      "Incorrect max. time after hot beverages.",
                                                      "Falsche max. Zeit nach heißen Getränken.",
                                                      "Durée max. après boissons chaudes incorrecte."};
// Reports the after-hot minimum time above the maximum time.
inline constexpr Message min_time_after_hot_above_max{
    "Мин. время после горячих напитков больше макс. времени.",
    "Min. time after hot beverages is more than max. time.",
    "Die min. Zeit nach heißen Getränken liegt über der max. Zeit.",
    "La durée min. après boissons chaudes dépasse la durée max."};
// Refusal for the water quantity before the minimum time.
inline constexpr Message incorrect_preheat_water_min{
    "Неверное мин. количество воды для подогрева после горячих напитков.",
    "Incorrect min. water quantity for preheating after hot beverages.",
    "Falsche min. Wassermenge zum Vorheizen nach heißen Getränken.",
    "Quantité d'eau min. de préchauffage après boissons chaudes incorrecte."};
// Refusal for the water quantity after the maximum time.
inline constexpr Message incorrect_preheat_water_max{
    "Неверное макс. количество воды для подогрева после горячих напитков.",
    "Incorrect max. water quantity for preheating after hot beverages.",
    "Falsche max. Wassermenge zum Vorheizen nach heißen Getränken.",
    "Quantité d'eau max. de préchauffage après boissons chaudes incorrecte."};
// Reports the after-hot minimum water above the maximum water.
inline constexpr Message preheat_water_min_above_max{
    "Мин. количество воды для подогрева после горячих напитков больше максимального.",
    "Min. preheating water quantity after hot beverages is more than max.",
    "Die min. Wassermenge zum Vorheizen nach heißen Getränken liegt über der max.",
    "La quantité d'eau min. de préchauffage après boissons chaudes dépasse la max."};
// Steam boiler maximum; no min-above-max text pairs with the two steam bounds.
inline constexpr Message incorrect_steam_max{"Неверная максимальная температура парового бойлера.",
                                             "Incorrect maximal steam boiler temperature.",
                                             "Falsche Höchsttemperatur des Dampfkessels.",
                                             "Température maximale de la chaudière vapeur incorrecte."};
// Refusal for the steam heating time.
inline constexpr Message incorrect_steam_heating{"Неверное время нагрева парового бойлера.",
                                                 "Incorrect steam boiler heating time.",
                                                 "Falsche Heizzeit des Dampfkessels.",
                                                 "Durée de chauffe de la chaudière vapeur incorrecte."};

// "Coffee 1 cooler" / "Coffee 2 cooler"
inline constexpr Message precooling_after_hot{"Предохлаждение после горячих напитков", "Precooling after hot products",
                                              "Vorkühlen nach heißen Getränken",
                                              "Prérefroidissement après boissons chaudes"};
// Time after a hot drink before cooling switches off.
inline constexpr Message set_cooling_off_time{"Задать время отключения охлаждения:", "Set cooling OFF time:",
                                              "Abschaltzeit der Kühlung setzen:",
                                              "Définir la durée d'arrêt du refroidissement\u00a0:"};
// Water used for precooling after hot drinks.
inline constexpr Message set_cooling_water{"Задать количество воды для охлаждения:", "Set water quantity for cooling:",
                                           "Wassermenge zum Kühlen setzen:",
                                           "Définir la quantité d'eau de refroidissement\u00a0:"};
// The same 100 ms step as tenth_seconds, written in milliseconds: 15 beside it reads as 1.5 s.
// English drops the "x" the other three keep.
inline constexpr Message hundred_ms{"x 100\u00a0мс", "100 ms", "x 100\u00a0ms", "x 100\u00a0ms"};
// Heading of the after-cold precooling group, which has two times and one water quantity.
inline constexpr Message precooling_after_cold{"Предохлаждение после холодных напитков", "Precooling after cold products",
                                               "Vorkühlen nach kalten Getränken",
                                               "Prérefroidissement après boissons froides"};
// No precooling below this time after a cold drink.
inline constexpr Message set_min_time_no_cooling{"Задать мин. время (без охлаждения):",
                                                 "Set min. time (when do not cool):",
                                                 "Min. Zeit setzen (ohne Kühlung):",
                                                 "Définir la durée min. (sans refroidissement)\u00a0:"};
// Full precooling from this time on.
inline constexpr Message set_max_time_full_cooling{"Задать макс. время (макс. предохлаждение):",
                                                   "Set max. time (max precooling):",
                                                   "Max. Zeit setzen (max. Vorkühlen):",
                                                   "Définir la durée max. (prérefroidissement max.)\u00a0:"};
// Water after the maximum time; refused with incorrect_cooling_water_cold.
inline constexpr Message set_cooling_water_after{"Задать количество воды для охлаждения после макс. времени:",
                                                 "Set water quantity for cooling after max. time:",
                                                 "Wassermenge zum Kühlen nach der max. Zeit setzen:",
                                                 "Définir la quantité d'eau de refroidissement après la durée max.\u00a0:"};
// Heading of a two-way choice between chiller_hw and chiller_sw.
inline constexpr Message chiller_control{"Управление охладителем", "Chiller control", "Kühlersteuerung",
                                         "Commande du refroidisseur"};
// English uses the short "HW"; the others spell the word out.
inline constexpr Message chiller_hw{"Аппаратное", "HW", "Hardware", "Matérielle"};
inline constexpr Message chiller_sw{"Программное", "SW", "Software", "Logicielle"};
// Chiller lower bound; incorrect_chiller_min and chiller_min_above_max pair with it.
inline constexpr Message set_min_temperature{"Задать мин. температуру:", "Set min. temperature:",
                                             "Min. Temperatur setzen:", "Définir la température min.\u00a0:"};
// Chiller upper bound, refused with incorrect_chiller_max.
inline constexpr Message set_max_temperature{"Задать макс. температуру:", "Set max. temperature:",
                                             "Max. Temperatur setzen:", "Définir la température max.\u00a0:"};

// The same text shape as incorrect_time_after_cold, for the cooling off time after hot drinks.
inline constexpr Message incorrect_cooling_after_hot{"Неверное время после горячих напитков.",
                                                     "Incorrect time after hot beverages.",
                                                     "Falsche Zeit nach heißen Getränken.",
                                                     "Durée après boissons chaudes incorrecte."};
// Refusal for the after-hot cooling water.
inline constexpr Message incorrect_cooling_water_hot{
    "Неверное количество воды для предохлаждения после горячих напитков.",
    "Incorrect water quantity for precooling after hot beverages.",
    "Falsche Wassermenge zum Vorkühlen nach heißen Getränken.",
    "Quantité d'eau de prérefroidissement après boissons chaudes incorrecte."};
// Refusal for the after-cold minimum time.
inline constexpr Message incorrect_min_time_after_cold{"Неверное мин. время после холодных напитков.",
                                                       "Incorrect min. time after cold beverages.",
                                                       "Falsche min. Zeit nach kalten Getränken.",
                                                       "Durée min. après boissons froides incorrecte."};
// Refusal for the after-cold maximum time.
inline constexpr Message incorrect_max_time_after_cold{"Неверное макс. время после холодных напитков.",
                                                       "Incorrect max. time after cold beverages.",
                                                       "Falsche max. Zeit nach kalten Getränken.",
                                                       "Durée max. après boissons froides incorrecte."};
// Reports the after-cold minimum time above the maximum.
inline constexpr Message min_time_after_cold_above_max{
    "Мин. время после холодных напитков больше макс. времени.",
    "Min. time after cold beverages more than max. time.",
    "Die min. Zeit nach kalten Getränken liegt über der max. Zeit.",
    "La durée min. après boissons froides dépasse la durée max."};
// Refusal for the after-cold cooling water.
inline constexpr Message incorrect_cooling_water_cold{
    "Неверное количество воды для предохлаждения после холодных напитков.",
    "Incorrect water quantity for precooling after cold beverages.",
    "Falsche Wassermenge zum Vorkühlen nach kalten Getränken.",
    "Quantité d'eau de prérefroidissement après boissons froides incorrecte."};
// Refusal for the chiller minimum on its own.
inline constexpr Message incorrect_chiller_min{"Неверная мин. температура охладителя.",
                                               "Incorrect min. chiller temperature.",
                                               "Falsche min. Kühlertemperatur.",
                                               "Température min. du refroidisseur incorrecte."};
// Refusal for the chiller maximum on its own.
inline constexpr Message incorrect_chiller_max{"Неверная макс. температура охладителя.",
                                               "Incorrect max. chiller temperature.",
                                               "Falsche max. Kühlertemperatur.",
                                               "Température max. du refroidisseur incorrecte."};
// Reports the chiller minimum above the maximum.
inline constexpr Message chiller_min_above_max{"Мин. температура охладителя больше максимальной.",
                                               "Min. chiller temperature more than max.",
                                               "Die min. Kühlertemperatur liegt über der max.",
                                               "La température min. du refroidisseur dépasse la max."};

// "Coffee 1 spdup" / "Coffee 2 spdup"
inline constexpr Message arm_delay_coffee{"Задержка манипулятора после кофе", "Arm delay after coffee",
                                          "Armverzögerung nach Kaffee", "Délai du bras après le café"};
// Arm delay counted from the brewer opening; incorrect_arm_delay_brewer is its refusal text.
inline constexpr Message arm_delay_brewer_open{"Задержка манипулятора после открытия заварочного блока",
                                               "Arm delay after brewer opens",
                                               "Armverzögerung nach dem Öffnen der Brüheinheit",
                                               "Délai du bras après l'ouverture du groupe"};
// Arm delay after soluble drinks; refused with incorrect_arm_delay_soluble.
inline constexpr Message arm_delay_soluble{"Задержка манипулятора после растворимых", "Arm delay after soluble",
                                           "Armverzögerung nach Instantprodukten", "Délai du bras après les solubles"};
// Label of a switch, with no value field and no refusal text.
inline constexpr Message cup_before_brewer_opens{"Стакан до открытия заварочного блока", "Cup before brewer opens",
                                                 "Becher vor dem Öffnen der Brüheinheit",
                                                 "Gobelet avant l'ouverture du groupe"};
// A switch like cup_before_brewer_opens, without a value.
inline constexpr Message dispensing_speedup{"Ускорение приготовления напитка", "Beverage dispensing speed up",
                                            "Schnellere Getränkeausgabe", "Accélération de la distribution"};
// One of a pair with new_stirrer_dispenser.
inline constexpr Message old_stirrer_dispenser{"Старый раздатчик мешалок", "Old stirrers dispenser",
                                               "Alter Rührstäbchenspender", "Ancien distributeur de spatules"};
inline constexpr Message new_stirrer_dispenser{"Новый раздатчик мешалок", "New stirrers dispenser",
                                               "Neuer Rührstäbchenspender", "Nouveau distributeur de spatules"};
// A switch label with no value or refusal text.
inline constexpr Message pre_grinding{"Предварительный помол", "Pre-grinding", "Vormahlen", "Prémouture"};

// Refusal for the arm delay after coffee.
inline constexpr Message incorrect_arm_delay_coffee{"Неверная задержка манипулятора после кофе.",
                                                    "Incorrect arm delay after coffee.",
                                                    "Falsche Armverzögerung nach Kaffee.",
                                                    "Délai du bras après le café incorrect."};
// The English drops "opening" where the other languages keep it.
inline constexpr Message incorrect_arm_delay_brewer{"Неверная задержка манипулятора после открытия заварочного блока.",
                                                    "Incorrect arm delay after brewer opens.",
                                                    "Falsche Armverzögerung nach dem Öffnen der Brüheinheit.",
                                                    "Délai du bras après l'ouverture du groupe incorrect."};
// The Russian adds "drinks" where the English stops at "soluble".
inline constexpr Message incorrect_arm_delay_soluble{"Неверная задержка манипулятора после растворимых напитков.",
                                                     "Incorrect arm delay after soluble.",
                                                     "Falsche Armverzögerung nach Instantprodukten.",
                                                     "Délai du bras après les solubles incorrect."};

// "Coffee 1 clean" / "Coffee 2 clean"
inline constexpr Message mixers_auto_cleaning{"Автоочистка миксеров", "Mixers auto-cleaning",
                                              "Automatische Mixerreinigung", "Nettoyage automatique des mixeurs"};
// Carries its unit ("hours") in the label itself, while the soluble periods use the separate hour
// text.
inline constexpr Message milk_cleaning_time{"Время до очистки молочной системы, ч.", "Time before milk cleaning, hours.",
                                            "Zeit bis zur Milchreinigung, Std.",
                                            "Délai avant le nettoyage du lait, heures."};
// Six section names numbered 1 to 6, matching the numbers of incorrect_clean_period_n and
// incorrect_clean_water_n.
inline constexpr Message soluble_1{"Порошок 1", "Soluble 1", "Instantprodukt 1", "Soluble 1"};
inline constexpr Message soluble_2{"Порошок 2", "Soluble 2", "Instantprodukt 2", "Soluble 2"};
inline constexpr Message soluble_3{"Порошок 3", "Soluble 3", "Instantprodukt 3", "Soluble 3"};
inline constexpr Message soluble_4{"Порошок 4", "Soluble 4", "Instantprodukt 4", "Soluble 4"};
inline constexpr Message soluble_5{"Порошок 5", "Soluble 5", "Instantprodukt 5", "Soluble 5"};
inline constexpr Message soluble_6{"Порошок 6", "Soluble 6", "Instantprodukt 6", "Soluble 6"};
// Cleaning trigger based on elapsed time.
inline constexpr Message by_time{"По времени", "By time", "Nach Zeit", "Selon la durée"};
// The singular form, used as a unit beside a field.
inline constexpr Message hour{"ч.", "hour", "Std.", "h"};
// Water quantity used per cleaning.
inline constexpr Message cleaning_water{"Количество воды для очистки", "Water quanity for cleaning",
                                        "Wassermenge für die Reinigung", "Quantité d'eau pour le nettoyage"};
// ml with an English period; the other languages match ml.
inline constexpr Message ml_dot{"мл", "ml.", "ml", "ml"};

// Refusal for the milk-cleaning period.
inline constexpr Message incorrect_milk_cleaning{"Неверное время до очистки молочной системы.",
                                                 "Incorrect time before milk cleaning.",
                                                 "Falsche Zeit bis zur Milchreinigung.",
                                                 "Délai avant le nettoyage du lait incorrect."};
// Token pasting builds the name incorrect_clean_period_n, and #n turns n into a string literal
// that joins the surrounding literals: (3) yields "...soluble 3 entered." in each language.
#define MERVIK_CLEAN_PERIOD_MESSAGE(n)                                                                      \
  inline constexpr Message incorrect_clean_period_##n{                                                      \
      "Введено неверное время до очистки порошка " #n ".", "Incorrect time before cleaning soluble " #n " entered.", \
      "Falsche Zeit bis zur Reinigung von Instantprodukt " #n " eingegeben.",                               \
      "Délai avant le nettoyage du soluble " #n " incorrect."}
// Builds incorrect_clean_water_n the same way, for the water quantity before cleaning.
#define MERVIK_CLEAN_WATER_MESSAGE(n)                                                                       \
  inline constexpr Message incorrect_clean_water_##n{                                                       \
      "Введено неверное количество воды до очистки порошка " #n ".",                                         \
      "Incorrect water quantity before cleaning soluble " #n " entered.",                                   \
      "Falsche Wassermenge bis zur Reinigung von Instantprodukt " #n " eingegeben.",                        \
      "Quantité d'eau avant le nettoyage du soluble " #n " incorrecte."}
// Numbers 1 to 6 match soluble_1 to soluble_6. Both macros are undefined right after, so they stay
// local to this file.
MERVIK_CLEAN_PERIOD_MESSAGE(1);
MERVIK_CLEAN_PERIOD_MESSAGE(2);
MERVIK_CLEAN_PERIOD_MESSAGE(3);
MERVIK_CLEAN_PERIOD_MESSAGE(4);
MERVIK_CLEAN_PERIOD_MESSAGE(5);
MERVIK_CLEAN_PERIOD_MESSAGE(6);
// The six water texts; like the period texts, each is listed in hot_page_messages.
MERVIK_CLEAN_WATER_MESSAGE(1);
MERVIK_CLEAN_WATER_MESSAGE(2);
MERVIK_CLEAN_WATER_MESSAGE(3);
MERVIK_CLEAN_WATER_MESSAGE(4);
MERVIK_CLEAN_WATER_MESSAGE(5);
MERVIK_CLEAN_WATER_MESSAGE(6);
#undef MERVIK_CLEAN_PERIOD_MESSAGE
#undef MERVIK_CLEAN_WATER_MESSAGE

// "Coffee 1" / "Coffee 2"
inline constexpr Message check_cup_before{"Проверка стакана перед новым стаканом", "Checking cup before new cup",
                                          "Becherprüfung vor einem neuen Becher",
                                          "Contrôle du gobelet avant un nouveau gobelet"};
// Cup check right after the cup is given out; pairs with dont_check and check.
inline constexpr Message check_cup_after_giving{"Проверка стакана после выдачи стакана", "Checking cup after cup giving",
                                                "Becherprüfung nach der Becherausgabe",
                                                "Contrôle du gobelet après sa distribution"};
// Cup check after the drink is poured.
inline constexpr Message check_cup_after_dispensing{"Проверка стакана после налива", "Checking cup after dispensing",
                                                    "Becherprüfung nach dem Ausschank",
                                                    "Contrôle du gobelet après le remplissage"};
// The two choices of each cup check, dont_check first.
inline constexpr Message dont_check{"Не проверять", "Don't check", "Nicht prüfen", "Sans contrôle"};
inline constexpr Message check{"Проверять", "Check", "Prüfen", "Contrôle"};
// Heading of a three-way choice: by_recipe, with_sugar_only, always.
inline constexpr Message giving_spoons{"Выдача мешалок", "Giving spoons", "Ausgabe der Rührstäbchen",
                                       "Distribution des spatules"};
inline constexpr Message by_recipe{"По рецепту", "By recipe", "Nach Rezept", "Selon la recette"};
// Gives a spoon only to drinks with sugar.
inline constexpr Message with_sugar_only{"Только с сахаром", "With sugar only", "Nur mit Zucker",
                                         "Avec sucre seulement"};
// Gives a spoon with every drink.
inline constexpr Message always{"Всегда", "Always", "Immer", "Toujours"};
// The Russian noun here is feminine, so its choices take the feminine installed pair.
inline constexpr Message water_container{"Ёмкость для воды", "Water container", "Wasserbehälter", "Réservoir d'eau"};
// Sugar step value; refused with incorrect_sugar_step.
inline constexpr Message sugar_step{"Шаг сахара", "Step for sugar", "Zuckerstufe", "Pas du sucre"};
// Debug label for logging, separate from debug_quantities.
inline constexpr Message debug_logging{"Режим отладки (журнал)", "Debug mode (logging)", "Debugmodus (Protokoll)",
                                       "Mode débogage (journal)"};
// Debug label for showing quantities on the machine.
inline constexpr Message debug_quantities{"Режим отладки (показ количеств)", "Debug mode (show quantities)",
                                          "Debugmodus (Mengenanzeige)", "Mode débogage (affichage des quantités)"};
// Heading of a group with timeout and water_quantity, refused with incorrect_brewer_timeout and
// incorrect_brewer_water.
inline constexpr Message brewer_preheating{"Подогрев заварочного блока после кофе",
                                           "Brewer preheating after last coffee",
                                           "Vorheizen der Brüheinheit nach letztem Kaffee",
                                           "Préchauffage du groupe après le dernier café"};
// Short label inside the brewer preheating group.
inline constexpr Message timeout{"Тайм-аут:", "Timeout:", "Zeitlimit:", "Délai\u00a0:"};
// Short label inside the brewer preheating group.
inline constexpr Message water_quantity{"Количество воды:", "Water quantity:", "Wassermenge:", "Quantité d'eau\u00a0:"};
// Count of cups given but not seen by the sensor; refused with incorrect_cups_below.
inline constexpr Message cups_below_sensor{"Стаканов ниже датчика", "Cups below sensor", "Becher unter dem Sensor",
                                           "Gobelets sous le capteur"};
// A switch label without a value.
inline constexpr Message doser_inversion{"Инверсия датчика дозатора", "Doser sensor inversion",
                                         "Invertierung des Dosiersensors", "Inversion du capteur du doseur"};
// Heading of a three-way choice: fan_off, fan_half, fan_full.
inline constexpr Message fan_speed{"Скорость вентилятора при приготовлении",
                                   "Fan speed during beverage preparation",
                                   "Lüfterdrehzahl bei der Zubereitung",
                                   "Vitesse du ventilateur pendant la préparation"};
inline constexpr Message fan_off{"Выкл.", "OFF", "AUS", "ARRÊT"};
// German and French put a no-break space before the percent sign; Russian and English do not.
inline constexpr Message fan_half{"50%", "50%", "50\u00a0%", "50\u00a0%"};
inline constexpr Message fan_full{"100%", "100%", "100\u00a0%", "100\u00a0%"};
// Waste checking, with a maximum count refused by incorrect_waste_count.
inline constexpr Message waste_checking{"Контроль кофейных отходов Talvo", "Talvo coffee waste checking",
                                        "Kaffeesatzkontrolle (Talvo)", "Contrôle du marc de café Talvo"};
// One of three startup auto-reset switches; none has a value field.
inline constexpr Message water_error_reset{"Сброс ошибки воды при старте (Talvo)",
                                           "Water error auto reset at startup (Talvo only)",
                                           "Wasserfehler-Reset beim Start (nur Talvo)",
                                           "Réarmement erreur d'eau au démarrage (Talvo)"};
// Second startup reset switch.
inline constexpr Message waste_basket_reset{"Сброс ёмкости отходов при старте (Talvo)",
                                            "Waste basket auto reset at startup (Talvo only)",
                                            "Abfallbehälter-Reset beim Start (nur Talvo)",
                                            "Réarmement bac à déchets au démarrage (Talvo)"};
// Third startup reset switch; the French text uses guillemets with no-break spaces.
inline constexpr Message no_coffee_reset{"Сброс «нет кофе» при старте (Talvo)",
                                         "No coffee auto reset at startup (Talvo only)",
                                         "„Kein Kaffee“-Reset beim Start (nur Talvo)",
                                         "Réarmement «\u00a0pas de café\u00a0» au démarrage (Talvo)"};
// Heading of a two-way choice: by_sensor or when_empty.
inline constexpr Message cups_turret_start{"Время запуска стаканной колонны", "Cups turret start time",
                                           "Startzeitpunkt des Becherturms", "Démarrage de la tourelle à gobelets"};
inline constexpr Message by_sensor{"По датчику", "By sensor", "Nach Sensor", "Selon le capteur"};
inline constexpr Message when_empty{"Когда пусто", "When empty", "Wenn leer", "Une fois vide"};
// Heading of a two-way choice whose entries give their dose ranges in the text.
inline constexpr Message adjustable_dose{"Регулируемая доза кофе", "Adjustable coffee dose",
                                         "Einstellbare Kaffeedosis", "Dose de café réglable"};
// The range 7 to 9 is written into the label in every language.
inline constexpr Message dose_yes{"Да (7..9)", "Yes (7..9)", "Ja (7..9)", "Oui (7..9)"};
// The wider range 7 to 15 for the vario brewer.
inline constexpr Message dose_vario{"vario-brewer (7..15)", "vario-brewer (7..15)", "Vario-Brüheinheit (7..15)",
                                    "groupe vario (7..15)"};
// A switch label without a value.
inline constexpr Message ac_filter{"Фильтр частоты сети", "Mains AC freequency filter", "Netzfrequenzfilter",
                                   "Filtre de fréquence secteur"};
// Heading of a three-way list; fresh_milk_not_selected refuses when no entry is picked.
inline constexpr Message fresh_milk_system{"Система свежего молока", "Fresh milk system", "Frischmilchsystem",
                                           "Système de lait frais"};
inline constexpr Message milk_standard{"Стандартная", "Standard", "Standard", "Standard"};
inline constexpr Message milk_flowmeter{"С расходомером", "Flowmeter", "Durchflussmesser", "Débitmètre"};
inline constexpr Message milk_rider_evov{"RiderEvov", "RiderEvov", "RiderEvov", "RiderEvov"};
// A switch label without a value.
inline constexpr Message stop_water_by_button{"Остановка воды кнопкой", "Stop water by button",
                                              "Wasser per Taste stoppen", "Arrêt de l'eau par bouton"};
// Shift button number, refused with incorrect_shift_button.
inline constexpr Message shift_button{"Кнопка Shift (Talvo)", "Shift button (Talvo)", "Shift-Taste (Talvo)",
                                      "Bouton Shift (Talvo)"};
// A switch label without a value.
inline constexpr Message separate_water_output{"Отдельный выход селектора для воды",
                                               "Separate selector output for water",
                                               "Separater Wahlausgang für Wasser",
                                               "Sortie de sélection séparée pour l'eau"};

// Refusal for the sugar step.
inline constexpr Message incorrect_sugar_step{"Неверный шаг сахара.", "Incorrect sugar step.", "Falsche Zuckerstufe.",
                                              "Pas du sucre incorrect."};
// Refusal for the timeout in the brewer preheating group.
inline constexpr Message incorrect_brewer_timeout{"Неверный тайм-аут подогрева после последнего кофе.",
                                                  "Incorrect preheating after last coffee timeout.",
                                                  "Falsches Zeitlimit für das Vorheizen nach dem letzten Kaffee.",
                                                  "Délai de préchauffage après le dernier café incorrect."};
// Refusal for the water in the brewer preheating group.
inline constexpr Message incorrect_brewer_water{"Неверное количество воды для подогрева после последнего кофе.",
                                                "Incorrect water quantity for preheating after last coffee.",
                                                "Falsche Wassermenge zum Vorheizen nach dem letzten Kaffee.",
                                                "Quantité d'eau de préchauffage après le dernier café incorrecte."};
// Refusal for the count of cups below the sensor.
inline constexpr Message incorrect_cups_below{"Неверное число стаканов, выданных и невидимых датчику стакана.",
                                              "Incorrect given number of cups, and invisible to cup sensor.",
                                              "Falsche Anzahl ausgegebener, für den Bechersensor unsichtbarer Becher.",
                                              "Nombre incorrect de gobelets distribués et invisibles au capteur."};
// Refusal for the maximum waste count.
inline constexpr Message incorrect_waste_count{"Неверное макс. число кофейных отходов.",
                                               "Incorrect max. coffee waste count.",
                                               "Falsche max. Anzahl Kaffeesatzportionen.",
                                               "Nombre max. de marcs de café incorrect."};
// Refusal for the shift button number.
inline constexpr Message incorrect_shift_button{"Неверный номер кнопки Shift.", "Incorrect Shift button number.",
                                                "Falsche Nummer der Shift-Taste.",
                                                "Numéro du bouton Shift incorrect."};
// Refusal of the fresh milk list when no system is chosen.
inline constexpr Message fresh_milk_not_selected{"Не выбрана система свежего молока.",
                                                 "Fresh milk system is not selected.",
                                                 "Kein Frischmilchsystem ausgewählt.",
                                                 "Aucun système de lait frais n'est sélectionné."};

// Each message of this file, once, including the twelve made by the two macros; a message added
// above must be added here to be in the list.
inline constexpr const Message* hot_page_messages[] = {
    &set_colon, &minutes, &tenth_seconds, &ml, &not_installed, &installed, &not_installed_feminine, &installed_feminine, &normal_mode, &debug_mode,
    &coffee_temperature, &set_min, &set_max, &set_max_heating_time, &set_heating_delay, &soluble_temperature,
    &set_minimum, &sensor_2, &sensor_3, &displaying_temperature, &preheating_after_cold, &set_preheating_off_time,
    &set_preheating_water, &preheating_after_hot, &set_min_time_no_preheat, &set_max_time_full_preheat,
    &set_min_water_before, &set_max_water_after, &steam_boiler_temperature, &set_min_dot, &set_max_dot,
    &set_heating_time, &incorrect_coffee_min, &incorrect_coffee_max, &coffee_min_above_max, &incorrect_heating_time,
    &incorrect_soluble_min, &incorrect_heating_delay, &incorrect_steam_min, &incorrect_time_after_cold,
    &incorrect_preheat_water_cold, &incorrect_min_time_after_hot, &incorrect_max_time_after_hot,
    &min_time_after_hot_above_max, &incorrect_preheat_water_min, &incorrect_preheat_water_max,
    &preheat_water_min_above_max, &incorrect_steam_max, &incorrect_steam_heating, &precooling_after_hot,
    &set_cooling_off_time, &set_cooling_water, &hundred_ms, &precooling_after_cold, &set_min_time_no_cooling,
    &set_max_time_full_cooling, &set_cooling_water_after, &chiller_control, &chiller_hw, &chiller_sw,
    &set_min_temperature, &set_max_temperature, &incorrect_cooling_after_hot, &incorrect_cooling_water_hot,
    &incorrect_min_time_after_cold, &incorrect_max_time_after_cold, &min_time_after_cold_above_max,
    &incorrect_cooling_water_cold, &incorrect_chiller_min, &incorrect_chiller_max, &chiller_min_above_max,
    &arm_delay_coffee, &arm_delay_brewer_open, &arm_delay_soluble, &cup_before_brewer_opens, &dispensing_speedup,
    &old_stirrer_dispenser, &new_stirrer_dispenser, &pre_grinding, &incorrect_arm_delay_coffee,
    &incorrect_arm_delay_brewer, &incorrect_arm_delay_soluble, &mixers_auto_cleaning, &milk_cleaning_time,
    &soluble_1, &soluble_2, &soluble_3, &soluble_4, &soluble_5, &soluble_6, &by_time, &hour, &cleaning_water, &ml_dot,
    &incorrect_milk_cleaning, &incorrect_clean_period_1, &incorrect_clean_period_2, &incorrect_clean_period_3,
    &incorrect_clean_period_4, &incorrect_clean_period_5, &incorrect_clean_period_6, &incorrect_clean_water_1,
    &incorrect_clean_water_2, &incorrect_clean_water_3, &incorrect_clean_water_4, &incorrect_clean_water_5,
    &incorrect_clean_water_6, &check_cup_before, &check_cup_after_giving, &check_cup_after_dispensing, &dont_check,
    &check, &giving_spoons, &by_recipe, &with_sugar_only, &always, &water_container, &sugar_step, &debug_logging,
    &debug_quantities, &brewer_preheating, &timeout, &water_quantity, &cups_below_sensor, &doser_inversion,
    &fan_speed, &fan_off, &fan_half, &fan_full, &waste_checking, &water_error_reset, &waste_basket_reset,
    &no_coffee_reset, &cups_turret_start, &by_sensor, &when_empty, &adjustable_dose, &dose_yes, &dose_vario,
    &ac_filter, &fresh_milk_system, &milk_standard, &milk_flowmeter, &milk_rider_evov, &stop_water_by_button,
    &shift_button, &separate_water_output, &incorrect_sugar_step, &incorrect_brewer_timeout, &incorrect_brewer_water,
    &incorrect_cups_below, &incorrect_waste_count, &incorrect_shift_button, &fresh_milk_not_selected,
};

}  // namespace mervik::msg::hot_pages
