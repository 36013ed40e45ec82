// The common audit and summary pages: machine totals, one row per total, described
// once as tables of the counter slots each column shows.
#include <optional>

#include "audit/pages/page_cells.hpp"
#include "audit/pages/page_messages.hpp"
#include "audit/pages/page_texts.hpp"

namespace mervik {

namespace m = msg::page;
using namespace cells;

namespace {

constexpr int kNone = -1;

// One shown amount: a counter, or a worked-out first + second - third.
struct Amount {
  int first = kNone, second = kNone, minus = kNone;

  Amount offset(int by) const {
    auto shift = [by](int slot) { return slot == kNone ? kNone : slot + by; };
    return {shift(first), shift(second), shift(minus)};
  }
};

constexpr Amount slot(int s) { return {s}; }
constexpr Amount difference(int a, int b) { return {a, kNone, b}; }

// The amount, or nothing when an operand is absent or the result would be negative.
std::optional<uint64_t> evaluate(const Counters<total::kCount>& totals, const Amount& a) {
  int64_t sum = 0;
  const struct {
    int slot;
    int sign;
  } terms[] = {{a.first, 1}, {a.second, 1}, {a.minus, -1}};
  for (auto [s, sign] : terms) {
    if (s == kNone) continue;
    if (!totals.has(static_cast<size_t>(s))) return std::nullopt;
    sum += sign * static_cast<int64_t>(totals.value[s]);
  }
  if (sum < 0) return std::nullopt;
  return static_cast<uint64_t>(sum);
}

struct CommonRow {
  const Message* title;
  int arg1, arg2;  // numbers for the title's placeholders, 0 for none
  Amount res_count, res_value, tot_count, tot_value;  // counts kNone: the row has none
};

using namespace total;

// Bills to stacker: accepted plus transferred to stacker minus accepted to the recycler.
constexpr Amount kBillsToStackerRes{CA304, CA407, CA311};
constexpr Amount kBillsToStackerTot{CA308, CA410, CA312};

const std::vector<CommonRow>& common_rows() {
  static const std::vector<CommonRow> rows = [] {
    std::vector<CommonRow> r = {
        {&m::row_paid_vends, 0, 0, slot(VA104), slot(VA103), slot(VA102), slot(VA101)},
        {&m::row_discounts, 0, 0, slot(VA108), slot(VA107), slot(VA106), slot(VA105)},
        {&m::row_surcharges, 0, 0, slot(VA112), slot(VA111), slot(VA110), slot(VA109)},
        {&m::row_test_vends, 0, 0, slot(VA204), slot(VA203), slot(VA202), slot(VA201)},
        {&m::row_cashbox_test, 0, 0, {}, slot(VA206), {}, slot(VA205)},
        {&m::row_free_vends, 0, 0, slot(VA304), slot(VA303), slot(VA302), slot(VA301)},
        {&m::row_cash_vends, 0, 0, slot(CA204), slot(CA203), slot(CA202), slot(CA201)},
        {&m::row_cash_accepted, 0, 0, {}, slot(CA301), {}, slot(CA305)},
        {&m::row_coins_cashbox, 0, 0, {}, slot(CA302), {}, slot(CA306)},
        {&m::row_coins_tubes, 0, 0, {}, slot(CA303), {}, slot(CA307)},
        {&m::row_bills_accepted, 0, 0, {}, slot(CA304), {}, slot(CA308)},
        {&m::row_bills_stacker, 0, 0, {}, kBillsToStackerRes, {}, kBillsToStackerTot},
        {&m::row_bills_recycler, 0, 0, {}, slot(CA311), {}, slot(CA312)},
        {&m::row_coins_dispensed, 0, 0, {}, slot(CA401), {}, slot(CA403)},
        {&m::row_coins_manual, 0, 0, {}, slot(CA402), {}, slot(CA404)},
        {&m::row_change_coins, 0, 0, {}, difference(CA401, CA402), {}, difference(CA403, CA404)},
        {&m::row_bills_dispensed, 0, 0, {}, slot(CA405), {}, slot(CA408)},
        {&m::row_bills_manual, 0, 0, {}, slot(CA406), {}, slot(CA409)},
        {&m::row_change_bills, 0, 0, {}, difference(CA405, CA406), {}, difference(CA408, CA409)},
        {&m::row_bills_transferred, 0, 0, {}, slot(CA407), {}, slot(CA410)},
        {&m::row_cash_discounts, 0, 0, slot(CA703), slot(CA701), slot(CA704), slot(CA702)},
        {&m::row_cash_surcharges, 0, 0, slot(CA707), slot(CA705), slot(CA708), slot(CA706)},
        {&m::row_cash_overpay, 0, 0, {}, slot(CA801), {}, slot(CA802)},
        {&m::row_coins_filled, 0, 0, {}, slot(CA1001), {}, slot(CA1002)},
        {&m::row_bills_filled, 0, 0, {}, slot(CA1003), {}, slot(CA1004)},
        {&m::row_server_credit, 0, 0, {}, slot(CA1601), {}, slot(CA1602)},
    };
    // The cashless totals, in pairs for cashless 1 and 2.
    const CommonRow cashless[] = {
        {&m::row_cashless_vends, 0, 0, slot(DA204), slot(DA203), slot(DA202), slot(DA201)},
        {&m::row_cards_out, 0, 0, {}, slot(DA302), {}, slot(DA301)},
        {&m::row_cards_in, 0, 0, {}, slot(DA402), {}, slot(DA401)},
        {&m::row_cashless_discounts, 0, 0, slot(DA502), slot(DA501), slot(DA504), slot(DA503)},
        {&m::row_cashless_surcharges, 0, 0, slot(DA506), slot(DA505), slot(DA508), slot(DA507)},
        {&m::row_cashless_bonuses, 0, 0, {}, slot(DA602), {}, slot(DA601)},
        {&m::row_cashless_overpay, 0, 0, {}, slot(DA901), {}, slot(DA902)},
        {&m::row_mixed_cash, 0, 0, slot(DA1003), slot(DA1004), slot(DA1001), slot(DA1002)},
    };
    auto for_device = [](CommonRow row, int device, int group_offset) {
      int by = device * kCashlessStride + group_offset;
      row.res_count = row.res_count.offset(by);
      row.res_value = row.res_value.offset(by);
      row.tot_count = row.tot_count.offset(by);
      row.tot_value = row.tot_value.offset(by);
      return row;
    };
    for (const CommonRow& row : cashless)
      for (int device = 0; device < 2; ++device) {
        CommonRow shifted = for_device(row, device, 0);
        shifted.arg1 = device + 1;
        r.push_back(shifted);
      }
    // The user groups: cards 1 groups 1 to 3, then cards 2.
    const CommonRow groups[] = {
        {&m::row_group_vends, 0, 0, slot(DA706_G1), slot(DA702_G1), slot(DA705_G1), slot(DA707_G1)},
        {&m::row_group_in, 0, 0, {}, slot(DA703_G1), {}, slot(DA708_G1)},
        {&m::row_group_discounts, 0, 0, {}, slot(DA704_G1), {}, slot(DA709_G1)},
    };
    for (int device = 0; device < 2; ++device)
      for (int group = 0; group < 3; ++group)
        for (const CommonRow& row : groups) {
          CommonRow shifted = for_device(row, device, group * kUserGroupStride);
          shifted.arg1 = device + 1;
          shifted.arg2 = group + 1;
          r.push_back(shifted);
        }
    return r;
  }();
  return rows;
}

std::string row_title(const CommonRow& row, uint8_t lang) {
  if (row.arg1 == 0) return text(*row.title, lang);
  if (row.arg2 == 0) return text(*row.title, lang, {MessageArg(row.arg1)});
  return text(*row.title, lang, {MessageArg(row.arg1), MessageArg(row.arg2)});
}

// Summary rows: current and total money.
struct ResultRow {
  const Message* title;
  int arg;
  Amount current, total;
  bool maintenance_manual;  // "Maintenance" column: the marked manual dispense counts of the tubes
  bool maintenance_filled;  // the marked filled counts of the tubes
};

const ResultRow kResultRows[] = {
    {&m::sum_coins_manual, 0, slot(CA402), slot(CA404), true, false},
    {&m::sum_bills_manual, 0, slot(CA406), slot(CA409), false, false},
    {&m::sum_cash_accepted, 0, slot(CA301), slot(CA305), false, false},
    {&m::sum_vends_value, 0, slot(VA103), slot(VA101), false, false},
    {&m::sum_change_coins, 0, difference(CA401, CA402), difference(CA403, CA404), false, false},
    {&m::sum_change_bills, 0, difference(CA405, CA406), difference(CA408, CA409), false, false},
    {&m::sum_cash_overpay, 0, slot(CA801), slot(CA802), false, false},
    {&m::sum_cards_in, 1, slot(DA402), slot(DA401), false, false},
    {&m::sum_cards_out, 1, slot(DA302), slot(DA301), false, false},
    {&m::sum_cards_in, 2, slot(DB402), slot(DB401), false, false},
    {&m::sum_cards_out, 2, slot(DB302), slot(DB301), false, false},
    {&m::sum_coins_filling, 0, slot(CA1001), slot(CA1002), false, true},
    {&m::sum_bills_filling, 0, slot(CA1003), slot(CA1004), false, false},
    {&m::sum_coins_cashbox, 0, slot(CA302), slot(CA306), false, false},
    {&m::sum_bills_accepted, 0, slot(CA304), slot(CA308), false, false},
    {&m::sum_bills_stacker, 0, kBillsToStackerRes, kBillsToStackerTot, false, false},
    {&m::sum_test_vends, 0, slot(VA203), slot(VA201), false, false},
    {&m::sum_server_credit, 0, slot(CA1601), slot(CA1602), false, false},
};

constexpr uint32_t kMaintenanceMark = 0x80000000u;

// The coin value of a tube: its own (CA1702), else the coin entry standing at it.
std::optional<uint32_t> tube_coin_value(const AuditData& d, size_t t) {
  if (d.tubes[t].has(tube::CoinValue)) return d.tubes[t].value[tube::CoinValue];
  if (d.coins[t].tube == t && d.coins[t].value != 0) return d.coins[t].value;
  return std::nullopt;
}

// The sum over the tubes of the counts marked for maintenance, each times its coin
// value; nothing when no count is marked.
std::optional<uint64_t> maintenance_sum(const AuditData& d, size_t counter) {
  bool marked = false;
  uint64_t sum = 0;
  for (size_t t = 0; t < kTubes; ++t) {
    std::optional<uint32_t> count = get(d.tubes[t], counter);
    if (!count || !(*count & kMaintenanceMark)) continue;
    marked = true;
    sum += static_cast<uint64_t>(*count & ~kMaintenanceMark) * tube_coin_value(d, t).value_or(0);
  }
  if (!marked) return std::nullopt;
  return sum;
}

}  // namespace

PageList common_list(const AuditData& d, uint8_t lang) {
  PageList list;
  list.headers = {text(m::col_name, lang), text(m::col_current_count, lang), text(m::col_current_value, lang),
                  text(m::col_total_count, lang), text(m::col_total_value, lang)};
  auto count_cell = [&](const Amount& a) {
    if (a.first == kNone) return std::string("-");
    std::optional<uint64_t> v = evaluate(d.totals, a);
    return v ? number(*v) : no_data(lang);
  };
  auto value_cell = [&](const Amount& a) {
    std::optional<uint64_t> v = evaluate(d.totals, a);
    return v ? money_text(*v, d.decimal_point) : no_data(lang);
  };
  for (const CommonRow& row : common_rows())
    list.rows.push_back({row_title(row, lang), count_cell(row.res_count), value_cell(row.res_value),
                         count_cell(row.tot_count), value_cell(row.tot_value)});
  return list;
}

PageList results_list(const AuditData& d, uint8_t lang) {
  PageList list;
  list.headers = {text(m::col_name, lang), text(m::col_current, lang), text(m::col_total, lang),
                  text(m::col_maintenance, lang)};
  auto value_cell = [&](const Amount& a) {
    std::optional<uint64_t> v = evaluate(d.totals, a);
    return v ? money_text(*v, d.decimal_point) : no_data(lang);
  };
  for (const ResultRow& row : kResultRows) {
    std::string title = row.arg ? text(*row.title, lang, {MessageArg(row.arg)}) : text(*row.title, lang);
    std::optional<uint64_t> maintenance;
    if (row.maintenance_manual) maintenance = maintenance_sum(d, tube::Manual);
    if (row.maintenance_filled) maintenance = maintenance_sum(d, tube::Filled);
    list.rows.push_back({title, value_cell(row.current), value_cell(row.total),
                         maintenance ? money_text(*maintenance, d.decimal_point) : std::string()});
  }
  return list;
}

}  // namespace mervik
