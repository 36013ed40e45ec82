/*
 * Names the sixteen hot drinks that reset_to_defaults puts in hot section 1. Each name is a
 * Message of four texts, in the order Russian, English, German, French, and message_text picks one
 * of them by language index. default_drink_names lists them by cell, and set_default_drinks reads
 * it by the same index as its recipe table kDefaultDrinks, so the two orders have to stay aligned.
 */
#pragma once
// The names of the sixteen hot drinks a new document starts with, in the four languages.
#include "common/message.hpp"

namespace mervik::msg {

inline constexpr Message drink_espresso{"Эспрессо", "Espresso", "Espresso", "Expresso"};
inline constexpr Message drink_americano{"Американо", "Americano", "Americano", "Americano"};
inline constexpr Message drink_coffee_with_milk{"Кофе с молоком", "Coffee with milk", "Kaffee mit Milch", "Café au lait"};
inline constexpr Message drink_cappuccino{"Капучино", "Cappucino", "Cappuccino", "Cappuccino"};
inline constexpr Message drink_latte{"Латте", "Latte", "Latte macchiato", "Latte"};
// The same text in all four languages.
inline constexpr Message drink_m_gold{"M-gold", "M-gold", "M-gold", "M-gold"};
inline constexpr Message drink_double_espresso{"Двойной эспрессо", "Double espresso", "Doppelter Espresso",
                                               "Double expresso"};
// The English and German texts shorten "with" to "w." and "m.".
inline constexpr Message drink_coffee_with_chocolate{"Кофе с шоколадом", "Coffee w. chocolate", "Kaffee m. Schokolade",
                                                     "Café au chocolat"};
inline constexpr Message drink_moccacino{"Моккачино", "Moccacino", "Mokkaccino", "Moccacino"};
inline constexpr Message drink_chocolate{"Шоколад", "Chocolate", "Schokolade", "Chocolat"};
inline constexpr Message drink_double_chocolate{"Двойной шоколад", "Double chocolate", "Doppelte Schokolade",
                                                "Double chocolat"};
inline constexpr Message drink_chocolate_with_milk{"Шоколад с молоком", "Chocolate with milk", "Schokolade mit Milch",
                                                   "Chocolat au lait"};
inline constexpr Message drink_hot_milk{"Горячее молоко", "Hot milk", "Heiße Milch", "Lait chaud"};
inline constexpr Message drink_tea{"Чай", "Tea", "Tee", "Thé"};
inline constexpr Message drink_broth{"Бульон", "Broth", "Brühe", "Bouillon"};
// Cell 16, the last entry of default_drink_names; the static_assert in defaults.cpp checks only
// that the two tables have the same count, not their order.
inline constexpr Message drink_ristretto{"Ристретто", "Ristretto", "Ristretto", "Ristretto"};

// In the order of the hot cells 1 to 16.
inline constexpr const Message* default_drink_names[] = {
    &drink_espresso,         &drink_americano,         &drink_coffee_with_milk,    &drink_cappuccino,
    &drink_latte,            &drink_m_gold,            &drink_double_espresso,     &drink_coffee_with_chocolate,
    &drink_moccacino,        &drink_chocolate,         &drink_double_chocolate,    &drink_chocolate_with_milk,
    &drink_hot_milk,         &drink_tea,               &drink_broth,               &drink_ristretto,
};

}  // namespace mervik::msg
