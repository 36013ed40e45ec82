#pragma once
// The machine totals as one table: which counters make each line's resettable and
// total count and value. The common audit page, the workbook's "Common audit" sheet
// and the JSON walk it, each with its own words, so that they cannot disagree.
#include <cstdint>
#include <optional>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "audit/reading/audit_data.hpp"

namespace mervik {

// One amount: a counter, or one worked out as first + second - minus; first < 0: none.
struct TotalAmount {
  int16_t first = -1, second = -1, minus = -1;

  constexpr bool present() const { return first >= 0; }
  constexpr bool worked_out() const { return second >= 0 || minus >= 0; }
  constexpr TotalAmount shifted(int by) const {
    auto shift = [by](int16_t s) { return s < 0 ? s : static_cast<int16_t>(s + by); };
    return {shift(first), shift(second), shift(minus)};
  }
};

// One line: its name in the JSON and its four amounts (a line without counts has none).
struct TotalLine {
  const char* key;
  TotalAmount res_count, res_value, tot_count, tot_value;
  bool on_pages = true;  // shown on the common audit page and sheet (else only in the JSON)

  constexpr bool worked_out() const {
    return res_count.worked_out() || res_value.worked_out() || tot_count.worked_out() || tot_value.worked_out();
  }
  constexpr TotalLine shifted(int by) const {
    return {key, res_count.shifted(by), res_value.shifted(by), tot_count.shifted(by), tot_value.shifted(by),
            on_pages};
  }
};

namespace machine_totals {

using namespace total;

constexpr TotalAmount slot(int s) { return {static_cast<int16_t>(s)}; }
constexpr TotalAmount sum_minus(int a, int b, int minus) {
  return {static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(minus)};
}
constexpr TotalAmount difference(int a, int minus) { return sum_minus(a, -1, minus); }
inline constexpr TotalAmount kNone{};

// The machine's own lines, in the order of the page. Worked out (pages only, the JSON
// gives their counters): bills to the stacker are bills accepted plus bills transferred
// to the stacker minus bills accepted to the recycler; change is dispensed minus
// dispensed by hand. CA309/CA310 repeat bills accepted in the files seen: JSON only.
inline constexpr TotalLine kMachine[] = {
    {"paid_vends", slot(VA104), slot(VA103), slot(VA102), slot(VA101)},
    {"discounts", slot(VA108), slot(VA107), slot(VA106), slot(VA105)},
    {"surcharges", slot(VA112), slot(VA111), slot(VA110), slot(VA109)},
    {"test_vends", slot(VA204), slot(VA203), slot(VA202), slot(VA201)},
    {"test_vends_cashbox", kNone, slot(VA206), kNone, slot(VA205)},
    {"free_vends", slot(VA304), slot(VA303), slot(VA302), slot(VA301)},
    {"cash_vends", slot(CA204), slot(CA203), slot(CA202), slot(CA201)},
    {"cash_in", kNone, slot(CA301), kNone, slot(CA305)},
    {"coins_to_cashbox", kNone, slot(CA302), kNone, slot(CA306)},
    {"coins_to_tubes", kNone, slot(CA303), kNone, slot(CA307)},
    {"bills_in", kNone, slot(CA304), kNone, slot(CA308)},
    {"bills_in_repeated", kNone, slot(CA309), kNone, slot(CA310), false},
    {"bills_to_stacker", kNone, sum_minus(CA304, CA407, CA311), kNone, sum_minus(CA308, CA410, CA312)},
    {"bills_to_recycler", kNone, slot(CA311), kNone, slot(CA312)},
    {"coins_dispensed", kNone, slot(CA401), kNone, slot(CA403)},
    {"coins_manually_dispensed", kNone, slot(CA402), kNone, slot(CA404)},
    {"change_coins", kNone, difference(CA401, CA402), kNone, difference(CA403, CA404)},
    {"bills_dispensed", kNone, slot(CA405), kNone, slot(CA408)},
    {"bills_manually_dispensed", kNone, slot(CA406), kNone, slot(CA409)},
    {"change_bills", kNone, difference(CA405, CA406), kNone, difference(CA408, CA409)},
    {"bills_transferred_to_stacker", kNone, slot(CA407), kNone, slot(CA410)},
    {"cash_discounts", slot(CA703), slot(CA701), slot(CA704), slot(CA702)},
    {"cash_surcharges", slot(CA707), slot(CA705), slot(CA708), slot(CA706)},
    {"cash_overpay", kNone, slot(CA801), kNone, slot(CA802)},
    {"coins_filled", kNone, slot(CA1001), kNone, slot(CA1002)},
    {"bills_filled", kNone, slot(CA1003), kNone, slot(CA1004)},
    {"server_credit", kNone, slot(CA1601), kNone, slot(CA1602)},
};

// Cashless 1; cashless 2 is the same shifted by kCashlessStride.
inline constexpr TotalLine kCashless[] = {
    {"vends", slot(DA204), slot(DA203), slot(DA202), slot(DA201)},
    {"cards_out", kNone, slot(DA302), kNone, slot(DA301)},
    {"cards_in", kNone, slot(DA402), kNone, slot(DA401)},
    {"discounts", slot(DA502), slot(DA501), slot(DA504), slot(DA503)},
    {"surcharges", slot(DA506), slot(DA505), slot(DA508), slot(DA507)},
    {"bonuses", kNone, slot(DA602), kNone, slot(DA601)},
    {"overpay", kNone, slot(DA901), kNone, slot(DA902)},
    {"mixed_vends_cash", slot(DA1003), slot(DA1004), slot(DA1001), slot(DA1002)},
};

// User group 1 of cashless 1; the others shifted by kUserGroupStride and kCashlessStride.
inline constexpr TotalLine kUserGroup[] = {
    {"vends", slot(DA706_G1), slot(DA702_G1), slot(DA705_G1), slot(DA707_G1)},
    {"cards_in", kNone, slot(DA703_G1), kNone, slot(DA708_G1)},
    {"discounts", kNone, slot(DA704_G1), kNone, slot(DA709_G1)},
};

// The machine's line of that JSON name (a name not in the table does not compile).
consteval const TotalLine& machine_line(std::string_view key) {
  for (const TotalLine& l : kMachine)
    if (std::string_view(l.key) == key) return l;
  throw "no machine total of that name";
}

inline constexpr int kDevices = 2;

// A cashless line of that name for device 1 or 2.
consteval TotalLine cashless_line(std::string_view key, int device) {
  for (const TotalLine& l : kCashless)
    if (std::string_view(l.key) == key) return l.shifted((device - 1) * kCashlessStride);
  throw "no cashless total of that name";
}
inline constexpr int kUserGroups = 3;

constexpr int device_shift(int device) { return device * kCashlessStride; }
constexpr int group_shift(int device, int group) { return device * kCashlessStride + group * kUserGroupStride; }

}  // namespace machine_totals

// The amount, or nothing when it has none, an operand is absent or the worked-out
// result would be negative. Sums are exact in 64 bits.
std::optional<uint64_t> total_amount(const Counters<total::kCount>& totals, TotalAmount amount);

// A line of the common audit page and sheet: the line shifted to its device and group,
// which of the base lines it is (pages' titles are per base line: the machine's lines
// shown on pages, then kCashless, then kUserGroup), and its device and group numbers
// (1-based; 0 for the machine's own lines).
struct TotalRow {
  TotalLine line;
  uint8_t base;
  uint8_t device, group;
};

namespace machine_totals {

constexpr size_t shown_machine_lines() {
  size_t n = 0;
  for (const TotalLine& l : kMachine) n += l.on_pages;
  return n;
}
inline constexpr size_t kBaseRows = shown_machine_lines() + std::size(kCashless) + std::size(kUserGroup);
inline constexpr size_t kCommonRows =
    shown_machine_lines() + kDevices * std::size(kCashless) + kDevices * kUserGroups * std::size(kUserGroup);

// In page order: the machine's lines, each cashless line for devices 1 and 2, then
// devices 1 and 2 with user groups 1 to 3.
constexpr std::array<TotalRow, kCommonRows> common_rows() {
  std::array<TotalRow, kCommonRows> rows{};
  size_t n = 0;
  uint8_t base = 0;
  for (const TotalLine& l : kMachine)
    if (l.on_pages) rows[n++] = {l, base++, 0, 0};
  for (const TotalLine& l : kCashless) {
    for (int device = 0; device < kDevices; ++device)
      rows[n++] = {l.shifted(device_shift(device)), base, static_cast<uint8_t>(device + 1), 0};
    ++base;
  }
  for (int device = 0; device < kDevices; ++device)
    for (int group = 0; group < kUserGroups; ++group)
      for (size_t i = 0; i < std::size(kUserGroup); ++i)
        rows[n++] = {kUserGroup[i].shifted(group_shift(device, group)), static_cast<uint8_t>(base + i),
                     static_cast<uint8_t>(device + 1), static_cast<uint8_t>(group + 1)};
  return rows;
}

inline constexpr std::array<TotalRow, kCommonRows> kCommonRowTable = common_rows();

}  // namespace machine_totals

}  // namespace mervik
