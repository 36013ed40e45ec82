/*
 * Holds the history's user-facing texts as Message constants, each giving one text in Russian,
 * English, German and French, in that order, with printf-style %s and %u slots that the caller
 * fills. The database failures take the location first and, where a second %s appears, the
 * engine's words; database_fault picks among them from a DbFault. The all array gathers every
 * message declared here, once each, so a message added here must also be added there to be in that
 * list.
 */
#pragma once
// Texts of the fleet history: its database's failures, the import's outcomes and the
// reports' columns. Russian, English, German, French.
#include "audit/history/sql_connection.hpp"
#include "common/message.hpp"

namespace mervik::msg::history {

// The database. %s: where it is; the second %s: the engine's own words.
inline constexpr Message cannot_open{
    "Не удаётся открыть базу истории %s: %s. Ничего не изменено.",
    "Cannot open the history database %s: %s. Nothing was changed.",
    "Die Verlaufsdatenbank %s lässt sich nicht öffnen: %s. Es wurde nichts geändert.",
    "Impossible d'ouvrir la base d'historique %s\u00a0: %s. Rien n'a été modifié."};
// One %s only, the database's location; like the other failures, every language ends by saying
// nothing was changed.
inline constexpr Message read_only{
    "База истории %s открыта только для чтения и не принимает изменений. Ничего не изменено.",
    "The history database %s is read-only and takes no changes. Nothing was changed.",
    "Die Verlaufsdatenbank %s ist schreibgeschützt und nimmt keine Änderungen an. Es wurde nichts geändert.",
    "La base d'historique %s est en lecture seule et n'accepte aucune modification. Rien n'a été modifié."};
// The second %s is a detail such as "version 3", which upgrade_schema builds from the number it
// read when that number is above current_schema_version().
inline constexpr Message newer_schema{
    "База истории %s записана более новой версией программы (%s). Обновите программу. Ничего не изменено.",
    "The history database %s was written by a newer version of the programs (%s). Update the programs. "
    "Nothing was changed.",
    "Die Verlaufsdatenbank %s wurde von einer neueren Version der Programme geschrieben (%s). Aktualisieren Sie "
    "die Programme. Es wurde nichts geändert.",
    "La base d'historique %s a été écrite par une version plus récente des programmes (%s). Mettez les "
    "programmes à jour. Rien n'a été modifié."};
// One %s only, the location; the text asks for a retry because another writer's lock lasts only
// for that writer's transaction.
inline constexpr Message locked{
    "База истории %s занята другой программой (идёт другой импорт?). Ничего не изменено; повторите позже.",
    "The history database %s is locked by another program (another import?). Nothing was changed; try again "
    "later.",
    "Die Verlaufsdatenbank %s ist von einem anderen Programm gesperrt (ein anderer Import?). Es wurde nichts "
    "geändert; versuchen Sie es später erneut.",
    "La base d'historique %s est verrouillée par un autre programme (une autre importation\u00a0?). Rien n'a été "
    "modifié\u00a0; réessayez plus tard."};
// The fallback text for any DbFault that has no text of its own; see database_fault below.
inline constexpr Message failed{
    "Ошибка базы истории %s: %s. Ничего не изменено.",
    "The history database %s reported an error: %s. Nothing was changed.",
    "Die Verlaufsdatenbank %s meldet einen Fehler: %s. Es wurde nichts geändert.",
    "La base d'historique %s signale une erreur\u00a0: %s. Rien n'a été modifié."};
// The %s is the path of the copy kept before the upgrade, as HistoryStore::upgrade_copy names it.
inline constexpr Message upgraded{
    "База истории обновлена до новой версии; прежняя сохранена как %s.",
    "The history database was upgraded; the database as it was is kept as %s.",
    "Die Verlaufsdatenbank wurde aktualisiert; die bisherige ist als %s aufbewahrt.",
    "La base d'historique a été mise à jour\u00a0; l'ancienne est conservée sous %s."};

// The import, one line per file. %s: the file; then the machine and the audit time.
inline constexpr Message imported_new{"%s: новый аудит автомата %s от %s.", "%s: new audit of machine %s, %s.",
                                      "%s: neues Audit des Automaten %s vom %s.",
                                      "%s\u00a0: nouvel audit du distributeur %s du %s."};
// The store found the same content hash under this machine and audit key, so nothing was written.
inline constexpr Message imported_already{"%s: уже в истории.", "%s: already in the history.",
                                          "%s: bereits im Verlauf.", "%s\u00a0: déjà dans l'historique."};
// Three %s: the refused file, the machine and the audit time; the stored file has the same machine
// and audit key but a different content hash.
inline constexpr Message imported_conflict{
    "%s: отклонён: в истории уже есть другой файл аудита автомата %s от %s.",
    "%s: refused: the history holds another audit file of machine %s at %s.",
    "%s: abgelehnt: der Verlauf enthält bereits eine andere Auditdatei des Automaten %s vom %s.",
    "%s\u00a0: refusé\u00a0: l'historique contient déjà un autre fichier d'audit du distributeur %s du %s."};
// One %s, the file; this goes with Stored::NoMachine, which store returns when the audit's serial
// is empty.
inline constexpr Message imported_no_machine{
    "%s: отклонён: в файле нет серийного номера автомата.",
    "%s: refused: the file gives no VM serial number.",
    "%s: abgelehnt: die Datei nennt keine Seriennummer des Automaten.",
    "%s\u00a0: refusé\u00a0: le fichier ne donne aucun numéro de série de distributeur."};
// Four %u in the order new, already there, refused, not read; the arguments must be unsigned int,
// and every translation keeps the same order.
inline constexpr Message imported_summary{
    "Новых: %u, уже было: %u, отклонено: %u, не прочитано: %u.",
    "New: %u, already there: %u, refused: %u, not read: %u.",
    "Neu: %u, bereits vorhanden: %u, abgelehnt: %u, nicht gelesen: %u.",
    "Nouveaux\u00a0: %u, déjà présents\u00a0: %u, refusés\u00a0: %u, non lus\u00a0: %u."};
// A bare marker with no slot; the caller places it next to a time.
inline constexpr Message file_time{"(время файла)", "(file time)", "(Dateizeit)", "(heure du fichier)"};
// %s: the machine, then the visit's time.
inline constexpr Message new_series{
    "Автомат %s: счётчики уменьшились к %s (сброс или замена платы); с этого визита начинается новая серия.",
    "Machine %s: totals went down at %s (counters reset or board replaced); a new series starts there.",
    "Automat %s: Summen sind bis %s gesunken (Zähler zurückgesetzt oder Platine ersetzt); dort beginnt eine "
    "neue Reihe.",
    "Distributeur %s\u00a0: des totaux ont baissé au %s (compteurs remis à zéro ou carte remplacée)\u00a0; une "
    "nouvelle série commence là."};
inline constexpr Message empty_history{"В истории нет аудитов.", "The history holds no audits.",
                                       "Der Verlauf enthält keine Audits.", "L'historique ne contient aucun audit."};

// Columns of the reports (the machine, section, product, name and price columns are
// the sales list's).
inline constexpr Message paid_vends{"Платные продажи", "Paid vends", "Bezahlte Verkäufe", "Ventes payées"};
// These column headings take no slots; paid_vends and paid_value head the totals that the audit
// table keeps as paid_count and paid_value.
inline constexpr Message paid_value{"Сумма платных продаж", "Paid vends value", "Wert bezahlter Verkäufe",
                                    "Montant des ventes payées"};
inline constexpr Message visits{"Визиты", "Visits", "Besuche", "Visites"};
inline constexpr Message visit_date{"Дата визита", "Visit date", "Besuchsdatum", "Date de la visite"};
inline constexpr Message days{"Дней", "Days", "Tage", "Jours"};
inline constexpr Message vends{"Продажи", "Vends", "Verkäufe", "Ventes"};
inline constexpr Message value{"Сумма", "Value", "Wert", "Montant"};
inline constexpr Message coins{"Монеты", "Coins", "Münzen", "Pièces"};
inline constexpr Message bills{"Купюры", "Bills", "Banknoten", "Billets"};
inline constexpr Message cashless{"Безналичные", "Cashless", "Bargeldlos", "Sans espèces"};
inline constexpr Message units_sold{"Продано, шт.", "Units sold", "Verkaufte Stück", "Unités vendues"};
inline constexpr Message value_sold{"Продано на сумму", "Value sold", "Verkaufswert", "Montant vendu"};
inline constexpr Message series_start{"Новая серия", "New series", "Neue Reihe", "Nouvelle série"};
inline constexpr Message dated_by_file{"Дата по файлу", "Dated by file", "Datum der Datei", "Daté par le fichier"};
inline constexpr Message first_audit{"Первый аудит", "First audit", "Erstes Audit", "Premier audit"};
inline constexpr Message last_audit{"Последний аудит", "Last audit", "Letztes Audit", "Dernier audit"};
// German and French use the same word as English here, but each Message still carries all four
// texts.
inline constexpr Message audits{"Аудитов", "Audits", "Audits", "Audits"};
inline constexpr Message vends_per_day{"Продаж в день", "Vends per day", "Verkäufe pro Tag", "Ventes par jour"};
inline constexpr Message sales_stopped{"Продажи остановились", "Sales stopped", "Verkauf gestoppt",
                                       "Ventes arrêtées"};
inline constexpr Message yes{"да", "yes", "ja", "oui"};

// Holds pointers to all 34 messages of this file, in the order they are declared; a new message
// needs its own entry here.
inline constexpr const Message* all[] = {
    &cannot_open, &read_only,     &newer_schema,  &locked,        &failed,       &upgraded,
    &imported_new, &imported_already, &imported_conflict, &imported_no_machine, &imported_summary,
    &file_time,   &new_series,    &empty_history, &paid_vends,    &paid_value,   &visits,
    &visit_date,  &days,          &vends,         &value,         &coins,        &bills,
    &cashless,    &units_sold,    &value_sold,    &series_start,  &dated_by_file, &first_audit,
    &last_audit,  &audits,        &vends_per_day, &sales_stopped, &yes};

// The message for a database failure: %s where, %s the engine's words.
inline const Message& database_fault(mervik::history::DbFault fault) {
  using mervik::history::DbFault;
  // Each DbFault that has a text of its own gets that text; Failed, and any value without a case,
  // including one added to DbFault later, falls to failed.
  switch (fault) {
    case DbFault::CannotOpen: return cannot_open;
    case DbFault::ReadOnly: return read_only;
    case DbFault::NewerSchema: return newer_schema;
    case DbFault::Locked: return locked;
    default: return failed;
  }
}

}  // namespace mervik::msg::history
