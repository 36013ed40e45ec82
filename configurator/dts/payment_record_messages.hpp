/*
 * Continue-prompt texts for the payment device records, grouped by record in the order of their MC
 * tags. Most are built by MERVIK_CONTINUE from four bare texts given by position, Russian,
 * English, German, French, without the closing question. cash_change_without_vend_bad and
 * cash_multivend_bad are brace-initialized with the question written out in each language, and
 * token_number_unsupported alone uses MERVIK_ONCE_ONLY. In COINVALUE, BILLVALUE, TOKEN and
 * PARALLELVALUE, MC503 is the item's number and the settings start at MC504.
 * payment_record_messages collects every one of them.
 */
#pragma once
// Messages of the payment device records: MDB, PAYOUT, CARD, CARDINCENTIVE, CASH,
// COINVALUE, BILLVALUE, TOKEN, PARALLEL, PARALLELVALUE, EXTCARD.
#include "common/message.hpp"
#include "configurator/dts/prompt_text.hpp"

namespace mervik::msg {

// MDB
inline constexpr Message mdb_changer_bad = MERVIK_CONTINUE(
    "Неверный параметр наличия MDB-монетоприёмника (MC503-MDB).",
    "Incorrect MDB-changer enabling option (MC503-MDB).",
    "Falsche Einstellung zum MDB-Münzwechsler (MC503-MDB).",
    "Option d'activation du rendeur MDB incorrecte (MC503-MDB).");
// MC503 to MC506 of MDB name one device each, in this order: changer, bill validator, card reader,
// card reader 2. This is the second of the four.
inline constexpr Message mdb_bill_bad = MERVIK_CONTINUE(
    "Неверный параметр наличия MDB-купюроприёмника (MC504-MDB).",
    "Incorrect MDB-bill validator enabling option (MC504-MDB).",
    "Falsche Einstellung zum MDB-Banknotenprüfer (MC504-MDB).",
    "Option d'activation du lecteur de billets MDB incorrecte (MC504-MDB).");
// Third MDB switch, the first card reader. Card reader 2 follows at MC506 with its own text.
inline constexpr Message mdb_cashless_bad = MERVIK_CONTINUE(
    "Неверный параметр наличия MDB-кардридера (MC505-MDB).",
    "Incorrect MDB-card reader enabling option (MC505-MDB).",
    "Falsche Einstellung zum MDB-Kartenleser (MC505-MDB).",
    "Option d'activation du lecteur de cartes MDB incorrecte (MC505-MDB).");
// Last MDB switch. Its texts drop the "MDB" prefix that the three before it carry.
inline constexpr Message mdb_cashless2_bad = MERVIK_CONTINUE(
    "Неверный параметр наличия кардридера 2 (MC506-MDB).",
    "Incorrect card reader 2 enabling option (MC506-MDB).",
    "Falsche Einstellung zum Kartenleser 2 (MC506-MDB).",
    "Option d'activation du lecteur de cartes 2 incorrecte (MC506-MDB).");

// PAYOUT
inline constexpr Message payout_no_change_bad = MERVIK_CONTINUE(
    "Неверная настройка «Нет сдачи» (MC503-PAYOUT).",
    "Incorrect \"No change\" setting (MC503-PAYOUT).",
    "Falsche Einstellung „Kein Wechselgeld“ (MC503-PAYOUT).",
    "Réglage «\u00a0Pas de monnaie\u00a0» incorrect (MC503-PAYOUT).");
// Second PAYOUT value. The first, the "No change" setting at MC503, is a separate setting from the
// "No change" algorithm at MC507.
inline constexpr Message payout_credit_timeout_bad = MERVIK_CONTINUE(
    "Неверное время хранения кредита (MC504-PAYOUT).",
    "Incorrect credit timeout (MC504-PAYOUT).",
    "Falsche Guthaben-Wartezeit (MC504-PAYOUT).",
    "Délai de conservation du crédit incorrect (MC504-PAYOUT).");
// MC505 of PAYOUT, the largest change. It is a separate value from the cash and card credit limits
// of CASH and CARD.
inline constexpr Message payout_max_change_bad = MERVIK_CONTINUE(
    "Неверная максимальная сдача (MC505-PAYOUT).",
    "Incorrect max. change (MC505-PAYOUT).",
    "Falsches maximales Wechselgeld (MC505-PAYOUT).",
    "Monnaie maximale incorrecte (MC505-PAYOUT).");
// MC506 of PAYOUT, which selects the change payout algorithm.
inline constexpr Message payout_algorithm_bad = MERVIK_CONTINUE(
    "Неверный алгоритм выдачи сдачи (MC506-PAYOUT).",
    "Incorrect payout algorithm (MC506-PAYOUT).",
    "Falscher Auszahlungsalgorithmus (MC506-PAYOUT).",
    "Algorithme de rendu de monnaie incorrect (MC506-PAYOUT).");
// MC507 of PAYOUT, the algorithm for the "No change" condition. The French and German texts quote
// it with their own marks, as the MC503 text does.
inline constexpr Message payout_no_change_condition_bad = MERVIK_CONTINUE(
    "Неверный алгоритм условия «Нет сдачи» (MC507-PAYOUT).",
    "Incorrect \"No change\" algorithm (MC507-PAYOUT).",
    "Falscher Algorithmus für „Kein Wechselgeld“ (MC507-PAYOUT).",
    "Algorithme de la condition «\u00a0Pas de monnaie\u00a0» incorrect (MC507-PAYOUT).");
// MC508 of PAYOUT, one option covering both speed and control, as the slash in the English text
// shows.
inline constexpr Message payout_speed_bad = MERVIK_CONTINUE(
    "Неверный параметр скорости и контроля выдачи сдачи (MC508-PAYOUT).",
    "Incorrect change speed / control option (MC508-PAYOUT).",
    "Falsche Einstellung zu Geschwindigkeit und Kontrolle der Auszahlung (MC508-PAYOUT).",
    "Option de vitesse et de contrôle du rendu incorrecte (MC508-PAYOUT).");
// MC509 of PAYOUT, the extra credit allowed under the exact-change condition.
inline constexpr Message payout_over_change_bad = MERVIK_CONTINUE(
    "Неверный дополнительный кредит при условии «Без сдачи» (MC509-PAYOUT).",
    "Incorrect additional credit at exact change condition (MC509-PAYOUT).",
    "Falsches zusätzliches Guthaben bei „Nur passend zahlen“ (MC509-PAYOUT).",
    "Crédit supplémentaire en condition «\u00a0Faites l'appoint\u00a0» incorrect (MC509-PAYOUT).");
// Same wording in every language as payout_lift_count_bad's neighbour at MC511, so only the tag
// tells the user which of the two values failed.
inline constexpr Message payout_lift_count_bad = MERVIK_CONTINUE(
    "Неверное ограничение подъёма сдачи KIVO (MC510-PAYOUT).",
    "Incorrect KIVO change lift limited (MC510-PAYOUT).",
    "Falsche Begrenzung des KIVO-Wechselgeldlifts (MC510-PAYOUT).",
    "Limitation de l'ascenseur de monnaie KIVO incorrecte (MC510-PAYOUT).");
// Twin of the MC510 text with the same wording, told apart only by its tag.
inline constexpr Message payout_lift_value_bad = MERVIK_CONTINUE(
    "Неверное ограничение подъёма сдачи KIVO (MC511-PAYOUT).",
    "Incorrect KIVO change lift limited (MC511-PAYOUT).",
    "Falsche Begrenzung des KIVO-Wechselgeldlifts (MC511-PAYOUT).",
    "Limitation de l'ascenseur de monnaie KIVO incorrecte (MC511-PAYOUT).");
// MC512 of PAYOUT, the value taken for an unrecognized coin in the KIVO change lift.
inline constexpr Message payout_unrecognized_coin_bad = MERVIK_CONTINUE(
    "Неверный номинал нераспознанной монеты для подъёма сдачи KIVO (MC512-PAYOUT).",
    "Incorrect KIVO change lift unrecognized coin value (MC512-PAYOUT).",
    "Falscher Wert unerkannter Münzen für den KIVO-Wechselgeldlift (MC512-PAYOUT).",
    "Valeur des pièces non reconnues pour l'ascenseur de monnaie KIVO incorrecte (MC512-PAYOUT).");
// MC513, the last PAYOUT element, which controls the automatic return of rejected coins.
inline constexpr Message payout_rejected_return_bad = MERVIK_CONTINUE(
    "Неверный параметр автовозврата отбракованных монет (MC513-PAYOUT).",
    "Incorrect auto-return rejected coin option (MC513-PAYOUT).",
    "Falsche Einstellung zur automatischen Rückgabe abgewiesener Münzen (MC513-PAYOUT).",
    "Option de restitution automatique des pièces refusées incorrecte (MC513-PAYOUT).");

// CARD, CARDINCENTIVE
inline constexpr Message card_charge_limit_bad = MERVIK_CONTINUE(
    "Неверный максимальный размер пополнения карты (MC503-CARD).",
    "Incorrect max. card charging value (MC503-CARD).",
    "Falscher maximaler Aufladebetrag der Karte (MC503-CARD).",
    "Montant maximal de rechargement de la carte incorrect (MC503-CARD).");
// MC504 of CARD, the credit limit of a card. It is a separate value from the cash credit limit,
// MC503 of CASH.
inline constexpr Message card_max_credit_bad = MERVIK_CONTINUE(
    "Неверный максимальный кредит карты (MC504-CARD).",
    "Incorrect max. card credit (MC504-CARD).",
    "Falsches maximales Kartenguthaben (MC504-CARD).",
    "Crédit maximal de la carte incorrect (MC504-CARD).");
// MC505 of CARD, which switches card charging on or off. The charge limit at MC503 is the related
// amount.
inline constexpr Message card_charging_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения пополнения карт (MC505-CARD).",
    "Incorrect card charge enabling option (MC505-CARD).",
    "Falsche Einstellung zum Aufladen der Karten (MC505-CARD).",
    "Option d'autorisation du rechargement des cartes incorrecte (MC505-CARD).");
