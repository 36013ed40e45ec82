/*
 * Holds the prompts the product record parsers raise when a SELCONF, PRICEENDDATE, PRICECONF or
 * LIFT line carries a value they cannot take. Each Message gives the same text in Russian,
 * English, German and French, in that order, and each ends by asking whether loading should go on;
 * the parser's own result then follows the answer ctx.ask returns. Prompts with a %s get the
 * ProductLabel of the product as their one argument. The four *_selection_bad prompts have no %s,
 * because they fire before any product has been named. The closing array lists every prompt once.
 */
#pragma once
// Messages of the product records: SELCONF, PRICEENDDATE, PRICECONF, LIFT. The %s is
// the product ("SNACK1 1A", "HOT2 5", "DBL 1", "TERM").
#include "common/message.hpp"

namespace mervik::msg {

// Raised by read_product_code when the identifier that opens a SELCONF line is bad or absent. The
// rest of the line is skipped before asking, so none of the options on it are checked.
inline constexpr Message selconf_selection_bad{
    "Неверный номер товара в записи параметров выбора (MC503-SELCONF). Продолжить загрузку?",
    "Incorrect product number in the selection options record (MC503-SELCONF). Would you like to continue loading?",
    "Falsche Produktnummer im Datensatz der Wahloptionen (MC503-SELCONF). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de produit incorrect dans l'enregistrement des options de sélection (MC503-SELCONF). Voulez-vous continuer le chargement\u00a0?"};
// Bound to the article_id element of kSelconfElements, which takes 0 to 65535. parse_elements
// fills the %s with the product label, for example "SNACK1 1A".
inline constexpr Message selconf_article_bad{
    "Неверный артикул выбора %s (MC504-SELCONF). Продолжить загрузку?",
    "Incorrect article ID of the selection %s (MC504-SELCONF). Would you like to continue loading?",
    "Falsche Artikelnummer der Wahl %s (MC504-SELCONF). Möchten Sie mit dem Laden fortfahren?",
    "Référence article incorrecte pour la sélection %s (MC504-SELCONF). Voulez-vous continuer le chargement\u00a0?"};
// Bound to the priority element of kSelconfElements, which accepts 0 to 255.
inline constexpr Message selconf_priority_bad{
    "Неверный приоритет выбора %s (MC505-SELCONF). Продолжить загрузку?",
    "Incorrect priority of the selection %s (MC505-SELCONF). Do you wish to continue loading?",
    "Falsche Priorität der Wahl %s (MC505-SELCONF). Möchten Sie mit dem Laden fortfahren?",
    "Priorité incorrecte pour la sélection %s (MC505-SELCONF). Voulez-vous continuer le chargement\u00a0?"};
// Bound to the icon element, which accepts 0 to 65535 like the article.
inline constexpr Message selconf_icon_bad{
    "Неверная иконка выбора %s (MC506-SELCONF). Продолжить загрузку?",
    "Incorrect icon of the selection %s (MC506-SELCONF). Would you like to continue loading?",
    "Falsches Symbol der Wahl %s (MC506-SELCONF). Möchten Sie mit dem Laden fortfahren?",
    "Icône incorrecte pour la sélection %s (MC506-SELCONF). Voulez-vous continuer le chargement\u00a0?"};
// Bound to the fresh element, whose range is 0 to 1 before its bias is applied.
inline constexpr Message selconf_fresh_bad{
    "Неверный параметр Fresh выбора %s (MC507-SELCONF). Продолжить загрузку?",
    "Incorrect Fresh option of the selection %s (MC507-SELCONF). Would you like to continue loading?",
    "Falsche Fresh-Einstellung der Wahl %s (MC507-SELCONF). Möchten Sie mit dem Laden fortfahren?",
    "Option Fresh incorrecte pour la sélection %s (MC507-SELCONF). Voulez-vous continuer le chargement\u00a0?"};
// Bound to the tax element, the last of the five SELCONF values, with range 0 to 5 before its
// bias.
inline constexpr Message selconf_tax_bad{
    "Неверный налог выбора %s (MC508-SELCONF). Продолжить загрузку?",
    "Incorrect tax of the selection %s (MC508-SELCONF). Would you like to continue loading?",
    "Falscher Steuersatz der Wahl %s (MC508-SELCONF). Möchten Sie mit dem Laden fortfahren?",
    "Taxe incorrecte pour la sélection %s (MC508-SELCONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised by parse_selconf when the line ends right after the product identifier, so no option
// follows it. The cell is then left as it was and not marked present.
inline constexpr Message selconf_insufficient{
    "Недостаточно данных для выбора %s в записи параметров выбора (MC5-SELCONF). Продолжить загрузку?",
    "Insufficient data for selection %s in the selection options record (MC5-SELCONF). Would you like to continue loading?",
    "Unvollständige Daten für die Wahl %s im Datensatz der Wahloptionen (MC5-SELCONF). Möchten Sie mit dem Laden fortfahren?",
    "Données insuffisantes pour la sélection %s dans l'enregistrement des options de sélection (MC5-SELCONF). Voulez-vous continuer le chargement\u00a0?"};

// Raised when the PRICEENDDATE identifier cannot be read. Combo and token ("T") identifiers are
// accepted here because the writer emits this record for them too.
inline constexpr Message enddate_selection_bad{
    "Неверный номер товара в записи срока годности (MC503-PRICEENDDATE). Продолжить загрузку?",
    "Incorrect product number in best before record (MC503-PRICEENDDATE). Would you like to continue loading?",
    "Falsche Produktnummer im Datensatz des Mindesthaltbarkeitsdatums (MC503-PRICEENDDATE). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de produit incorrect dans l'enregistrement de date limite (MC503-PRICEENDDATE). Voulez-vous continuer le chargement\u00a0?"};
// Raised when the date field is missing, does not read as six digits, or fails valid_date, such as
// 230230 (30 February). It is also raised when the date is 000000 but the time is not, because a
// zero date with a time is refused.
inline constexpr Message enddate_date_bad{
    "Неверная дата окончания срока годности товара %s (MC504-PRICEENDDATE). Продолжить загрузку?",
    "Incorrect best before date of product %s (MC504-PRICEENDDATE). Would you like to continue loading?",
    "Falsches Mindesthaltbarkeitsdatum des Produkts %s (MC504-PRICEENDDATE). Möchten Sie mit dem Laden fortfahren?",
    "Date limite incorrecte pour le produit %s (MC504-PRICEENDDATE). Voulez-vous continuer le chargement\u00a0?"};
// Raised when the time field is missing, is not six digits, or is out of range, such as 246000. It
// is asked after the date prompt, so a line with both values wrong gives two prompts, and neither
// value is stored.
inline constexpr Message enddate_time_bad{
    "Неверное время окончания срока годности товара %s (MC505-PRICEENDDATE). Продолжить загрузку?",
    "Incorrect best before time of product %s (MC505-PRICEENDDATE). Would you like to continue loading?",
    "Falsche Uhrzeit des Mindesthaltbarkeitsdatums des Produkts %s (MC505-PRICEENDDATE). Möchten Sie mit dem Laden fortfahren?",
    "Heure limite incorrecte pour le produit %s (MC505-PRICEENDDATE). Voulez-vous continuer le chargement\u00a0?"};

// Raised by read_product_code for a PRICECONF line whose identifier does not read. The line is
// skipped first.
inline constexpr Message priceconf_selection_bad{
    "Неверный номер товара в записи скидок / наценок (MC503-PRICECONF). Продолжить загрузку?",
    "Incorrect product number in discounts / surcharges record (MC503-PRICECONF). Would you like to continue loading?",
    "Falsche Produktnummer im Datensatz der Rabatte / Aufschläge (MC503-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de produit incorrect dans l'enregistrement des remises / majorations (MC503-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised when the price list field is not a number from 0 to 3. The rest of the line is skipped,
// so the discount, the sets and the option are not checked.
inline constexpr Message priceconf_list_bad{
    "Неверный прайс-лист товара %s в записи скидок / наценок (MC504-PRICECONF). Продолжить загрузку?",
    "Incorrect product pricelist %s in the discounts / surcharges record (MC504-PRICECONF). Would you like to continue loading?",
    "Falsche Preisliste des Produkts %s im Datensatz der Rabatte / Aufschläge (MC504-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Liste de prix incorrecte pour le produit %s dans l'enregistrement des remises / majorations (MC504-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised when the discount is not a number or is above 200. The four sets are still read and
// checked after it, but the rule is kept only if a closing "B" replaces it with the
// blocked-all-week rule.
inline constexpr Message priceconf_discount_bad{
    "Неверная скидка / наценка товара %s (MC505-PRICECONF). Продолжить загрузку?",
    "Incorrect product discount / surcharge %s (MC505-PRICECONF). Would you like to continue loading?",
    "Falscher Rabatt / Aufschlag des Produkts %s (MC505-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Remise / majoration incorrecte pour le produit %s (MC505-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised when the discount time-zone set, the first of the four masks, does not come back from
// read_binary_mask as 7 positions.
inline constexpr Message priceconf_discount_zones_bad{
    "Неверные временные зоны скидки / наценки товара %s (MC506-PRICECONF). Продолжить загрузку?",
    "Incorrect discount / surcharge product time zones  %s (MC506-PRICECONF). Would you like to continue loading?",
    "Falsche Zeitbereiche für Rabatt / Aufschlag des Produkts %s (MC506-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Plages horaires de remise / majoration incorrectes pour le produit %s (MC506-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised for the second mask, the discount days, under the same seven-position test as the zones.
inline constexpr Message priceconf_discount_days_bad{
    "Неверные дни скидки / наценки товара %s (MC507-PRICECONF). Продолжить загрузку?",
    "Incorrect  product %s discount / surcharge days (MC507-PRICECONF). Would you like to continue loading?",
    "Falsche Tage für Rabatt / Aufschlag des Produkts %s (MC507-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Jours de remise / majoration incorrects pour le produit %s (MC507-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised for the third mask, the blocking time zones, whose low seven bits block_all_week
// inspects.
inline constexpr Message priceconf_block_zones_bad{
    "Неверные временные зоны блокировки товара %s (MC508-PRICECONF). Продолжить загрузку?",
    "Incorrect  product %s blocking time zones (MC508-PRICECONF). Would you like to continue loading?",
    "Falsche Sperrzeitzonen des Produkts %s (MC508-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Plages horaires de blocage incorrectes pour le produit %s (MC508-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised for the fourth mask, the blocking days, which block_all_week also checks.
inline constexpr Message priceconf_block_days_bad{
    "Неверные дни блокировки товара %s (MC509-PRICECONF). Продолжить загрузку?",
    "Incorrect product %s blocking days (MC509-PRICECONF). Would you like to continue loading?",
    "Falsche Sperrtage des Produkts %s (MC509-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Jours de blocage incorrects pour le produit %s (MC509-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised when the last field holds anything other than the single letter "B". The rule read before
// it is then dropped.
inline constexpr Message priceconf_blocking_bad{
    "Неверный параметр блокировки товара %s в записи скидок / наценок (MC510-PRICECONF). Продолжить загрузку?",
    "Incorrect blocking product option %s in the discounts / surcharges record (MC510-PRICECONF). Would you like to continue loading?",
    "Falsche Sperroption des Produkts %s im Datensatz der Rabatte / Aufschläge (MC510-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Option de blocage incorrecte pour le produit %s dans l'enregistrement des remises / majorations (MC510-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};
// Raised in several cases: the line ends after the product, after the price list, or before any of
// the four masks; no discount is given and the fields that follow cannot be skipped; or neither a
// discount nor a "B" is present.
inline constexpr Message priceconf_insufficient{
    "Недостаточно данных товара %s в записи скидок / наценок (MC5-PRICECONF). Продолжить загрузку?",
    "Insufficient product data %s in the discounts / surcharges record (MC5-PRICECONF). Would you like to continue loading?",
    "Unvollständige Produktdaten %s im Datensatz der Rabatte / Aufschläge (MC5-PRICECONF). Möchten Sie mit dem Laden fortfahren?",
    "Données produit %s insuffisantes dans l'enregistrement des remises / majorations (MC5-PRICECONF). Voulez-vous continuer le chargement\u00a0?"};

// Raised by parse_lift for an identifier that does not read or that names anything other than a
// snack product. Hot, combo and "T" identifiers all land here.
inline constexpr Message lift_selection_bad{
    "Неверный номер товара в настройке лифта (MC503-LIFT). Продолжить загрузку?",
    "Incorrect product number in the Lift setting (MC503-LIFT). Would you like to continue loading?",
    "Falsche Produktnummer in der Lifteinstellung (MC503-LIFT). Möchten Sie mit dem Laden fortfahren?",
    "Numéro de produit incorrect dans le réglage de l'élévateur (MC503-LIFT). Voulez-vous continuer le chargement\u00a0?"};
// Bound to lift_position in kLiftElements, with range 0 to 30000 before its bias.
inline constexpr Message lift_position_bad{
    "Неверное положение лифта для товара %s (MC504-LIFT). Продолжить загрузку?",
    "Incorrect lift position for product %s (MC504-LIFT). Would you like to continue loading?",
    "Falsche Liftposition für das Produkt %s (MC504-LIFT). Möchten Sie mit dem Laden fortfahren?",
    "Position de l'élévateur incorrecte pour le produit %s (MC504-LIFT). Voulez-vous continuer le chargement\u00a0?"};
// Bound to lift_disabled, the second and last LIFT value, with range 0 to 1 before its bias.
inline constexpr Message lift_disabled_bad{
    "Неверный параметр отключения лифта для товара %s (MC505-LIFT). Продолжить загрузку?",
    "Incorrect lift disable option for product %s (MC505-LIFT). Would you like to continue loading?",
    "Falsche Einstellung zum Abschalten des Lifts für das Produkt %s (MC505-LIFT). Möchten Sie mit dem Laden fortfahren?",
    "Option de désactivation de l'élévateur incorrecte pour le produit %s (MC505-LIFT). Voulez-vous continuer le chargement\u00a0?"};

// Holds all 22 prompts of this header, each once, grouped by record in the order they are defined
// above.
inline constexpr const Message* product_record_messages[] = {
    &selconf_selection_bad, &selconf_article_bad, &selconf_priority_bad, &selconf_icon_bad,
    &selconf_fresh_bad, &selconf_tax_bad, &selconf_insufficient, &enddate_selection_bad,
    &enddate_date_bad, &enddate_time_bad, &priceconf_selection_bad, &priceconf_list_bad,
    &priceconf_discount_bad, &priceconf_discount_zones_bad, &priceconf_discount_days_bad,
    &priceconf_block_zones_bad, &priceconf_block_days_bad, &priceconf_blocking_bad,
    &priceconf_insufficient, &lift_selection_bad, &lift_position_bad, &lift_disabled_bad,
};

}  // namespace mervik::msg
