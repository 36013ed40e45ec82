/*
 * Continue-prompt texts for the machine record parsers, one constexpr Message for each value that
 * can fail to read. Every message gives its four texts by position in the same order, Russian,
 * English, German, French, and each text already ends with the question whether to continue
 * loading. The element tables of machine_records.cpp attach most of them to elements, to a
 * record's instance number or to a subtype family, and parse_machine hands the two MACHINE ones
 * straight to LoadContext::ask. In records without instances the MC tag counts up from MC503 with
 * the element's position. In DBL, DEBUG and MESSAGES, MC503 is the instance or subtype number and
 * the elements start at MC504.
 */
#pragma once
// Messages of the machine records: MACHINE, POWER, CONF, RECEPTACLE, DBL, DEBUG, MESSAGES.
#include "common/message.hpp"

namespace mervik::msg {

// Asked by parse_machine when the first MACHINE value is not read or is above 2. On Yes the parse
// goes on to the hot count, but section_layout stays as it was for the whole line, because it is
// only rewritten when both counts pass.
inline constexpr Message machine_snacks_bad{
    "Неверное число снековых секций (MC503-MACHINE). Продолжить загрузку?",
    "Incorrect number of snacks (MC503-MACHINE). Would you like to continue loading?",
    "Falsche Anzahl der Snackbereiche (MC503-MACHINE). Möchten Sie mit dem Laden fortfahren?",
    "Nombre de sections snack incorrect (MC503-MACHINE). Voulez-vous continuer le chargement\u00a0?"};
// Used in two cases by parse_machine. The first is a line that ends right after the snack count:
// the answer to this text is then the parse's result and the layout is not touched. The second is
// a hot count that is not read or is above 2.
inline constexpr Message machine_hots_bad{
    "Неверное число кофейных секций (MC504-MACHINE). Продолжить загрузку?",
    "Incorrect number of hots (MC504-MACHINE). Would you like to continue loading?",
    "Falsche Anzahl der Heißgetränkebereiche (MC504-MACHINE). Möchten Sie mit dem Laden fortfahren?",
    "Nombre de sections boissons chaudes incorrect (MC504-MACHINE). Voulez-vous continuer le chargement\u00a0?"};

// Message of the first POWER element, the flag machine.power_saving in kPowerElements.
inline constexpr Message power_saving_bad{
    "Неверный параметр включения энергосбережения (MC503-POWER). Продолжить загрузку?",
    "Incorrect power saving enabling option (MC503-POWER). Would you like to continue loading?",
    "Falsche Einstellung zum Einschalten des Energiesparmodus (MC503-POWER). Möchten Sie mit dem Laden fortfahren?",
    "Option d'activation de l'économie d'énergie incorrecte (MC503-POWER). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the time_of_day element for machine.power_saving_start, the second element of
// kPowerElements, hence MC504.
inline constexpr Message power_start_bad{
    "Неверное время начала энергосбережения (MC504-POWER). Продолжить загрузку?",
    "Incorrect power saving start time (MC504-POWER). Do you wish to continue loading?",
    "Falsche Startzeit des Energiesparmodus (MC504-POWER). Möchten Sie mit dem Laden fortfahren?",
    "Heure de début de l'économie d'énergie incorrecte (MC504-POWER). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the time_of_day element for machine.power_saving_end, the third element of
// kPowerElements.
inline constexpr Message power_end_bad{
    "Неверное время окончания энергосбережения (MC505-POWER). Продолжить загрузку?",
    "Incorrect power saving ending time (MC505-POWER). Would you like to continue loading?",
    "Falsche Endzeit des Energiesparmodus (MC505-POWER). Möchten Sie mit dem Laden fortfahren?",
    "Heure de fin de l'économie d'énergie incorrecte (MC505-POWER). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the flag machine.wake_by_button, the fourth and last element of kPowerElements.
inline constexpr Message power_wake_bad{
    "Неверный параметр пробуждения по кнопке (MC506-POWER). Продолжить загрузку?",
    "Incorrect wake-up by button option (MC506-POWER). Would you like to continue loading?",
    "Falsche Einstellung zum Aufwecken per Taste (MC506-POWER). Möchten Sie mit dem Laden fortfahren?",
    "Option de réveil par bouton incorrecte (MC506-POWER). Voulez-vous continuer le chargement\u00a0?"};

// Goes with machine.payment_protocol, which kConfElements reads as a number from 0 to 3; a text
// change that quotes the range has to follow that table.
inline constexpr Message conf_protocol_bad{
    "Неверный платёжный протокол (MC503-CONF). Продолжить загрузку?",
    "Incorrect payment protocol (MC503-CONF). Would you like to continue loading?",
    "Falsches Zahlungsprotokoll (MC503-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Protocole de paiement incorrect (MC503-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the flag machine.return_credit_on_vend_failure, the second CONF element.
inline constexpr Message conf_vend_failure_bad{
    "Неверный параметр возврата кредита при неудачной продаже (MC504-CONF). Продолжить загрузку?",
    "Incorrect credit return after vend failure option (MC504-CONF). Would you like to continue loading?",
    "Falsche Einstellung zur Guthabenrückgabe nach fehlgeschlagenem Verkauf (MC504-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Option de restitution du crédit après un échec de vente incorrecte (MC504-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the flag machine.return_credit_on_board_failure, the third CONF element.
inline constexpr Message conf_board_failure_bad{
    "Неверный параметр возврата кредита при потере связи с силовой платой (MC505-CONF). Продолжить загрузку?",
    "Incorrect credit return after Power Board link problem option (MC505-CONF). Do you wish to continue loading?",
    "Falsche Einstellung zur Guthabenrückgabe bei Verbindungsfehler zur Leistungsplatine (MC505-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Option de restitution du crédit après un défaut de liaison avec la carte de puissance incorrecte (MC505-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the flag machine.vend_button. The French text puts no-break spaces inside its
// guillemets and the German one uses „“ quotes, so edits should keep each language's own marks.
inline constexpr Message conf_vend_button_bad{
    "Неверный параметр кнопки «VEND» (MC506-CONF). Продолжить загрузку?",
    "Incorrect \"VEND\" button option (MC506-CONF). Would you like to continue loading?",
    "Falsche Einstellung der Taste „VEND“ (MC506-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Option du bouton «\u00a0VEND\u00a0» incorrecte (MC506-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.product_display_timeout, range 0 to 99. A read 0 is adjusted to 5 by
// zero_timeout_is_five, so this text covers only values that fail the range check.
inline constexpr Message conf_display_timeout_bad{
    "Неверное время отображения товара (MC507-CONF). Продолжить загрузку?",
    "Incorrect product displaying timeout (MC507-CONF). Would you like to continue loading?",
    "Falsche Anzeigedauer des Produkts (MC507-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Durée d'affichage du produit incorrecte (MC507-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.buzzer_volume, which kConfElements reads as a number from 0 to 4.
inline constexpr Message conf_buzzer_bad{
    "Неверная громкость зуммера (MC508-CONF). Продолжить загрузку?",
    "Incorrect buzzer volume (MC508-CONF). Would you like to continue loading?",
    "Falsche Summerlautstärke (MC508-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Volume du buzzer incorrect (MC508-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.snack_sell_digits, which kConfElements reads as a flag, not as a count,
// despite the wording.
inline constexpr Message conf_sell_digits_bad{
    "Неверное число цифр номера снековой ячейки (MC509-CONF). Продолжить загрузку?",
    "Incorrect snack sell digits number (MC509-CONF). Would you like to continue loading?",
    "Falsche Stellenzahl der Snackfachnummer (MC509-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Nombre de chiffres du numéro de case snack incorrect (MC509-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the flag machine.hot_confirmation, the eighth CONF element.
inline constexpr Message conf_hot_confirmation_bad{
    "Неверный параметр подтверждения выбора напитка (MC510-CONF). Продолжить загрузку?",
    "Incorrect hot confirmation option (MC510-CONF). Would you like to continue loading?",
    "Falsche Einstellung der Getränkebestätigung (MC510-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Option de confirmation de boisson chaude incorrecte (MC510-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.proximity_sensitivity, a number from 0 to 8 in kConfElements.
inline constexpr Message conf_proximity_bad{
    "Неверная чувствительность датчика приближения (MC511-CONF). Продолжить загрузку?",
    "Incorrect proximity sensitivity (MC511-CONF). Would you like to continue loading?",
    "Falsche Empfindlichkeit des Näherungssensors (MC511-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Sensibilité du capteur de proximité incorrecte (MC511-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.keyboard_lighting, a number from 0 to 2 in kConfElements.
inline constexpr Message conf_keyboard_lighting_bad{
    "Неверный параметр подсветки клавиатуры Talvo (MC512-CONF). Продолжить загрузку?",
    "Incorrect Talvo keyboard lighting option (MC512-CONF). Would you like to continue loading?",
    "Falsche Einstellung der Tastaturbeleuchtung Talvo (MC512-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Option d'éclairage du clavier Talvo incorrecte (MC512-CONF). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the flag machine.show_errors, the eleventh and last CONF element, hence MC513.
inline constexpr Message conf_show_errors_bad{
    "Неверный параметр отображения ошибок (MC513-CONF). Продолжить загрузку?",
    "Incorrect error displaying option (MC513-CONF). Would you like to continue loading?",
    "Falsche Einstellung der Fehleranzeige (MC513-CONF). Möchten Sie mit dem Laden fortfahren?",
    "Option d'affichage des erreurs incorrecte (MC513-CONF). Voulez-vous continuer le chargement\u00a0?"};

// Goes with machine.receptacle_empty_time. Its element takes 0 to 300 with reading(1, 300), so the
// two ranges have to be kept in mind when reworded.
inline constexpr Message receptacle_empty_bad{
    "Указано неверное время пустого приёмника (MC503-RECEPTACLE). Продолжить загрузку?",
    "Incorrect empty receptacle time specified (MC503-RECEPTACLE). Would you like to continue loading?",
    "Falsche Zeit für leeres Ausgabefach angegeben (MC503-RECEPTACLE). Möchten Sie mit dem Laden fortfahren?",
    "Durée de bac de distribution vide incorrecte (MC503-RECEPTACLE). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.receptacle_full_time, which has the same 0 to 300 range and reading(1, 300) as
// the empty time.
inline constexpr Message receptacle_full_bad{
    "Указано неверное время заполненного приёмника (MC504-RECEPTACLE). Продолжить загрузку?",
    "Incorrect full receptacle time specified (MC504-RECEPTACLE). Would you like to continue loading?",
    "Falsche Zeit für volles Ausgabefach angegeben (MC504-RECEPTACLE). Möchten Sie mit dem Laden fortfahren?",
    "Durée de bac de distribution plein incorrecte (MC504-RECEPTACLE). Voulez-vous continuer le chargement\u00a0?"};

// The bad_instance message of kDbl, which declares four instances starting at 1. It speaks of the
// instance number, MC503, rather than of any element.
inline constexpr Message dbl_number_bad{
    "Неверный или отсутствующий номер комбо-товара (MC503-DBL). Продолжить загрузку?",
    "Incorrect or absent combo-product number (MC503-DBL). Would you like to continue loading?",
    "Falsche oder fehlende Nummer des Kombiprodukts (MC503-DBL). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de produit combiné incorrect ou absent (MC503-DBL). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the per-instance flag machine.combo_enabled, the first DBL element, hence MC504.
inline constexpr Message dbl_enable_bad{
    "Неверный параметр включения комбо-товара (MC504-DBL). Продолжить загрузку?",
    "Incorrect combo-product enable option (MC504-DBL). Would you like to continue loading?",
    "Falsche Einstellung zum Aktivieren des Kombiprodukts (MC504-DBL). Möchten Sie mit dem Laden fortfahren?",
    "Option d'activation du produit combiné incorrecte (MC504-DBL). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the per-instance machine.combo_coffee_button, a number from 0 to 16. The four
// component elements after it carry no message at all.
inline constexpr Message dbl_button_bad{
    "Неверная кнопка кофейной клавиатуры комбо-товара (MC505-DBL). Продолжить загрузку?",
    "Incorrect combo-product coffee button (MC505-DBL). Would you like to continue loading?",
    "Falsche Kaffeetaste des Kombiprodukts (MC505-DBL). Möchten Sie mit dem Laden fortfahren?",
    "Touche café du produit combiné incorrecte (MC505-DBL). Voulez-vous continuer le chargement\u00a0?"};
// The bad_instance message of kDebug, whose two instances start at 0. A number that is accepted is
// also recorded through see_snack_section.
inline constexpr Message debug_section_bad{
    "Неверный номер снековой секции в MC503-DEBUG. Продолжить загрузку?",
    "Incorrect snack number in MC503-DEBUG. Would you like to continue loading?",
    "Falsche Snackbereichsnummer in MC503-DEBUG. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de section snack incorrect dans MC503-DEBUG. Voulez-vous continuer le chargement\u00a0?"};
// Goes with the per-section flag machine.snack_debug_mode, the only element of kDebug.
inline constexpr Message debug_mode_bad{
    "Неверный параметр включения режима отладки снековой секции (MC504-DEBUG). Продолжить загрузку?",
    "Incorrect snack debug mode enabling option (MC504-DEBUG). Would you like to continue loading?",
    "Falsche Einstellung zum Einschalten des Snack-Debugmodus (MC504-DEBUG). Möchten Sie mit dem Laden fortfahren?",
    "Option d'activation du mode débogage snack incorrecte (MC504-DEBUG). Voulez-vous continuer le chargement\u00a0?"};

// Goes with the display_text element of MESSAGES subtype 0. The tag carries the subtype as a
// suffix because both subtypes share the record name.
inline constexpr Message messages_text_bad{
    "Неверная строка в (MC504-MESSAGES-0). Продолжить загрузку?",
    "Incorrect string in (MC504-MESSAGES-0). Would you like to continue loading?",
    "Falsche Zeichenkette in (MC504-MESSAGES-0). Möchten Sie mit dem Laden fortfahren?",
    "Chaîne incorrecte dans (MC504-MESSAGES-0). Voulez-vous continuer le chargement\u00a0?"};
// Goes with the flag machine.date_format, the first element of MESSAGES subtype 1.
inline constexpr Message messages_date_format_bad{
    "Неверный формат даты (MC504-MESSAGES-1). Продолжить загрузку?",
    "Incorrect date format option (MC504-MESSAGES-1). Would you like to continue loading?",
    "Falsches Datumsformat (MC504-MESSAGES-1). Möchten Sie mit dem Laden fortfahren?",
    "Format de date incorrect (MC504-MESSAGES-1). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.primary_language, a number from 1 to 9 in the table, with biased(1) applied.
inline constexpr Message messages_primary_language_bad{
    "Неверный основной язык (MC505-MESSAGES-1). Продолжить загрузку?",
    "Incorrect primary language (MC505-MESSAGES-1). Would you like to continue loading?",
    "Falsche Hauptsprache (MC505-MESSAGES-1). Möchten Sie mit dem Laden fortfahren?",
    "Langue principale incorrecte (MC505-MESSAGES-1). Voulez-vous continuer le chargement\u00a0?"};
// Goes with machine.secondary_language, a number from 0 to 9 with no bias, unlike the primary
// language.
inline constexpr Message messages_secondary_language_bad{
    "Неверный дополнительный язык (MC506-MESSAGES-1). Продолжить загрузку?",
    "Incorrect secondary language (MC506-MESSAGES-1). Would you like to continue loading?",
    "Falsche Zweitsprache (MC506-MESSAGES-1). Möchten Sie mit dem Laden fortfahren?",
    "Langue secondaire incorrecte (MC506-MESSAGES-1). Voulez-vous continuer le chargement\u00a0?"};
// The family message of kMessagesFamily, whose table lists only subtypes 0 and 1.
inline constexpr Message messages_subtype_bad{
    "Тип параметра отображения (MC503-MESSAGES) не поддерживается программой. Продолжить загрузку?",
    "Displaying option type (MC503-MESSAGES) is not supported by the program. Would you like to continue loading?",
    "Der Typ der Anzeigeeinstellung (MC503-MESSAGES) wird vom Programm nicht unterstützt. Möchten Sie mit dem Laden fortfahren?",
    "Le type d'option d'affichage (MC503-MESSAGES) n'est pas pris en charge par le programme. Voulez-vous continuer le chargement\u00a0?"};

// Lists every message defined above exactly once and in definition order, 29 in all. A message
// added to this file has to be added here too to keep that true.
inline constexpr const Message* machine_record_messages[] = {
    &machine_snacks_bad, &machine_hots_bad, &power_saving_bad, &power_start_bad, &power_end_bad,
    &power_wake_bad, &conf_protocol_bad, &conf_vend_failure_bad, &conf_board_failure_bad,
    &conf_vend_button_bad, &conf_display_timeout_bad, &conf_buzzer_bad, &conf_sell_digits_bad,
    &conf_hot_confirmation_bad, &conf_proximity_bad, &conf_keyboard_lighting_bad, &conf_show_errors_bad,
    &receptacle_empty_bad, &receptacle_full_bad, &dbl_number_bad, &dbl_enable_bad, &dbl_button_bad,
    &debug_section_bad, &debug_mode_bad, &messages_text_bad, &messages_date_format_bad,
    &messages_primary_language_bad, &messages_secondary_language_bad, &messages_subtype_bad,
};

}  // namespace mervik::msg