// MC506 of CARD. The English and French texts speak of the cashless system as a whole, not only
// the card.
inline constexpr Message card_timeout_bad = MERVIK_CONTINUE(
    "Неверное время ожидания безналичной системы (MC506-CARD).",
    "Incorrect cashless timeout (MC506-CARD).",
    "Falsche Wartezeit des bargeldlosen Systems (MC506-CARD).",
    "Délai du système cashless incorrect (MC506-CARD).");
// MC507 of CARD, the single transaction option.
inline constexpr Message card_single_transaction_bad = MERVIK_CONTINUE(
    "Неверный параметр единой транзакции карты (MC507-CARD).",
    "Incorrect card single transaction option (MC507-CARD).",
    "Falsche Einstellung zur Einzeltransaktion der Karte (MC507-CARD).",
    "Option de transaction unique par carte incorrecte (MC507-CARD).");
// MC508 of CARD, which switches mixed vends on or off.
inline constexpr Message card_mixed_vends_bad = MERVIK_CONTINUE(
    "Неверный параметр смешанных продаж (MC508-CARD).",
    "Incorrect mixed vends enable option (MC508-CARD).",
    "Falsche Einstellung zu gemischten Verkäufen (MC508-CARD).",
    "Option des ventes mixtes incorrecte (MC508-CARD).");
