#pragma once
// One product of the machine: a snack selection, a hot drink, a combo product or the
// token product, with its prices, price rules, name and options.
#include <cstdint>

namespace mervik {

// Discount and blocking of one price list. The sets are 7-bit: the day zones or
// weekdays in which the rule applies, bit 6 first in the file.
struct PriceRule {
  uint8_t discount;        // percent of the price, 0..200 (100 leaves it unchanged)
  uint8_t discount_zones;
  uint8_t discount_days;
  uint8_t block_zones;
  uint8_t block_days;
};

inline constexpr uint16_t kPriceGiven0 = 0x0001;      // bits 0..3: price of list k given
inline constexpr uint16_t kPriceRuleGiven0 = 0x0010;  // bits 4..7: price rule of list k given
inline constexpr uint16_t kEndDateGiven = 0x0100;
inline constexpr uint32_t kArticleGiven = 0x10000;
inline constexpr uint32_t kIconGiven = 0x10000;
inline constexpr uint16_t kPriorityGiven = 0x100;

inline constexpr uint8_t kCellAbsent = 0, kCellPresent = 1, kCellBlocked = 2;

struct ProductCell {
  uint32_t prices[4];        // per price list, smallest currency unit
  uint32_t price_end_date;   // yymmdd, 0 = none
  uint32_t price_end_time;   // hhmmss
  uint32_t article_id;       // kArticleGiven | number
  uint32_t icon;             // kIconGiven | number
  uint16_t price_flags;
  uint16_t lift_position;    // 0 = don't change, else position + 1
  uint16_t priority;         // kPriorityGiven | priority
  PriceRule price_rules[4];
  char16_t name[21];
  uint8_t present;           // kCellAbsent, kCellPresent, kCellBlocked (only while loading)
  uint8_t lift_disabled;     // 0 = don't change, else value + 1
  uint8_t fresh;             // 0 = don't change, else value + 1
  uint8_t tax;               // 0 = don't change, else value + 1
};

}  // namespace mervik
