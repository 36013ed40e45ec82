/*
 * Holds the interface texts of the planogram pages and the cell dialog as constant Message values.
 * Each Message carries four variants of one text, in the order Russian, English, German, French. A
 * text with printf-style placeholders (%u, %X) is filled by the caller with a number. kAll gathers
 * pointers to every message defined here, so that all of them can be walked in one loop.
 */
#pragma once
// Texts of the planogram pages and the cell dialog.
#include "common/message.hpp"

namespace mervik::msg::planogram {

// List columns.
inline constexpr Message col_cell{"Ячейка", "Cell", "Fach", "Case"};
inline constexpr Message col_name{"Название", "Name", "Name", "Nom"};
inline constexpr Message col_best_before{"Срок годности", "Best before date", "Mindesthaltbarkeit",
                                         "Date limite de vente"};
inline constexpr Message col_lift{"Лифт", "Lift", "Lift", "Ascenseur"};
inline constexpr Message col_article{"Артикул", "article ID", "Artikelnr.", "Réf. article"};
inline constexpr Message col_priority{"Приоритет", "Priority", "Priorität", "Priorité"};
inline constexpr Message col_icon{"Иконка", "Icon", "Symbol", "Icône"};
inline constexpr Message col_fresh{"Свежий", "Fresh", "Frisch", "Frais"};
inline constexpr Message col_tax{"Налог", "Tax", "Steuer", "Taxe"};
inline constexpr Message col_cash_price{"Цена нал.", "Cash price", "Preis bar", "Prix espèces"};
inline constexpr Message col_cash_disc{"Скидка нал.", "Cash disc.", "Rabatt bar", "Remise espèces"};
inline constexpr Message col_cash_block{"Блок. нал.", "Cash block.", "Sperre bar", "Blocage espèces"};
// The %u lets one header serve each card, with the card number filled in by the caller; the same
// holds for the two lines below.
inline constexpr Message col_card_price{"Цена карта %u", "Card %u price", "Preis Karte %u", "Prix carte %u"};
inline constexpr Message col_card_disc{"Скидка карта %u", "Card %u disc.", "Rabatt Karte %u", "Remise carte %u"};
inline constexpr Message col_card_block{"Блок. карта %u", "Card %u block.", "Sperre Karte %u", "Blocage carte %u"};

// The "don't change" cell text is lower case, while the page's button captions start with a
// capital.
inline constexpr Message dont_change_cell{"не изменять", "don't change", "nicht ändern", "ne pas modifier"};
// "%%" prints a literal percent sign. The Russian, German and French variants put a no-break space
// between number and sign so the two never split across lines; English has none. The trailing ", "
// leaves room for text that follows.
inline constexpr Message discount_with_period{"%u\u00a0%%, ", "%u%%, ", "%u\u00a0%%, ", "%u\u00a0%%, "};
inline constexpr Message disabled{"нет", "disabled", "deaktiviert", "désactivé"};

// Page.
inline constexpr Message add{"Добавить", "Add", "Hinzufügen", "Ajouter"};
inline constexpr Message edit{"Изменить", "Edit", "Bearbeiten", "Modifier"};
inline constexpr Message remove{"Удалить", "Remove", "Entfernen", "Supprimer"};
inline constexpr Message change_all{"Изменить все", "Change all", "Alle ändern", "Tout modifier"};
// The French variants here and below put a no-break space before ":", "?" and "!", as French
// typography requires.
inline constexpr Message not_specified{"Неуказанные товары:", "Not specified products:",
                                       "Nicht angegebene Produkte:", "Produits non indiqués\u00a0:"};
inline constexpr Message select_before_editing{"Выберите товар для изменения",
                                               "Please select a product before editing",
                                               "Bitte wählen Sie zuerst ein Produkt zum Bearbeiten aus",
                                               "Veuillez sélectionner un produit avant de le modifier"};
inline constexpr Message select_before_removing{"Выберите товар для удаления",
                                                "Please select a product before removing",
                                                "Bitte wählen Sie zuerst ein Produkt zum Entfernen aus",
                                                "Veuillez sélectionner un produit avant de le supprimer"};
// Asks with the cell number in decimal. The page uses this one for hot sections and
// remove_cell_hex otherwise.
inline constexpr Message remove_cell{"Действительно удалить ячейку %u?", "Do you really want to remove cell %u?",
                                     "Fach %u wirklich entfernen?", "Voulez-vous vraiment supprimer la case %u\u00a0?"};
// %X prints the cell number in upper-case hexadecimal.
inline constexpr Message remove_cell_hex{"Действительно удалить ячейку %X?", "Do you really want to remove cell %X?",
                                         "Fach %X wirklich entfernen?",
                                         "Voulez-vous vraiment supprimer la case %X\u00a0?"};

// The consistency check of cells with one article id.
inline constexpr Message same_article_prices{
    "Внимание! Ячейки %X и %X имеют одинаковый артикул, но разные цены.",
    "Attention! Selections %X and %X have same article ID, but different prices.",
    "Achtung! Die Fächer %X und %X haben dieselbe Artikelnummer, aber unterschiedliche Preise.",
    "Attention\u00a0! Les sélections %X et %X ont la même référence article, mais des prix différents."};
inline constexpr Message same_article_icons{
    "Внимание! Ячейки %X и %X имеют одинаковый артикул, но разные иконки.",
    "Attention! Selections %X and %X have the same article ID, but different icons.",
    "Achtung! Die Fächer %X und %X haben dieselbe Artikelnummer, aber unterschiedliche Symbole.",
    "Attention\u00a0! Les sélections %X et %X ont la même référence article, mais des icônes différentes."};
inline constexpr Message same_article_rules{
    "Внимание! Ячейки %X и %X имеют одинаковый артикул, но разные скидки / блокировки.",
    "Attention! Selections %X and %X have the same article ID, but different discounts / blockings.",
    "Achtung! Die Fächer %X und %X haben dieselbe Artikelnummer, aber unterschiedliche Rabatte / Sperren.",
    "Attention\u00a0! Les sélections %X et %X ont la même référence article, mais des remises / blocages différents."};
inline constexpr Message same_article_fresh{
    "Внимание! Ячейки %X и %X имеют одинаковый артикул, но разные температурные условия.",
    "Attention! Selections %X and %X have the same article ID, but different fresh temperature conditions.",
    "Achtung! Die Fächer %X und %X haben dieselbe Artikelnummer, aber unterschiedliche Temperaturbedingungen.",
    "Attention\u00a0! Les sélections %X et %X ont la même référence article, mais des conditions de température "
    "différentes."};
inline constexpr Message same_article_taxes{
    "Внимание! Ячейки %X и %X имеют одинаковый артикул, но разные налоги.",
    "Attention! Selections %X and %X have the same article ID, but different taxes.",
    "Achtung! Die Fächer %X und %X haben dieselbe Artikelnummer, aber unterschiedliche Steuern.",
    "Attention\u00a0! Les sélections %X et %X ont la même référence article, mais des taxes différentes."};
inline constexpr Message same_article_names{
    "Внимание! Ячейки %X и %X имеют одинаковый артикул, но разные названия.",
    "Attention! Selections %X and %X have the same article ID, but different names.",
    "Achtung! Die Fächer %X und %X haben dieselbe Artikelnummer, aber unterschiedliche Namen.",
    "Attention\u00a0! Les sélections %X et %X ont la même référence article, mais des noms différents."};

// Lists all 33 messages defined above. A message added to this namespace must also be added here,
// or a loop over kAll will skip it.
inline constexpr const Message* kAll[] = {
    &col_cell, &col_name, &col_best_before, &col_lift, &col_article, &col_priority, &col_icon, &col_fresh,
    &col_tax, &col_cash_price, &col_cash_disc, &col_cash_block, &col_card_price, &col_card_disc,
    &col_card_block, &dont_change_cell, &discount_with_period, &disabled, &add, &edit, &remove, &change_all,
    &not_specified, &select_before_editing, &select_before_removing, &remove_cell, &remove_cell_hex,
    &same_article_prices, &same_article_icons, &same_article_rules, &same_article_fresh, &same_article_taxes,
    &same_article_names,
};

}  // namespace mervik::msg::planogram