// MC509, the last CARD element. Always Idle is kept as an untranslated mode name in every
// language.
inline constexpr Message card_always_idle_bad = MERVIK_CONTINUE(
    "Неверный параметр режима Always Idle (MC509-CARD).",
    "Incorrect Always Idle mode enable option (MC509-CARD).",
    "Falsche Einstellung des Modus „Always Idle“ (MC509-CARD).",
    "Option du mode «\u00a0Always Idle\u00a0» incorrecte (MC509-CARD).");
// MC503 of CARDINCENTIVE, the bonus threshold. Its pairing with the bonus at MC504 has its own two
// texts below.
inline constexpr Message card_bonus_threshold_bad = MERVIK_CONTINUE(
    "Неверный порог начисления бонуса на карту (MC503-CARDINCENTIVE).",
    "Incorrect card bonus threshold (MC503-CARDINCENTIVE).",
    "Falsche Schwelle für den Kartenbonus (MC503-CARDINCENTIVE).",
    "Seuil du bonus de carte incorrect (MC503-CARDINCENTIVE).");
// MC504 of CARDINCENTIVE, the bonus amount itself.
inline constexpr Message card_bonus_bad = MERVIK_CONTINUE(
    "Неверный бонус карты (MC504-CARDINCENTIVE).",
    "Incorrect card bonus (MC504-CARDINCENTIVE).",
    "Falscher Kartenbonus (MC504-CARDINCENTIVE).",
    "Bonus de carte incorrect (MC504-CARDINCENTIVE).");
// Carries no MC tag. It covers a bonus given with no threshold and says the bonus will be dropped,
// not that a value is malformed.
inline constexpr Message card_bonus_without_threshold = MERVIK_CONTINUE(
    "Бонус карты указан, но порог начисления не задан. Бонус будет проигнорирован.",
    "Card bonus is available, but threshold has not been specified. Bonus will be ignored.",
    "Ein Kartenbonus ist angegeben, aber keine Schwelle. Der Bonus wird ignoriert.",
    "Un bonus de carte est indiqué, mais aucun seuil. Le bonus sera ignoré.");
// Mirror of the text before it, for a threshold with no bonus. Here the threshold is the value the
// text says is ignored.
inline constexpr Message card_threshold_without_bonus = MERVIK_CONTINUE(
    "В файле есть порог начисления бонуса без самого бонуса. Порог будет проигнорирован.",
    "Card bonus charging threshold is present without card bonus in the file. Threshold will be ignored.",
    "Die Datei enthält eine Schwelle für den Kartenbonus ohne Bonus. Die Schwelle wird ignoriert.",
    "Le fichier contient un seuil de bonus de carte sans bonus. Le seuil sera ignoré.");

