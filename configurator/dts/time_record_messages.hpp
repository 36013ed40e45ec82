/*
 * Declares the prompts that the TIMEZONE, DLSZONE and AUTOCOLL readers put to the user when a
 * value is missing, out of range or out of order. Each one asks whether loading should continue,
 * and the answer decides whether the reader goes on. Every message carries the same text in four
 * interface languages, in the same order. The record and element name inside the text tells the
 * user which line was refused. time_record_messages gathers them for code that walks all messages.
 */
#pragma once
// Messages of the time records: TIMEZONE, DLSZONE, AUTOCOLL.
#include "common/message.hpp"

namespace mervik::msg {

// Asked when a TIMEZONE end time is unreadable, is not six digits, or is not a valid hhmmss time
// such as 246000; the rest of the line is skipped.
inline constexpr Message timezone_time_bad{
    "Неверное время в настройках временных зон (MC5-TIMEZONE). Продолжить загрузку?",
    "Incorrect time in time zones settings (MC5-TIMEZONE). Would you like to continue loading?",
    "Falsche Uhrzeit in den Zeitbereicheeinstellungen (MC5-TIMEZONE). Möchten Sie mit dem Laden fortfahren?",
    "Heure incorrecte dans les réglages des plages horaires (MC5-TIMEZONE). Voulez-vous continuer le chargement\u00a0?"};
// Asked when the first TIMEZONE time is given but a later one is missing, or when a later one is
// given without the first.
inline constexpr Message timezone_not_all{
    "В настройках временных зон указаны не все времена (MC5-TIMEZONE). Продолжить загрузку?",
    "Not all times in time zones settings are specified (MC5-TIMEZONE). Would you like to continue loading??",
    "In den Zeitbereicheeinstellungen sind nicht alle Zeiten angegeben (MC5-TIMEZONE). Möchten Sie mit dem Laden fortfahren??",
    "Toutes les heures des plages horaires ne sont pas indiquées (MC5-TIMEZONE). Voulez-vous continuer le chargement\u00a0??"};
// Asked when a TIMEZONE time is smaller than the one before it; equal neighbours pass.
inline constexpr Message timezone_order_bad{
    "Время начала временной зоны больше времени её окончания (MC5-TIMEZONE). Продолжить загрузку?",
    "Time zone start time is larger than time zone end time (MC5-TIMEZONE). Would you like to continue loading??",
    "Die Startzeit einer Zeitzone liegt nach ihrer Endzeit (MC5-TIMEZONE). Möchten Sie mit dem Laden fortfahren??",
    "L'heure de début d'une plage horaire est postérieure à son heure de fin (MC5-TIMEZONE). Voulez-vous continuer le chargement\u00a0??"};

// Asked when the DLSZONE shift is unreadable or lies outside -1440 to 1440.
inline constexpr Message dls_offset_bad{
    "Неверный сдвиг летнего времени в MC503-DLSZONE. Продолжить загрузку?",
    "Incorrect summer time offset in the MC503-DLSZONE. Would you like to continue loading?",
    "Falsche Sommerzeitverschiebung in MC503-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Décalage de l'heure d'été incorrect dans MC503-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
// Each transition message belongs to one DLSZONE step: month 1 to 12, week 1 to 5, weekday 0 to 6,
// and time as four-digit hhmm. A missing element asks the same message as a wrong one.
inline constexpr Message dls_start_month_bad{
    "Неверный месяц перехода на летнее время в MC504-DLSZONE. Продолжить загрузку?",
    "Incorrect summer transition month in the MC504-DLSZONE. Would you like to continue loading?",
    "Falscher Monat der Umstellung auf Sommerzeit in MC504-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Mois du passage à l'heure d'été incorrect dans MC504-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message dls_start_week_bad{
    "Неверный номер недели перехода на летнее время в MC505-DLSZONE. Продолжить загрузку?",
    "Incorrect summer transition week number in the MC505-DLSZONE. Would you like to continue loading?",
    "Falsche Woche der Umstellung auf Sommerzeit in MC505-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de semaine du passage à l'heure d'été incorrect dans MC505-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message dls_start_weekday_bad{
    "Неверный день недели перехода на летнее время в MC506-DLSZONE. Продолжить загрузку?",
    "Incorrect summer transition weekday in the MC506-DLSZONE. Would you like to continue loading?",
    "Falscher Wochentag der Umstellung auf Sommerzeit in MC506-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Jour de la semaine du passage à l'heure d'été incorrect dans MC506-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
// The hour must be 23 or less and the minutes 59 or less, so 2400 and 0160 both ask this message;
// the same holds for the end time below.
inline constexpr Message dls_start_time_bad{
    "Неверное время перехода на летнее время в MC507-DLSZONE. Продолжить загрузку?",
    "Incorrect summer transition time in the MC507-DLSZONE. Would you like to continue loading?",
    "Falsche Uhrzeit der Umstellung auf Sommerzeit in MC507-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Heure du passage à l'heure d'été incorrecte dans MC507-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
// Also asked when the end month equals the start month, even though the month itself is in range.
inline constexpr Message dls_end_month_bad{
    "Неверный месяц перехода на зимнее время в MC508-DLSZONE. Продолжить загрузку?",
    "Incorrect winter transition month in the MC508-DLSZONE. Would you like to continue loading?",
    "Falscher Monat der Umstellung auf Winterzeit in MC508-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Mois du passage à l'heure d'hiver incorrect dans MC508-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message dls_end_week_bad{
    "Неверный номер недели перехода на зимнее время в MC509-DLSZONE. Продолжить загрузку?",
    "Incorrect winter transition week number in the MC509-DLSZONE. Would you like to continue loading?",
    "Falsche Woche der Umstellung auf Winterzeit in MC509-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de semaine du passage à l'heure d'hiver incorrect dans MC509-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message dls_end_weekday_bad{
    "Неверный день недели перехода на зимнее время в MC510-DLSZONE. Продолжить загрузку?",
    "Incorrect winter transition weekday in the MC510-DLSZONE. Would you like to continue loading?",
    "Falscher Wochentag der Umstellung auf Winterzeit in MC510-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Jour de la semaine du passage à l'heure d'hiver incorrect dans MC510-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};
inline constexpr Message dls_end_time_bad{
    "Неверное время перехода на зимнее время в MC511-DLSZONE. Продолжить загрузку?",
    "Incorrect winter transition time in the MC511-DLSZONE. Would you like to continue loading?",
    "Falsche Uhrzeit der Umstellung auf Winterzeit in MC511-DLSZONE. Möchten Sie mit dem Laden fortfahren?",
    "Heure du passage à l'heure d'hiver incorrecte dans MC511-DLSZONE. Voulez-vous continuer le chargement\u00a0?"};

// Asked for a bad day set in AUTOCOLL. Because that record has failure_ends_line, nothing after
// the refused element is read.
inline constexpr Message autocoll_days_bad{
    "Неверные дни недели автоматической инкассации (MC503-AUTOCOLL). Продолжить загрузку?",
    "Incorrect days of week in the automatic collections (MC503-AUTOCOLL). Would you like to continue loading?",
    "Falsche Wochentage der automatischen Leerung (MC503-AUTOCOLL). Möchten Sie mit dem Laden fortfahren?",
    "Jours de la semaine incorrects pour les collectes automatiques (MC503-AUTOCOLL). Voulez-vous continuer le chargement\u00a0?"};
// Shared by all seven AUTOCOLL collection times, so the text cannot say which of them was wrong.
inline constexpr Message autocoll_time_bad{
    "Неверное время в настройках автоматической инкассации (MC5-AUTOCOLL). Продолжить загрузку?",
    "Incorrect time in automatic collections time settings (MC5-AUTOCOLL). Would you like to continue loading?",
    "Falsche Uhrzeit in den Zeiteinstellungen der automatischen Leerung (MC5-AUTOCOLL). Möchten Sie mit dem Laden fortfahren?",
    "Heure incorrecte dans les réglages horaires des collectes automatiques (MC5-AUTOCOLL). Voulez-vous continuer le chargement\u00a0?"};

// Lists all fourteen messages above; a message missing from this array cannot be reached through
// it.
inline constexpr const Message* time_record_messages[] = {
    &timezone_time_bad,   &timezone_not_all,   &timezone_order_bad,  &dls_offset_bad,
    &dls_start_month_bad, &dls_start_week_bad, &dls_start_weekday_bad, &dls_start_time_bad,
    &dls_end_month_bad,   &dls_end_week_bad,   &dls_end_weekday_bad, &dls_end_time_bad,
    &autocoll_days_bad,   &autocoll_time_bad,
};

}  // namespace mervik::msg
