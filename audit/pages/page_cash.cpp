// The coins and bills pages: first the changer tubes (recycler positions), then the
// coins (bills) that stand at none.
#include "audit/pages/page_cells.hpp"
#include "audit/pages/page_messages.hpp"
#include "audit/pages/page_texts.hpp"

namespace mervik {

namespace m = msg::page;
using namespace cells;

namespace {

// "resettable / total", each a count or "?".
template <size_t N>
std::string pair_cell(const Counters<N>& c, size_t res, size_t tot) {
  // A slot whose presence bit is clear prints "?", so each half stands alone: resettable 5 present
  // and total missing gives "5 / ?".
  auto one = [&](size_t s) { return c.has(s) ? number(c.value[s]) : std::string("?"); };
  return one(res) + " / " + one(tot);
}

// Zero stands for an unknown value and prints "-"; any other value goes through format_money with
// the file's decimal point.
std::string value_cell(uint32_t value, uint8_t decimal_point) {
  return value == 0 ? std::string("-") : format_money(value, decimal_point);
}

// The routing bits as a type: cashbox (stacker), tube (recycler), both "?", none "-NO DATA-".
std::string route_cell(uint8_t routing, const Message& one, const Message& two, uint8_t lang) {
  // Only the two low routing bits count; with both set the route is unclear and shows "?".
  switch (routing & 3) {
    case kRouteCashbox: return text(one, lang);
    case kRouteTube: return text(two, lang);
    case 3: return "?";
    default: return no_data(lang);
  }
}

// The content of a tube or recycler position: the count, ", full" when the flag says
// so, the failure text for a full one that holds nothing.
template <size_t N>
std::string store_cell(const Counters<N>& c, size_t count_slot, size_t full_slot, const Message& failure,
                       uint8_t lang) {
  // Full only when the flag is present and exactly 1; any other stored value counts as not full.
  bool full = c.has(full_slot) && c.value[full_slot] == 1;
  if (c.has(count_slot)) {
    // A full flag with a zero count is shown as the caller's failure text instead of "0" plus the
    // full suffix.
    if (full && c.value[count_slot] == 0) return text(failure, lang);
    return number(c.value[count_slot]) + (full ? text(msg::audit_comma_full, lang) : std::string());
  }
  return full ? text(msg::audit_full, lang) : no_data(lang);
}

// A count column: its header and the resettable and total slot indices that pair_cell reads from a
// Counters group.
struct CountColumn {
  const Message* header;
  uint8_t res, tot;
};

// headers() and add_counts() both walk this array, so header texts and count cells stay in step.
const CountColumn kCoinColumns[] = {
    {&m::col_accepted, coin::AcceptedRes, coin::AcceptedTot},
    {&m::col_to_cashbox, coin::CashboxRes, coin::CashboxTot},
    {&m::col_to_tube, coin::TubeRes, coin::TubeTot},
    {&m::col_dispensed, coin::DispensedRes, coin::DispensedTot},
    {&m::col_manual, coin::ManualRes, coin::ManualTot},
    {&m::col_filled, coin::FilledRes, coin::FilledTot},
};

const CountColumn kBillColumns[] = {
    {&m::col_accepted, bill::AcceptedRes, bill::AcceptedTot},
    {&m::col_to_stacker, bill::StackerRes, bill::StackerTot},
    {&m::col_to_recycler, bill::RecyclerRes, bill::RecyclerTot},
    {&m::col_dispensed, bill::DispensedRes, bill::DispensedTot},
    {&m::col_manual, bill::ManualRes, bill::ManualTot},
    {&m::col_transferred, bill::TransferredRes, bill::TransferredTot},
    {&m::col_filled, bill::FilledRes, bill::FilledTot},
};

template <size_t N, size_t C>
void add_counts(std::vector<std::string>& row, const Counters<N>* counts, const CountColumn (&columns)[C],
                bool no_data_without_counts, uint8_t lang) {
  // "-NO DATA-" when there is no group, or when asked and the group has no counter at all;
  // otherwise "res / tot".
  for (const CountColumn& column : columns) {
    if (counts == nullptr || (no_data_without_counts && !counts->any()))
      row.push_back(no_data(lang));
    else
      row.push_back(pair_cell(*counts, column.res, column.tot));
  }
}

template <size_t C>
std::vector<std::string> headers(std::initializer_list<const Message*> first, const CountColumn (&columns)[C],
                                 uint8_t lang) {
  std::vector<std::string> h;
  for (const Message* m : first) h.push_back(text(*m, lang));
  for (const CountColumn& c : columns) h.push_back(text(*c.header, lang));
  return h;
}

}  // namespace

// Rows come in two passes: one per changer tube that has something to show, then one per coin
// entry standing at no tube.
PageList coins_list(const AuditData& d, uint8_t lang) {
  PageList list;
  list.headers = headers({&m::col_number, &m::col_value, &m::col_type, &m::col_tube}, kCoinColumns, lang);
  for (size_t t = 0; t < kTubes; ++t) {
    const Counters<tube::kCount>& tube_counts = d.tubes[t];
    bool has_value = tube_counts.has(tube::CoinValue) && tube_counts.value[tube::CoinValue] != 0;
    bool full = tube_counts.has(tube::Full) && tube_counts.value[tube::Full] == 1;
    // A tube is skipped only when it has no nonzero coin value, no count at all and no full flag;
    // a present count of zero keeps it.
    if (!has_value && !tube_counts.has(tube::Count) && !full) continue;
    // The coin entry of the same index belongs to this tube only when its tube field points back
    // to t.
    const CoinEntry* entry = d.coins[t].tube == t ? &d.coins[t] : nullptr;
    // The tube's own nonzero coin value wins, then the matching entry's value; with neither, the
    // value stays 0 and prints "-".
    uint32_t value = has_value ? tube_counts.value[tube::CoinValue] : entry ? entry->value : 0;
    uint8_t routing = entry ? entry->routing : 0;
    std::vector<std::string> row{number(t), value_cell(value, d.decimal_point),
                                 route_cell(routing, msg::audit_route_cashbox, msg::audit_route_tube, lang),
                                 (routing & 3) == kRouteCashbox
                                     ? std::string("-")
                                     : store_cell(tube_counts, tube::Count, tube::Full, msg::audit_tube_failt, lang)};
    // Coins pass true: a matched entry with no counters fills every count column with "-NO DATA-"
    // rather than "? / ?".
    add_counts(row, entry ? &entry->counts : nullptr, kCoinColumns, true, lang);
    list.rows.push_back(std::move(row));
  }
  for (const CoinEntry& coin : d.coins) {
    // Coins with no value, or standing at a tube, get no row here; the number and tube cells are
    // "-".
    if (coin.value == 0 || coin.tube != kAuditNone8) continue;
    std::vector<std::string> row{"-", value_cell(coin.value, d.decimal_point),
                                 route_cell(coin.routing, msg::audit_route_cashbox, msg::audit_route_tube, lang),
                                 "-"};
    add_counts(row, &coin.counts, kCoinColumns, true, lang);
    list.rows.push_back(std::move(row));
  }
  return list;
}

PageList bills_list(const AuditData& d, uint8_t lang) {
  PageList list;
  list.headers = headers({&m::col_number, &m::col_value, &m::col_type, &m::col_recycler}, kBillColumns, lang);
  for (size_t p = 0; p < kRecyclerPositions; ++p) {
    const Counters<recycler::kCount>& position = d.recycler[p];
    auto above_zero = [&](size_t s) { return position.has(s) && position.value[s] > 0; };
    bool full = position.has(recycler::Full) && position.value[recycler::Full] == 1;
    // Unlike tubes, a present count of zero does not keep a position; it needs the full flag, or a
    // value or count above zero.
    if (!full && !above_zero(recycler::BillValue) && !above_zero(recycler::Count)) continue;
    const BillEntry& entry = d.bills[p];
    // Unassigned positions get "-NO DATA-" for the type and every count column, but the recycler
    // cell is still filled.
    bool assigned = entry.recycler == p && entry.value != 0;
    // The value comes only from the position's own counter, never from the bill entry; missing
    // gives 0 and "-".
    uint32_t value = position.has(recycler::BillValue) ? position.value[recycler::BillValue] : 0;
    std::vector<std::string> row{
        number(p), value_cell(value, d.decimal_point),
        assigned ? route_cell(entry.routing, msg::audit_route_stacker, msg::audit_route_recycler, lang)
                 : no_data(lang),
        assigned && (entry.routing & 3) == kRouteCashbox
            ? std::string("-")
            : store_cell(position, recycler::Count, recycler::Full, msg::audit_rec_failt, lang)};
    // Bills pass false: an assigned entry whose counters are all missing shows "? / ?" per column.
    add_counts(row, assigned ? &entry.counts : nullptr, kBillColumns, false, lang);
    list.rows.push_back(std::move(row));
  }
  for (const BillEntry& bill : d.bills) {
    if (bill.value == 0 || bill.recycler != kAuditNone8) continue;
    std::vector<std::string> row{
        "-", value_cell(bill.value, d.decimal_point),
        route_cell(bill.routing, msg::audit_route_stacker, msg::audit_route_recycler, lang), "-"};
    add_counts(row, &bill.counts, kBillColumns, false, lang);
    list.rows.push_back(std::move(row));
  }
  return list;
}

}  // namespace mervik