// CASH; two of the English texts carry a stray "D" before the question.
inline constexpr Message cash_max_credit_bad = MERVIK_CONTINUE(
    "Неверный максимальный кредит наличными (MC503-CASH).",
    "Incorrect max. cash credit (MC503-CASH).",
    "Falsches maximales Bargeldguthaben (MC503-CASH).",
    "Crédit maximal en espèces incorrect (MC503-CASH).");
// MC504 of CASH, the general change switch. MC505 narrows it to change without a vend.
inline constexpr Message cash_change_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения сдачи (MC504-CASH).",
    "Incorrect change enabling option (MC504-CASH).",
    "Falsche Einstellung zur Wechselgeldausgabe (MC504-CASH).",
    "Option d'autorisation du rendu de monnaie incorrecte (MC504-CASH).");
// Brace-initialized with the question written into each language, so any change of the common
// question wording has to be made here by hand.
inline constexpr Message cash_change_without_vend_bad{
    "Неверный параметр выдачи сдачи без продажи (MC505-CASH). Продолжить загрузку?",
    "Incorrect change without vend enabling option (MC505-CASH). DWould you like to continue loading?",
    "Falsche Einstellung zur Wechselgeldausgabe ohne Verkauf (MC505-CASH). Möchten Sie mit dem Laden fortfahren?",
    "Option de rendu de monnaie sans vente incorrecte (MC505-CASH). Voulez-vous continuer le chargement\u00a0?"};
// MC506 of CASH. Bills and coins, MC506 and MC507, each have their own without-card switch.
inline constexpr Message cash_bills_with_card_bad = MERVIK_CONTINUE(
    "Неверный параметр приёма купюр без карты (MC506-CASH).",
    "Incorrect bills without card enabling option (MC506-CASH).",
    "Falsche Einstellung zur Annahme von Banknoten ohne Karte (MC506-CASH).",
    "Option d'acceptation des billets sans carte incorrecte (MC506-CASH).");
// MC507 of CASH, the coin counterpart of the bill option above.
inline constexpr Message cash_coins_with_card_bad = MERVIK_CONTINUE(
    "Неверный параметр приёма монет без карты (MC507-CASH).",
    "Incorrect coins without card enabling option (MC507-CASH).",
    "Falsche Einstellung zur Annahme von Münzen ohne Karte (MC507-CASH).",
    "Option d'acceptation des pièces sans carte incorrecte (MC507-CASH).");
// The second brace-initialized CASH message. Like MC505, it holds the full question in every
// language.
inline constexpr Message cash_multivend_bad{
    "Неверный параметр мультипродажи (MC508-CASH). Продолжить загрузку?",
    "Incorrect multivends enabling option (MC508-CASH). DWould you like to continue loading?",
    "Falsche Einstellung zu Mehrfachverkäufen (MC508-CASH). Möchten Sie mit dem Laden fortfahren?",
    "Option des ventes multiples incorrecte (MC508-CASH). Voulez-vous continuer le chargement\u00a0?"};
// MC509 of CASH, the change motor. MC511 is a separate switch for the same motor while change is
// inhibited.
inline constexpr Message cash_change_motor_bad = MERVIK_CONTINUE(
    "Неверный параметр двигателя сдачи (MC509-CASH).",
    "Incorrect change motor option (MC509-CASH).",
    "Falsche Einstellung des Wechselgeldmotors (MC509-CASH).",
    "Option du moteur de rendu incorrecte (MC509-CASH).");
// MC510 of CASH, which sets whether change is paid out immediately.
inline constexpr Message cash_immediate_change_bad = MERVIK_CONTINUE(
    "Неверный параметр немедленной выдачи сдачи (MC510-CASH).",
    "Incorrect immediate change option (MC510-CASH).",
    "Falsche Einstellung zur sofortigen Wechselgeldausgabe (MC510-CASH).",
    "Option de rendu immédiat incorrecte (MC510-CASH).");
// MC511 of CASH. It applies only during the time change is inhibited, unlike the plain motor
// option at MC509.
inline constexpr Message cash_change_motor_always_bad = MERVIK_CONTINUE(
    "Неверный параметр включения двигателя возврата при запрете сдачи (MC511-CASH).",
    "Incorrect changeback motor enabling option at change inhibited time (MC511-CASH).",
    "Falsche Einstellung des Rückgabemotors bei gesperrter Wechselgeldausgabe (MC511-CASH).",
    "Option du moteur de restitution pendant l'interdiction du rendu incorrecte (MC511-CASH).");
