/*
 * Localized texts for period descriptions and the day-zone dialog, each Message holding four
 * language variants, plus two pointer tables over them.
 */
#pragma once
// Texts of the period descriptions and the day-zone dialog.
#include "common/message.hpp"

namespace mervik::msg::period {

inline constexpr Message never{"никогда", "never", "nie", "jamais"};
inline constexpr Message always{"всегда", "always", "immer", "toujours"};
// The last variant puts a no-break space before the colon, as French typography does.
inline constexpr Message zones{"зоны: ", "zones: ", "Zonen: ", "zones\u00a0: "};
// The %u is filled with the zone number by zone_label.
inline constexpr Message zone_numbered{"Зона %u", "Zone %u", "Zone %u", "Zone %u"};

// The day-zone dialog's title, by slot.
inline constexpr Message cash_discounts{"Период скидок за наличные", "Setting cash discounts period",
                                        "Zeitraum der Barzahlungsrabatte", "Période des remises en espèces"};
inline constexpr Message cash_blockings{"Период блокировок за наличные", "Setting cash blockings period",
                                        "Zeitraum der Barzahlungssperren", "Période des blocages en espèces"};
inline constexpr Message card1_discounts{"Период скидок по карте 1", "Setting card 1 discounts period",
                                         "Zeitraum der Rabatte für Karte 1", "Période des remises carte 1"};
inline constexpr Message card1_blockings{"Период блокировок по карте 1", "Setting card 1 blockings period",
                                         "Zeitraum der Sperren für Karte 1", "Période des blocages carte 1"};
inline constexpr Message card2_discounts{"Период скидок по карте 2", "Setting card 2 discounts period",
                                         "Zeitraum der Rabatte für Karte 2", "Période des remises carte 2"};
inline constexpr Message card2_blockings{"Период блокировок по карте 2", "Setting card 2 blockings period",
                                         "Zeitraum der Sperren für Karte 2", "Période des blocages carte 2"};
inline constexpr Message card3_discounts{"Период скидок по карте 3", "Setting card 3 discounts period",
                                         "Zeitraum der Rabatte für Karte 3", "Période des remises carte 3"};
inline constexpr Message card3_blockings{"Период блокировок по карте 3", "Setting card 3 blockings period",
                                         "Zeitraum der Sperren für Karte 3", "Période des blocages carte 3"};
// Ordered as cell_periods lays out a cell's eight periods: for cash, then cards 1 to 3, the
// discount then the blocking, so slot 2k is a discount title and slot 2k+1 a blocking title.
inline constexpr const Message* kSlotTitles[8] = {&cash_discounts,  &cash_blockings,  &card1_discounts,
                                                  &card1_blockings, &card2_discounts, &card2_blockings,
                                                  &card3_discounts, &card3_blockings};

// Lists each of the twelve messages here once, the four description texts first and then the eight
// slot titles; a new message must be added here too.
inline constexpr const Message* kAll[] = {&never,           &always,          &zones,           &zone_numbered,
                                          &cash_discounts,  &cash_blockings,  &card1_discounts, &card1_blockings,
                                          &card2_discounts, &card2_blockings, &card3_discounts, &card3_blockings};

}  // namespace mervik::msg::period
