/*
 * Holds every text the payment pages show. Each text is a Message constant with one string per
 * language, in the order Russian, English, German, French, as every entry here shows. The
 * constants are grouped by page, and a control picks its text by name. The *_name texts are field
 * names that a refusal cites: payment_entries.cpp passes coin_value_name, bill_value_name and
 * bonus_threshold_name that way. The closing array holds the address of each constant, so all
 * texts can be walked in one pass.
 */
#pragma once
// Texts of the payment pages ("Payments", "Cards", "Cash", "Coiner", "Coins", "Bills",
// "Tokens"): labels, choices, the money fields' names and the messages of storing.
#include "common/message.hpp"

namespace mervik::msg::payment_pages {

// set_colon ends in a colon because it labels a following field, while set_plain under Cards has
// none. Every French label that ends in a colon keeps a space before it, following French
// typography, so a new French label should do the same.
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir :"};
// installed and not_installed form a pair of opposite choices; keep their four translations
// aligned so each language shows both sides.
inline constexpr Message installed{"Установлен", "Installed", "Eingebaut", "Installé"};
inline constexpr Message not_installed{"Не установлен", "Not installed", "Nicht eingebaut", "Non installé"};

// Payments
inline constexpr Message payment_protocol{"Протокол оплаты:", "Payment protocol:", "Zahlungsprotokoll:",
                                          "Protocole de paiement :"};
// The protocol choices are none, MDB, Executive and PriceHolding. protocol_not_selected further
// down is the refusal text for the case where none of them is picked.
inline constexpr Message protocol_none{"Нет", "No", "Kein", "Aucun"};
// This string is identical in all four languages, yet it stays a Message so it goes through the
// same type and the same array as the translated labels; protocol_executive,
// protocol_price_holding, chf2 and mdb_executive do the same.
inline constexpr Message protocol_mdb{"MDB", "MDB", "MDB", "MDB"};
inline constexpr Message protocol_executive{"Executive", "Executive", "Executive", "Executive"};
inline constexpr Message protocol_price_holding{"PriceHolding", "PriceHolding", "PriceHolding", "PriceHolding"};
// no_change labels the group; accept with its three choices, accept_everything, accept_tubes_only
// and accept_smaller_than_change, follows it. accept_not_selected is the matching refusal text
// when no choice is made.
inline constexpr Message no_change{"Нет сдачи:", "No change:", "Kein Wechselgeld:", "Pas de monnaie :"};
inline constexpr Message accept{"Принимать:", "Accept:", "Annehmen:", "Accepter :"};
inline constexpr Message accept_everything{"всё", "everything", "alles", "tout"};
inline constexpr Message accept_tubes_only{"только в тубы", "tubes only", "nur für die Röhren",
                                           "pour les tubes seulement"};
inline constexpr Message accept_smaller_than_change{"меньше сдачи", "smaller than change", "kleiner als Wechselgeld",
                                                    "inférieur à la monnaie"};
// Each language uses its own quotation marks around the condition's name. The English string needs
// the escaped \" to stay inside the C++ literal, while the Russian, German and French marks are
// plain characters.
inline constexpr Message no_change_condition{"В тубах, условие «Нет сдачи»:", "In tubes, \"No change\" condition:",
                                             "In den Röhren, Bedingung „Kein Wechselgeld“:",
                                             "Dans les tubes, condition « Pas de monnaie » :"};
// fewer_than_10_coins, total_below_max_change and chf2 are the choices under no_change_condition.
// condition_not_selected is the refusal text when none is picked.
inline constexpr Message fewer_than_10_coins{"<10 монет в любой", "<10 coins in any", "<10 Münzen in einer",
                                             "<10 pièces dans l'un"};
inline constexpr Message total_below_max_change{"сумма < макс. сдачи", "total < max. change",
                                                "Summe < max. Wechselgeld", "total < monnaie max."};
inline constexpr Message chf2{"CHF2", "CHF2", "CHF2", "CHF2"};
// set_max_change is the label before the amount, ending in a colon. max_change_name, with no
// colon, is the name a refusal would cite for that money field.
inline constexpr Message set_max_change{"Задать макс. сдачу:", "Set max. change:", "Max. Wechselgeld setzen:",
                                        "Définir la monnaie max. :"};
inline constexpr Message max_change_name{"Макс. сдача", "Max. change", "Max. Wechselgeld", "Monnaie max."};
// set_over_change labels the amount, and over_change_name is its field name, written lower-case in
// all four languages unlike max_change_name.
inline constexpr Message set_over_change{"Задать допустимую сумму сверх сдачи:", "Set allowed value over change:",
                                         "Zulässigen Betrag über Wechselgeld setzen:",
                                         "Définir le montant admis au-delà de la monnaie :"};
inline constexpr Message over_change_name{"дополнительный кредит сверх сдачи", "additional credit over the change",
                                          "zusätzliches Guthaben über dem Wechselgeld",
                                          "crédit supplémentaire au-delà de la monnaie"};
// The credit timeout is entered as two parts, minutes and seconds, each with its own unit text.
// bad_timeout_minutes and bad_timeout_seconds are separate refusal texts, one for each part.
inline constexpr Message credit_timeout{"Время хранения кредита:", "Credit timeout:", "Guthaben-Zeitlimit:",
                                        "Délai du crédit :"};
inline constexpr Message minutes{"мин.", "mn.", "Min.", "min"};
inline constexpr Message seconds{"сек.", "secs", "Sek.", "s"};
// payout_algorithm heads three choices: by_coin_value, by_coins_quantity and with_division_check.
// The English texts abbreviate "with" as "w/", while the other languages spell it out.
inline constexpr Message payout_algorithm{"Алгоритм выдачи сдачи", "Change payout algorithm",
                                          "Algorithmus der Wechselgeldausgabe", "Algorithme de rendu de monnaie"};
inline constexpr Message by_coin_value{"Стандартный (по номиналу)", "Standard (by coin value)",
                                       "Standard (nach Münzwert)", "Standard (par valeur de pièce)"};
inline constexpr Message by_coins_quantity{"По количеству монет", "By coins quantity", "Nach Münzanzahl",
                                           "Par nombre de pièces"};
inline constexpr Message with_division_check{"Стандартный (с проверкой делимости)", "Standard (w/division checking)",
                                             "Standard (mit Teilbarkeitsprüfung)",
                                             "Standard (avec contrôle de divisibilité)"};
// changer_algorithm is a group heading. change_speed below offers fast or by_coin_checked; the
// English by_coin_checked text is abbreviated ("w/check.") where the others are not.
inline constexpr Message changer_algorithm{"Алгоритм монетоприёмника", "Changer algorithm", "Algorithmus des Wechslers",
                                           "Algorithme du monnayeur"};
inline constexpr Message change_speed{"Скорость выдачи и контроль", "Change speed and checking",
                                      "Ausgabegeschwindigkeit und Kontrolle", "Vitesse de rendu et contrôle"};
inline constexpr Message fast{"Быстро", "Fast", "Schnell", "Rapide"};
inline constexpr Message by_coin_checked{"Помонетно (с контролем каждой выданной монеты)",
                                         "By coin (w/check. each dispensed coin)",
                                         "Münzweise (mit Prüfung jeder ausgegebenen Münze)",
                                         "Pièce par pièce (contrôle de chaque pièce rendue)"};
// change_enabling heads two choices: change_without_vend and commit_to_vend, whose English text is
// "Disable (commit to vend)".
inline constexpr Message change_enabling{"Выдача сдачи", "Change enabling", "Wechselgeldausgabe", "Rendu de monnaie"};
inline constexpr Message change_without_vend{"Сдача без продажи", "Change without vend", "Wechselgeld ohne Verkauf",
                                             "Monnaie sans vente"};
inline constexpr Message commit_to_vend{"Запретить (только после продажи)", "Disable (commit to vend)",
                                        "Deaktivieren (nur nach Verkauf)", "Désactiver (vente obligatoire)"};
// change_motor and change_motor_mode head the choices when_change_back_only and allways. The
// constant keeps its name as it stands, while its English text reads "Always".
inline constexpr Message change_motor{"Мотор возврата", "Change motor", "Rückgabemotor", "Moteur de rendu"};
inline constexpr Message change_motor_mode{"Режим мотора возврата", "Change motor mode", "Betriebsart des Rückgabemotors",
                                           "Mode du moteur de rendu"};
inline constexpr Message when_change_back_only{"Только при возврате сдачи", "When change back only",
                                               "Nur bei Wechselgeldrückgabe", "Au rendu de monnaie seulement"};
inline constexpr Message allways{"Всегда", "Always", "Immer", "Toujours"};
inline constexpr Message immediate_change{"Немедленная сдача", "Immediate change", "Sofortiges Wechselgeld",
                                          "Monnaie immédiate"};
// Each of the presence labels reads as a yes/no item for one device: the MDB changer, the MDB bill
// acceptor, the MDB cashless reader, a second cashless reader and the external card system.
inline constexpr Message mdb_changer{"Наличие MDB-монетоприёмника", "MDB changer presence", "MDB-Münzwechsler vorhanden",
                                     "Présence du monnayeur MDB"};
inline constexpr Message mdb_bill_acceptor{"Наличие MDB-купюроприёмника", "MDB-bill acceptor presence",
                                           "MDB-Banknotenprüfer vorhanden", "Présence du lecteur de billets MDB"};
inline constexpr Message mdb_cashless{"Наличие MDB-кардридера", "MDB-cashless presence",
                                      "MDB-Kartenleser vorhanden", "Présence du lecteur de cartes MDB"};
inline constexpr Message cashless2{"Наличие кардридера 2", "Cashless 2 presence", "Kartenleser 2 vorhanden",
                                   "Présence du lecteur de cartes 2"};
inline constexpr Message external_card_system{"Внешняя карточная система", "External card system",
                                              "Externes Kartensystem", "Système de cartes externe"};
// The KIVO lift limit is chosen by_count, followed by a number and coins_unit, or by_value, with
// lift_value_name as the money field's name. bad_lift_count is the refusal text for the count.
inline constexpr Message lift_limitation{"Ограничение подъёма сдачи KIVO:", "KIVO change lift limitation:",
                                         "KIVO-Begrenzung der Wechselgeldanhebung:",
                                         "Limitation de la remontée de monnaie KIVO :"};
inline constexpr Message by_count{"По количеству", "By count", "Nach Anzahl", "Par nombre"};
inline constexpr Message coins_unit{"монет", "coins", "Münzen", "pièces"};
inline constexpr Message by_value{"По сумме", "By value", "Nach Betrag", "Par montant"};
inline constexpr Message lift_value_name{"макс. сумма монет подъёма сдачи", "change lift max. coins value",
                                         "max. Münzbetrag der Wechselgeldanhebung",
                                         "montant max. des pièces de la remontée de monnaie"};
// set_unrecognized_coin labels the amount credited for an unrecognized coin, and
// unrecognized_coin_name is that field's name in a refusal.
inline constexpr Message set_unrecognized_coin{"Задать зачётную сумму нераспознанной монеты:",
                                               "Set effective value of unrecognized coin:",
                                               "Anrechnungswert einer nicht erkannten Münze setzen:",
                                               "Définir la valeur retenue d'une pièce non reconnue :"};
inline constexpr Message unrecognized_coin_name{"зачётная сумма нераспознанной монеты",
                                                "unrecognized coin effective value",
                                                "Anrechnungswert einer nicht erkannten Münze",
                                                "valeur retenue d'une pièce non reconnue"};
// rejected_coin_return is a plain on/off caption with no colon.
inline constexpr Message rejected_coin_return{"Автовозврат отвергнутой монеты", "Rejected coin auto-return",
                                              "Automatische Rückgabe abgelehnter Münzen",
                                              "Restitution automatique des pièces refusées"};
// protocol_not_selected through bad_lift_count are full sentences ending in a period in every
// language, unlike the labels above. That sets them apart as refusal texts, not captions.
inline constexpr Message protocol_not_selected{"Не выбран протокол платёжной системы.",
                                               "Payment system protocol is not selected.",
                                               "Das Protokoll des Zahlungssystems ist nicht ausgewählt.",
                                               "Le protocole du système de paiement n'est pas sélectionné."};
inline constexpr Message accept_not_selected{"Не выбран приём при отсутствии сдачи.",
                                             "No change acceptance is not selected.",
                                             "Die Annahme ohne Wechselgeld ist nicht ausgewählt.",
                                             "L'acceptation sans monnaie n'est pas sélectionnée."};
inline constexpr Message condition_not_selected{"Не выбрано условие «Нет сдачи».", "No change condition is not selected.",
                                                "Die Bedingung „Kein Wechselgeld“ ist nicht ausgewählt.",
                                                "La condition « Pas de monnaie » n'est pas sélectionnée."};
// The two timeout texts differ only in minutes versus seconds, so a refusal tells which of the two
// entered parts was wrong.
inline constexpr Message bad_timeout_minutes{"Неверные минуты времени хранения кредита.",
                                             "Incorrect credit timeout minutes.",
                                             "Falsche Minuten beim Guthaben-Zeitlimit.",
                                             "Minutes du délai du crédit incorrectes."};
inline constexpr Message bad_timeout_seconds{"Неверные секунды времени хранения кредита.",
                                             "Incorrect credit timeout seconds.",
                                             "Falsche Sekunden beim Guthaben-Zeitlimit.",
                                             "Secondes du délai du crédit incorrectes."};
inline constexpr Message bad_lift_count{"Неверное ограничение подъёма сдачи KIVO.", "Incorrect KIVO change lift limited.",
                                        "Falsche KIVO-Begrenzung der Wechselgeldanhebung.",
                                        "Limitation de la remontée de monnaie KIVO incorrecte."};

// Cards
inline constexpr Message set_card_charge_limit{"Задать предел пополнения карты:", "Set card charging limit:",
                                               "Kartenaufladegrenze setzen:", "Définir la limite de recharge de carte :"};
// card_charge_limit_name and max_card_credit_name start with a capital, like max_change_name. Each
// pairs with the "Set …:" label just above it.
inline constexpr Message card_charge_limit_name{"Предел пополнения карты", "Card charge limit", "Kartenaufladegrenze",
                                                "Limite de recharge de carte"};
inline constexpr Message set_max_card_credit{"Задать макс. кредит карты:", "Set max. card credit:",
                                             "Max. Kartenguthaben setzen:", "Définir le crédit max. de carte :"};
inline constexpr Message max_card_credit_name{"Макс. кредит карты", "Max card credit", "Max. Kartenguthaben",
                                              "Crédit max. de carte"};
// cards_charging is a caption on its own. card_bonus heads the group whose state is CardBonusState
// in payment_entries.hpp: set_plain for its "Set" box, minimal_charge for the threshold and bonus
// with percent for the rate.
inline constexpr Message cards_charging{"Пополнение карт", "Cards charging", "Kartenaufladung", "Recharge des cartes"};
inline constexpr Message card_bonus{"Бонус при пополнении карты", "Card charging bonus", "Bonus bei Kartenaufladung",
                                    "Bonus de recharge de carte"};
inline constexpr Message set_plain{"Задать", "Set", "Setzen", "Définir"};
inline constexpr Message minimal_charge{"Мин. сумма пополнения:", "Minimal charge value:", "Mindestaufladebetrag:",
                                        "Montant minimal de recharge :"};
inline constexpr Message bonus{"Бонус:", "Bonus:", "Bonus:", "Bonus :"};
inline constexpr Message percent{"%", "%", "%", "%"};
// store_card_bonus passes this name to money_refusal when the threshold amount does not parse.
inline constexpr Message bonus_threshold_name{"Мин. порог бонуса", "Minimal bonus threshold", "Mindestschwelle für den Bonus",
                                              "Seuil minimal du bonus"};
// store_card_bonus returns bad_bonus directly, with no field name, when the percent is not a
// number or lies outside 0..255.
inline constexpr Message bad_bonus{"Неверно задан бонус.", "Incorrect bonus value entered.",
                                   "Falscher Bonuswert eingegeben.", "Valeur de bonus saisie incorrecte."};
// The cashless timeout offers four fixed choices, 5 s, 15 s, 1 min and 5 min, each a whole text
// rather than a number plus a unit.
inline constexpr Message cashless_timeout{"Тайм-аут безналичной системы:", "Cashless system timeout:",
                                          "Zeitlimit des bargeldlosen Systems:", "Délai du système cashless :"};
inline constexpr Message five_seconds{"5 секунд", "5 seconds", "5 Sekunden", "5 secondes"};
inline constexpr Message fifteen_seconds{"15 секунд", "15 seconds", "15 Sekunden", "15 secondes"};
inline constexpr Message one_minute{"1 минута", "1 minute", "1 Minute", "1 minute"};
inline constexpr Message five_minutes{"5 минут", "5 minutes", "5 Minuten", "5 minutes"};
// single_transaction, mixed_vends and always_idle are on/off captions for the cards page.
inline constexpr Message single_transaction{"Одна транзакция на мультипродажу", "Single transaction for multivend",
                                            "Eine Transaktion pro Mehrfachverkauf", "Transaction unique en multivente"};
inline constexpr Message mixed_vends{"Смешанные продажи", "Mixed vends", "Gemischte Verkäufe", "Ventes mixtes"};
inline constexpr Message always_idle{"Всегда режим ожидания (сначала выбор)", "Always Idle mode (select first)",
                                     "Immer Ruhemodus (zuerst Auswahl)", "Toujours en attente (choix d'abord)"};

// Cash
inline constexpr Message set_max_credit{"Задать макс. кредит:", "Set max. credit:", "Max. Guthaben setzen:",
                                        "Définir le crédit max. :"};
// max_credit_name is the field name for the cash page's maximum credit, paired with set_max_credit
// above.
inline constexpr Message max_credit_name{"Макс. кредит", "Max. credit", "Max. Guthaben", "Crédit max."};
// bills_enabling, coins_enabling, with_card_only and nonvolatile_credit are on/off captions for
// the cash page.
inline constexpr Message bills_enabling{"Приём купюр", "Bills enabling", "Banknotenannahme", "Acceptation des billets"};
inline constexpr Message coins_enabling{"Приём монет", "Coins enabling", "Münzannahme", "Acceptation des pièces"};
inline constexpr Message with_card_only{"Только с картой", "With card only", "Nur mit Karte", "Avec carte seulement"};
inline constexpr Message nonvolatile_credit{"Энергонезависимый кредит", "Nonvolatile credit", "Nichtflüchtiges Guthaben",
                                            "Crédit non volatil"};

// Coiner
inline constexpr Message coin_changer_type{"Тип монетоприёмника", "Coin changer type", "Münzwechslertyp",
                                           "Type de monnayeur"};
// The three type labels match the three ChangerType values other than DontChange: MdbExecutive,
// Parallel and Binary.
inline constexpr Message mdb_executive{"MDB / Executive", "MDB / Executive", "MDB / Executive", "MDB / Executive"};
inline constexpr Message parallel{"Параллельный", "Parallel", "Parallel", "Parallèle"};
inline constexpr Message binary{"Двоичный", "Binary", "Binär", "Binaire"};
// ChangerChoice keeps a single bool for each of the two pairs that follow, german_protocol and
// inverted_inhibit. store_changer writes those bits only for the Parallel and Binary types.
inline constexpr Message italian_protocol{"Итальянский протокол", "Italian protocol", "Italienisches Protokoll",
                                          "Protocole italien"};
inline constexpr Message german_protocol{"Немецкий протокол", "German protocol", "Deutsches Protokoll",
                                         "Protocole allemand"};
inline constexpr Message normal_inhibit{"Обычный сигнал блокировки", "Normal inhibit signal", "Normales Sperrsignal",
                                        "Signal de blocage normal"};
inline constexpr Message inverted_inhibit{"Инверсный сигнал блокировки", "Inverted inhibit signal",
                                          "Invertiertes Sperrsignal", "Signal de blocage inversé"};
// Every translation carries exactly one %u for the channel number, so all four take the same
// single unsigned argument. Adding or dropping a %u in one language would make that language
// disagree with the argument it is given.
inline constexpr Message coin_channel{"Монета %u:", "Coin %u:", "Münze %u:", "Pièce %u :"};
// Both store_channel and, for the coin table, store_table_entry pass this name to money_refusal.
// Like coin_channel, it carries one %u in every language.
inline constexpr Message coin_value_name{"Номинал монеты %u", "Coin %u value", "Wert der Münze %u",
                                         "Valeur de la pièce %u"};

// Coins and bills
inline constexpr Message enabling_all_coins{"Разрешение всех монет", "Enabling all coins", "Freigabe aller Münzen",
                                            "Activation de toutes les pièces"};
// enable_individual and enable_all are the two choices under enabling_all_coins; the bill page has
// its own pair under enabling_all_bills.
inline constexpr Message enable_individual{"Разрешать монеты по отдельности", "Enable individual coins",
                                           "Münzen einzeln freigeben", "Activer les pièces une à une"};
inline constexpr Message enable_all{"Разрешить все", "Enable all", "Alle freigeben", "Tout activer"};
// coin_box has no colon, unlike coin_channel, and still carries one %u for the entry number.
inline constexpr Message coin_box{"Монета %u", "Coin %u", "Münze %u", "Pièce %u"};
inline constexpr Message enabling_all_bills{"Разрешение всех купюр", "Enabling all bills", "Freigabe aller Banknoten",
                                            "Activation de tous les billets"};
inline constexpr Message enable_individual_bills{"Разрешать купюры по отдельности", "Enable individual bills",
                                                 "Banknoten einzeln freigeben", "Activer les billets un à un"};
inline constexpr Message bill_box{"Купюра %u", "Bill %u", "Banknote %u", "Billet %u"};
// store_table_entry cites this name instead of coin_value_name when called with bills set; it
// carries one %u like the coin texts.
inline constexpr Message bill_value_name{"Номинал купюры %u", "Bill %u value", "Wert der Banknote %u",
                                         "Valeur du billet %u"};

// Tokens
inline constexpr Message token1_box{"Жетон 1", "Token 1", "Token 1", "Jeton 1"};
inline constexpr Message token2_box{"Жетон 2", "Token 2", "Token 2", "Jeton 2"};
inline constexpr Message token3_box{"Жетон 3", "Token 3", "Token 3", "Jeton 3"};
inline constexpr Message token4_box{"Жетон 4", "Token 4", "Token 4", "Jeton 4"};
inline constexpr Message token_enable{"Разрешение", "Enable", "Freigabe", "Activation"};
inline constexpr Message token_type{"Тип жетона", "Token type", "Tokentyp", "Type de jeton"};
inline constexpr Message free_vend{"Бесплатная продажа", "Free vend", "Gratisverkauf", "Vente gratuite"};
inline constexpr Message valued{"С номиналом", "Valued", "Mit Wert", "Avec valeur"};
// One field serves two meanings, chosen by token_type: the maximum price for a free_vend token, or
// the token's value for a valued one.
inline constexpr Message token_max_price{"Макс. цена (для бесплатного) / номинал (для номинального)",
                                         "Max. price (for free) / value (for valued)",
                                         "Max. Preis (Gratis) / Wert (mit Wert)",
                                         "Prix max. (gratuit) / valeur (avec valeur)"};
// use_for_change applies to valued tokens, while the four vend_* choices below apply to free
// tokens, as their texts say in every language.
inline constexpr Message use_for_change{"Использовать для сдачи (номинальный)", "Use for change (for valued)",
                                        "Als Wechselgeld verwenden (mit Wert)", "Utiliser pour la monnaie (avec valeur)"};
inline constexpr Message vend_snack1{"Продажа из снека 1 (бесплатный)", "Vend from snack 1 (for free)",
                                     "Verkauf aus Snack 1 (Gratis)", "Vente depuis le snack 1 (gratuit)"};
inline constexpr Message vend_snack2{"Продажа из снека 2 (бесплатный)", "Vend from snack 2 (for free)",
                                     "Verkauf aus Snack 2 (Gratis)", "Vente depuis le snack 2 (gratuit)"};
inline constexpr Message vend_coffee1{"Продажа из кофе 1 (бесплатный)", "Vend from coffee 1 (for free)",
                                      "Verkauf aus Kaffee 1 (Gratis)", "Vente depuis le café 1 (gratuit)"};
inline constexpr Message vend_coffee2{"Продажа из кофе 2 (бесплатный)", "Vend from coffee 2 (for free)",
                                      "Verkauf aus Kaffee 2 (Gratis)", "Vente depuis le café 2 (gratuit)"};
// token1_value to token4_value are the money field names for the four token values, lower-case
// like over_change_name.
inline constexpr Message token1_value{"номинал жетона 1", "token 1 value", "Wert von Token 1", "valeur du jeton 1"};
inline constexpr Message token2_value{"номинал жетона 2", "token 2 value", "Wert von Token 2", "valeur du jeton 2"};
inline constexpr Message token3_value{"номинал жетона 3", "token 3 value", "Wert von Token 3", "valeur du jeton 3"};
inline constexpr Message token4_value{"номинал жетона 4", "token 4 value", "Wert von Token 4", "valeur du jeton 4"};

// Lists the address of every Message constant above, each once. Because the constants are inline
// constexpr, each has one address across translation units, so these pointers are constant
// expressions. Adding a new message needs a matching entry here for it to be reached through this
// array.
inline constexpr const Message* payment_page_messages[] = {
    &set_colon, &installed, &not_installed, &payment_protocol, &protocol_none, &protocol_mdb, &protocol_executive,
    &protocol_price_holding, &no_change, &accept, &accept_everything, &accept_tubes_only, &accept_smaller_than_change,
    &no_change_condition, &fewer_than_10_coins, &total_below_max_change, &chf2, &set_max_change, &max_change_name,
    &set_over_change, &over_change_name, &credit_timeout, &minutes, &seconds, &payout_algorithm, &by_coin_value,
    &by_coins_quantity, &with_division_check, &changer_algorithm, &change_speed, &fast, &by_coin_checked,
    &change_enabling, &change_without_vend, &commit_to_vend, &change_motor, &change_motor_mode,
    &when_change_back_only, &allways, &immediate_change, &mdb_changer, &mdb_bill_acceptor, &mdb_cashless, &cashless2,
    &external_card_system, &lift_limitation, &by_count, &coins_unit, &by_value, &lift_value_name,
    &set_unrecognized_coin, &unrecognized_coin_name, &rejected_coin_return, &protocol_not_selected,
    &accept_not_selected, &condition_not_selected, &bad_timeout_minutes, &bad_timeout_seconds, &bad_lift_count,
    &set_card_charge_limit, &card_charge_limit_name, &set_max_card_credit, &max_card_credit_name, &cards_charging,
    &card_bonus, &set_plain, &minimal_charge, &bonus, &percent, &bonus_threshold_name, &bad_bonus, &cashless_timeout,
    &five_seconds, &fifteen_seconds, &one_minute, &five_minutes, &single_transaction, &mixed_vends, &always_idle,
    &set_max_credit, &max_credit_name, &bills_enabling, &coins_enabling, &with_card_only, &nonvolatile_credit,
    &coin_changer_type, &mdb_executive, &parallel, &binary, &italian_protocol, &german_protocol, &normal_inhibit,
    &inverted_inhibit, &coin_channel, &coin_value_name, &enabling_all_coins, &enable_individual, &enable_all,
    &enabling_all_bills, &enable_individual_bills, &bill_box, &bill_value_name,
    &coin_box, &token1_box, &token2_box, &token3_box, &token4_box, &token_enable, &token_type, &free_vend, &valued, &token_max_price, &use_for_change,
    &vend_snack1, &vend_snack2, &vend_coffee1, &vend_coffee2, &token1_value, &token2_value, &token3_value,
    &token4_value,
};

}  // namespace mervik::msg::payment_pages