// MC512, the last CASH element, which keeps credit over a power loss.
inline constexpr Message cash_nonvolatile_bad = MERVIK_CONTINUE(
    "Неверный параметр сохранения кредита при отключении питания (MC512-CASH).",
    "Incorrect nonvolatile credit setting (MC512-CASH).",
    "Falsche Einstellung zum nichtflüchtigen Guthaben (MC512-CASH).",
    "Réglage du crédit non volatil incorrect (MC512-CASH).");

// COINVALUE, BILLVALUE
inline constexpr Message coin_number_bad = MERVIK_CONTINUE(
    "Неверный номер монеты (MC503-COINVALUE).",
    "Incorrect coin number (MC503-COINVALUE).",
    "Falsche Münznummer (MC503-COINVALUE).",
    "Numéro de pièce incorrect (MC503-COINVALUE).");
// MC504 of COINVALUE, enable or disable for the coin numbered at MC503.
inline constexpr Message coin_enabled_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения / запрета монеты (MC504-COINVALUE).",
    "Incorrect coin enabling / disabling option (MC504-COINVALUE).",
    "Falsche Einstellung zum Freigeben / Sperren der Münze (MC504-COINVALUE).",
    "Option d'activation / de désactivation de la pièce incorrecte (MC504-COINVALUE).");
// MC505 of COINVALUE, the coin's value. BILLVALUE repeats the same three-tag layout for bills.
inline constexpr Message coin_value_bad = MERVIK_CONTINUE(
    "Неверный номинал монеты (MC505-COINVALUE).",
    "Incorrect coin value (MC505-COINVALUE).",
    "Falscher Münzwert (MC505-COINVALUE).",
    "Valeur de pièce incorrecte (MC505-COINVALUE).");
// MC503 of BILLVALUE, the bill number that the next two settings belong to.
inline constexpr Message bill_number_bad = MERVIK_CONTINUE(
    "Неверный номер купюры (MC503-BILLVALUE).",
    "Incorrect bill number (MC503-BILLVALUE).",
    "Falsche Banknotennummer (MC503-BILLVALUE).",
    "Numéro de billet incorrect (MC503-BILLVALUE).");
// MC504 of BILLVALUE, enable or disable for that bill.
inline constexpr Message bill_enabled_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения / запрета купюры (MC504-BILLVALUE).",
    "Incorrect bill enabling / disabling option (MC504-BILLVALUE).",
    "Falsche Einstellung zum Freigeben / Sperren der Banknote (MC504-BILLVALUE).",
    "Option d'activation / de désactivation du billet incorrecte (MC504-BILLVALUE).");
// MC505 of BILLVALUE, the bill's value.
inline constexpr Message bill_value_bad = MERVIK_CONTINUE(
    "Неверный номинал купюры (MC505-BILLVALUE).",
    "Incorrect bill value (MC505-BILLVALUE).",
    "Falscher Banknotenwert (MC505-BILLVALUE).",
    "Valeur de billet incorrecte (MC505-BILLVALUE).");

// TOKEN
inline constexpr Message token_number_bad = MERVIK_CONTINUE(
    "Неверный номер жетона (MC503-TOKEN).",
    "Incorrect token number (MC503-TOKEN).",
    "Falsche Jetonnummer (MC503-TOKEN).",
    "Numéro de jeton incorrect (MC503-TOKEN).");
// Same MC503 tag as token_number_bad but once-only in form. It covers token numbers from 5 up,
// which the program does not support, rather than a malformed number.
inline constexpr Message token_number_unsupported = MERVIK_ONCE_ONLY(
    "Жетоны с номером 5 и выше программой не поддерживаются (MC503-TOKEN).",
    "Token 5 and larger is not supported by the program (MC503-TOKEN).",
    "Jetons ab Nummer 5 werden vom Programm nicht unterstützt (MC503-TOKEN).",
    "Les jetons à partir du numéro 5 ne sont pas pris en charge par le programme (MC503-TOKEN).");
// MC504 of TOKEN, the token's enable switch.
inline constexpr Message token_enable_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения жетона (MC504-TOKEN).",
    "Incorrect token enable option (MC504-TOKEN).",
    "Falsche Einstellung zur Freigabe des Jetons (MC504-TOKEN).",
    "Option d'activation du jeton incorrecte (MC504-TOKEN).");
// MC505 of TOKEN, the token type.
inline constexpr Message token_type_bad = MERVIK_CONTINUE(
    "Неверный тип жетона (MC505-TOKEN).",
    "Incorrect token type (MC505-TOKEN).",
    "Falscher Jetontyp (MC505-TOKEN).",
    "Type de jeton incorrect (MC505-TOKEN).");
