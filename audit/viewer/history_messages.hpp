/*
 * Each Message carries one text in four languages. The first group is shown in the window's bar
 * under the tabs: the offer to add an opened audit and what adding it came to. The rest label the
 * History page's controls, its empty states, its chart and its table. An "&" marks a label's or
 * button's keyboard mnemonic, and the French texts put a no-break space before "?", ":" and ";" as
 * French typography wants.
 */
#pragma once
// Texts of the viewer's History page and of its offer to add an opened audit to the
// fleet history. Russian, English, German, French.
#include "common/message.hpp"

namespace mervik::msg::viewer_history {

// The window shows this with the add button after each load, unless the automatic setting adds
// every audit without asking.
inline constexpr Message offer{"Добавить этот аудит в историю парка автоматов?",
                               "Add this audit to the fleet history?",
                               "Dieses Audit zum Verlauf der Automaten hinzufügen?",
                               "Ajouter cet audit à l'historique du parc\u00a0?"};
// The window removes the "&" from this text for the button's accessible name, so a screen reader
// does not speak it.
inline constexpr Message add{"&Добавить в историю", "&Add to history", "Zum Verlauf &hinzufügen",
                             "&Ajouter à l'historique"};
// The next four texts answer the four outcomes of storing an audit: new, already there, conflict
// and no machine; a database fault is worded by the history messages instead.
inline constexpr Message added{"Аудит добавлен в историю.", "The audit was added to the history.",
                               "Das Audit wurde zum Verlauf hinzugefügt.", "L'audit a été ajouté à l'historique."};
inline constexpr Message already{"Этот аудит уже есть в истории.", "This audit is already in the history.",
                                 "Dieses Audit ist bereits im Verlauf.", "Cet audit est déjà dans l'historique."};
// Both files have the same machine and audit time but different bytes, so the store keeps the one
// it already has.
inline constexpr Message conflict{
    "В истории уже есть другой файл этого автомата с той же датой аудита; этот файл не добавлен.",
    "The history holds another file of this machine with the same audit time; this one was not added.",
    "Der Verlauf enthält bereits eine andere Datei dieses Automaten mit derselben Auditzeit; diese wurde nicht "
    "hinzugefügt.",
    "L'historique contient déjà un autre fichier de ce distributeur à la même heure d'audit\u00a0; celui-ci n'a "
    "pas été ajouté."};
inline constexpr Message no_machine{
    "В файле нет серийного номера автомата: его нельзя добавить в историю.",
    "The file gives no VM serial number: it cannot be added to the history.",
    "Die Datei nennt keine Seriennummer des Automaten: sie kann nicht zum Verlauf hinzugefügt werden.",
    "Le fichier ne donne aucun numéro de série de distributeur\u00a0: il ne peut pas être ajouté à l'historique."};
// Adding reopens the file by its path for its bytes and modification time; this text is shown when
// that reopening or stat fails, even though the audit is still on screen.
inline constexpr Message unreadable{
    "Файл не удалось прочитать снова: он не добавлен в историю.",
    "The file could not be read again: it was not added to the history.",
    "Die Datei ließ sich nicht erneut lesen: sie wurde nicht zum Verlauf hinzugefügt.",
    "Le fichier n'a pas pu être relu\u00a0: il n'a pas été ajouté à l'historique."};

// The page.
inline constexpr Message database{"&База истории:", "History &database:", "Verlaufs&datenbank:",
                                  "&Base d'historique\u00a0:"};
// The button sends the field's trimmed text to the page's owner, and Return in the field does the
// same through the button.
inline constexpr Message apply{"&Применить", "A&pply", "Ü&bernehmen", "A&ppliquer"};
// The page hands a toggle of this box to its owner, which keeps the setting; the page does not add
// audits itself.
inline constexpr Message automatic{"Добавлять в историю каждый открытый &аудит",
                                   "Add every opened audit to the &history",
                                   "Jedes geöffnete Audit zum &Verlauf hinzufügen",
                                   "Ajouter chaque audit ouvert à l'&historique"};
// %s takes the machine's serial number; this shows when the history was read without fault but
// holds no visit of that serial.
inline constexpr Message none{"Для этого автомата (%s) в истории ещё нет визитов.",
                              "There is no history for this machine (%s) yet.",
                              "Für diesen Automaten (%s) gibt es noch keinen Verlauf.",
                              "Il n'y a pas encore d'historique pour ce distributeur (%s)."};
// Shown in place of any lookup, since visits are found by serial and an empty serial finds none.
inline constexpr Message no_serial{"В файле нет серийного номера автомата: истории для него нет.",
                                   "The file gives no VM serial number: there is no history for it.",
                                   "Die Datei nennt keine Seriennummer des Automaten: es gibt keinen Verlauf dazu.",
                                   "Le fichier ne donne aucun numéro de série\u00a0: il n'a pas d'historique."};
// %s takes the serial; each point is one visit, its vends and value counted since the visit
// before.
inline constexpr Message chart_title{"Визиты автомата %s: продажи и сумма с предыдущего визита",
                                     "Visits of machine %s: vends and value since the previous visit",
                                     "Besuche des Automaten %s: Verkäufe und Wert seit dem vorigen Besuch",
                                     "Visites du distributeur %s\u00a0: ventes et montant depuis la visite précédente"};
inline constexpr Message table_caption{"Продано каждого товара с предыдущего визита, шт.:",
                                       "Units of each product sold since the previous visit:",
                                       "Verkaufte Stück jedes Produkts seit dem vorigen Besuch:",
                                       "Unités vendues de chaque produit depuis la visite précédente\u00a0:"};
inline constexpr Message visit_table{"Визиты", "Visits", "Besuche", "Visites"};

// Every text of this namespace, fifteen in all, each listed once in the order above.
inline constexpr const Message* all[] = {&offer,     &add,       &added,     &already,       &conflict,
                                         &no_machine, &unreadable, &database, &apply,         &automatic,
                                         &none,      &no_serial, &chart_title, &table_caption, &visit_table};

}  // namespace mervik::msg::viewer_history
