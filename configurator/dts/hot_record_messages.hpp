/*
 * Holds the fixed texts that report a bad or missing field in the hot-drink MC5 records of a
 * configuration file, each given in Russian, English, German and French in that order. Each text
 * names its field as MC5nn followed by the record tag, where MC503 is the coffee section number
 * and the fields from MC504 on are the record's settings. Most texts end by asking whether to
 * continue loading, while the HOTDELAY and HOTCLEAN "beyond" texts ask whether to keep showing the
 * warning. hot_record_messages lists the address of every constant in declaration order.
 */
#pragma once
// Messages of the hot-drink section records: HOTTEMP ... HOTDEBUG, the recipes
// (HOTSEL, HOTSEL_ADV) and the soluble cleaning (HOTCLEAN).
#include "common/message.hpp"

namespace mervik::msg {

// Field MC503 of HOTTEMP, the coffee section number; near-identical wording is reused for
// HOTTEMP2, HOTDELAY, HOTPHOTO, HOTOPT, HOTDEBUG, HOTCLEAN, HOTSEL and HOTSEL_ADV, with the record
// tag changed in all four languages.
inline constexpr Message hottemp_section_bad{
    "Неверный номер кофейной секции в MC503-HOTTEMP. Продолжить загрузку?",
    "Incorrect hot number in the MC503-HOTTEMP. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTTEMP. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTTEMP. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTTEMP, the lower limit of the coffee temperature; it pairs with
// hottemp_coffee_max_bad at MC506, with the instant-drink minimum placed between them at MC505.
inline constexpr Message hottemp_coffee_min_bad{
    "Неверная мин. температура кофе (MC504-HOTTEMP). Продолжить загрузку?",
    "Incorrect min. coffee temperature (MC504-HOTTEMP). Would you like to continue loading?",
    "Falsche Mindesttemperatur für Kaffee (MC504-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Température min. du café incorrecte (MC504-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTTEMP, the minimum temperature for instant (soluble) drinks; no HOTTEMP text
// covers a soluble maximum.
inline constexpr Message hottemp_soluble_min_bad{
    "Неверная мин. температура растворимых напитков (MC505-HOTTEMP). Продолжить загрузку?",
    "Incorrect min. instant temperature (MC505-HOTTEMP). Would you like to continue loading?",
    "Falsche Mindesttemperatur für Instantgetränke (MC505-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Température min. des boissons solubles incorrecte (MC505-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTTEMP, the upper limit of the coffee temperature that matches the MC504
// minimum.
inline constexpr Message hottemp_coffee_max_bad{
    "Неверная макс. температура кофе (MC506-HOTTEMP). Продолжить загрузку?",
    "Incorrect max. coffee temperature (MC506-HOTTEMP). DWould you like to continue loading?",
    "Falsche Höchsttemperatur für Kaffee (MC506-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Température max. du café incorrecte (MC506-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 of HOTTEMP, the field right after the three temperature limits at MC504 to MC506.
inline constexpr Message hottemp_heating_time_bad{
    "Неверное макс. время нагрева (MC507-HOTTEMP). Продолжить загрузку?",
    "Incorrect max. soluble temperature (MC507-HOTTEMP). Would you like to continue loading?",
    "Falsche max. Aufheizzeit (MC507-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Durée de chauffe max. incorrecte (MC507-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 of HOTTEMP, an option saying whether temperature sensor 2 is fitted; MC509 holds the
// same option for sensor 3, so the two texts differ only in the sensor number and field.
inline constexpr Message hottemp_sensor2_bad{
    "Неверный параметр наличия датчика температуры 2 (MC508-HOTTEMP). Продолжить загрузку?",
    "Incorrect hot temp. sensor 2 presence option (MC508-HOTTEMP). Would you like to continue loading?",
    "Falsche Angabe zum Vorhandensein von Temperatursensor 2 (MC508-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Option de présence du capteur de température 2 incorrecte (MC508-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 of HOTTEMP, the presence option for temperature sensor 3, the twin of
// hottemp_sensor2_bad.
inline constexpr Message hottemp_sensor3_bad{
    "Неверный параметр наличия датчика температуры 3 (MC509-HOTTEMP). Продолжить загрузку?",
    "Incorrect hot temp. sensor 3 presence option (MC509-HOTTEMP). Would you like to continue loading?",
    "Falsche Angabe zum Vorhandensein von Temperatursensor 3 (MC509-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Option de présence du capteur de température 3 incorrecte (MC509-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};
// Field MC510 of HOTTEMP, the option for showing the coffee section temperature.
inline constexpr Message hottemp_show_bad{
    "Неверный параметр отображения температуры кофейной секции (MC510-HOTTEMP). Продолжить загрузку?",
    "Incorrect hot temperature displaying option (MC510-HOTTEMP). Would you like to continue loading?",
    "Falsche Einstellung der Temperaturanzeige des Kaffee-Bereichs (MC510-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Option d'affichage de la température de la section chaude incorrecte (MC510-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};
// Field MC511 of HOTTEMP, the heating delay after a vend, and the last HOTTEMP field that has a
// text here.
inline constexpr Message hottemp_heating_delay_bad{
    "Неверная задержка нагрева после продажи (MC511-HOTTEMP). Продолжить загрузку?",
    "Incorrect hot heating delay after vend (MC511-HOTTEMP). Would you like to continue loading?",
    "Falsche Heizverzögerung nach dem Verkauf (MC511-HOTTEMP). Möchten Sie mit dem Laden fortfahren?",
    "Délai de chauffe après la vente incorrect (MC511-HOTTEMP). Voulez-vous continuer le chargement\u00a0?"};

// Field MC503 of HOTTEMP2; among the three temperature records only HOTTEMP and HOTTEMP2 have a
// section-number text, since the HOTTEMP3 texts start at MC504.
inline constexpr Message hottemp2_section_bad{
    "Неверный номер кофейной секции в MC503-HOTTEMP2. Продолжить загрузку?",
    "Incorrect hot number in the MC503-HOTTEMP2. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTTEMP2. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTTEMP2. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTTEMP2, the idle time before the brewing unit is preheated; MC505 gives the
// water used for that preheat.
inline constexpr Message hottemp2_preheat_timeout_bad{
    "Неверное время до подогрева заварочного блока (MC504-HOTTEMP2). Продолжить загрузку?",
    "Incorrect hot time before preheating (MC504-HOTTEMP2). Would you like to continue loading?",
    "Falsche Zeit bis zum Vorheizen der Brüheinheit (MC504-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Délai avant préchauffage du groupe d'infusion incorrect (MC504-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTTEMP2, the amount of water for preheating, tied to the timeout at MC504.
inline constexpr Message hottemp2_preheat_water_bad{
    "Неверное количество воды для подогрева (MC505-HOTTEMP2). Продолжить загрузку?",
    "Incorrect water quantity for preheating (MC505-HOTTEMP2). Would you like to continue loading?",
    "Falsche Wassermenge zum Vorheizen (MC505-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau de préchauffage incorrecte (MC505-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTTEMP2, the time before precooling after a hot drink; the record then has its
// own water amount at MC507 and a separate min/max timeout pair for cold drinks at MC508 and
// MC509.
inline constexpr Message hottemp2_cooling_off_bad{
    "Неверное время до предохлаждения после горячего напитка (MC506-HOTTEMP2). Продолжить загрузку?",
    "Incorrect precooling timeout after hot (MC506-HOTTEMP2). Would you like to continue loading?",
    "Falsche Wartezeit bis zur Vorkühlung nach Heißgetränk (MC506-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Délai de pré-refroidissement après boisson chaude incorrect (MC506-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 of HOTTEMP2, the precooling water after a hot drink; the cold-drink counterpart is
// hottemp2_cooling_water_cold_bad at MC510.
inline constexpr Message hottemp2_cooling_water_hot_bad{
    "Неверное количество воды для предохлаждения после горячего напитка (MC507-HOTTEMP2). Продолжить загрузку?",
    "Incorrect water quantity for precooling after hot (MC507-HOTTEMP2). Would you like to continue loading?",
    "Falsche Wassermenge zur Vorkühlung nach Heißgetränk (MC507-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau de pré-refroidissement après boisson chaude incorrecte (MC507-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 of HOTTEMP2, the lower bound of the precooling timeout after a cold drink; MC509
// holds the upper bound.
inline constexpr Message hottemp2_cooling_min_bad{
    "Неверное мин. время предохлаждения после холодного напитка (MC508-HOTTEMP2). Продолжить загрузку?",
    "Incorrect min. precooling timeout after cold beverage (MC508-HOTTEMP2). Would you like to continue loading?",
    "Falsche min. Wartezeit der Vorkühlung nach Kaltgetränk (MC508-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Délai min. de pré-refroidissement après boisson froide incorrect (MC508-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 of HOTTEMP2, the upper bound matching MC508; the English text shortens "beverage" to
// "bev." while the other languages write it in full.
inline constexpr Message hottemp2_cooling_max_bad{
    "Неверное макс. время предохлаждения после холодного напитка (MC509-HOTTEMP2). Продолжить загрузку?",
    "Incorrect max. precooling timeout after cold bev. (MC509-HOTTEMP2). Would you like to continue loading?",
    "Falsche max. Wartezeit der Vorkühlung nach Kaltgetränk (MC509-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Délai max. de pré-refroidissement après boisson froide incorrect (MC509-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC510 of HOTTEMP2, the precooling water after a cold drink, closing the cold-drink group
// that starts at MC508.
inline constexpr Message hottemp2_cooling_water_cold_bad{
    "Неверное количество воды для предохлаждения после холодного напитка (MC510-HOTTEMP2). Продолжить загрузку?",
    "Incorrect water quantity for precooling after cold beverage (MC510-HOTTEMP2). Would you like to continue loading?",
    "Falsche Wassermenge zur Vorkühlung nach Kaltgetränk (MC510-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau de pré-refroidissement après boisson froide incorrecte (MC510-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC511 of HOTTEMP2, the maximum steam boiler temperature; the boiler's heating time follows
// at MC512, and HOTTEMP3 holds a further boiler temperature at MC507.
inline constexpr Message hottemp2_steam_max_bad{
    "Неверная максимальная температура парового бойлера (MC511-HOTTEMP2). Продолжить загрузку?",
    "Incorrect maximal steam boiler temperature (MC511-HOTTEMP2). Would you like to continue loading?",
    "Falsche Höchsttemperatur des Dampfkessels (MC511-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Température maximale de la chaudière vapeur incorrecte (MC511-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC512 of HOTTEMP2, the steam boiler heating time and the last HOTTEMP2 field with a text.
inline constexpr Message hottemp2_steam_heating_bad{
    "Неверное время нагрева парового бойлера (MC512-HOTTEMP2). Продолжить загрузку?",
    "Incorrect steam boiler heating time (MC512-HOTTEMP2). Would you like to continue loading?",
    "Falsche Aufheizzeit des Dampfkessels (MC512-HOTTEMP2). Möchten Sie mit dem Laden fortfahren?",
    "Durée de chauffe de la chaudière vapeur incorrecte (MC512-HOTTEMP2). Voulez-vous continuer le chargement\u00a0?"};

// Field MC504 of HOTTEMP3, the chiller control type; no HOTTEMP3 constant covers MC503, so this
// record's texts start with this field.
inline constexpr Message hottemp3_chiller_bad{
    "Неверный тип управления охладителем в MC504-HOTTEMP3. Продолжить загрузку?",
    "Incorrect hot chiller control type option in the MC504-HOTTEMP3. Do you wish to continue loading?",
    "Falsche Art der Kühlersteuerung in MC504-HOTTEMP3. Möchten Sie mit dem Laden fortfahren?",
    "Type de commande du refroidisseur incorrect dans MC504-HOTTEMP3. Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTTEMP3, the lower chiller temperature, paired with the upper one at MC506.
inline constexpr Message hottemp3_chiller_min_bad{
    "Неверная мин. температура охладителя (MC505-HOTTEMP3). Продолжить загрузку?",
    "Incorrect min. hot chiller temperature (MC505-HOTTEMP3). Would you like to continue loading?",
    "Falsche Mindesttemperatur des Kühlers (MC505-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Température min. du refroidisseur incorrecte (MC505-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTTEMP3, the upper chiller temperature matching MC505.
inline constexpr Message hottemp3_chiller_max_bad{
    "Неверная макс. температура охладителя (MC506-HOTTEMP3). Продолжить загрузку?",
    "Incorrect max. hot chiller temperature (MC506-HOTTEMP3). Would you like to continue loading?",
    "Falsche Höchsttemperatur des Kühlers (MC506-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Température max. du refroidisseur incorrecte (MC506-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 of HOTTEMP3, a steam boiler temperature, told apart from the HOTTEMP2 maximum at
// MC511 only by record tag and field number.
inline constexpr Message hottemp3_steam_min_bad{
    "Неверная температура парового бойлера (MC507-HOTTEMP3). Продолжить загрузку?",
    "Incorrect steam boiler temperature (MC507-HOTTEMP3). Would you like to continue loading?",
    "Falsche Temperatur des Dampfkessels (MC507-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Température de la chaudière vapeur incorrecte (MC507-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 of HOTTEMP3, the time before preheating after a cold drink, with its water at MC509;
// this mirrors HOTTEMP2, which covers precooling after a hot drink.
inline constexpr Message hottemp3_preheat_off_bad{
    "Неверное время до подогрева после холодного напитка (MC508-HOTTEMP3). Продолжить загрузку?",
    "Incorrect preheating timeout after cold (MC508-HOTTEMP3). Would you like to continue loading?",
    "Falsche Wartezeit bis zum Vorheizen nach Kaltgetränk (MC508-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Délai de préchauffage après boisson froide incorrect (MC508-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 of HOTTEMP3, the preheating water after a cold drink.
inline constexpr Message hottemp3_preheat_water_cold_bad{
    "Неверное количество воды для подогрева после холодного напитка (MC509-HOTTEMP3). Продолжить загрузку?",
    "Incorrect water quantity for preheating after cold (MC509-HOTTEMP3). Would you like to continue loading?",
    "Falsche Wassermenge zum Vorheizen nach Kaltgetränk (MC509-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau de préchauffage après boisson froide incorrecte (MC509-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC510 of HOTTEMP3, the lower preheating timeout after a hot drink; with MC511 it forms a
// min/max pair, as MC512 and MC513 do for the preheating water.
inline constexpr Message hottemp3_preheat_min_bad{
    "Неверное мин. время подогрева после горячего напитка (MC510-HOTTEMP3). Продолжить загрузку?",
    "Incorrect min. preheating timeout after hot beverage (MC510-HOTTEMP3). Would you like to continue loading?",
    "Falsche min. Wartezeit des Vorheizens nach Heißgetränk (MC510-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Délai min. de préchauffage après boisson chaude incorrect (MC510-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC511 of HOTTEMP3, the upper preheating timeout after a hot drink.
inline constexpr Message hottemp3_preheat_max_bad{
    "Неверное макс. время подогрева после горячего напитка (MC511-HOTTEMP3). Продолжить загрузку?",
    "Incorrect max. preheating timeout after hot bev. (MC511-HOTTEMP3). Would you like to continue loading?",
    "Falsche max. Wartezeit des Vorheizens nach Heißgetränk (MC511-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Délai max. de préchauffage après boisson chaude incorrect (MC511-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC512 of HOTTEMP3, the lower amount of preheating water after a hot drink.
inline constexpr Message hottemp3_preheat_water_min_bad{
    "Неверное мин. количество воды для подогрева после горячего напитка (MC512-HOTTEMP3). Продолжить загрузку?",
    "Incorrect min. water quantity for preheating after hot beverage (MC512-HOTTEMP3). Would you like to continue loading?",
    "Falsche min. Wassermenge zum Vorheizen nach Heißgetränk (MC512-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau min. de préchauffage après boisson chaude incorrecte (MC512-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC513 of HOTTEMP3, the upper amount of preheating water and the highest field number named
// by any text in this file.
inline constexpr Message hottemp3_preheat_water_max_bad{
    "Неверное макс. количество воды для подогрева после горячего напитка (MC513-HOTTEMP3). Продолжить загрузку?",
    "Incorrect max. water quantity for preheating after hot beverage (MC513-HOTTEMP3). Would you like to continue loading?",
    "Falsche max. Wassermenge zum Vorheizen nach Heißgetränk (MC513-HOTTEMP3). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau max. de préchauffage après boisson chaude incorrecte (MC513-HOTTEMP3). Voulez-vous continuer le chargement\u00a0?"};

// Field MC503 of HOTDELAY, the coffee section number; its English text drops "the" before the
// field name, as does hotclean_section_bad.
inline constexpr Message hotdelay_section_bad{
    "Неверный номер кофейной секции в MC503-HOTDELAY. Продолжить загрузку?",
    "Incorrect hot number in MC503-HOTDELAY. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTDELAY. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTDELAY. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTDELAY, the arm delay after a coffee; MC505 and MC507 hold the delays after the
// brewer opens and after a soluble drink.
inline constexpr Message hotdelay_coffee_bad{
    "Неверная задержка манипулятора после кофе (MC504-HOTDELAY). Продолжить загрузку?",
    "Incorrect arm delay after coffee (MC504-HOTDELAY). Would you like to continue loading?",
    "Falsche Armverzögerung nach Kaffee (MC504-HOTDELAY). Möchten Sie mit dem Laden fortfahren?",
    "Délai du bras après le café incorrect (MC504-HOTDELAY). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTDELAY, the arm delay after the brewing unit opens.
inline constexpr Message hotdelay_brewer_open_bad{
    "Неверная задержка манипулятора после открытия заварочного блока (MC505-HOTDELAY). Продолжить загрузку?",
    "Incorrect arm delay after brewer opens (MC505-HOTDELAY). Would you like to continue loading?",
    "Falsche Armverzögerung nach dem Öffnen der Brüheinheit (MC505-HOTDELAY). Möchten Sie mit dem Laden fortfahren?",
    "Délai du bras après l'ouverture du groupe d'infusion incorrect (MC505-HOTDELAY). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTDELAY, an option for giving the cup before the brewing unit opens, placed
// between the delay fields.
inline constexpr Message hotdelay_cup_before_bad{
    "Неверный параметр подачи стакана до открытия заварочного блока (MC506-HOTDELAY). Продолжить загрузку?",
    "Incorrect arm before brewer option (MC506-HOTDELAY). Would you like to continue loading?",
    "Falsche Einstellung der Becherausgabe vor dem Öffnen der Brüheinheit (MC506-HOTDELAY). Möchten Sie mit dem Laden fortfahren?",
    "Option de gobelet avant l'ouverture du groupe d'infusion incorrecte (MC506-HOTDELAY). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 of HOTDELAY, the arm delay after a soluble drink.
inline constexpr Message hotdelay_soluble_bad{
    "Неверная задержка манипулятора после растворимого напитка (MC507-HOTDELAY). Продолжить загрузку?",
    "Incorrect arm delay after soluble (MC507-HOTDELAY). Would you like to continue loading?",
    "Falsche Armverzögerung nach Instantgetränk (MC507-HOTDELAY). Möchten Sie mit dem Laden fortfahren?",
    "Délai du bras après une boisson soluble incorrect (MC507-HOTDELAY). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 of HOTDELAY, the dispensing speedup setting and the last HOTDELAY field with its own
// text; hotdelay_beyond covers everything from MC509 up.
inline constexpr Message hotdelay_speedup_bad{
    "Неверный параметр ускорения выдачи напитка (MC508-HOTDELAY). Продолжить загрузку?",
    "Incorrect beverage dispensing speedup setting (MC508-HOTDELAY). Would you like to continue loading?",
    "Falsche Einstellung der Beschleunigung der Getränkeausgabe (MC508-HOTDELAY). Möchten Sie mit dem Laden fortfahren?",
    "Réglage d'accélération de la distribution des boissons incorrect (MC508-HOTDELAY). Voulez-vous continuer le chargement\u00a0?"};
// Covers HOTDELAY fields from MC509 onward as one group rather than one by one. Instead of asking
// whether to continue loading it asks whether to keep showing the warning, so a yes or no to it
// means something different from a yes or no to the other texts.
inline constexpr Message hotdelay_beyond{
    "Поля MC509 и далее в MC5-HOTDELAY не поддерживаются. Показывать это предупреждение дальше?",
    "MC509 and higher in MC5-HOTDELAY are not supported. Do further display this warning?",
    "MC509 und höher in MC5-HOTDELAY werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "MC509 et suivants dans MC5-HOTDELAY ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};

// Field MC503 of HOTPHOTO, the coffee section number; the other three HOTPHOTO texts cover cup
// checks at three points of a vend.
inline constexpr Message hotphoto_section_bad{
    "Неверный номер кофейной секции в MC503-HOTPHOTO. Продолжить загрузку?",
    "Incorrect hot number in the MC503-HOTPHOTO. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTPHOTO. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTPHOTO. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTPHOTO, the option to check for a cup before a new one is given.
inline constexpr Message hotphoto_before_bad{
    "Неверный параметр проверки стакана перед подачей нового (MC504-HOTPHOTO). Продолжить загрузку?",
    "Incorrect cup checking before new cup option (MC504-HOTPHOTO). Would you like to continue loading?",
    "Falsche Einstellung der Becherprüfung vor einem neuen Becher (MC504-HOTPHOTO). Möchten Sie mit dem Laden fortfahren?",
    "Option de contrôle du gobelet avant un nouveau gobelet incorrecte (MC504-HOTPHOTO). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTPHOTO, the option to check the cup after it has been given.
inline constexpr Message hotphoto_after_giving_bad{
    "Неверный параметр проверки стакана после его подачи (MC505-HOTPHOTO). Продолжить загрузку?",
    "Incorrect cup checking after cup giving option (MC505-HOTPHOTO). Would you like to continue loading?",
    "Falsche Einstellung der Becherprüfung nach der Becherausgabe (MC505-HOTPHOTO). Möchten Sie mit dem Laden fortfahren?",
    "Option de contrôle du gobelet après sa distribution incorrecte (MC505-HOTPHOTO). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTPHOTO, the option to check the cup after the drink is poured, the last of the
// three checks.
inline constexpr Message hotphoto_after_dispensing_bad{
    "Неверный параметр проверки стакана после налива (MC506-HOTPHOTO). Продолжить загрузку?",
    "Incorrect cup checking after dispensing (MC506-HOTPHOTO). Would you like to continue loading?",
    "Falsche Einstellung der Becherprüfung nach der Getränkeausgabe (MC506-HOTPHOTO). Möchten Sie mit dem Laden fortfahren?",
    "Option de contrôle du gobelet après le remplissage incorrecte (MC506-HOTPHOTO). Voulez-vous continuer le chargement\u00a0?"};

// Field MC503 of HOTOPT; of the three option records only HOTOPT has a section-number text, since
// the HOTOPT2 and HOTOPT3 texts start at MC504.
inline constexpr Message hotopt_section_bad{
    "Неверный номер кофейной секции в MC503-HOTOPT. Продолжить загрузку?",
    "Incorrect hot number in the MC503-HOTOPT. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTOPT. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTOPT. Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message hotopt_spoon_bad{
    "Неверный параметр выдачи мешалок (MC504-HOTOPT). Продолжить загрузку?",
    "Incorrect stirrer giving option (MC504-HOTOPT). Would you like to continue loading?",
    "Falsche Einstellung der Rührstäbchenausgabe (MC504-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Option de distribution des spatules incorrecte (MC504-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTOPT, the automatic mixer cleaning option.
inline constexpr Message hotopt_mixer_cleaning_bad{
    "Неверный параметр автоочистки миксеров (MC505-HOTOPT). Продолжить загрузку?",
    "Incorrect mixers auto-cleaning option (MC505-HOTOPT). Would you like to continue loading?",
    "Falsche Einstellung der automatischen Mixerreinigung (MC505-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Option de nettoyage automatique des mixeurs incorrecte (MC505-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTOPT, the water container option.
inline constexpr Message hotopt_water_container_bad{
    "Неверный параметр ёмкости для воды (MC506-HOTOPT). Продолжить загрузку?",
    "Incorrect water container option (MC506-HOTOPT). Would you like to continue loading?",
    "Falsche Einstellung des Wasserbehälters (MC506-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Option du réservoir d'eau incorrecte (MC506-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 of HOTOPT, the sugar dosing step.
inline constexpr Message hotopt_sugar_step_bad{
    "Неверный шаг дозировки сахара (MC507-HOTOPT). Продолжить загрузку?",
    "Incorrect sugar step (MC507-HOTOPT). Would you like to continue loading?",
    "Falsche Zuckerstufe (MC507-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Pas de dosage du sucre incorrect (MC507-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 of HOTOPT, how many more products may be sold once the cups have run out.
inline constexpr Message hotopt_cups_below_bad{
    "Неверное число продаж после окончания стаканов (MC508-HOTOPT). Продолжить загрузку?",
    "Incorrect extra products count after no-cups (MC508-HOTOPT). Would you like to continue loading?",
    "Falsche Anzahl weiterer Verkäufe nach Bechermangel (MC508-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Nombre de ventes supplémentaires après manque de gobelets incorrect (MC508-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 of HOTOPT, a doser sensor polarity; MC510 has the same wording, so the field number
// in the text is what tells the two apart.
inline constexpr Message hotopt_doser_509_bad{
    "Неверная полярность датчика дозатора (MC509-HOTOPT). Продолжить загрузку?",
    "Incorrect doser sensor polarity (MC509-HOTOPT). Would you like to continue loading?",
    "Falsche Polarität des Dosiersensors (MC509-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Polarité du capteur du doseur incorrecte (MC509-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC510 of HOTOPT, the second doser sensor polarity, differing from hotopt_doser_509_bad
// only in the field number.
inline constexpr Message hotopt_doser_510_bad{
    "Неверная полярность датчика дозатора (MC510-HOTOPT). Продолжить загрузку?",
    "Incorrect doser sensor polarity (MC510-HOTOPT). Would you like to continue loading?",
    "Falsche Polarität des Dosiersensors (MC510-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Polarité du capteur du doseur incorrecte (MC510-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC511 of HOTOPT, the fan speed while a drink is prepared.
inline constexpr Message hotopt_fan_speed_bad{
    "Неверная скорость вентилятора при приготовлении напитка (MC511-HOTOPT). Продолжить загрузку?",
    "Incorrect fan speed at beverage preparation time (MC511-HOTOPT). Would you like to continue loading?",
    "Falsche Lüftergeschwindigkeit während der Getränkezubereitung (MC511-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Vitesse du ventilateur pendant la préparation incorrecte (MC511-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};
// Field MC512 of HOTOPT, the mains frequency (AC) filter option and the last HOTOPT field with a
// text.
inline constexpr Message hotopt_ac_filter_bad{
    "Неверный параметр фильтра частоты сети (MC512-HOTOPT). Продолжить загрузку?",
    "Incorrect AC filtering option (MC512-HOTOPT). Would you like to continue loading?",
    "Falsche Einstellung des Netzfrequenzfilters (MC512-HOTOPT). Möchten Sie mit dem Laden fortfahren?",
    "Option de filtrage de la fréquence secteur incorrecte (MC512-HOTOPT). Voulez-vous continuer le chargement\u00a0?"};

// Field MC504 of HOTOPT2, the maximum count of coffee portions in the waste container; no HOTOPT2
// constant covers MC503, so this is the first one for the record.
inline constexpr Message hotopt2_waste_count_bad{
    "Неверное макс. число порций в контейнере отходов (MC504-HOTOPT2). Продолжить загрузку?",
    "Incorrect max. waste coffee count (MC504-HOTOPT2). Would you like to continue loading?",
    "Falsche max. Anzahl im Kaffeesatzbehälter (MC504-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Nombre max. de marcs de café incorrect (MC504-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTOPT2, the first of three error auto-reset options: water here, the waste
// container at MC506 and missing coffee at MC507.
inline constexpr Message hotopt2_water_reset_bad{
    "Неверный параметр автосброса ошибки воды (MC505-HOTOPT2). Продолжить загрузку?",
    "Incorrect water error auto-reset option (MC505-HOTOPT2). Would you like to continue loading?",
    "Falsche Einstellung des automatischen Zurücksetzens des Wasserfehlers (MC505-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Option de réinitialisation automatique de l'erreur d'eau incorrecte (MC505-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTOPT2, auto-reset of the waste container error.
inline constexpr Message hotopt2_waste_reset_bad{
    "Неверный параметр автосброса ошибки контейнера отходов (MC506-HOTOPT2). Продолжить загрузку?",
    "Incorrect wastebasket error auto-reset option (MC506-HOTOPT2). Would you like to continue loading?",
    "Falsche Einstellung des automatischen Zurücksetzens des Abfallbehälterfehlers (MC506-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Option de réinitialisation automatique de l'erreur du bac à déchets incorrecte (MC506-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 of HOTOPT2, auto-reset of the no-coffee error; the German and French texts quote the
// error name with their own quotation marks, the French one with non-breaking spaces inside the
// guillemets.
inline constexpr Message hotopt2_no_coffee_reset_bad{
    "Неверный параметр автосброса ошибки отсутствия кофе (MC507-HOTOPT2). Продолжить загрузку?",
    "Incorrect no coffee error auto-reset option (MC507-HOTOPT2). Would you like to continue loading?",
    "Falsche Einstellung des automatischen Zurücksetzens des Fehlers „Kein Kaffee“ (MC507-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Option de réinitialisation automatique de l'erreur «\u00a0pas de café\u00a0» incorrecte (MC507-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 of HOTOPT2, the start option for the cup turret.
inline constexpr Message hotopt2_turret_bad{
    "Неверный параметр запуска карусели стаканов (MC508-HOTOPT2). Продолжить загрузку?",
    "Incorrect cups turret start option (MC508-HOTOPT2). Would you like to continue loading?",
    "Falsche Einstellung des Starts des Becherturms (MC508-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Option de démarrage de la tourelle à gobelets incorrecte (MC508-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 of HOTOPT2, whether the coffee dose is adjustable.
inline constexpr Message hotopt2_dose_bad{
    "Неверный параметр регулируемой дозы кофе (MC509-HOTOPT2). Продолжить загрузку?",
    "Incorrect adjustable coffee dose option (MC509-HOTOPT2). Would you like to continue loading?",
    "Falsche Einstellung der einstellbaren Kaffeedosis (MC509-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Option de dose de café réglable incorrecte (MC509-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC510 of HOTOPT2, the coffee pre-grinding option.
inline constexpr Message hotopt2_pre_grinding_bad{
    "Неверный параметр предварительного помола кофе (MC510-HOTOPT2). Продолжить загрузку?",
    "Incorrect coffee preßgrinding option (MC510-HOTOPT2). Would you like to continue loading?",
    "Falsche Einstellung des Vormahlens (MC510-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Option de pré-mouture du café incorrecte (MC510-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC511 of HOTOPT2, the fresh milk system option; MC512 gives the time before that system is
// cleaned.
inline constexpr Message hotopt2_fresh_milk_bad{
    "Неверный параметр системы свежего молока (MC511-HOTOPT2). Продолжить загрузку?",
    "Incorrect freshmilk flowmeter option (MC511-HOTOPT2). Would you like to continue loading?",
    "Falsche Einstellung des Frischmilchsystems (MC511-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Option du système de lait frais incorrecte (MC511-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};
// Field MC512 of HOTOPT2, the time before the fresh milk system is cleaned, and the last HOTOPT2
// text.
inline constexpr Message hotopt2_milk_cleaning_bad{
    "Неверное время до очистки системы свежего молока (MC512-HOTOPT2). Продолжить загрузку?",
    "Incorrect time before freshmilk cleaning (MC512-HOTOPT2). Would you like to continue loading?",
    "Falsche Zeit bis zur Reinigung des Frischmilchsystems (MC512-HOTOPT2). Möchten Sie mit dem Laden fortfahren?",
    "Délai avant le nettoyage du système de lait frais incorrect (MC512-HOTOPT2). Voulez-vous continuer le chargement\u00a0?"};

// Field MC504 of HOTOPT3, the option to stop water with a button; each language quotes the option
// name in its own quotation marks, English with escaped double quotes.
inline constexpr Message hotopt3_stop_water_bad{
    "Неверный параметр «остановка воды кнопкой» (MC504-HOTOPT3). Продолжить загрузку?",
    "Incorrect \"stop water by button\" option (MC504-HOTOPT3). Would you like to continue loading?",
    "Falsche Einstellung „Wasser per Taste stoppen“ (MC504-HOTOPT3). Möchten Sie mit dem Laden fortfahren?",
    "Option «\u00a0arrêt de l'eau par bouton\u00a0» incorrecte (MC504-HOTOPT3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTOPT3, the number of the SHIFT button.
inline constexpr Message hotopt3_shift_button_bad{
    "Неверный номер кнопки SHIFT (MC505-HOTOPT3). Продолжить загрузку?",
    "Incorrect SHIFT button number (MC505-HOTOPT3). Would you like to continue loading?",
    "Falsche Nummer der SHIFT-Taste (MC505-HOTOPT3). Möchten Sie mit dem Laden fortfahren?",
    "Numéro du bouton SHIFT incorrect (MC505-HOTOPT3). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTOPT3, the separate selector output for clear water, and the last HOTOPT3 text.
inline constexpr Message hotopt3_separate_water_bad{
    "Неверный параметр «отдельный выход селектора для чистой воды» (MC506-HOTOPT3). Продолжить загрузку?",
    "Incorrect \"separate selector output for clear water\" option (MC506-HOTOPT3). Would you like to continue loading?",
    "Falsche Einstellung „eigener Wählerausgang für reines Wasser“ (MC506-HOTOPT3). Möchten Sie mit dem Laden fortfahren?",
    "Option «\u00a0sortie séparée du sélecteur pour l'eau claire\u00a0» incorrecte (MC506-HOTOPT3). Voulez-vous continuer le chargement\u00a0?"};

// Field MC503 of HOTDEBUG, the coffee section number.
inline constexpr Message hotdebug_section_bad{
    "Неверный номер кофейной секции в MC503-HOTDEBUG. Продолжить загрузку?",
    "Incorrect hot number in the MC503-HOTDEBUG. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTDEBUG. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTDEBUG. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTDEBUG, whether debug mode is on; MC505 is a second debug mode that also shows
// quantities.
inline constexpr Message hotdebug_logging_bad{
    "Неверный параметр режима отладки (MC504-HOTDEBUG). Продолжить загрузку?",
    "Incorrect hot debug mode enabling (MC504-HOTDEBUG). Would you like to continue loading?",
    "Falsche Einstellung des Debug-Modus (MC504-HOTDEBUG). Möchten Sie mit dem Laden fortfahren?",
    "Option du mode de débogage incorrecte (MC504-HOTDEBUG). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTDEBUG, the debug mode that shows quantities.
inline constexpr Message hotdebug_quantities_bad{
    "Неверный параметр режима отладки с показом количеств (MC505-HOTDEBUG). Продолжить загрузку?",
    "Incorrect hot quantity debug mode enabling (MC505-HOTDEBUG). Would you like to continue loading?",
    "Falsche Einstellung des Debug-Modus mit Mengenanzeige (MC505-HOTDEBUG). Möchten Sie mit dem Laden fortfahren?",
    "Option du mode de débogage avec affichage des quantités incorrecte (MC505-HOTDEBUG). Voulez-vous continuer le chargement\u00a0?"};

// Field MC503 of HOTCLEAN, the coffee section number for the soluble cleaning record.
inline constexpr Message hotclean_section_bad{
    "Неверный номер кофейной секции в MC503-HOTCLEAN. Продолжить загрузку?",
    "Incorrect hot number in MC503-HOTCLEAN. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTCLEAN. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTCLEAN. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTCLEAN, the number of the soluble powder to be cleaned.
inline constexpr Message hotclean_soluble_bad{
    "Неверный номер порошка (MC504-HOTCLEAN). Продолжить загрузку?",
    "Incorrect hot soluble number (MC504-HOTCLEAN). Would you like to continue loading?",
    "Falsche Nummer des Instantprodukts (MC504-HOTCLEAN). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de soluble incorrect (MC504-HOTCLEAN). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTCLEAN, the cleaning period.
inline constexpr Message hotclean_period_bad{
    "Неверный период очистки (MC505-HOTCLEAN). Продолжить загрузку?",
    "Incorrect soluble cleaning period (MC505-HOTCLEAN). Would you like to continue loading?",
    "Falsches Reinigungsintervall (MC505-HOTCLEAN). Möchten Sie mit dem Laden fortfahren?",
    "Période de nettoyage incorrecte (MC505-HOTCLEAN). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTCLEAN, the water quantity for the soluble cleaning and the last HOTCLEAN field
// with its own text.
inline constexpr Message hotclean_water_bad{
    "Неверное количество воды для очистки (MC506-HOTCLEAN). Продолжить загрузку?",
    "Incorrect max. water quantity before soluble cleaning (MC506-HOTCLEAN). Would you like to continue loading?",
    "Falsche Wassermenge für die Reinigung (MC506-HOTCLEAN). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau de nettoyage incorrecte (MC506-HOTCLEAN). Voulez-vous continuer le chargement\u00a0?"};
// Covers HOTCLEAN fields from MC507 onward, worded like hotdelay_beyond: it asks whether to keep
// showing the warning, not whether to continue loading.
inline constexpr Message hotclean_beyond{
    "Поля MC507 и далее в MC5-HOTCLEAN не поддерживаются. Показывать это предупреждение дальше?",
    "MC507 and higher in MC5-HOTCLEAN are not supported. Do further display this warning?",
    "MC507 und höher in MC5-HOTCLEAN werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "MC507 et suivants dans MC5-HOTCLEAN ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};

// Field MC503 of HOTSEL, the coffee section number; MC504 and MC505 then pick the drink and the
// recipe line, and the texts for the later fields differ by line.
inline constexpr Message hotsel_section_bad{
    "Неверный номер кофейной секции в MC503-HOTSEL. Продолжить загрузку?",
    "Incorrect hot number in the MC503-HOTSEL. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTSEL. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTSEL. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTSEL, the drink number the recipe belongs to.
inline constexpr Message hotsel_drink_bad{
    "Неверный номер напитка в рецепте (MC504-HOTSEL). Продолжить загрузку?",
    "Incorrect product number in the hot recipe (MC504-HOTSEL). Would you like to continue loading?",
    "Falsche Getränkenummer im Rezept (MC504-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de boisson incorrect dans la recette (MC504-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message hotsel_line_bad{
    "Неверный номер строки рецепта (MC505-HOTSEL). Продолжить загрузку?",
    "Incorrect line number in the hot recipe Hot (MC505-HOTSEL). Would you like to continue loading?",
    "Falsche Zeilennummer im Rezept (MC505-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de ligne de recette incorrect (MC505-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message hotsel_sugar_bad{
    "Неверное количество сахара (MC506-HOTSEL-0). Продолжить загрузку?",
    "Incorrect sugar quantity (MC506-HOTSEL-0). Would you like to continue loading?",
    "Falsche Zuckermenge (MC506-HOTSEL-0). Möchten Sie mit dem Laden fortfahren?",
    "Quantité de sucre incorrecte (MC506-HOTSEL-0). Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message hotsel_stirrer_bad{
    "Неверный параметр выдачи мешалки (MC507-HOTSEL-0). Продолжить загрузку?",
    "Incorrect spoon giving option (MC507-HOTSEL-0) Would you like to continue loading?",
    "Falsche Einstellung der Rührstäbchenausgabe (MC507-HOTSEL-0). Möchten Sie mit dem Laden fortfahren?",
    "Option de distribution de la spatule incorrecte (MC507-HOTSEL-0). Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message hotsel_general_beyond{
    "Поля MC508 и далее в MC5-HOTSEL-0 не поддерживаются. Продолжить загрузку?",
    "MC508 and larger in the MC5-HOTSEL-0 are not supported. Would you like to continue loading?",
    "MC508 und höher in MC5-HOTSEL-0 werden nicht unterstützt. Möchten Sie mit dem Laden fortfahren?",
    "MC508 et suivants dans MC5-HOTSEL-0 ne sont pas pris en charge. Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 on an ingredient line of HOTSEL, the ingredient type.
inline constexpr Message hotsel_ingredient_bad{
    "Неверный тип ингредиента (MC506-HOTSEL). Продолжить загрузку?",
    "Incorrect ingredient type (MC506-HOTSEL). Would you like to continue loading?",
    "Falscher Zutatentyp (MC506-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Type d'ingrédient incorrect (MC506-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 on an ingredient line when the water quantity is missing, as opposed to
// hotsel_water_bad for a value that is present but wrong.
inline constexpr Message hotsel_water_absent{
    "Отсутствует количество воды (MC507-HOTSEL). Продолжить загрузку?",
    "Water quantity is absent (MC507-HOTSEL). Would you like to continue loading?",
    "Die Wassermenge fehlt (MC507-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "La quantité d'eau est absente (MC507-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 on an ingredient line when a water quantity is present but wrong.
inline constexpr Message hotsel_water_bad{
    "Неверное количество воды (MC507-HOTSEL). Продолжить загрузку?",
    "Incorrect water quantity (MC507-HOTSEL). Would you like to continue loading?",
    "Falsche Wassermenge (MC507-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'eau incorrecte (MC507-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
// For an ingredient line that ends at the water quantity, so later fields are missing; the text
// still names MC507, the last field present.
inline constexpr Message hotsel_after_water_absent{
    "Отсутствуют данные после количества воды (MC507-HOTSEL). Продолжить загрузку?",
    "Data after water quantity is absent (MC507-HOTSEL). Would you like to continue loading?",
    "Die Angaben nach der Wassermenge fehlen (MC507-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Les données après la quantité d'eau sont absentes (MC507-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 on an ingredient line, the ingredient quantity; unlike MC507 and MC509 it has no
// separate "absent" text.
inline constexpr Message hotsel_quantity_bad{
    "Неверное количество ингредиента (MC508-HOTSEL). Продолжить загрузку?",
    "Incorrect ingredient quantity (MC508-HOTSEL). Would you like to continue loading?",
    "Falsche Zutatenmenge (MC508-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Quantité d'ingrédient incorrecte (MC508-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 on an ingredient line when the delay after the ingredient is missing.
inline constexpr Message hotsel_delay_absent{
    "Отсутствует задержка после ингредиента (MC509-HOTSEL). Продолжить загрузку?",
    "Delay after ingredient is absent (MC509-HOTSEL). Would you like to continue loading?",
    "Die Verzögerung nach der Zutat fehlt (MC509-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Le délai après l'ingrédient est absent (MC509-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 on an ingredient line when the delay is present but wrong; with hotsel_delay_absent
// it closes the HOTSEL texts.
inline constexpr Message hotsel_delay_bad{
    "Неверная задержка после ингредиента (MC509-HOTSEL). Продолжить загрузку?",
    "Incorrect delay after ingredient (MC509-HOTSEL). Would you like to continue loading?",
    "Falsche Verzögerung nach der Zutat (MC509-HOTSEL). Möchten Sie mit dem Laden fortfahren?",
    "Délai après l'ingrédient incorrect (MC509-HOTSEL). Voulez-vous continuer le chargement\u00a0?"};

// Field MC503 of HOTSEL_ADV; as in HOTSEL the drink follows at MC504 and the recipe line at MC505,
// while the fields from MC506 hold advanced per-line settings.
inline constexpr Message hotsel_adv_section_bad{
    "Неверный номер кофейной секции в MC503-HOTSEL_ADV. Продолжить загрузку?",
    "Incorrect hot number in the MC503-HOTSEL_ADV. Would you like to continue loading?",
    "Falsche Nummer des Kaffee-Bereichs in MC503-HOTSEL_ADV. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section café incorrect dans MC503-HOTSEL_ADV. Voulez-vous continuer le chargement\u00a0?"};
// Field MC504 of HOTSEL_ADV, the drink number, worded as in hotsel_drink_bad.
inline constexpr Message hotsel_adv_drink_bad{
    "Неверный номер напитка в рецепте (MC504-HOTSEL_ADV). Продолжить загрузку?",
    "Incorrect product number in the hot recipe (MC504-HOTSEL_ADV). Would you like to continue loading?",
    "Falsche Getränkenummer im Rezept (MC504-HOTSEL_ADV). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de boisson incorrect dans la recette (MC504-HOTSEL_ADV). Voulez-vous continuer le chargement\u00a0?"};
// Field MC505 of HOTSEL_ADV, the recipe line number.
inline constexpr Message hotsel_adv_line_bad{
    "Неверный номер строки рецепта (MC505-HOTSEL_ADV). Продолжить загрузку?",
    "Incorrect line number in the hot recipe (MC505-HOTSEL_ADV). Would you like to continue loading?",
    "Falsche Zeilennummer im Rezept (MC505-HOTSEL_ADV). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de ligne de recette incorrect (MC505-HOTSEL_ADV). Voulez-vous continuer le chargement\u00a0?"};
// Field MC506 of HOTSEL_ADV, the powder delay.
inline constexpr Message hotsel_adv_powder_delay_bad{
    "Неверная задержка подачи порошка (MC506-HOTSEL_ADV). Продолжить загрузку?",
    "Incorrect powder delay (MC506-HOTSEL_ADV). Would you like to continue loading?",
    "Falsche Pulververzögerung (MC506-HOTSEL_ADV). Möchten Sie mit dem Laden fortfahren?",
    "Délai de poudre incorrect (MC506-HOTSEL_ADV). Voulez-vous continuer le chargement\u00a0?"};
// Field MC507 of HOTSEL_ADV, a single field whose text names three settings at once, whipper
// speed, powder speed and pre-infusion, separated by slashes in every language.
inline constexpr Message hotsel_adv_speed_bad{
    "Неверная скорость взбивателя / подачи порошка / предзаваривание (MC507-HOTSEL_ADV). Продолжить загрузку?",
    "Incorrect whipper / powder speed / pre-infusion (MC507-HOTSEL_ADV). Would you like to continue loading?",
    "Falsche Quirl- / Pulvergeschwindigkeit / Vorbrühung (MC507-HOTSEL_ADV). Möchten Sie mit dem Laden fortfahren?",
    "Vitesse du fouet / de la poudre / pré-infusion incorrecte (MC507-HOTSEL_ADV). Voulez-vous continuer le chargement\u00a0?"};
// Field MC508 of HOTSEL_ADV, the whipper start time; MC509 holds the stop time.
inline constexpr Message hotsel_adv_whip_start_bad{
    "Неверное время включения взбивателя (MC508-HOTSEL_ADV). Продолжить загрузку?",
    "Incorrect whipper start time (MC508-HOTSEL_ADV). Would you like to continue loading?",
    "Falsche Startzeit des Quirls (MC508-HOTSEL_ADV). Möchten Sie mit dem Laden fortfahren?",
    "Heure de démarrage du fouet incorrecte (MC508-HOTSEL_ADV). Voulez-vous continuer le chargement\u00a0?"};
// Field MC509 of HOTSEL_ADV, the whipper stop time and the last constant declared before the
// table.
inline constexpr Message hotsel_adv_whip_stop_bad{
    "Неверное время выключения взбивателя (MC509-HOTSEL_ADV). Продолжить загрузку?",
    "Incorrect whipper stop time (MC509-HOTSEL_ADV). Would you like to continue loading?",
    "Falsche Stoppzeit des Quirls (MC509-HOTSEL_ADV). Möchten Sie mit dem Laden fortfahren?",
    "Heure d'arrêt du fouet incorrecte (MC509-HOTSEL_ADV). Voulez-vous continuer le chargement\u00a0?"};

// Address of every constant above, each once and in declaration order, grouped by record from
// HOTTEMP to HOTSEL_ADV. Because the array is inline constexpr it is one object across translation
// units, and it holds pointers to the constants rather than copies of them.
inline constexpr const Message* hot_record_messages[] = {
    &hottemp_section_bad, &hottemp_coffee_min_bad, &hottemp_soluble_min_bad, &hottemp_coffee_max_bad,
    &hottemp_heating_time_bad, &hottemp_sensor2_bad, &hottemp_sensor3_bad, &hottemp_show_bad,
    &hottemp_heating_delay_bad, &hottemp2_section_bad, &hottemp2_preheat_timeout_bad,
    &hottemp2_preheat_water_bad, &hottemp2_cooling_off_bad, &hottemp2_cooling_water_hot_bad,
    &hottemp2_cooling_min_bad, &hottemp2_cooling_max_bad, &hottemp2_cooling_water_cold_bad,
    &hottemp2_steam_max_bad, &hottemp2_steam_heating_bad, &hottemp3_chiller_bad, &hottemp3_chiller_min_bad,
    &hottemp3_chiller_max_bad, &hottemp3_steam_min_bad, &hottemp3_preheat_off_bad,
    &hottemp3_preheat_water_cold_bad, &hottemp3_preheat_min_bad, &hottemp3_preheat_max_bad,
    &hottemp3_preheat_water_min_bad, &hottemp3_preheat_water_max_bad, &hotdelay_section_bad,
    &hotdelay_coffee_bad, &hotdelay_brewer_open_bad, &hotdelay_cup_before_bad, &hotdelay_soluble_bad,
    &hotdelay_speedup_bad, &hotdelay_beyond, &hotphoto_section_bad, &hotphoto_before_bad,
    &hotphoto_after_giving_bad, &hotphoto_after_dispensing_bad, &hotopt_section_bad, &hotopt_spoon_bad,
    &hotopt_mixer_cleaning_bad, &hotopt_water_container_bad, &hotopt_sugar_step_bad, &hotopt_cups_below_bad,
    &hotopt_doser_509_bad, &hotopt_doser_510_bad, &hotopt_fan_speed_bad, &hotopt_ac_filter_bad,
    &hotopt2_waste_count_bad, &hotopt2_water_reset_bad, &hotopt2_waste_reset_bad,
    &hotopt2_no_coffee_reset_bad, &hotopt2_turret_bad, &hotopt2_dose_bad, &hotopt2_pre_grinding_bad,
    &hotopt2_fresh_milk_bad, &hotopt2_milk_cleaning_bad, &hotopt3_stop_water_bad, &hotopt3_shift_button_bad,
    &hotopt3_separate_water_bad, &hotdebug_section_bad, &hotdebug_logging_bad, &hotdebug_quantities_bad,
    &hotclean_section_bad, &hotclean_soluble_bad, &hotclean_period_bad, &hotclean_water_bad, &hotclean_beyond,
    &hotsel_section_bad, &hotsel_drink_bad, &hotsel_line_bad, &hotsel_sugar_bad, &hotsel_stirrer_bad,
    &hotsel_general_beyond, &hotsel_ingredient_bad, &hotsel_water_absent, &hotsel_water_bad,
    &hotsel_after_water_absent, &hotsel_quantity_bad, &hotsel_delay_absent, &hotsel_delay_bad,
    &hotsel_adv_section_bad, &hotsel_adv_drink_bad, &hotsel_adv_line_bad, &hotsel_adv_powder_delay_bad,
    &hotsel_adv_speed_bad, &hotsel_adv_whip_start_bad, &hotsel_adv_whip_stop_bad,
};

}  // namespace mervik::msg