// MC506 of TOKEN, one value read either as the token's value or as a maximum price, as the slash
// in each text shows.
inline constexpr Message token_value_bad = MERVIK_CONTINUE(
    "Неверная стоимость жетона / максимальная цена (MC506-TOKEN).",
    "Incorrect token value / max. price (MC506-TOKEN).",
    "Falscher Jetonwert / Höchstpreis (MC506-TOKEN).",
    "Valeur du jeton / prix maximal incorrect (MC506-TOKEN).");
// MC507 of TOKEN, which allows the token to be given as change.
inline constexpr Message token_for_change_bad = MERVIK_CONTINUE(
    "Неверный параметр использования жетона для сдачи (MC507-TOKEN).",
    "Incorrect use for change option on token (MC507-TOKEN).",
    "Falsche Einstellung zur Verwendung des Jetons als Wechselgeld (MC507-TOKEN).",
    "Option d'utilisation du jeton pour le rendu incorrecte (MC507-TOKEN).");
// MC508 to MC511 of TOKEN enable the token for snack sections 1 and 2, then coffee sections 1 and
// 2, one text each.
inline constexpr Message token_snack1_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения жетона для снековой секции 1 (MC508-TOKEN).",
    "Incorrect snack 1 enabling option for token (MC508-TOKEN).",
    "Falsche Freigabe des Jetons für Snackbereich 1 (MC508-TOKEN).",
    "Option d'activation du jeton pour la section snack 1 incorrecte (MC508-TOKEN).");
// MC509 of TOKEN, snack section 2.
inline constexpr Message token_snack2_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения жетона для снековой секции 2 (MC509-TOKEN).",
    "Incorrect snack 2 enabling option for token (MC509-TOKEN).",
    "Falsche Freigabe des Jetons für Snackbereich 2 (MC509-TOKEN).",
    "Option d'activation du jeton pour la section snack 2 incorrecte (MC509-TOKEN).");
// MC510 of TOKEN, the first coffee section. The machine texts call these hot sections.
inline constexpr Message token_coffee1_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения жетона для кофейной секции 1 (MC510-TOKEN).",
    "Incorrect coffee 1 enabling option for token (MC510-TOKEN).",
    "Falsche Freigabe des Jetons für Kaffeebereich 1 (MC510-TOKEN).",
    "Option d'activation du jeton pour la section café 1 incorrecte (MC510-TOKEN).");
// MC511, the last TOKEN element, coffee section 2.
inline constexpr Message token_coffee2_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения жетона для кофейной секции 2 (MC511-TOKEN).",
    "Incorrect coffee 2 enabling option for token (MC511-TOKEN).",
    "Falsche Freigabe des Jetons für Kaffeebereich 2 (MC511-TOKEN).",
    "Option d'activation du jeton pour la section café 2 incorrecte (MC511-TOKEN).");

// PARALLEL, PARALLELVALUE
inline constexpr Message parallel_enable_bad = MERVIK_CONTINUE(
    "Неверный параметр включения параллельного монетоприёмника (MC503-PARALLEL).",
    "Incorrect parallel coin changer enabling option (MC503-PARALLEL).",
    "Falsche Einstellung zum Einschalten des parallelen Münzprüfers (MC503-PARALLEL).",
    "Option d'activation du monnayeur parallèle incorrecte (MC503-PARALLEL).");
// MC504 of PARALLEL, the changer type. MC503 before it is the enable switch.
inline constexpr Message parallel_type_bad = MERVIK_CONTINUE(
    "Неверный тип параллельного монетоприёмника (MC504-PARALLEL).",
    "Incorrect parallel coin changer type (MC504-PARALLEL).",
    "Falscher Typ des parallelen Münzprüfers (MC504-PARALLEL).",
    "Type de monnayeur parallèle incorrect (MC504-PARALLEL).");
// MC505 of PARALLEL, the changer's interface.
inline constexpr Message parallel_interface_bad = MERVIK_CONTINUE(
    "Неверный интерфейс параллельного монетоприёмника (MC505-PARALLEL).",
    "Incorrect parallel coin changer interface (MC505-PARALLEL).",
    "Falsche Schnittstelle des parallelen Münzprüfers (MC505-PARALLEL).",
    "Interface du monnayeur parallèle incorrecte (MC505-PARALLEL).");
// MC506, the last PARALLEL element, the polarity of the inhibit signal.
inline constexpr Message parallel_inhibit_bad = MERVIK_CONTINUE(
    "Неверная полярность сигнала запрета параллельного монетоприёмника (MC506-PARALLEL).",
    "Incorrect inhibit signal polarity of the parallel coin changer (MC506-PARALLEL).",
    "Falsche Polarität des Sperrsignals des parallelen Münzprüfers (MC506-PARALLEL).",
    "Polarité du signal d'inhibition du monnayeur parallèle incorrecte (MC506-PARALLEL).");
