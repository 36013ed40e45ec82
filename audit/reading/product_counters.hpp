#pragma once
// Which counters of a product stand for what it sold: one place for the product page,
// the workbook, the sales list and the sales chart, so that they cannot disagree.
#include <cstdint>

#include "audit/reading/audit_data.hpp"

namespace mervik {

// A resettable and a total counter, each a count and a value.
struct CounterSlots {
  uint8_t res_count, res_value, tot_count, tot_value;
};

// Paid vends: PA203/PA204 since the last reset, PA201/PA202 in total.
inline constexpr CounterSlots kPaidVendSlots{product::PA203, product::PA204, product::PA201, product::PA202};

// The price list that holds the cash price (PA7 "CA" list 0, LA1 list 0).
inline constexpr size_t kCashPriceBlock = 0;

}  // namespace mervik
