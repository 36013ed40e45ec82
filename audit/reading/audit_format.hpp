#pragma once
// How audit values are shown, shared by the viewer's pages and the spreadsheet
// export: money, FW versions, dates with the month names, currency codes, the
// machine's 8-bit texts, and the fixed texts such as "-NO DATA-".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "audit/reading/audit_data.hpp"
#include "common/display_charset.hpp"
#include "common/message.hpp"

namespace mervik {

namespace msg {
inline constexpr Message audit_no_data{"-НЕТ ДАННЫХ-", "-NO DATA-", "-KEINE DATEN-", "-PAS DE DONNÉES-"};
inline constexpr Message audit_disabled{"-ОТКЛЮЧЕНО-", "-DISABLED-", "-DEAKTIVIERT-", "-DÉSACTIVÉ-"};
inline constexpr Message audit_bad_section_count{"???", "???", "???", "???"};
inline constexpr Message audit_incorrect_date{"НЕВЕРНО", "INCORRECT", "UNGÜLTIG", "INCORRECT"};
inline constexpr Message audit_terminal{"-ТЕРМИНАЛ-", "-TERMINAL-", "-TERMINAL-", "-TERMINAL-"};
inline constexpr Message audit_status_ok{"Норма", "Ok", "OK", "OK"};
inline constexpr Message audit_status_blocked{"-ЗАБЛОКИРОВАН-", "-BLOCKED-", "-GESPERRT-", "-BLOQUÉ-"};
inline constexpr Message audit_actual{"АКТУАЛЬНО", "ACTUAL", "AKTIV", "ACTIF"};
inline constexpr Message audit_obsolete{"устранено", "obsolete", "behoben", "résolu"};
// The pages and the workbook word a failed tube or recycler differently.
inline constexpr Message audit_tube_failt{"-СБОЙ ТУБЫ-", "-TUBE FAILT-", "-RÖHRENFEHLER-", "-DÉFAUT TUBE-"};
inline constexpr Message audit_rec_failt{"-СБОЙ РЕСАЙКЛ.-", "-REC. FAILT-", "-RECYCLERFEHLER-", "-DÉFAUT RECYCL.-"};
inline constexpr Message audit_tube_failure{"-СБОЙ ТУБЫ-", "-TUBE FAILURE-", "-RÖHRENFEHLER-", "-DÉFAUT DU TUBE-"};
inline constexpr Message audit_rec_failure{"-СБОЙ РЕСАЙКЛЕРА-", "-REC. FAILURE-", "-RECYCLERFEHLER-", "-DÉFAUT DU RECYCLEUR-"};
inline constexpr Message audit_full{"полна", "full", "voll", "plein"};
inline constexpr Message audit_comma_full{", полна", ", full", ", voll", ", plein"};
inline constexpr Message audit_route_cashbox{"касса", "cashbox", "Kasse", "caisse"};
inline constexpr Message audit_route_tube{"туба", "tube", "Röhre", "tube"};
inline constexpr Message audit_route_stacker{"стекер", "stacker", "Stacker", "empileur"};
inline constexpr Message audit_route_recycler{"ресайклер", "recycler", "Recycler", "recycleur"};
inline constexpr Message audit_yes{"ДА", "YES", "JA", "OUI"};
inline constexpr Message audit_no{"НЕТ", "NO", "NEIN", "NON"};
inline constexpr Message audit_config_modified{"Конфигурация была ИЗМЕНЕНА", "Configuration was MODIFIED",
                                               "Konfiguration wurde GEÄNDERT", "La configuration a été MODIFIÉE"};
inline constexpr Message audit_config_not_modified{"Конфигурация не изменялась", "Configuration was not modified",
                                                   "Konfiguration wurde nicht geändert",
                                                   "La configuration n'a pas été modifiée"};
inline constexpr Message audit_unknown_event{"Ошибка %u", "Error %u", "Fehler %u", "Erreur %u"};

inline constexpr Message audit_month[12] = {
    {"янв", "Jan", "Jan", "janv."}, {"фев", "Feb", "Feb", "févr."}, {"мар", "Mar", "Mär", "mars"},
    {"апр", "Apr", "Apr", "avr."},  {"май", "May", "Mai", "mai"},    {"июн", "Jun", "Jun", "juin"},
    {"июл", "Jul", "Jul", "juil."}, {"авг", "Aug", "Aug", "août"},   {"сен", "Sep", "Sep", "sept."},
    {"окт", "Oct", "Okt", "oct."},  {"ноя", "Nov", "Nov", "nov."},   {"дек", "Dec", "Dez", "déc."},
};
// The time of an audit date: English keeps the system's "14:07.00".
inline constexpr Message audit_time{", %u:%02u:%02u", ", %u:%02u.%02u", ", %u:%02u:%02u", ", %u:%02u:%02u"};

inline constexpr const Message* audit_format_messages[] = {
    &audit_no_data,      &audit_disabled,        &audit_bad_section_count, &audit_incorrect_date,
    &audit_terminal,     &audit_status_ok,       &audit_status_blocked,    &audit_actual,
    &audit_obsolete,     &audit_tube_failt,      &audit_rec_failt,         &audit_tube_failure,
    &audit_rec_failure,  &audit_full,            &audit_comma_full,        &audit_route_cashbox,
    &audit_route_tube,   &audit_route_stacker,   &audit_route_recycler,    &audit_yes,
    &audit_no,           &audit_config_modified, &audit_config_not_modified, &audit_unknown_event,
    &audit_month[0],     &audit_month[1],        &audit_month[2],          &audit_month[3],
    &audit_month[4],     &audit_month[5],        &audit_month[6],          &audit_month[7],
    &audit_month[8],     &audit_month[9],        &audit_month[10],         &audit_month[11],
    &audit_time,
};
}  // namespace msg

// A money amount in the smallest currency unit with the decimal point of ID401:
// 1 to 3 places give "123.45" (leading zeros of the fraction kept); 0 or no
// decimal point give the plain number.
std::string format_money(uint32_t amount, uint8_t decimal_point);

// A FW version number: 123 is "1.23".
std::string format_fw_version(uint32_t version);

// The currency code as four hexadecimal digits; 0 is "-DISABLED-", no value "-NO DATA-".
std::string format_currency_code(uint32_t code, uint8_t language_index);

// "5 Mar 23, 14:07.00": day, month name, year as stored (at least two digits) and the
// time when there is one. A date of 0 is "INCORRECT", a time without a date has "?"
// for the date, neither is "-NO DATA-".
std::string format_audit_date(bool has_date, uint32_t date, bool has_time, uint32_t time,
                              uint8_t language_index);

// A section count: "0" to "2", otherwise "???".
std::string format_section_count(uint8_t count);

// The text of an event number; a number outside the table is "Error <n>".
std::string format_event_text(unsigned number, uint8_t language_index);

// A text of the machine or its devices as UTF-8: kept when it is valid UTF-8, else
// read as Windows-1251 (the machines' code page). Reads up to the terminator or capacity.
std::string machine_text(const char* field, size_t capacity);
template <size_t N>
std::string machine_text(const char (&field)[N]) {
  return machine_text(field, N);
}

// 8-bit bytes to UTF-16 the same way (valid UTF-8 kept, else Windows-1251).
std::u16string machine_text_wide(std::string_view bytes);

// A zero-terminated UTF-16 field as UTF-8.
template <size_t N>
std::string wide_text(const char16_t (&field)[N]) {
  size_t n = 0;
  while (n < N && field[n]) ++n;
  return utf16_to_utf8(std::u16string_view(field, n));
}

}  // namespace mervik