// Carries no MC tag. It concerns PARALLEL as a whole, and it says that when any one field is
// missing all of them are ignored, not just the missing one.
inline constexpr Message parallel_incomplete = MERVIK_CONTINUE(
    "Одно из полей параллельного монетоприёмника отсутствует. Все поля будут проигнорированы.",
    "One of parallel coin changer fields is missing. All fields will be ignored.",
    "Eines der Felder des parallelen Münzprüfers fehlt. Alle Felder werden ignoriert.",
    "L'un des champs du monnayeur parallèle manque. Tous les champs seront ignorés.");
// MC503 of PARALLELVALUE, the channel number that the next two elements belong to.
inline constexpr Message parallel_channel_number_bad = MERVIK_CONTINUE(
    "Неверный номер канала параллельного монетоприёмника (MC503-PARALLELVALUE).",
    "Incorrect parallel coin changer number (MC503-PARALLELVALUE).",
    "Falsche Kanalnummer des parallelen Münzprüfers (MC503-PARALLELVALUE).",
    "Numéro de canal du monnayeur parallèle incorrect (MC503-PARALLELVALUE).");
// For MC504 there are two texts, this one for an absent value and parallel_channel_enable_bad for
// a malformed one.
inline constexpr Message parallel_channel_enable_missing = MERVIK_CONTINUE(
    "Отсутствует разрешение / запрет канала параллельного монетоприёмника (MC504-PARALLELVALUE).",
    "Parallel coin changer enabling / disabling is absent (MC504-PARALLELVALUE).",
    "Die Freigabe / Sperre des Kanals des parallelen Münzprüfers fehlt (MC504-PARALLELVALUE).",
    "L'activation / la désactivation du canal du monnayeur parallèle manque (MC504-PARALLELVALUE).");
// The malformed-value text for MC504. The absent case has its own text just above.
inline constexpr Message parallel_channel_enable_bad = MERVIK_CONTINUE(
    "Неверный параметр разрешения / запрета канала параллельного монетоприёмника (MC504-PARALLELVALUE).",
    "Incorrect parallel coin changer enabling / disabling option (MC504-PARALLELVALUE).",
    "Falsche Freigabe / Sperre des Kanals des parallelen Münzprüfers (MC504-PARALLELVALUE).",
    "Option d'activation / de désactivation du canal du monnayeur parallèle incorrecte (MC504-PARALLELVALUE).");
// For MC505 there are again two texts, this one for an absent value.
inline constexpr Message parallel_channel_value_missing = MERVIK_CONTINUE(
    "Отсутствует номинал канала параллельного монетоприёмника (MC505-PARALLELVALUE).",
    "Parallel coin changer value is absent (MC505-PARALLELVALUE).",
    "Der Wert des Kanals des parallelen Münzprüfers fehlt (MC505-PARALLELVALUE).",
    "La valeur du canal du monnayeur parallèle manque (MC505-PARALLELVALUE).");
// The malformed-value text for MC505, the channel's value.
inline constexpr Message parallel_channel_value_bad = MERVIK_CONTINUE(
    "Неверный номинал канала параллельного монетоприёмника (MC505-PARALLELVALUE).",
    "Incorrect parallel coin changer value (MC505-PARALLELVALUE).",
    "Falscher Wert des Kanals des parallelen Münzprüfers (MC505-PARALLELVALUE).",
    "Valeur du canal du monnayeur parallèle incorrecte (MC505-PARALLELVALUE).");

// EXTCARD
inline constexpr Message ext_card_key_bad = MERVIK_CONTINUE(
    "Неверный ключ шифрования (MC503-EXTCARD).",
    "Incorrect encryption key (MC503-EXTCARD).",
    "Falscher Verschlüsselungsschlüssel (MC503-EXTCARD).",
    "Clé de chiffrement incorrecte (MC503-EXTCARD).");
// MC504 of EXTCARD, the encryption vector that goes with the key at MC503.
inline constexpr Message ext_card_vector_bad = MERVIK_CONTINUE(
    "Неверный вектор шифрования (MC504-EXTCARD).",
    "Incorrect encryption vector (MC504-EXTCARD).",
    "Falscher Verschlüsselungsvektor (MC504-EXTCARD).",
    "Vecteur de chiffrement incorrect (MC504-EXTCARD).");
