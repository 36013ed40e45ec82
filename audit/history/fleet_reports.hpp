#pragma once
// What the history tells: each visit's sales since the one before, a period's sales
// per machine and product, and the machines with their last sales.
//
// Counters in the files are totals that only grow, so what a machine sold between
// two visits is the difference of its totals. A total that went down (the counters
// were reset, the board replaced) starts a new series: that visit's differences are
// unknown, the visit is marked, and nothing is counted for it, never a negative sale.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audit/history/history_store.hpp"

namespace mervik::history {

struct ProductVisit {
  std::string section, cell, name;
  std::optional<int64_t> price;
  // Paid vends since the previous visit; absent at a machine's first visit, for a
  // product new in this audit, and at a new series.
  std::optional<int64_t> units, value;
};

struct Visit {
  std::string serial, vm_number, taken_at, file_name;
  bool dated_by_file = false;
  std::optional<int64_t> decimal_point;
  std::optional<std::string> previous_at;  // the previous visit's time
  std::optional<int64_t> days;             // whole days since it
  bool new_series = false;                 // a total went down since the previous visit
  // Since the previous visit: paid vends and their value, cash (coins to the cashbox
  // and the tubes, bills) and cashless (both devices).
  std::optional<int64_t> vends, value, coins, bills, cashless;
  std::vector<ProductVisit> products;  // page, then product order
};

struct Period {
  std::string serial;    // one machine, or empty for all
  std::string from, to;  // "YYYY-MM-DD", inclusive; empty: open
  bool contains(const std::string& taken_at) const;
};

// Every visit of the period's machines in machine order (by serial), then in time
// order; visits before `from` are read (they are the first visits' previous ones) but
// not given.
DbError walk_visits(HistoryStore& store, const Period& period, const std::function<void(Visit&&)>& visit);

struct ProductSalesTotal {
  std::string serial, vm_number;
  std::optional<int64_t> decimal_point;
  std::string section, cell, name;  // the name and price of the latest audit
  std::optional<int64_t> price;
  int64_t units = 0, value = 0;     // paid vends in the period
  int visits = 0;                   // visits whose differences were counted
};

struct SeriesStart {
  std::string serial, taken_at;  // the visit at which a total went down
};

struct FleetSales {
  std::vector<ProductSalesTotal> products;  // machine, then page and product order
  std::vector<SeriesStart> resets;
};

DbError fleet_sales(HistoryStore& store, const Period& period, FleetSales& sales);

struct MachineSummary {
  std::string serial, vm_number;
  std::string first_at, last_at;
  bool last_dated_by_file = false;
  int64_t audits = 0;
  std::optional<int64_t> decimal_point;
  // The last period: from the visit before the last to the last.
  std::optional<int64_t> last_days, last_vends, last_value;
  std::optional<double> vends_per_day;
  bool stopped = false;  // sold nothing over a last period of at least a day
};

// Machines whose sales stopped first, then the others, each group by serial.
DbError fleet_machines(HistoryStore& store, std::vector<MachineSummary>& machines);

// Whole days from one time text to another ("YYYY-MM-DD hh:mm:ss"), by the calendar.
std::optional<int64_t> days_between(const std::string& from, const std::string& to);

// Product display order: page, then product number as the page sorts it.
bool product_before(const std::string& section_a, const std::string& cell_a, const std::string& section_b,
                    const std::string& cell_b);

}  // namespace mervik::history
