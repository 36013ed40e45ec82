/*
 * Holds the texts of the cell dialog and its product picker as Message constants, each with its
 * Russian, English, German and French wording in that order. The first group labels rows and
 * widgets. The later group holds what OK refuses or asks, some with printf-style placeholders for
 * cell numbers. kAll collects pointers to them.
 */
#pragma once
// Texts of the cell dialog ("Editing planogram cell") and the product picker.
#include "common/message.hpp"

namespace mervik::msg::cell {

// The plain title is for a single cell; title_change_all is its counterpart for the "Change all"
// mode.
inline constexpr Message title{"Редактирование ячейки планограммы", "Editing planogram cell",
                               "Planogrammfach bearbeiten", "Modification d'une case du planogramme"};
inline constexpr Message title_change_all{"Изменение всех ячеек планограммы",
                                          "Changing all selections in the planogram",
                                          "Alle Fächer des Planogramms ändern",
                                          "Modification de toutes les sélections du planogramme"};
// The French texts put a no-break space before colons and question marks, as French typography
// requires.
inline constexpr Message cell_number{"Номер ячейки:", "Cell number:", "Fachnummer:", "Numéro de case\u00a0:"};
inline constexpr Message name{"Название:", "Name:", "Name:", "Nom\u00a0:"};
inline constexpr Message select{"Выбрать", "Select", "Auswählen", "Choisir"};
// Also titles BestBeforeBox and serves as the accessible name of its date field.
inline constexpr Message best_before{"Срок годности", "Best before date", "Mindesthaltbarkeit",
                                     "Date limite de vente"};
// Titles of the four price list boxes, which add_price_list_rows picks by index 0..3.
inline constexpr Message cash{"Наличные", "Cash", "Bargeld", "Espèces"};
inline constexpr Message card1{"Карта 1", "Card 1", "Karte 1", "Carte 1"};
inline constexpr Message card2{"Карта 2", "Card 2", "Karte 2", "Carte 2"};
inline constexpr Message card3{"Карта 3", "Card 3", "Karte 3", "Carte 3"};
// Label of the money row inside each price list box.
inline constexpr Message set_price{"Задать цену:", "Set price:", "Preis setzen:", "Définir le prix\u00a0:"};
// Label of each list's discount row, which takes 0..200 and shows the percent unit below.
inline constexpr Message set_discounts{"Задать скидки / блокировки", "Set discounts / blockings",
                                       "Rabatte / Sperren setzen", "Définir remises / blocages"};
inline constexpr Message percent{"%", "%", "%", "%"};
// Labels of the two period rows in PricePeriods: discounts go to the even slot and blockings to
// the odd one.
inline constexpr Message discounts{"Скидки / наценки", "Discounts / surcharges", "Rabatte / Aufschläge",
                                   "Remises / majorations"};
inline constexpr Message blockings{"Блокировки", "Blockings", "Sperren", "Blocages"};
// Caption of the narrow button that opens the period chooser for a slot.
inline constexpr Message choose_period{"...", "...", "...", "..."};
// Caption of the button that empties a period slot. Its accessible name adds ": C" to the row's
// label so it differs from the choose button.
inline constexpr Message clear_period{"C", "C", "C", "C"};
// Label beside each price list's ValueLabel.
inline constexpr Message price_after{"Цена после скидки / наценки:", "Price after discount / surcharge:",
                                     "Preis nach Rabatt / Aufschlag:", "Prix après remise / majoration\u00a0:"};
// Names of the price fields, given to the money rows in the same 0..3 order as the box titles.
inline constexpr Message cash_price{"Цена за наличные", "Cash price", "Barpreis", "Prix en espèces"};
inline constexpr Message card1_price{"Цена по карте 1", "Card 1 price", "Preis Karte 1", "Prix carte 1"};
inline constexpr Message card2_price{"Цена по карте 2", "Card 2 price", "Preis Karte 2", "Prix carte 2"};
inline constexpr Message card3_price{"Цена по карте 3", "Card 3 price", "Preis Karte 3", "Prix carte 3"};
// The lift box and its millimetre unit appear only in snack sections, around a position of
// 0..30000.
inline constexpr Message lift{"Лифт", "Lift", "Lift", "Ascenseur"};
inline constexpr Message set_position{"Задать положение:", "Set position:", "Position setzen:",
                                      "Définir la position\u00a0:"};
inline constexpr Message mm{"мм", "mm", "mm", "mm"};
// Title of the lift usage choice. The spiral item stores 2 and the pusher item 1.
inline constexpr Message lift_usage{"Толкатель (KIVO) / использование лифта (NL-Lift)",
                                    "Pusher (KIVO) / Lift usage (NL-Lift)",
                                    "Schieber (KIVO) / Liftnutzung (NL-Lift)",
                                    "Poussoir (KIVO) / utilisation de l'ascenseur (NL-Lift)"};
inline constexpr Message spiral{"Спираль / без лифта", "Spiral / Without lift", "Spirale / ohne Lift",
                                "Spirale / sans ascenseur"};
inline constexpr Message pusher{"Толкатель / с лифтом", "Pusher / With lift", "Schieber / mit Lift",
                                "Poussoir / avec ascenseur"};
// Title of the article choice: "No" stores 0 and "Set:" a number from 1 to 65535.
inline constexpr Message article{"Артикул", "Article ID", "Artikelnummer", "Référence article"};
// Title of the box around the priority row, whose number runs from 0 to 255.
inline constexpr Message priority_group{"Приоритет выбора (меньше число - выше приоритет)",
                                        "Selection priority (small number = high priority)",
                                        "Auswahlpriorität (kleine Zahl = hohe Priorität)",
                                        "Priorité de sélection (petit nombre = priorité élevée)"};
inline constexpr Message set_priority{"Задать приоритет:", "Set priority:", "Priorität setzen:",
                                      "Définir la priorité\u00a0:"};
// Title of the icon choice, which uses the same three kinds of item as the article.
inline constexpr Message icon{"Иконка", "Icon", "Symbol", "Icône"};
// Title of the temperature choice, where "Any" stores 1 and "Fresh" stores 2.
inline constexpr Message temperature{"Температурные условия товара", "Product temperature condition",
                                     "Temperaturbedingung des Produkts", "Condition de température du produit"};
inline constexpr Message any{"Любые", "Any", "Beliebig", "Indifférente"};
inline constexpr Message fresh{"Свежий", "Fresh", "Frisch", "Frais"};
// Serves both as the tax list's label and as its title.
inline constexpr Message tax{"Налог:", "Tax:", "Steuer:", "Taxe\u00a0:"};
// The tax list's own lower-case "don't change" item, with value 0; the other choices use the
// shared shell text.
inline constexpr Message tax_dont_change{"не изменять", "don't change", "nicht ändern", "ne pas modifier"};
// Labels of tax values 1 to 6 in kTaxItems order. They read the same in every language except the
// one for value 4.
inline constexpr Message tax_1{"1 (18%)", "1 (18%)", "1 (18%)", "1 (18%)"};
inline constexpr Message tax_2{"2 (10%)", "2 (10%)", "2 (10%)", "2 (10%)"};
inline constexpr Message tax_3{"3 (0%)", "3 (0%)", "3 (0%)", "3 (0%)"};
inline constexpr Message tax_4{"4 (без налога)", "4 (without tax)", "4 (ohne Steuer)", "4 (sans taxe)"};
inline constexpr Message tax_5{"5 (18/118)", "5 (18/118)", "5 (18/118)", "5 (18/118)"};
inline constexpr Message tax_6{"6 (10/110)", "6 (10/110)", "6 (10/110)", "6 (10/110)"};
// Shared by the article and icon lists as the item for value 0.
inline constexpr Message no{"Нет", "No", "Nein", "Non"};
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir\u00a0:"};

// What OK refuses or asks.
inline constexpr Message incorrect_cell{"Неверный номер ячейки", "Incorrect cell number", "Ungültige Fachnummer",
                                        "Numéro de case incorrect"};
// Raised by the name row, whose width make_rows sets to 20.
inline constexpr Message name_too_long{"Название товара должно содержать не более 20 символов.",
                                       "Product name must contain not more than 20 symbols.",
                                       "Der Produktname darf höchstens 20 Zeichen enthalten.",
                                       "Le nom du produit ne doit pas dépasser 20 caractères."};
inline constexpr Message name_bad_symbols{"В названии товара использованы недопустимые символы.",
                                          "Impossible symbols are used in the product name.",
                                          "Der Produktname enthält unzulässige Zeichen.",
                                          "Le nom du produit contient des caractères impossibles."};
inline constexpr Message incorrect_best_before{"Неверный срок годности.", "Incorrect best before date.",
                                               "Ungültiges Mindesthaltbarkeitsdatum.",
                                               "Date limite de vente incorrecte."};
// Range error of the icon's "Set:" item, which accepts 1 to 65535; incorrect_article plays the
// same part for the article.
inline constexpr Message incorrect_icon{"Неверный номер иконки.", "Incorrect icon ID.", "Ungültige Symbolnummer.",
                                        "Numéro d'icône incorrect."};
// A question, not a refusal: it belongs to the icon check hook, which asks about a number the icon
// dictionary lacks.
inline constexpr Message icon_missing{
    "Выбранная иконка отсутствует в справочнике. Всё равно продолжить?",
    "Selected icon is missing in the directory. Do you really want to continue?",
    "Das gewählte Symbol fehlt im Verzeichnis. Trotzdem fortfahren?",
    "L'icône choisie est absente du répertoire. Voulez-vous vraiment continuer\u00a0?"};
inline constexpr Message incorrect_article{"Неверный артикул.", "Incorrect article ID.", "Ungültige Artikelnummer.",
                                           "Référence article incorrecte."};
// Both product questions belong to the article check hook: one for a number the product dictionary
// lacks, one for a product that is not displayed.
inline constexpr Message product_missing{
    "Выбранный товар отсутствует в справочнике. Всё равно продолжить?",
    "Selected product is missing in the directory. Do you really want to continue?",
    "Das gewählte Produkt fehlt im Verzeichnis. Trotzdem fortfahren?",
    "Le produit choisi est absent du répertoire. Voulez-vous vraiment continuer\u00a0?"};
inline constexpr Message product_not_on_screen{
    "Выбранный товар не показывается ни на одном экране. Всё равно продолжить?",
    "Selected product is not present on any screen. Do you really want to continue?",
    "Das gewählte Produkt erscheint auf keinem Bildschirm. Trotzdem fortfahren?",
    "Le produit choisi n'apparaît sur aucun écran. Voulez-vous vraiment continuer\u00a0?"};
// Range error of the priority row (0..255).
inline constexpr Message incorrect_priority{"Неверный приоритет выбора.", "Incorrect selection priority.",
                                            "Ungültige Auswahlpriorität.", "Priorité de sélection incorrecte."};
// Range error of the lift position row (0..30000 mm).
inline constexpr Message incorrect_lift{"Неверное положение лифта.", "Incorrect lift position.",
                                        "Ungültige Liftposition.", "Position de l'ascenseur incorrecte."};
// The four discount errors are picked per price list through kErrors in add_price_list_rows, in
// cash, card 1, card 2, card 3 order.
inline constexpr Message incorrect_cash_discount{"Неверная скидка за наличные.", "Incorrect cash discount.",
                                                 "Ungültiger Barzahlungsrabatt.", "Remise en espèces incorrecte."};
inline constexpr Message incorrect_card1_discount{"Неверная скидка по карте 1.", "Incorrect card 1 discount.",
                                                  "Ungültiger Rabatt für Karte 1.", "Remise carte 1 incorrecte."};
inline constexpr Message incorrect_card2_discount{"Неверная скидка по карте 2.", "Incorrect card 2 discount.",
                                                  "Ungültiger Rabatt für Karte 2.", "Remise carte 2 incorrecte."};
inline constexpr Message incorrect_card3_discount{"Неверная скидка по карте 3.", "Incorrect card 3 discount.",
                                                  "Ungültiger Rabatt für Karte 3.", "Remise carte 3 incorrecte."};
// The two overwrite texts differ only in their placeholder: %u prints the cell in decimal and %X
// in hexadecimal, matching decimal coffee drinks and hexadecimal snack cells.
inline constexpr Message overwrite_new{
    "Ячейка %u уже задана и будет перезаписана. Перезаписать?",
    "Cell %u is present allready and will be overwrited. Do you wish to overwrite?",
    "Fach %u ist bereits belegt und wird überschrieben. Überschreiben?",
    "La case %u existe déjà et sera écrasée. Voulez-vous l'écraser\u00a0?"};
inline constexpr Message overwrite_new_hex{
    "Ячейка %X уже задана и будет перезаписана. Перезаписать?",
    "Cell %X is present allready and will be overwrited. Do you wish to overwrite?",
    "Fach %X ist bereits belegt und wird überschrieben. Überschreiben?",
    "La case %X existe déjà et sera écrasée. Voulez-vous l'écraser\u00a0?"};
// Each exchange text takes three numbers, filled in the order they appear. The snack text prints
// them in hexadecimal and the coffee text in decimal.
inline constexpr Message exchange_snack{
    "Ячейка %X уже задана. Действительно поменять местами ячейки %X и %X?",
    "Cell %X is already present. Do you really want to exchange cells %X and %X?",
    "Fach %X ist bereits belegt. Die Fächer %X und %X wirklich tauschen?",
    "La case %X existe déjà. Voulez-vous vraiment échanger les cases %X et %X\u00a0?"};
inline constexpr Message exchange_coffee{
    "Ячейка %u уже задана. Действительно поменять местами ячейки %u и %u?",
    "Cell %u is present allready. Do you really want to exchange cells %u and %u?",
    "Fach %u ist bereits belegt. Die Fächer %u und %u wirklich tauschen?",
    "La case %u existe déjà. Voulez-vous vraiment échanger les cases %u et %u\u00a0?"};
// A yes or no question, like the other texts here that end in a question mark.
inline constexpr Message lift_lost{
    "Вы изменили положение / тип использования лифта. Эти данные будут потеряны. Продолжить?",
    "You changed lift position / lift usage type. This data will be lost. Do you want to continue?",
    "Sie haben Liftposition / Liftnutzung geändert. Diese Angaben gehen verloren. Fortfahren?",
    "Vous avez modifié la position / le type d'utilisation de l'ascenseur. Ces données seront perdues. "
    "Continuer\u00a0?"};

// Pointers to the texts above, in the order they are declared.
inline constexpr const Message* kAll[] = {
    &title, &title_change_all, &cell_number, &name, &select, &best_before, &cash, &card1, &card2, &card3,
    &set_price, &set_discounts, &percent, &discounts, &blockings, &choose_period, &clear_period, &price_after,
    &cash_price, &card1_price, &card2_price, &card3_price, &lift, &set_position, &mm, &lift_usage, &spiral,
    &pusher, &article, &priority_group, &set_priority, &icon, &temperature, &any, &fresh, &tax,
    &tax_dont_change, &tax_1, &tax_2, &tax_3, &tax_4, &tax_5, &tax_6, &no, &set_colon, &incorrect_cell, &name_too_long,
    &name_bad_symbols, &incorrect_best_before, &incorrect_icon, &icon_missing, &incorrect_article,
    &product_missing, &product_not_on_screen, &incorrect_priority, &incorrect_lift, &incorrect_cash_discount,
    &incorrect_card1_discount, &incorrect_card2_discount, &incorrect_card3_discount, &overwrite_new,
    &overwrite_new_hex, &exchange_snack, &exchange_coffee, &lift_lost,
};

}  // namespace mervik::msg::cell
