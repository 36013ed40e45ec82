#pragma once
// What the payment pages' own controls show and store, without Qt: the coin changer's
// type byte, a parallel changer channel, an entry of the coin or bill table and the
// card charging bonus. The page classes are a thin skin over these.
#include <cstdint>
#include <string>

#include "configurator/model/payment_settings.hpp"
#include "configurator/shell/row_logic.hpp"

namespace mervik::payment_form {

// "Coin changer type" with its protocol and inhibit choices: one byte (parallel_changer).
enum class ChangerType : uint8_t { DontChange, MdbExecutive, Parallel, Binary };
struct ChangerChoice {
  ChangerType type = ChangerType::DontChange;
  bool german_protocol = false;
  bool inverted_inhibit = false;

  bool operator==(const ChangerChoice&) const = default;
};
ChangerChoice show_changer(uint8_t parallel_changer);
// The two parallel types add the protocol and inhibit bits; the others store them clear.
uint8_t store_changer(const ChangerChoice& choice);
constexpr bool is_parallel_type(ChangerType t) { return t == ChangerType::Parallel || t == ChangerType::Binary; }

// One of the sixteen channels: "Coin n:" ticked and its amount, read whether ticked or not.
struct ChannelState {
  bool enabled = false;
  std::string amount;
};
ChannelState show_channel(const ParallelChannel& channel, unsigned decimals);
// Refuses with the money message (named "Coin n value") and stores nothing.
form::Refusal store_channel(const ChannelState& state, ParallelChannel& channel, unsigned decimals);

// An entry 1..16 of the coin or bill table: "Don't change", "Enable" and the amount.
struct TableEntryState {
  bool dont_change = true;
  bool enabled = false;
  std::string amount;
};
TableEntryState show_table_entry(const MoneyTableEntry& entry, unsigned decimals);
// "Don't change" clears the entry's set and enabled bits and leaves its value; otherwise
// the amount is read (refused with the money message, named "Coin n value" or, in the
// bill table, "Bill n value").
form::Refusal store_table_entry(const TableEntryState& state, MoneyTableEntry& entry, unsigned decimals,
                                bool bills);

// "Card charging bonus": "Set", the minimal charge and the bonus in percent.
struct CardBonusState {
  bool set = false;
  std::string threshold;
  std::string percent;
};
CardBonusState show_card_bonus(const PaymentSettings& payment, unsigned decimals);
// The bonus is checked first ("Incorrect bonus value entered."), then the threshold
// (named "Minimal bonus threshold"); both are stored together, or nothing.
form::Refusal store_card_bonus(const CardBonusState& state, PaymentSettings& payment, unsigned decimals);

}  // namespace mervik::payment_form
