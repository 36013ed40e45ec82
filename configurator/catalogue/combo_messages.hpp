/*
 * The label, group-title and refusal texts of the combo page, each a Message with its Russian,
 * English, German and French text in that order; the French puts a no-break space before its
 * colon.
 */
#pragma once
// Texts of the combo-product page (DOUBLEVEND).
#include "common/message.hpp"

namespace mervik::msg::combo {

// The label of the combo-number spin, also used as that spin's accessible name.
inline constexpr Message number{"Номер комбо-товара:", "Combo-product number:", "Kombiprodukt Nummer:",
                                "Numéro du produit combiné\u00a0:"};
// The titles of the page's enable and coffee-button choice rows.
inline constexpr Message enable{"Разрешение комбо-товара", "Combo-product enable", "Kombiprodukt aktivieren",
                                "Activation du produit combiné"};
inline constexpr Message coffee_button{"Кнопка кофейной клавиатуры", "Coffee keyboard button",
                                       "Taste der Kaffeetastatur", "Touche du clavier café"};
// The component group titles, picked by component index 0..3 when the page builds its groups.
inline constexpr Message first{"Первый товар", "First product", "Erstes Produkt", "Premier produit"};
inline constexpr Message second{"Второй товар", "Second product", "Zweites Produkt", "Deuxième produit"};
inline constexpr Message third{"Третий товар", "Third product", "Drittes Produkt", "Troisième produit"};
inline constexpr Message fourth{"Четвёртый товар", "Fourth product", "Viertes Produkt", "Quatrième produit"};
// The radio-button labels of the four section kinds; component_kind_label gives them by kind, with
// the shell's don't change before them and the cell's no after them.
inline constexpr Message snack1{"Снек 1", "Snack 1", "Snack 1", "Snack 1"};
inline constexpr Message snack2{"Снек 2", "Snack 2", "Snack 2", "Snack 2"};
inline constexpr Message coffee1{"Кофе 1", "Coffee 1", "Kaffee 1", "Café 1"};
inline constexpr Message coffee2{"Кофе 2", "Coffee 2", "Kaffee 2", "Café 2"};
// The title of the icon row, whose set value runs 1..65535.
inline constexpr Message icon{"Выбор иконки", "Selecting icon", "Symbolauswahl", "Choix de l'icône"};
// The refusal of the coffee-button row when its set number is not in 1..16.
inline constexpr Message incorrect_button{"Неверный номер кнопки кофе.", "Incorrect coffee button number.",
                                          "Ungültige Nummer der Kaffeetaste.", "Numéro de touche café incorrect."};
// Refusals by component index when a numbered kind is chosen but its cell number cannot be read.
inline constexpr Message incorrect_first{"Неверный номер ячейки первого товара",
                                         "Incorrect first product cell number",
                                         "Ungültige Fachnummer des ersten Produkts",
                                         "Numéro de case du premier produit incorrect"};
inline constexpr Message incorrect_second{"Неверный номер ячейки второго товара",
                                          "Incorrect second product cell number",
                                          "Ungültige Fachnummer des zweiten Produkts",
                                          "Numéro de case du deuxième produit incorrect"};
inline constexpr Message incorrect_third{"Неверный номер ячейки третьего товара",
                                         "Incorrect third product cell number",
                                         "Ungültige Fachnummer des dritten Produkts",
                                         "Numéro de case du troisième produit incorrect"};
inline constexpr Message incorrect_fourth{"Неверный номер ячейки четвёртого товара",
                                          "Incorrect fourth product cell number",
                                          "Ungültige Fachnummer des vierten Produkts",
                                          "Numéro de case du quatrième produit incorrect"};

// Every message of this file, seventeen in all, in declaration order.
inline constexpr const Message* kAll[] = {&number, &enable, &coffee_button, &first, &second, &third, &fourth,
                                          &snack1, &snack2, &coffee1, &coffee2, &icon, &incorrect_button,
                                          &incorrect_first, &incorrect_second, &incorrect_third, &incorrect_fourth};

}  // namespace mervik::msg::combo
