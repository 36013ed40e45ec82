#pragma once
// Messages of the snack section records: OPTO, OPTOGEN, OPTOSEL, ALARM, TEMPERATURE,
// TEMPCHECK, OUTDOOR.
#include "common/message.hpp"

namespace mervik::msg {

// OPTO record, field MC503: a wrong snack section number. Every record family in this file opens
// with the same MC503 section-number check, so each group starts with a *_section_bad message.
inline constexpr Message opto_section_bad{
    "Неверный номер снековой секции в MC503-OPTO. Продолжить загрузку?",
    "Incorrect snack number in the MC503-OPTO. Would you like to continue loading?",
    "Falsche Nummer des Snack-Bereichs in MC503-OPTO. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect dans MC503-OPTO. Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC504, the option that switches the opto-sensors on. The text reports a wrong
// setting; OPTO has no message for a missing value.
inline constexpr Message opto_optosensor_bad{
    "Неверный параметр включения оптодатчиков (MC504-OPTO). Продолжить загрузку?",
    "Incorrect opto-sensors enabling option (MC504-OPTO). Would you like to continue loading?",
    "Falsche Einstellung zum Einschalten der Optosensoren (MC504-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Option d'activation des capteurs optiques incorrecte (MC504-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC505, the largest extra spiral rotation tried after a failed vend. Its step size is
// the separate field MC506.
inline constexpr Message opto_max_rotation_bad{
    "Неверный макс. дополнительный поворот спирали при неудачной продаже (MC505-OPTO). Продолжить загрузку?",
    "Incorrect max. additional snack rotation at vend failure (MC505-OPTO). Would you like to continue loading?",
    "Falsche max. Zusatzdrehung der Spirale bei Fehlverkauf (MC505-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Rotation supplémentaire max. de la spirale en cas d'échec de vente incorrecte (MC505-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC506, the step of the extra spiral rotation after a failed vend, whose maximum is
// MC505.
inline constexpr Message opto_rotation_step_bad{
    "Неверный шаг дополнительного поворота спирали при неудачной продаже (MC506-OPTO). Продолжить загрузку?",
    "Incorrect additional snack rotation step at vend failure (MC506-OPTO). Would you like to continue loading?",
    "Falscher Schritt der Zusatzdrehung der Spirale bei Fehlverkauf (MC506-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Pas de rotation supplémentaire de la spirale en cas d'échec de vente incorrect (MC506-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC507, the door lock system option.
inline constexpr Message opto_door_lock_bad{
    "Неверный параметр системы запирания двери (MC507-OPTO). Продолжить загрузку?",
    "Incorrect door lock enabling option (MC507-OPTO). Would you like to continue loading?",
    "Falsche Einstellung des Türverriegelungssystems (MC507-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Option du système de verrouillage de porte incorrecte (MC507-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC508, the time allowed for picking up the product.
inline constexpr Message opto_pickup_timeout_bad{
    "Неверное время на извлечение товара (MC508-OPTO). Продолжить загрузку?",
    "Incorrect product pick up timeout (MC508-OPTO). Would you like to continue loading?",
    "Falsche Wartezeit für die Produktentnahme (MC508-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Délai de retrait du produit incorrect (MC508-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC509, the wide snack cell option.
inline constexpr Message opto_wide_snack_bad{
    "Неверный параметр широких ячеек (MC509-OPTO). Продолжить загрузку?",
    "Incorrect wide snack option (MC509-OPTO). Would you like to continue loading?",
    "Falsche Einstellung für breite Snackfächer (MC509-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Option des cellules snack larges incorrecte (MC509-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC510, the snack section lift option.
inline constexpr Message opto_lift_bad{
    "Неверный параметр лифта снековой секции (MC510-OPTO). Продолжить загрузку?",
    "Incorrect snack lift option (MC510-OPTO). Would you like to continue loading?",
    "Falsche Einstellung des Snacklifts (MC510-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Option de l'ascenseur snack incorrecte (MC510-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC511, whether a blocked spiral motor gets another attempt to turn.
inline constexpr Message opto_retry_motor_bad{
    "Неверный параметр повторной попытки запуска заблокированного мотора спирали (MC511-OPTO). Продолжить загрузку?",
    "Incorrect enabling / disabling of additional trying blocked snack motor turn (MC511-OPTO). Would you like to continue loading?",
    "Falsche Einstellung des zusätzlichen Startversuchs eines blockierten Spiralmotors (MC511-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Option de nouvelle tentative de démarrage d'un moteur de spirale bloqué incorrecte (MC511-OPTO). Voulez-vous continuer le chargement\u00a0?"};
// OPTO field MC512, whether the menu may be entered after the snack door is opened. This is the
// last OPTO field, so the OPTO group covers MC503 through MC512 with one message each.
inline constexpr Message opto_menu_on_door_bad{
    "Неверный параметр входа в меню при открытии двери (MC512-OPTO). Продолжить загрузку?",
    "Incorrect menu entering enable option after snack door opening (MC512-OPTO). Would you like to continue loading??",
    "Falsche Einstellung für den Menüaufruf beim Öffnen der Tür (MC512-OPTO). Möchten Sie mit dem Laden fortfahren?",
    "Option d'accès au menu à l'ouverture de la porte incorrecte (MC512-OPTO). Voulez-vous continuer le chargement\u00a0?"};

// OPTOGEN record, field MC503: the counterpart of opto_section_bad for a wrong snack section
// number.
inline constexpr Message optogen_section_bad{
    "Неверный номер снековой секции (MC503-OPTOGEN). Продолжить загрузку?",
    "Incorrect snack number (MC503-OPTOGEN). Would you like to continue loading?",
    "Falsche Nummer des Snack-Bereichs (MC503-OPTOGEN). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect (MC503-OPTOGEN). Voulez-vous continuer le chargement\u00a0?"};
// OPTOGEN field MC504 holds a value, but it is wrong: the maximum number of failed vends detected
// by the opto-sensor.
inline constexpr Message optogen_number_bad{
    "Неверное макс. число неудачных продаж по оптодатчику (MC504-OPTOGEN). Продолжить загрузку?",
    "Incorrect max. snack optosensor failures number (MC504-OPTOGEN). Would you like to continue loading?",
    "Falsche max. Anzahl von Fehlverkäufen laut Optosensor (MC504-OPTOGEN). Möchten Sie mit dem Laden fortfahren?",
    "Nombre max. d'échecs de vente détectés par capteur optique incorrect (MC504-OPTOGEN). Voulez-vous continuer le chargement\u00a0?"};
// The same OPTOGEN MC504 field as optogen_number_bad, for the case where the value is missing
// rather than wrong.
inline constexpr Message optogen_number_absent{
    "Отсутствует макс. число неудачных продаж по оптодатчику (MC504-OPTOGEN). Продолжить загрузку?",
    "Max. snack optosensor failures number is absent (MC504-OPTOGEN). Would you like to continue loading?",
    "Die max. Anzahl von Fehlverkäufen laut Optosensor fehlt (MC504-OPTOGEN). Möchten Sie mit dem Laden fortfahren?",
    "Le nombre max. d'échecs de vente détectés par capteur optique est absent (MC504-OPTOGEN). Voulez-vous continuer le chargement\u00a0?"};
// OPTOGEN field MC505 is missing: the action taken once failed vends exceed their maximum. In this
// pair the absent message comes before the bad one, the reverse of the MC504 pair, and the array
// keeps that order.
inline constexpr Message optogen_action_absent{
    "Отсутствует действие при превышении числа неудачных продаж (MC505-OPTOGEN). Продолжить загрузку?",
    "Max. snack optosensor failures action is absent (MC505-OPTOGEN). Would you like to continue loading?",
    "Die Aktion bei Überschreiten der Fehlverkäufe fehlt (MC505-OPTOGEN). Möchten Sie mit dem Laden fortfahren?",
    "L'action en cas de dépassement du nombre d'échecs de vente est absente (MC505-OPTOGEN). Voulez-vous continuer le chargement\u00a0?"};
// OPTOGEN field MC505 is present but wrong; the other half of the absent/bad pair for the
// over-limit action.
inline constexpr Message optogen_action_bad{
    "Неверное действие при превышении числа неудачных продаж (MC505-OPTOGEN). Продолжить загрузку?",
    "Incorrect max. snack optosensor failures action (MC505-OPTOGEN). DWould you like to continue loading?",
    "Falsche Aktion bei Überschreiten der Fehlverkäufe (MC505-OPTOGEN). Möchten Sie mit dem Laden fortfahren?",
    "Action en cas de dépassement du nombre d'échecs de vente incorrecte (MC505-OPTOGEN). Voulez-vous continuer le chargement\u00a0?"};

// OPTOSEL record, field MC503: a wrong snack section number. Its wording matches the OPTO message
// with only the record name changed.
inline constexpr Message optosel_section_bad{
    "Неверный номер снековой секции в MC503-OPTOSEL. Продолжить загрузку?",
    "Incorrect snack number in the MC503-OPTOSEL. Would you like to continue loading?",
    "Falsche Nummer des Snack-Bereichs in MC503-OPTOSEL. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect dans MC503-OPTOSEL. Voulez-vous continuer le chargement\u00a0?"};
// OPTOSEL field MC504 is wrong: the maximum number of failed vends detected by the opto-sensor,
// the same field meaning as in OPTOGEN.
inline constexpr Message optosel_number_bad{
    "Неверное макс. число неудачных продаж по оптодатчику (MC504-OPTOSEL). Продолжить загрузку?",
    "Incorrect max. snack optosensor failures number (MC504-OPTOSEL). Would you like to continue loading?",
    "Falsche max. Anzahl von Fehlverkäufen laut Optosensor (MC504-OPTOSEL). Möchten Sie mit dem Laden fortfahren?",
    "Nombre max. d'échecs de vente détectés par capteur optique incorrect (MC504-OPTOSEL). Voulez-vous continuer le chargement\u00a0?"};
// OPTOSEL field MC504 is missing. Its texts match optogen_number_absent except for the record
// name.
inline constexpr Message optosel_number_absent{
    "Отсутствует макс. число неудачных продаж по оптодатчику (MC504-OPTOSEL). Продолжить загрузку?",
    "Max. snack optosensor failures number is absent (MC504-OPTOSEL). Would you like to continue loading?",
    "Die max. Anzahl von Fehlverkäufen laut Optosensor fehlt (MC504-OPTOSEL). Möchten Sie mit dem Laden fortfahren?",
    "Le nombre max. d'échecs de vente détectés par capteur optique est absent (MC504-OPTOSEL). Voulez-vous continuer le chargement\u00a0?"};
// OPTOSEL field MC505 is missing: the action taken after too many failed vends.
inline constexpr Message optosel_action_absent{
    "Отсутствует действие при превышении числа неудачных продаж (MC505-OPTOSEL). Продолжить загрузку?",
    "Max. snack optosensor failures action is absent (MC505-OPTOSEL). Would you like to continue loading?",
    "Die Aktion bei Überschreiten der Fehlverkäufe fehlt (MC505-OPTOSEL). Möchten Sie mit dem Laden fortfahren?",
    "L'action en cas de dépassement du nombre d'échecs de vente est absente (MC505-OPTOSEL). Voulez-vous continuer le chargement\u00a0?"};
// OPTOSEL field MC505 is present but wrong. This closes the OPTOSEL group, which mirrors the
// OPTOGEN group field for field and in the same order.
inline constexpr Message optosel_action_bad{
    "Неверное действие при превышении числа неудачных продаж (MC505-OPTOSEL). Продолжить загрузку?",
    "Incorrect max. snack optosensor failures action (MC505-OPTOSEL). Would you like to continue loading?",
    "Falsche Aktion bei Überschreiten der Fehlverkäufe (MC505-OPTOSEL). Möchten Sie mit dem Laden fortfahren?",
    "Action en cas de dépassement du nombre d'échecs de vente incorrecte (MC505-OPTOSEL). Voulez-vous continuer le chargement\u00a0?"};

// ALARM record, field MC503: a wrong snack section number.
inline constexpr Message alarm_section_bad{
    "Неверный номер снековой секции в MC503-ALARM. Продолжить загрузку?",
    "Incorrect snack number in the MC503-ALARM. Would you like to continue loading?",
    "Falsche Nummer des Snack-Bereichs in MC503-ALARM. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect dans MC503-ALARM. Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC504, the alarm duration.
inline constexpr Message alarm_duration_bad{
    "Неверная длительность сигнализации (MC504-ALARM). Продолжить загрузку?",
    "Incorrect alarm duration (MC504-ALARM). Would you like to continue loading?",
    "Falsche Alarmdauer (MC504-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Durée de l'alarme incorrecte (MC504-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC505, whether the alarm is enabled on fishing, an attempt to pull a product out.
inline constexpr Message alarm_fishing_bad{
    "Неверный параметр включения сигнализации при попытке извлечения товара (MC505-ALARM). Продолжить загрузку?",
    "Incorrect alarm enabling at fishing (MC505-ALARM). Would you like to continue loading?",
    "Falsche Einstellung des Alarms bei Entnahmeversuch (MC505-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option d'alarme en cas de tentative de vol incorrecte (MC505-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC506, whether the alarm is enabled on tilt. It is separate from the tilt detection
// options in MC511 (idle) and MC512 (vend).
inline constexpr Message alarm_tilt_bad{
    "Неверный параметр включения сигнализации при наклоне (MC506-ALARM). Продолжить загрузку?",
    "Incorrect alarm enabling at tilt (MC506-ALARM). Would you like to continue loading?",
    "Falsche Einstellung des Alarms bei Neigung (MC506-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option d'alarme en cas d'inclinaison incorrecte (MC506-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC507, shake detection while idle; MC508 holds the same option for a vend.
inline constexpr Message alarm_shake_idle_bad{
    "Неверный параметр обнаружения тряски в режиме ожидания (MC507-ALARM). Продолжить загрузку?",
    "Incorrect shake detection option during idle (MC507-ALARM). Would you like to continue loading?",
    "Falsche Einstellung der Erschütterungserkennung im Ruhezustand (MC507-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option de détection de secousse au repos incorrecte (MC507-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC508, shake detection during a vend.
inline constexpr Message alarm_shake_vend_bad{
    "Неверный параметр обнаружения тряски во время продажи (MC508-ALARM). Продолжить загрузку?",
    "Incorrect shake detection option during vend (MC508-ALARM). Would you like to continue loading?",
    "Falsche Einstellung der Erschütterungserkennung während des Verkaufs (MC508-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option de détection de secousse pendant la vente incorrecte (MC508-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC509, tap detection while idle; MC510 holds the same option for a vend.
inline constexpr Message alarm_tap_idle_bad{
    "Неверный параметр обнаружения ударов в режиме ожидания (MC509-ALARM). Продолжить загрузку?",
    "Incorrect tap detection option during idle (MC509-ALARM). Would you like to continue loading?",
    "Falsche Einstellung der Klopferkennung im Ruhezustand (MC509-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option de détection de coups au repos incorrecte (MC509-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC510, tap detection during a vend.
inline constexpr Message alarm_tap_vend_bad{
    "Неверный параметр обнаружения ударов во время продажи (MC510-ALARM). Продолжить загрузку?",
    "Incorrect tap detection option during vend (MC510-ALARM). Would you like to continue loading?",
    "Falsche Einstellung der Klopferkennung während des Verkaufs (MC510-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option de détection de coups pendant la vente incorrecte (MC510-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC511, tilt detection while idle; MC512 holds the same option for a vend.
inline constexpr Message alarm_tilt_idle_bad{
    "Неверный параметр обнаружения наклона в режиме ожидания (MC511-ALARM). Продолжить загрузку?",
    "Incorrect tilt detection option during idle (MC511-ALARM). Would you like to continue loading?",
    "Falsche Einstellung der Neigungserkennung im Ruhezustand (MC511-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option de détection d'inclinaison au repos incorrecte (MC511-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC512, tilt detection during a vend.
inline constexpr Message alarm_tilt_vend_bad{
    "Неверный параметр обнаружения наклона во время продажи (MC512-ALARM). Продолжить загрузку?",
    "Incorrect tilt detection option during vend (MC512-ALARM). Would you like to continue loading?",
    "Falsche Einstellung der Neigungserkennung während des Verkaufs (MC512-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Option de détection d'inclinaison pendant la vente incorrecte (MC512-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC513, the tap threshold at which detection triggers.
inline constexpr Message alarm_tap_threshold_bad{
    "Неверный порог срабатывания по удару (MC513-ALARM). Продолжить загрузку?",
    "Incorrect tap threshold (MC513-ALARM). Would you like to continue loading?",
    "Falsche Klopfschwelle (MC513-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Seuil de détection des coups incorrect (MC513-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC514, the tap duration, which goes with the threshold in MC513.
inline constexpr Message alarm_tap_duration_bad{
    "Неверная длительность удара (MC514-ALARM). Продолжить загрузку?",
    "Incorrect tap duration (MC514-ALARM). Would you like to continue loading?",
    "Falsche Klopfdauer (MC514-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Durée des coups incorrecte (MC514-ALARM). Voulez-vous continuer le chargement\u00a0?"};
// ALARM field MC515, the maximum tilt angle. This is the last ALARM field, giving thirteen ALARM
// messages from MC503 to MC515.
inline constexpr Message alarm_tilt_angle_bad{
    "Неверный максимальный угол наклона (MC515-ALARM). Продолжить загрузку?",
    "Incorrect maximal tilt angle (MC515-ALARM). Would you like to continue loading?",
    "Falscher maximaler Neigungswinkel (MC515-ALARM). Möchten Sie mit dem Laden fortfahren?",
    "Angle d'inclinaison maximal incorrect (MC515-ALARM). Voulez-vous continuer le chargement\u00a0?"};

// TEMPERATURE record, field MC503: a wrong snack section number.
inline constexpr Message temperature_section_bad{
    "Неверный номер снековой секции в MC503-TEMPERATURE. Продолжить загрузку?",
    "Incorrect snack number in the MC503-TEMPERATURE. Would you like to continue loading?",
    "Falsche Nummer des Snack-Bereichs in MC503-TEMPERATURE. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect dans MC503-TEMPERATURE. Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC504, how long a defrost lasts; how often it happens is MC505.
inline constexpr Message temperature_defrost_duration_bad{
    "Неверная длительность оттайки (MC504-TEMPERATURE). Продолжить загрузку?",
    "Incorrect defrost duration (MC504-TEMPERATURE). Would you like to continue loading?",
    "Falsche Abtaudauer (MC504-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Durée de dégivrage incorrecte (MC504-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC505, the defrost period.
inline constexpr Message temperature_defrost_period_bad{
    "Неверный период оттайки (MC505-TEMPERATURE). Продолжить загрузку?",
    "Incorrect defrost period (MC505-TEMPERATURE). Would you like to continue loading?",
    "Falsches Abtauintervall (MC505-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Période de dégivrage incorrecte (MC505-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC506, the minimum temperature of sensor 1; its maximum is MC507.
inline constexpr Message temperature_box_min_bad{
    "Неверная мин. температура датчика 1 (MC506-TEMPERATURE). Продолжить загрузку?",
    "Incorrect sensor 1 min. temperature (MC506-TEMPERATURE). Would you like to continue loading?",
    "Falsche Mindesttemperatur von Sensor 1 (MC506-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Température min. du capteur 1 incorrecte (MC506-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC507, the maximum temperature of sensor 1.
inline constexpr Message temperature_box_max_bad{
    "Неверная макс. температура датчика 1 (MC507-TEMPERATURE). Продолжить загрузку?",
    "Incorrect sensor 1 max. temperature (MC507-TEMPERATURE). Would you like to continue loading?",
    "Falsche Höchsttemperatur von Sensor 1 (MC507-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Température max. du capteur 1 incorrecte (MC507-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC508, the sensors set for compressor control.
inline constexpr Message temperature_compressor_bad{
    "Неверно указаны датчики для управления компрессором (MC508-TEMPERATURE). Продолжить загрузку?",
    "Incorrect sensors for checking pointed (MC508-TEMPERATURE). Would you like to continue loading?",
    "Falsche Angabe der Sensoren für die Kompressorsteuerung (MC508-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Capteurs de commande du compresseur mal indiqués (MC508-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC509, the evaporator fan mode.
inline constexpr Message temperature_fan_bad{
    "Неверный режим вентилятора испарителя (MC509-TEMPERATURE). Продолжить загрузку?",
    "Incorrect evaporator fan option (MC509-TEMPERATURE). Would you like to continue loading?",
    "Falsche Einstellung des Verdampferlüfters (MC509-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Option du ventilateur de l'évaporateur incorrecte (MC509-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC510, the minimum evaporator temperature; its maximum is MC511.
inline constexpr Message temperature_evaporator_min_bad{
    "Неверная мин. температура испарителя (MC510-TEMPERATURE). Продолжить загрузку?",
    "Incorrect evaporator min. temperature (MC510-TEMPERATURE). Would you like to continue loading?",
    "Falsche Mindesttemperatur des Verdampfers (MC510-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Température min. de l'évaporateur incorrecte (MC510-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC511, the maximum evaporator temperature.
inline constexpr Message temperature_evaporator_max_bad{
    "Неверная макс. температура испарителя (MC511-TEMPERATURE). Продолжить загрузку?",
    "Incorrect evaporator max. temperature (MC511-TEMPERATURE). Would you like to continue loading?",
    "Falsche Höchsttemperatur des Verdampfers (MC511-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Température max. de l'évaporateur incorrecte (MC511-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC512, the temperature sensor type. The field number in the name keeps it
// apart from the MC513 message, which has the same wording.
inline constexpr Message temperature_sensor_type_512_bad{
    "Неверный тип датчиков температуры (MC512-TEMPERATURE). Продолжить загрузку?",
    "Incorrect temperature sensors type (MC512-TEMPERATURE). Would you like to continue loading?",
    "Falscher Typ der Temperatursensoren (MC512-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Type de capteurs de température incorrect (MC512-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC513, the temperature sensor type again. Its texts differ from
// temperature_sensor_type_512_bad only in the field code.
inline constexpr Message temperature_sensor_type_513_bad{
    "Неверный тип датчиков температуры (MC513-TEMPERATURE). Продолжить загрузку?",
    "Incorrect temperature sensors type (MC513-TEMPERATURE). Would you like to continue loading?",
    "Falscher Typ der Temperatursensoren (MC513-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Type de capteurs de température incorrect (MC513-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC514, the minimum temperature at the top of the chamber.
inline constexpr Message temperature_top_min_bad{
    "Неверная мин. температура вверху камеры (MC514-TEMPERATURE). Продолжить загрузку?",
    "Incorrect top min. temperature (MC514-TEMPERATURE). Would you like to continue loading?",
    "Falsche obere Mindesttemperatur (MC514-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Température min. en haut incorrecte (MC514-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};
// TEMPERATURE field MC515, the maximum temperature at the top of the chamber. This is the last
// TEMPERATURE field, giving thirteen TEMPERATURE messages.
inline constexpr Message temperature_top_max_bad{
    "Неверная макс. температура вверху камеры (MC515-TEMPERATURE). Продолжить загрузку?",
    "Incorrect top max. temperature (MC515-TEMPERATURE). Would you like to continue loading?",
    "Falsche obere Höchsttemperatur (MC515-TEMPERATURE). Möchten Sie mit dem Laden fortfahren?",
    "Température max. en haut incorrecte (MC515-TEMPERATURE). Voulez-vous continuer le chargement\u00a0?"};

// TEMPCHECK record, field MC503: a wrong snack section number.
inline constexpr Message tempcheck_section_bad{
    "Неверный номер снековой секции в MC503-TEMPCHECK. Продолжить загрузку?",
    "Incorrect snack number in the MC503-TEMPCHECK. Would you like to continue loading?",
    "Falsche Nummer des Snack-Bereichs in MC503-TEMPCHECK. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect dans MC503-TEMPCHECK. Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK minimum temperature of sensor 1; the texts cite MC504-TEMPCHECK.
inline constexpr Message tempcheck_sensor1_min_bad{
    "Неверная мин. температура датчика 1 (MC504-TEMPCHECK). Продолжить загрузку?",
    "Incorrect sensor 1 min. temperature (MC504-TEMPCHECK). Would you like to continue loading?",
    "Falsche Mindesttemperatur von Sensor 1 (MC504-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Température min. du capteur 1 incorrecte (MC504-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK maximum temperature of sensor 1; the texts cite MC504-TEMPCHECK.
inline constexpr Message tempcheck_sensor1_max_bad{
    "Неверная макс. температура датчика 1 (MC504-TEMPCHECK). Продолжить загрузку?",
    "Incorrect sensor 1 max. temperature (MC504-TEMPCHECK). Would you like to continue loading?",
    "Falsche Höchsttemperatur von Sensor 1 (MC504-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Température max. du capteur 1 incorrecte (MC504-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK field MC506, the minimum temperature of sensor 2.
inline constexpr Message tempcheck_sensor2_min_bad{
    "Неверная мин. температура датчика 2 (MC506-TEMPCHECK). Продолжить загрузку?",
    "Incorrect sensor 2 min. temperature (MC506-TEMPCHECK). Would you like to continue loading?",
    "Falsche Mindesttemperatur von Sensor 2 (MC506-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Température min. du capteur 2 incorrecte (MC506-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK field MC507, the maximum temperature of sensor 2.
inline constexpr Message tempcheck_sensor2_max_bad{
    "Неверная макс. температура датчика 2 (MC507-TEMPCHECK). Продолжить загрузку?",
    "Incorrect sensor 2 max. temperature (MC507-TEMPCHECK). Would you like to continue loading?",
    "Falsche Höchsttemperatur von Sensor 2 (MC507-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Température max. du capteur 2 incorrecte (MC507-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK minimum temperature of sensor 3; the texts cite MC508-TEMPCHECK.
inline constexpr Message tempcheck_sensor3_min_bad{
    "Неверная мин. температура датчика 3 (MC508-TEMPCHECK). Продолжить загрузку?",
    "Incorrect sensor 3 min. temperature (MC508-TEMPCHECK). Would you like to continue loading?",
    "Falsche Mindesttemperatur von Sensor 3 (MC508-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Température min. du capteur 3 incorrecte (MC508-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK maximum temperature of sensor 3; the texts cite MC508-TEMPCHECK.
inline constexpr Message tempcheck_sensor3_max_bad{
    "Неверная макс. температура датчика 3 (MC508-TEMPCHECK). Продолжить загрузку?",
    "Incorrect sensor 3 max. temperature (MC508-TEMPCHECK). Would you like to continue loading?",
    "Falsche Höchsttemperatur von Sensor 3 (MC508-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Température max. du capteur 3 incorrecte (MC508-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK field MC510, the compressor control type.
inline constexpr Message tempcheck_compressor_bad{
    "Неверный тип управления компрессором (MC510-TEMPCHECK). Продолжить загрузку?",
    "Incorrect compressor control type (MC510-TEMPCHECK). Would you like to continue loading?",
    "Falsche Art der Kompressorsteuerung (MC510-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Type de commande du compresseur incorrect (MC510-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK field MC511, the longest time the temperature may stay outside its limits.
inline constexpr Message tempcheck_out_of_range_bad{
    "Неверная макс. длительность выхода температуры за пределы (MC511-TEMPCHECK). Продолжить загрузку?",
    "Incorrect fresh temperature max. duration (MC511-TEMPCHECK). Would you like to continue loading?",
    "Falsche max. Dauer der Temperaturabweichung (MC511-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Durée max. de dépassement de température incorrecte (MC511-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};
// TEMPCHECK field MC512, whether the snack section temperature is displayed. This is the last
// TEMPCHECK message, giving ten in that group.
inline constexpr Message tempcheck_show_bad{
    "Неверный параметр отображения температуры снековой секции (MC512-TEMPCHECK). Продолжить загрузку?",
    "Incorrect snack temperature displaying option (MC512-TEMPCHECK). Would you like to continue loading?",
    "Falsche Einstellung der Temperaturanzeige des Snack-Bereichs (MC512-TEMPCHECK). Möchten Sie mit dem Laden fortfahren?",
    "Option d'affichage de la température de la section snack incorrecte (MC512-TEMPCHECK). Voulez-vous continuer le chargement\u00a0?"};

// OUTDOOR record, field MC503: a wrong snack section number.
inline constexpr Message outdoor_section_bad{
    "Неверный номер снековой секции в MC503-OUTDOOR. Продолжить загрузку?",
    "Incorrect snack number in the MC503-OUTDOOR. DWould you like to continue loading?",
    "Falsche Nummer des Snack-Bereichs in MC503-OUTDOOR. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect dans MC503-OUTDOOR. Voulez-vous continuer le chargement\u00a0?"};
// OUTDOOR field MC504, the minimum temperature of the snack control box; its maximum is MC505.
inline constexpr Message outdoor_min_bad{
    "Неверная мин. температура блока управления (MC504-OUTDOOR). Продолжить загрузку?",
    "Incorrect min. snack control box temperature (MC504-OUTDOOR). Would you like to continue loading?",
    "Falsche Mindesttemperatur des Steuerkastens (MC504-OUTDOOR). Möchten Sie mit dem Laden fortfahren?",
    "Température min. du boîtier de commande incorrecte (MC504-OUTDOOR). Voulez-vous continuer le chargement\u00a0?"};
// OUTDOOR field MC505, the maximum temperature of the snack control box. It is the last message
// declared in this file.
inline constexpr Message outdoor_max_bad{
    "Неверная макс. температура блока управления (MC505-OUTDOOR). Продолжить загрузку?",
    "Incorrect max. snack control box temperature (MC505-OUTDOOR). Would you like to continue loading?",
    "Falsche Höchsttemperatur des Steuerkastens (MC505-OUTDOOR). Möchten Sie mit dem Laden fortfahren?",
    "Température max. du boîtier de commande incorrecte (MC505-OUTDOOR). Voulez-vous continuer le chargement\u00a0?"};

// Pointers to all 59 messages above, in declaration order and grouped by record: 10 OPTO, 5
// OPTOGEN, 5 OPTOSEL, 13 ALARM, 13 TEMPERATURE, 10 TEMPCHECK and 3 OUTDOOR. The array size comes
// from the initializer, so a message declared above but left out here is not part of this table.
inline constexpr const Message* snack_record_messages[] = {
    &opto_section_bad, &opto_optosensor_bad, &opto_max_rotation_bad, &opto_rotation_step_bad,
    &opto_door_lock_bad, &opto_pickup_timeout_bad, &opto_wide_snack_bad, &opto_lift_bad,
    &opto_retry_motor_bad, &opto_menu_on_door_bad, &optogen_section_bad, &optogen_number_bad,
    &optogen_number_absent, &optogen_action_absent, &optogen_action_bad, &optosel_section_bad,
    &optosel_number_bad, &optosel_number_absent, &optosel_action_absent, &optosel_action_bad,
    &alarm_section_bad, &alarm_duration_bad, &alarm_fishing_bad, &alarm_tilt_bad, &alarm_shake_idle_bad,
    &alarm_shake_vend_bad, &alarm_tap_idle_bad, &alarm_tap_vend_bad, &alarm_tilt_idle_bad,
    &alarm_tilt_vend_bad, &alarm_tap_threshold_bad, &alarm_tap_duration_bad, &alarm_tilt_angle_bad,
    &temperature_section_bad, &temperature_defrost_duration_bad, &temperature_defrost_period_bad,
    &temperature_box_min_bad, &temperature_box_max_bad, &temperature_compressor_bad, &temperature_fan_bad,
    &temperature_evaporator_min_bad, &temperature_evaporator_max_bad, &temperature_sensor_type_512_bad,
    &temperature_sensor_type_513_bad, &temperature_top_min_bad, &temperature_top_max_bad,
    &tempcheck_section_bad, &tempcheck_sensor1_min_bad, &tempcheck_sensor1_max_bad,
    &tempcheck_sensor2_min_bad, &tempcheck_sensor2_max_bad, &tempcheck_sensor3_min_bad,
    &tempcheck_sensor3_max_bad, &tempcheck_compressor_bad, &tempcheck_out_of_range_bad, &tempcheck_show_bad,
    &outdoor_section_bad, &outdoor_min_bad, &outdoor_max_bad,
};

}  // namespace mervik::msg