// MC505 of EXTCARD, the type of the external card system.
inline constexpr Message ext_card_type_bad = MERVIK_CONTINUE(
    "Неверный тип внешней карточной системы (MC505-EXTCARD).",
    "Incorrect external card system type (MC505-EXTCARD).",
    "Falscher Typ des externen Kartensystems (MC505-EXTCARD).",
    "Type du système de cartes externe incorrect (MC505-EXTCARD).");
// MC506 of EXTCARD, the option to hold an NFC phone.
inline constexpr Message ext_card_hold_phone_bad = MERVIK_CONTINUE(
    "Неверный параметр удержания NFC-телефона (MC506-EXTCARD).",
    "Incorrect hold NFC-phone option (MC506-EXTCARD).",
    "Falsche Einstellung zum Halten des NFC-Telefons (MC506-EXTCARD).",
    "Option de maintien du téléphone NFC incorrecte (MC506-EXTCARD).");
// MC507 of EXTCARD, how long NFC credit is kept. It is a separate value from the cashless timeout
// of CARD.
inline constexpr Message ext_card_nfc_timeout_bad = MERVIK_CONTINUE(
    "Неверное время хранения NFC-кредита (MC507-EXTCARD).",
    "Incorrect NFC-credit timeout (MC507-EXTCARD).",
    "Falsche Wartezeit des NFC-Guthabens (MC507-EXTCARD).",
    "Délai du crédit NFC incorrect (MC507-EXTCARD).");
// MC508 of EXTCARD, the price list number used by the external card system.
inline constexpr Message ext_card_pricelist_bad = MERVIK_CONTINUE(
    "Неверный номер прайс-листа внешней карточной системы (MC508-EXTCARD).",
    "Incorrect external card system price list number (MC508-EXTCARD).",
    "Falsche Preislistennummer des externen Kartensystems (MC508-EXTCARD).",
    "Numéro de liste de prix du système de cartes externe incorrect (MC508-EXTCARD).");
// MC509, the last EXTCARD element. It names the external cashless reader type, a separate value
// from the system type at MC505.
inline constexpr Message ext_card_reader_type_bad = MERVIK_CONTINUE(
    "Неверный тип внешнего безналичного считывателя (MC509-EXTCARD).",
    "Incorrect external cashless reader type (MC509-EXTCARD).",
    "Falscher Typ des externen bargeldlosen Lesers (MC509-EXTCARD).",
    "Type du lecteur cashless externe incorrect (MC509-EXTCARD).");

// Lists every message defined above exactly once and in definition order, 69 in all. A new message
// has to be added here too to keep that true.
inline constexpr const Message* payment_record_messages[] = {
    &mdb_changer_bad, &mdb_bill_bad, &mdb_cashless_bad, &mdb_cashless2_bad, &payout_no_change_bad,
    &payout_credit_timeout_bad, &payout_max_change_bad, &payout_algorithm_bad, &payout_no_change_condition_bad,
    &payout_speed_bad, &payout_over_change_bad, &payout_lift_count_bad, &payout_lift_value_bad,
    &payout_unrecognized_coin_bad, &payout_rejected_return_bad, &card_charge_limit_bad, &card_max_credit_bad,
    &card_charging_bad, &card_timeout_bad, &card_single_transaction_bad, &card_mixed_vends_bad,
    &card_always_idle_bad, &card_bonus_threshold_bad, &card_bonus_bad, &card_bonus_without_threshold,
    &card_threshold_without_bonus, &cash_max_credit_bad, &cash_change_bad, &cash_change_without_vend_bad,
    &cash_bills_with_card_bad, &cash_coins_with_card_bad, &cash_multivend_bad, &cash_change_motor_bad,
    &cash_immediate_change_bad, &cash_change_motor_always_bad, &cash_nonvolatile_bad, &coin_number_bad,
    &coin_enabled_bad, &coin_value_bad, &bill_number_bad, &bill_enabled_bad, &bill_value_bad, &token_number_bad,
    &token_number_unsupported, &token_enable_bad, &token_type_bad, &token_value_bad, &token_for_change_bad,
    &token_snack1_bad, &token_snack2_bad, &token_coffee1_bad, &token_coffee2_bad, &parallel_enable_bad,
    &parallel_type_bad, &parallel_interface_bad, &parallel_inhibit_bad, &parallel_incomplete,
    &parallel_channel_number_bad, &parallel_channel_enable_missing, &parallel_channel_enable_bad,
    &parallel_channel_value_missing, &parallel_channel_value_bad, &ext_card_key_bad, &ext_card_vector_bad,
    &ext_card_type_bad, &ext_card_hold_phone_bad, &ext_card_nfc_timeout_bad, &ext_card_pricelist_bad,
    &ext_card_reader_type_bad,
};

}  // namespace mervik::msg
