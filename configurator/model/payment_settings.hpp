#pragma once
// Payment devices: the MDB devices fitted, change payout, cashless cards and their
// bonus, cash handling, the coin and bill tables, tokens, the parallel (non-MDB)
// coin changer and the external card system. All machine-wide.
#include <cstdint>
#include <cstring>

#include "configurator/model/split64.hpp"

namespace mervik {

// One entry of the coin or bill table, or one channel of the parallel changer.
inline constexpr uint32_t kEntrySet = 1;      // the entry is written; clear = don't change
inline constexpr uint32_t kEntryEnabled = 2;  // the coin (bill) is accepted; entry 0: "Enable all"
struct MoneyTableEntry {
  uint32_t value;  // smallest currency unit (entries 1..16)
  uint32_t flags;  // kEntrySet, kEntryEnabled
};
inline constexpr unsigned kMoneyTableEntries = 17;
inline constexpr unsigned kParallelChannels = 16;

// payment_presence: the flagged money values that are set (clear = don't change).
inline constexpr uint32_t kMaxChangeSet = 1u << 0, kCardChargeLimitSet = 1u << 1, kMaxCardCreditSet = 1u << 2,
                          kCardBonusSet = 1u << 3, kMaxCashCreditSet = 1u << 4, kCreditOverChangeSet = 1u << 5,
                          kLiftLimitValueSet = 1u << 6, kUnrecognizedCoinSet = 1u << 7;

// parallel_changer: bit 7 set = the field is set; 0 as a whole = don't change.
inline constexpr uint8_t kParallelIsSet = 0x80, kParallelUsed = 0x01, kParallelBinary = 0x02,
                         kParallelGermanProtocol = 0x04, kParallelInvertedInhibit = 0x08;

// ext_card_presence
inline constexpr uint8_t kExtCardKeySet = 1, kExtCardVectorSet = 2;

struct PaymentSettings {
  Split64 ext_card_key;                  // EXTCARD, kExtCardKeySet
  Split64 ext_card_vector;               // EXTCARD, kExtCardVectorSet
  // PAYOUT
  uint32_t credit_timeout;                // seconds 0..65535, 0 = disabled
  uint32_t max_change;                    // money, kMaxChangeSet
  uint32_t credit_over_change;            // money, kCreditOverChangeSet
  uint32_t lift_limit_count;              // coins 0..65535, 0 = disabled
  uint32_t lift_limit_value;              // money, kLiftLimitValueSet
  uint32_t unrecognized_coin_value;       // money, kUnrecognizedCoinSet
  // CARD, CARDINCENTIVE, CASH
  uint32_t card_charge_limit;             // money, kCardChargeLimitSet
  uint32_t max_card_credit;               // money, kMaxCardCreditSet
  uint32_t bonus_threshold;               // money, with bonus_percent under kCardBonusSet
  uint32_t max_cash_credit;               // money, kMaxCashCreditSet
  uint32_t payment_presence;
  uint32_t nfc_credit_timeout;            // EXTCARD, seconds 0..65535
  uint32_t token_values[4];               // money, bit t of token_value_set
  MoneyTableEntry coin_table[kMoneyTableEntries];
  MoneyTableEntry bill_table[kMoneyTableEntries];
  MoneyTableEntry parallel_channels[kParallelChannels];  // channel n at n - 1
  // MDB: 0 installed, 1 not installed
  uint8_t mdb_changer_off;
  uint8_t mdb_bill_acceptor_off;
  uint8_t mdb_cashless_off;
  uint8_t mdb_cashless2_off;
  // PAYOUT
  uint8_t no_change_accept;               // 0..2
  uint8_t payout_algorithm;               // 0..3
  uint8_t no_change_condition;            // 0..2
  uint8_t change_speed;                   // 0/1
  uint8_t rejected_coin_return;           // 0/1
  // CARD
  uint8_t card_charging_off;              // 0/1
  uint8_t cashless_timeout;               // 0 5 s, 1 1 min, 2 5 min, 3 15 s
  uint8_t single_transaction;             // 0/1
  uint8_t mixed_vends_off;                // 0/1
  uint8_t always_idle_off;                // 0/1
  uint8_t bonus_percent;                  // CARDINCENTIVE, 0..255
  // CASH, all 0/1
  uint8_t change_off;
  uint8_t commit_to_vend;
  uint8_t bills_with_card_only;
  uint8_t coins_with_card_only;
  uint8_t multivend;
  uint8_t change_motor;
  uint8_t immediate_change;
  uint8_t change_motor_always;
  uint8_t nonvolatile_credit;
  // TOKEN, per token 1..4, all 0/1
  uint8_t token_enabled[4];
  uint8_t token_valued[4];
  uint8_t token_for_change[4];
  uint8_t token_snack1[4];
  uint8_t token_snack2[4];
  uint8_t token_coffee1[4];
  uint8_t token_coffee2[4];
  uint8_t token_value_set;                // bit t-1: token_values[t-1] is set
  uint8_t parallel_changer;               // kParallel... bits
  // EXTCARD
  uint8_t ext_card_type;                  // 0 ethernet based, 1 NFC, 2 bank
  uint8_t hold_nfc_phone;                 // 0/1
  uint8_t ext_card_pricelist;             // 1..3
  uint8_t ext_reader_type;                // 0/1
  uint8_t ext_card_presence;              // kExtCardKeySet, kExtCardVectorSet
  uint8_t reserved_[5];
};

// Every field to its "don't change" value; the tables, masks and presence bits clear.
inline void clear_to_dont_change(PaymentSettings& s) {
  std::memset(&s, 0xFF, sizeof s);
  s.payment_presence = 0;
  std::memset(s.coin_table, 0, sizeof s.coin_table);
  std::memset(s.bill_table, 0, sizeof s.bill_table);
  std::memset(s.parallel_channels, 0, sizeof s.parallel_channels);
  s.token_value_set = 0;
  s.parallel_changer = 0;
  s.ext_card_presence = 0;
  std::memset(s.reserved_, 0, sizeof s.reserved_);
}

}  // namespace mervik
