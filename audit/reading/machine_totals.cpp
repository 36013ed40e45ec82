/*
 * Computes one machine total from the totals counters by adding or subtracting up to three of its
 * slots in signed 64 bits.
 */
#include "audit/reading/machine_totals.hpp"

namespace mervik {

std::optional<uint64_t> total_amount(const Counters<total::kCount>& totals, TotalAmount amount) {
  if (!amount.present()) return std::nullopt;
  int64_t sum = 0;
  const struct {
    int16_t slot;
    int sign;
  } terms[] = {{amount.first, 1}, {amount.second, 1}, {amount.minus, -1}};
  for (auto [slot, sign] : terms) {
    if (slot < 0) continue;
    if (!totals.has(static_cast<size_t>(slot))) return std::nullopt;
    sum += sign * static_cast<int64_t>(totals.value[slot]);
  }
  // For example change_coins with CA401 = 5 and CA402 = 7 gives -2, which yields no amount rather
  // than a wrapped value.
  if (sum < 0) return std::nullopt;
  return static_cast<uint64_t>(sum);
}

}  // namespace mervik
