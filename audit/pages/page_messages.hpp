/*
 * Holds each page label, tab title, column header and row title as a constexpr Message with one
 * string per language. Page code turns a plain one into a string with cells::text(message, lang).
 * A text with %u placeholders goes through the three-argument cells::text, which passes MessageArg
 * values to format_message. The row_ texts title the lines listed in kTotalTitles in
 * page_counters.cpp, and the sum_ texts back its kResultRows. Several col_ texts head the tables
 * that page_cash.cpp and page_counters.cpp build, and the page_messages array at the end points at
 * all of them.
 */
#pragma once
// Texts of the audit viewer's pages: tab titles, field labels, column headers and
// row titles. Russian, English, German, French. The shown values themselves
// ("-NO DATA-", month names, event texts) are in audit_format.hpp and audit_events.hpp.
#include "common/message.hpp"

namespace mervik::msg::page {

// The window title, without and with a loaded file.
inline constexpr Message window_title{"Аудит автомата Mervik", "Mervik VM audit", "Mervik Automatenaudit",
                                      "Audit du distributeur Mervik"};
// %s here is the only string placeholder in this header; every other placeholder is %u, and a text
// without one, like window_title, takes no argument.
inline constexpr Message window_title_file{"Аудит автомата Mervik (файл %s)", "Mervik VM audit (file %s)",
                                           "Mervik Automatenaudit (Datei %s)",
                                           "Audit du distributeur Mervik (fichier %s)"};

// Tab titles, by page kind.
inline constexpr Message tab_vm{"Автомат", "VM", "Automat", "Distributeur"};
inline constexpr Message tab_common{"Общий аудит", "Common audit", "Allgemeines Audit", "Audit général"};
inline constexpr Message tab_coins{"Монеты", "Coins", "Münzen", "Pièces"};
inline constexpr Message tab_bills{"Купюры", "Bills", "Banknoten", "Billets"};
// tab_nolta1 and tab_nolta2 read the same in all four languages, so switching the language index
// leaves them unchanged.
inline constexpr Message tab_nolta1{"Nolta 1", "Nolta 1", "Nolta 1", "Nolta 1"};
inline constexpr Message tab_nolta2{"Nolta 2", "Nolta 2", "Nolta 2", "Nolta 2"};
// tab_hot1 and tab_hot2 match group_coffee1 and group_coffee2 below in Russian, German and French
// but not in English ("VM Hot 1" against "Coffee 1"); they are separate objects, so editing one
// leaves the other as it is.
inline constexpr Message tab_hot1{"Кофе 1", "VM Hot 1", "Kaffee 1", "Café 1"};
inline constexpr Message tab_hot2{"Кофе 2", "VM Hot 2", "Kaffee 2", "Café 2"};
// By its texts this tab is the current-data page, whose field labels are declared from
// audit_file_date on.
inline constexpr Message tab_dates{"Данные со сброса", "Current data", "Daten seit Rücksetzung", "Données depuis RAZ"};
inline constexpr Message tab_errors{"Ошибки", "Errors", "Fehler", "Erreurs"};
inline constexpr Message tab_powers{"Силовые платы", "Power boards", "Leistungsplatinen", "Cartes de puissance"};
inline constexpr Message tab_summary{"Итоги", "Summary", "Zusammenfassung", "Synthèse"};
inline constexpr Message tab_virtual{"Виртуальные товары", "Virtual products", "Virtuelle Produkte",
                                     "Produits virtuels"};
inline constexpr Message tab_sales{"Продажи", "Sales", "Verkäufe", "Ventes"};

// Field labels shared by the VM and power-board pages.
inline constexpr Message serial_number{"Серийный номер:", "Serial number:", "Seriennummer:", "Numéro de série\u00a0:"};
inline constexpr Message model{"Модель:", "Model:", "Modell:", "Modèle\u00a0:"};
inline constexpr Message fw_version{"Версия ПО:", "FW version:", "FW-Version:", "Version du micrologiciel\u00a0:"};
inline constexpr Message fw_checksum{"Контрольная сумма ПО:", "FW checksum:", "FW-Prüfsumme:",
                                     "Somme de contrôle du micrologiciel\u00a0:"};

// The VM page.
inline constexpr Message vm_number{"Номер автомата:", "VM number:", "Automatennummer:", "Numéro du distributeur\u00a0:"};
// Shares its name with the AuditData member that page code passes to format_money; written as
// d.decimal_point that member is unaffected, while an unqualified decimal_point inside
// mervik::msg::page names this label.
inline constexpr Message decimal_point{"Положение десятичной точки:", "Decimal point:", "Nachkommastellen:",
                                       "Nombre de décimales\u00a0:"};
inline constexpr Message currency_code{"Контроль кода валюты:", "Currency code control:", "Währungscode-Prüfung:",
                                       "Contrôle du code devise\u00a0:"};
inline constexpr Message snacks_number{"Число снековых секций:", "Snacks number:", "Anzahl Snack-Bereiche:",
                                       "Nombre de sections snack\u00a0:"};
inline constexpr Message coffee_number{"Число кофейных секций:", "Coffee VM number:", "Anzahl Kaffee-Bereiche:",
                                       "Nombre de sections café\u00a0:"};
// The group_ texts carry no trailing colon in any language, unlike the field labels around them.
inline constexpr Message group_changer{"Монетоприёмник", "Changer", "Münzwechsler", "Monnayeur"};
inline constexpr Message group_validator{"Купюроприёмник", "Bills validator", "Banknotenprüfer",
                                         "Lecteur de billets"};
// The cashless system number is written into each text here, while the common-audit row texts such
// as row_cashless_vends take it as a %u argument.
inline constexpr Message group_cashless1{"Безналичная система 1", "Cashless 1", "Bargeldloses System 1", "Système cashless 1"};
inline constexpr Message group_cashless2{"Безналичная система 2", "Cashless 2", "Bargeldloses System 2", "Système cashless 2"};

// The current-data page.
inline constexpr Message audit_file_date{"Дата файла аудита:", "Audit file date:", "Datum der Auditdatei:",
                                         "Date du fichier d'audit\u00a0:"};
// By their Russian, German and French texts both labels precede an amount of money, not a count of
// coins or bills.
inline constexpr Message coins_in_tubes{"Сумма монет в тубах:", "Coins in changer tubes:", "Münzbetrag in den Röhren:",
                                        "Montant des pièces dans les tubes\u00a0:"};
inline constexpr Message bills_in_recycler{"Сумма купюр в ресайклере:", "Bills in recycler:", "Banknotenbetrag im Recycler:",
                                           "Montant des billets dans le recycleur\u00a0:"};
inline constexpr Message previous_reading{"Дата предыдущего считывания аудита:", "Previous audit reading date:",
                                          "Datum der vorigen Auditauslesung:",
                                          "Date de la lecture d'audit précédente\u00a0:"};
// The French texts spell out "remise à zéro" here, while current_colon, tab_dates and the column
// headers shorten it to "RAZ".
inline constexpr Message readings_with_reset{"Считываний со сбросом:", "Readings with reset:",
                                             "Auslesungen mit Rücksetzung:", "Lectures avec remise à zéro\u00a0:"};
inline constexpr Message readings{"Считываний:", "Readings:", "Auslesungen:", "Lectures\u00a0:"};
inline constexpr Message resets{"Сбросов:", "Resets:", "Rücksetzungen:", "Remises à zéro\u00a0:"};
inline constexpr Message installing_date{"Дата установки автомата:", "VM installing date:",
                                         "Aufstelldatum des Automaten:", "Date d'installation du distributeur\u00a0:"};
inline constexpr Message price_change_date{"Дата последнего изменения цен:", "Latest price changing date:",
                                           "Datum der letzten Preisänderung:",
                                           "Date du dernier changement de prix\u00a0:"};
inline constexpr Message maintenance_date{"Дата последнего обслуживания:", "Latest maintenance date:",
                                          "Datum der letzten Wartung:", "Date du dernier entretien\u00a0:"};
inline constexpr Message group_reboots{"Число перезагрузок автомата", "VM rebootings number",
                                       "Anzahl der Neustarts des Automaten", "Nombre de redémarrages du distributeur"};
// current_colon and total_colon carry a colon while group_reboots above does not; col_current and
// col_total below are the colon-free forms used as column headers.
inline constexpr Message current_colon{"Со сброса:", "Current:", "Seit Rücksetzung:", "Depuis RAZ\u00a0:"};
inline constexpr Message total_colon{"Всего:", "Total:", "Gesamt:", "Total\u00a0:"};
inline constexpr Message group_last_config{"Последняя загруженная конфигурация", "Last loaded configuration",
                                           "Zuletzt geladene Konfiguration", "Dernière configuration chargée"};
inline constexpr Message config_file{"Файл:", "File:", "Datei:", "Fichier\u00a0:"};
inline constexpr Message config_status{"Состояние:", "Status:", "Zustand:", "État\u00a0:"};

// The power-board page.
inline constexpr Message group_snack1{"Снек 1", "Snack 1", "Snack 1", "Snack 1"};
inline constexpr Message group_snack2{"Снек 2", "Snack 2", "Snack 2", "Snack 2"};
inline constexpr Message group_coffee1{"Кофе 1", "Coffee 1", "Kaffee 1", "Café 1"};
inline constexpr Message group_coffee2{"Кофе 2", "Coffee 2", "Kaffee 2", "Café 2"};
// "KIVO" stays the same in each translation; only the surrounding words change.
inline constexpr Message group_receptacle{"Плата приёмного лотка (KIVO)", "Receptacle board (KIVO)",
                                          "Platine des Ausgabefachs (KIVO)", "Carte du bac de distribution (KIVO)"};
inline constexpr Message lift_version{"Версия лифта:", "Lift version:", "Lift-Version:", "Version de l'ascenseur\u00a0:"};
inline constexpr Message optical_version{"Версия оптической платы:", "Optical version:", "Version der Optikplatine:",
                                         "Version de la carte optique\u00a0:"};

// Column headers.
inline constexpr Message col_name{"Название", "Name", "Name", "Nom"};
// common_list sets its headers as col_name, then these four in this order, and fills them from
// each line's resettable count, resettable value, total count and total value; a count that is not
// part of a line shows "-".
inline constexpr Message col_current_count{"Кол-во (со сброса)", "Current count", "Anzahl seit Rücksetzung", "Nombre depuis RAZ"};
inline constexpr Message col_current_value{"Сумма (со сброса)", "Current value", "Wert seit Rücksetzung", "Montant depuis RAZ"};
inline constexpr Message col_total_count{"Кол-во (всего)", "Total count", "Anzahl gesamt", "Nombre total"};
inline constexpr Message col_total_value{"Сумма (всего)", "Total value", "Wert gesamt", "Montant total"};
// Heads the number column of the coins and bills pages: the tube or recycler position index, or
// "-" for entries standing at neither. The English text uses the numero sign like the Russian one.
inline constexpr Message col_number{"№", "№", "Nr.", "N°"};
inline constexpr Message col_value{"Номинал", "Value", "Wert", "Valeur"};
// Filled by route_cell on the coins and bills pages with the cashbox or tube (stacker or recycler)
// route text, "?" or "-NO DATA-".
inline constexpr Message col_type{"Тип", "Type", "Typ", "Type"};
// col_tube heads the fourth column of the coins page and col_recycler that of the bills page; both
// hold the store_cell content, or "-" for cashbox- or stacker-routed entries.
inline constexpr Message col_tube{"Туба", "Tube", "Röhre", "Tube"};
inline constexpr Message col_recycler{"Ресайклер", "Recycler", "Recycler", "Recycleur"};
// Only this header names the current/total split, yet every count column of kCoinColumns and
// kBillColumns shows its cells as "resettable / total"; it is the first count column on both
// pages.
inline constexpr Message col_accepted{"Принято (со сброса/всего)", "Accepted (cur/tot)", "Angenommen (seit Rücksetzung/gesamt)",
                                      "Acceptées (depuis RAZ/total)"};
// col_to_cashbox and col_to_tube head coin columns only; the bills page uses col_to_stacker and
// col_to_recycler in the same places.
inline constexpr Message col_to_cashbox{"В кассу", "To cashbox", "In die Kasse", "Vers la caisse"};
inline constexpr Message col_to_tube{"В тубу", "To tube", "In die Röhre", "Vers le tube"};
inline constexpr Message col_to_stacker{"В стекер", "To stacker", "In den Stacker", "Vers l'empileur"};
inline constexpr Message col_to_recycler{"В ресайклер", "To recycler", "In den Recycler", "Vers le recycleur"};
// By its texts this column counts dispenses including manual ones, so the manual dispenses shown
// under col_manual are also inside it.
inline constexpr Message col_dispensed{"Выдано (вкл. ручную)", "Disp.+man.disp.", "Ausg.+man. ausg.",
                                       "Rendu+distr. man."};
inline constexpr Message col_manual{"Выдано вручную", "Man.disp.", "Man. ausg.", "Distr. man."};
// col_transferred appears only in kBillColumns, between the manual and filled columns.
inline constexpr Message col_transferred{"Перемещено в стекер", "Transf. to stacker", "In Stacker umgelagert",
                                         "Transf. vers l'empileur"};
// col_filled is the last column on both the coins and bills pages.
inline constexpr Message col_filled{"Загружено", "Filled", "Aufgefüllt", "Chargées"};
inline constexpr Message col_cell{"Ячейка", "Cell", "Fach", "Case"};
inline constexpr Message col_status{"Состояние", "Status", "Zustand", "État"};
inline constexpr Message col_last_vend{"Последняя продажа", "Last vend", "Letzter Verkauf", "Dernière vente"};
inline constexpr Message col_paid_vends{"Платные продажи", "Paid vends", "Bezahlte Verkäufe", "Ventes payées"};
inline constexpr Message col_discounts{"Скидки", "Discounts", "Rabatte", "Remises"};
inline constexpr Message col_surcharges{"Наценки", "Surcharges", "Aufschläge", "Majorations"};
inline constexpr Message col_tests{"Тесты", "Tests", "Tests", "Tests"};
inline constexpr Message col_free{"Бесплатно", "Free", "Gratis", "Gratuites"};
inline constexpr Message col_mixed_cash{"Смешанные (наличные)", "Mixed cash", "Gemischt (bar)", "Mixtes (espèces)"};
inline constexpr Message col_cash_price{"Цена за наличные", "Cash price", "Barpreis", "Prix en espèces"};
inline constexpr Message col_cash_vends{"Продажи за наличные", "Cash vends", "Barverkäufe", "Ventes en espèces"};
// These three take one %u argument each, the group number; the cards system number is fixed in the
// texts of col_group_cards1 and col_group_cards2.
inline constexpr Message col_group_price{"Цена, группа %u", "Group %u price", "Preis Gruppe %u", "Prix groupe %u"};
inline constexpr Message col_group_cards1{"Карты 1, группа %u", "Cards 1, group %u", "Karten 1, Gruppe %u",
                                          "Cartes 1, groupe %u"};
inline constexpr Message col_group_cards2{"Карты 2, группа %u", "Cards 2, group %u", "Karten 2, Gruppe %u",
                                          "Cartes 2, groupe %u"};
inline constexpr Message col_error{"Ошибка", "Error", "Fehler", "Erreur"};
inline constexpr Message col_last_error_date{"Дата последней ошибки", "Last error date", "Datum des letzten Fehlers",
                                             "Date de la dernière erreur"};
inline constexpr Message col_errors_count{"Число ошибок", "Errors count", "Fehleranzahl", "Nombre d'erreurs"};
// In German col_actuality reads "Status" while col_status reads "Zustand", so the two headers stay
// distinct within each language.
inline constexpr Message col_actuality{"Актуальность", "Actuality", "Status", "Statut"};
// results_list heads its table with col_name, then these three. The maintenance column stays empty
// except on the rows flagged for tube maintenance sums, where it shows the marked manual or filled
// tube counts, each times its coin value.
inline constexpr Message col_current{"Со сброса", "Current", "Seit Rücksetzung", "Depuis RAZ"};
inline constexpr Message col_total{"Всего", "Total", "Gesamt", "Total"};
inline constexpr Message col_maintenance{"Обслуживание", "Maintenance", "Wartung", "Entretien"};

// The product filter.
inline constexpr Message filter{"Фильтр", "Filter", "Filter", "Filtre"};
inline constexpr Message filter_blocked{"Заблокированные", "Blocked", "Gesperrte", "Bloqués"};
inline constexpr Message filter_unnamed{"Без названия", "Unnamed", "Ohne Namen", "Sans nom"};

// Rows of the common audit page.
inline constexpr Message row_paid_vends{"Платные продажи", "Paid vends", "Bezahlte Verkäufe", "Ventes payées"};
// The row_ texts are declared in the same order as kTotalTitles lists them, but only that array's
// order decides which line gets which title, and its static_assert checks the count, not the
// order.
inline constexpr Message row_discounts{"Скидки", "Discounts", "Rabatte", "Remises"};
inline constexpr Message row_surcharges{"Наценки", "Surcharges", "Aufschläge", "Majorations"};
inline constexpr Message row_test_vends{"Тестовые продажи", "Test vends", "Testverkäufe", "Ventes de test"};
inline constexpr Message row_cashbox_test{"В кассу в тестовом режиме", "To cashbox in test mode",
                                          "In die Kasse im Testmodus", "Vers la caisse en mode test"};
inline constexpr Message row_free_vends{"Бесплатные продажи", "Free vends", "Gratisverkäufe", "Ventes gratuites"};
inline constexpr Message row_cash_vends{"Продажи за наличные", "Cash vends", "Barverkäufe", "Ventes en espèces"};
// Several row_ and sum_ texts are identical (cash accepted, bills accepted, change with coins and
// bills, cash overpay, cards in and out, test vends, server credit), and row_paid_vends matches
// col_paid_vends; each is its own object, so changing one does not change the other.
inline constexpr Message row_cash_accepted{"Принято наличных", "Cash accepted", "Bargeld angenommen",
                                           "Espèces acceptées"};
inline constexpr Message row_coins_cashbox{"Принято монет в кассу", "Coins to cashbox accepted",
                                           "Münzen in die Kasse angenommen", "Pièces acceptées vers la caisse"};
inline constexpr Message row_coins_tubes{"Принято монет в тубы", "Coins to tubes accepted",
                                         "Münzen in die Röhren angenommen", "Pièces acceptées vers les tubes"};
inline constexpr Message row_bills_accepted{"Принято купюр", "Bills accepted", "Banknoten angenommen",
                                            "Billets acceptés"};
inline constexpr Message row_bills_stacker{"Принято купюр в стекер", "Bills to stacker accepted",
                                           "Banknoten in den Stacker angenommen", "Billets acceptés vers l'empileur"};
inline constexpr Message row_bills_recycler{"Принято купюр в ресайклер", "Bills to recycler accepted",
                                            "Banknoten in den Recycler angenommen",
                                            "Billets acceptés vers le recycleur"};
inline constexpr Message row_coins_dispensed{"Выдано монет (вкл. ручную выдачу)", "Coins dispensed/man.disp.",
                                             "Münzen ausgegeben/man. ausg.", "Pièces rendues/distr. man."};
inline constexpr Message row_coins_manual{"Выдано монет вручную", "Coins manual dispensed",
                                          "Münzen manuell ausgegeben", "Pièces distribuées manuellement"};
inline constexpr Message row_change_coins{"Сдача монетами", "Change with coins", "Wechselgeld in Münzen",
                                          "Monnaie rendue en pièces"};
inline constexpr Message row_bills_dispensed{"Выдано купюр (вкл. ручную выдачу)", "Bills dispensed/man.disp.",
                                             "Banknoten ausgegeben/man. ausg.", "Billets rendus/distr. man."};
inline constexpr Message row_bills_manual{"Выдано купюр вручную", "Bills manual dispensed",
                                          "Banknoten manuell ausgegeben", "Billets distribués manuellement"};
inline constexpr Message row_change_bills{"Сдача купюрами", "Change with bills", "Wechselgeld in Banknoten",
                                          "Monnaie rendue en billets"};
inline constexpr Message row_bills_transferred{"Перемещено купюр в стекер", "Bills transferred to stacker",
                                               "Banknoten in den Stacker umgelagert",
                                               "Billets transférés vers l'empileur"};
inline constexpr Message row_cash_discounts{"Скидки за наличные", "Cash discounts", "Barrabatte",
                                            "Remises en espèces"};
inline constexpr Message row_cash_surcharges{"Наценки за наличные", "Cash surcharges", "Baraufschläge",
                                             "Majorations en espèces"};
inline constexpr Message row_cash_overpay{"Переплата наличными", "Cash overpay", "Bar-Überzahlung",
                                          "Trop-perçu en espèces"};
inline constexpr Message row_coins_filled{"Загружено монет", "Coins filled", "Münzen aufgefüllt", "Pièces chargées"};
inline constexpr Message row_bills_filled{"Загружено купюр", "Bills filled", "Banknoten aufgefüllt",
                                          "Billets chargés"};
// row_server_credit is the last machine line; from row_cashless_vends on, every row text takes
// arguments, one %u for the cashless device or two for device and user group.
inline constexpr Message row_server_credit{"Кредит с сервера", "Server credit", "Serverguthaben", "Crédit serveur"};
// row_title passes row.device as the only argument when row.group is 0, so device 2 gives
// "Cashless 2 vends".
inline constexpr Message row_cashless_vends{"Продажи, безналичная система %u", "Cashless %u vends", "Bargeldloses System %u: Verkäufe",
                                            "Système cashless %u\u00a0: ventes"};
// kTotalTitles puts cards_out before cards_in, while kResultRows lists cards in before cards out
// for each device.
inline constexpr Message row_cards_out{"Карты %u: списано", "Cards %u out", "Karten %u: abgebucht",
                                       "Cartes %u\u00a0: débit"};
inline constexpr Message row_cards_in{"Карты %u: пополнено", "Cards %u in", "Karten %u: aufgeladen",
                                      "Cartes %u\u00a0: rechargement"};
inline constexpr Message row_cashless_discounts{"Скидки, безналичная система %u", "Cashless %u discounts",
                                                "Bargeldloses System %u: Rabatte", "Système cashless %u\u00a0: remises"};
inline constexpr Message row_cashless_surcharges{"Наценки, безналичная система %u", "Cashless %u surcharges",
                                                 "Bargeldloses System %u: Aufschläge", "Système cashless %u\u00a0: majorations"};
inline constexpr Message row_cashless_bonuses{"Бонусы, безналичная система %u", "Cashless %u bonuses", "Bargeldloses System %u: Boni",
                                              "Système cashless %u\u00a0: bonus"};
inline constexpr Message row_cashless_overpay{"Переплата, безналичная система %u", "Cashless %u overpay",
                                              "Bargeldloses System %u: Überzahlung", "Système cashless %u\u00a0: trop-perçu"};
// Its English text puts the device number mid-phrase while the others put it last; each still has
// exactly one %u.
inline constexpr Message row_mixed_cash{"Наличные в смешанных продажах, безналичная система %u",
                                        "Mixed with cashless %u vends cash",
                                        "Baranteil gemischter Verkäufe, bargeldloses System %u",
                                        "Part espèces des ventes mixtes, système cashless %u"};
// The user-group rows take two %u: row_title passes device first and group second, and every
// translation keeps that order, so device 1 and group 3 give "Cards 1, user group 3 vends".
inline constexpr Message row_group_vends{"Карты %u, группа %u: продажи", "Cards %u, user group %u vends",
                                         "Karten %u, Benutzergruppe %u: Verkäufe",
                                         "Cartes %u, groupe d'utilisateurs %u\u00a0: ventes"};
inline constexpr Message row_group_in{"Карты %u, группа %u: пополнено", "Cards %u, user group %u in",
                                      "Karten %u, Benutzergruppe %u: aufgeladen",
                                      "Cartes %u, groupe d'utilisateurs %u\u00a0: rechargement"};
inline constexpr Message row_group_discounts{"Карты %u, группа %u: скидки", "Cards %u, user group %u discounts",
                                             "Karten %u, Benutzergruppe %u: Rabatte",
                                             "Cartes %u, groupe d'utilisateurs %u\u00a0: remises"};

// Rows of the summary page.
inline constexpr Message sum_coins_manual{"Монеты, выдано вручную", "Coins man. dispensed", "Münzen man. ausgegeben",
                                          "Pièces distr. man."};
// The sum_ texts are declared in kResultRows order, except that sum_cards_in and sum_cards_out are
// each used twice there.
inline constexpr Message sum_bills_manual{"Купюры, выдано вручную", "Bills man. dispensed",
                                          "Banknoten man. ausgegeben", "Billets distr. man."};
inline constexpr Message sum_cash_accepted{"Принято наличных", "Cash accepted", "Bargeld angenommen",
                                           "Espèces acceptées"};
// Backs the summary row read from the paid_vends machine line.
inline constexpr Message sum_vends_value{"Сумма продаж", "Vends value", "Verkaufsbetrag", "Montant des ventes"};
inline constexpr Message sum_change_coins{"Сдача монетами", "Change with coins", "Wechselgeld in Münzen",
                                          "Monnaie rendue en pièces"};
inline constexpr Message sum_change_bills{"Сдача купюрами", "Change with bills", "Wechselgeld in Banknoten",
                                          "Monnaie rendue en billets"};
inline constexpr Message sum_cash_overpay{"Переплата наличными", "Cash overpay", "Bar-Überzahlung",
                                          "Trop-perçu en espèces"};
// Used twice in kResultRows, with argument 1 and 2; results_list passes an argument only when
// row.arg is nonzero, giving "Cards 1 in" and "Cards 2 in".
inline constexpr Message sum_cards_in{"Карты %u: пополнено", "Cards %u in", "Karten %u: aufgeladen",
                                      "Cartes %u\u00a0: rechargement"};
inline constexpr Message sum_cards_out{"Карты %u: списано", "Cards %u out", "Karten %u: abgebucht",
                                       "Cartes %u\u00a0: débit"};
// Its summary row is flagged for the filled maintenance sum, and sum_coins_manual above is flagged
// for manual counts the same way. Each tube count with the high mark bit set has that bit cleared
// and is multiplied by the tube's coin value, so a marked count of 10 at coin value 50 adds 500
// before format_money. With no marked count the cell stays empty.
inline constexpr Message sum_coins_filling{"Загрузка монет", "Coins filling", "Münzbefüllung",
                                           "Chargement des pièces"};
inline constexpr Message sum_bills_filling{"Загрузка купюр", "Bills filling", "Banknotenbefüllung",
                                           "Chargement des billets"};
inline constexpr Message sum_coins_cashbox{"Монеты в кассу", "Coins to cashbox", "Münzen in die Kasse",
                                           "Pièces vers la caisse"};
inline constexpr Message sum_bills_accepted{"Принято купюр", "Bills accepted", "Banknoten angenommen",
                                            "Billets acceptés"};
inline constexpr Message sum_bills_stacker{"Купюры в стекер", "Bills to stacker", "Banknoten in den Stacker",
                                           "Billets vers l'empileur"};
inline constexpr Message sum_test_vends{"Тестовые продажи", "Test vends", "Testverkäufe", "Ventes de test"};
inline constexpr Message sum_server_credit{"Кредит с сервера", "Server credit", "Serverguthaben", "Crédit serveur"};

// Points at each Message declared in this header, in declaration order; a Message added above is
// not in this list until it is added here too.
inline constexpr const Message* page_messages[] = {
    &window_title, &window_title_file,
    &tab_vm, &tab_common, &tab_coins, &tab_bills, &tab_nolta1, &tab_nolta2, &tab_hot1, &tab_hot2, &tab_dates,
    &tab_errors, &tab_powers, &tab_summary, &tab_virtual, &tab_sales,
    &serial_number, &model, &fw_version, &fw_checksum,
    &vm_number, &decimal_point, &currency_code, &snacks_number, &coffee_number, &group_changer, &group_validator,
    &group_cashless1, &group_cashless2,
    &audit_file_date, &coins_in_tubes, &bills_in_recycler, &previous_reading, &readings_with_reset, &readings,
    &resets, &installing_date, &price_change_date, &maintenance_date, &group_reboots, &current_colon, &total_colon,
    &group_last_config, &config_file, &config_status,
    &group_snack1, &group_snack2, &group_coffee1, &group_coffee2, &group_receptacle, &lift_version,
    &optical_version,
    &col_name, &col_current_count, &col_current_value, &col_total_count, &col_total_value, &col_number, &col_value,
    &col_type, &col_tube, &col_recycler, &col_accepted, &col_to_cashbox, &col_to_tube, &col_to_stacker,
    &col_to_recycler, &col_dispensed, &col_manual, &col_transferred, &col_filled, &col_cell, &col_status,
    &col_last_vend, &col_paid_vends, &col_discounts, &col_surcharges, &col_tests, &col_free, &col_mixed_cash,
    &col_cash_price, &col_cash_vends, &col_group_price, &col_group_cards1, &col_group_cards2, &col_error,
    &col_last_error_date, &col_errors_count, &col_actuality, &col_current, &col_total, &col_maintenance,
    &filter, &filter_blocked, &filter_unnamed,
    &row_paid_vends, &row_discounts, &row_surcharges, &row_test_vends, &row_cashbox_test, &row_free_vends,
    &row_cash_vends, &row_cash_accepted, &row_coins_cashbox, &row_coins_tubes, &row_bills_accepted,
    &row_bills_stacker, &row_bills_recycler, &row_coins_dispensed, &row_coins_manual, &row_change_coins,
    &row_bills_dispensed, &row_bills_manual, &row_change_bills, &row_bills_transferred, &row_cash_discounts,
    &row_cash_surcharges, &row_cash_overpay, &row_coins_filled, &row_bills_filled, &row_server_credit,
    &row_cashless_vends, &row_cards_out, &row_cards_in, &row_cashless_discounts, &row_cashless_surcharges,
    &row_cashless_bonuses, &row_cashless_overpay, &row_mixed_cash, &row_group_vends, &row_group_in,
    &row_group_discounts,
    &sum_coins_manual, &sum_bills_manual, &sum_cash_accepted, &sum_vends_value, &sum_change_coins,
    &sum_change_bills, &sum_cash_overpay, &sum_cards_in, &sum_cards_out, &sum_coins_filling, &sum_bills_filling,
    &sum_coins_cashbox, &sum_bills_accepted, &sum_bills_stacker, &sum_test_vends, &sum_server_credit,
};

}  // namespace mervik::msg::page
