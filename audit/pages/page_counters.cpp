// The common audit and summary pages: the machine totals table (machine_totals.hpp)
// with the page's titles, and the summary's rows.
#include <iterator>
#include <optional>
#include <string_view>

#include "audit/pages/page_cells.hpp"
#include "audit/pages/page_messages.hpp"
#include "audit/pages/page_texts.hpp"
#include "audit/reading/machine_totals.hpp"

namespace mervik {

namespace m = msg::page;
using namespace cells;

namespace {

// The common audit rows' titles, one per base line of the machine totals table, in its
// order: the machine's lines, the cashless lines (numbered with their device), the
// user-group lines (device and group).
constexpr const Message* kTotalTitles[] = {
    &m::row_paid_vends,       &m::row_discounts,        &m::row_surcharges,        &m::row_test_vends,
    &m::row_cashbox_test,     &m::row_free_vends,       &m::row_cash_vends,        &m::row_cash_accepted,
    &m::row_coins_cashbox,    &m::row_coins_tubes,      &m::row_bills_accepted,    &m::row_bills_stacker,
    &m::row_bills_recycler,   &m::row_coins_dispensed,  &m::row_coins_manual,      &m::row_change_coins,
    &m::row_bills_dispensed,  &m::row_bills_manual,     &m::row_change_bills,      &m::row_bills_transferred,
    &m::row_cash_discounts,   &m::row_cash_surcharges,  &m::row_cash_overpay,      &m::row_coins_filled,
    &m::row_bills_filled,     &m::row_server_credit,    &m::row_cashless_vends,    &m::row_cards_out,
    &m::row_cards_in,         &m::row_cashless_discounts, &m::row_cashless_surcharges, &m::row_cashless_bonuses,
    &m::row_cashless_overpay, &m::row_mixed_cash,       &m::row_group_vends,       &m::row_group_in,
    &m::row_group_discounts,
};
static_assert(std::size(kTotalTitles) == machine_totals::kBaseRows, "one title per line of the machine totals");

std::string row_title(const TotalRow& row, uint8_t lang) {
  const Message& title = *kTotalTitles[row.base];
  if (row.device == 0) return text(title, lang);
  if (row.group == 0) return text(title, lang, {MessageArg(row.device)});
  return text(title, lang, {MessageArg(row.device), MessageArg(row.group)});
}

// Summary rows: the current (resettable) and total value of a machine total.
struct ResultRow {
  const Message* title;
  int arg;
  TotalLine line;
  bool maintenance_manual = false;  // "Maintenance" column: the marked manual dispense counts of the tubes
  bool maintenance_filled = false;  // the marked filled counts of the tubes
};

using machine_totals::cashless_line;
using machine_totals::machine_line;

const ResultRow kResultRows[] = {
    {&m::sum_coins_manual, 0, machine_line("coins_manually_dispensed"), true},
    {&m::sum_bills_manual, 0, machine_line("bills_manually_dispensed")},
    {&m::sum_cash_accepted, 0, machine_line("cash_in")},
    {&m::sum_vends_value, 0, machine_line("paid_vends")},
    {&m::sum_change_coins, 0, machine_line("change_coins")},
    {&m::sum_change_bills, 0, machine_line("change_bills")},
    {&m::sum_cash_overpay, 0, machine_line("cash_overpay")},
    {&m::sum_cards_in, 1, cashless_line("cards_in", 1)},
    {&m::sum_cards_out, 1, cashless_line("cards_out", 1)},
    {&m::sum_cards_in, 2, cashless_line("cards_in", 2)},
    {&m::sum_cards_out, 2, cashless_line("cards_out", 2)},
    {&m::sum_coins_filling, 0, machine_line("coins_filled"), false, true},
    {&m::sum_bills_filling, 0, machine_line("bills_filled")},
    {&m::sum_coins_cashbox, 0, machine_line("coins_to_cashbox")},
    {&m::sum_bills_accepted, 0, machine_line("bills_in")},
    {&m::sum_bills_stacker, 0, machine_line("bills_to_stacker")},
    {&m::sum_test_vends, 0, machine_line("test_vends")},
    {&m::sum_server_credit, 0, machine_line("server_credit")},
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
  auto count_cell = [&](const TotalAmount& a) {
    if (!a.present()) return std::string("-");
    std::optional<uint64_t> v = total_amount(d.totals, a);
    return v ? number(*v) : no_data(lang);
  };
  auto value_cell = [&](const TotalAmount& a) {
    std::optional<uint64_t> v = total_amount(d.totals, a);
    return v ? format_money(*v, d.decimal_point) : no_data(lang);
  };
  for (const TotalRow& row : machine_totals::kCommonRowTable)
    list.rows.push_back({row_title(row, lang), count_cell(row.line.res_count), value_cell(row.line.res_value),
                         count_cell(row.line.tot_count), value_cell(row.line.tot_value)});
  return list;
}

PageList results_list(const AuditData& d, uint8_t lang) {
  PageList list;
  list.headers = {text(m::col_name, lang), text(m::col_current, lang), text(m::col_total, lang),
                  text(m::col_maintenance, lang)};
  auto value_cell = [&](const TotalAmount& a) {
    std::optional<uint64_t> v = total_amount(d.totals, a);
    return v ? format_money(*v, d.decimal_point) : no_data(lang);
  };
  for (const ResultRow& row : kResultRows) {
    std::string title = row.arg ? text(*row.title, lang, {MessageArg(row.arg)}) : text(*row.title, lang);
    std::optional<uint64_t> maintenance;
    if (row.maintenance_manual) maintenance = maintenance_sum(d, tube::Manual);
    if (row.maintenance_filled) maintenance = maintenance_sum(d, tube::Filled);
    list.rows.push_back({title, value_cell(row.line.res_value), value_cell(row.line.tot_value),
                         maintenance ? format_money(*maintenance, d.decimal_point) : std::string()});
  }
  return list;
}

}  // namespace mervik
