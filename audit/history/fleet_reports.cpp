/*
 * Computes the history reports from the stored audits: each visit's sales as differences of
 * growing totals, a period's sums per machine and product, and a summary per machine. walk_visits
 * streams audits, then products, from the store into VisitWalker. The walker relies on audits
 * ordered by machine and time, with products in the same audit order. It compares each audit with
 * the same machine's audit before it and passes the Visit on only when its day lies in the period.
 * fleet_sales and fleet_machines consume that stream and rely on each machine's visits arriving
 * together.
 */
#include "audit/history/fleet_reports.hpp"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <unordered_map>

namespace mervik::history {

namespace {

constexpr std::string_view kSectionOrder[] = {"snack1", "snack2", "coffee1", "coffee2", "virtual"};

// An unknown section ranks after every known one.
int section_rank(const std::string& s) {
  for (size_t i = 0; i < std::size(kSectionOrder); ++i)
    if (kSectionOrder[i] == s) return static_cast<int>(i);
  return static_cast<int>(std::size(kSectionOrder));
}

// The place of a product on its page: snack cells in hexadecimal, hot drinks by
// number, the virtual products B1 to B4 (shown 99 to 96) before T.
long cell_rank(const std::string& section, const std::string& cell) {
  // Virtual cells 99 to 96 rank 0 to 3, so 99 comes first and T, at 1000, last. Snack cells are
  // read as hexadecimal ("1A" is 26) and hot drinks as decimal. Text that does not parse ranks 0,
  // and product_before then breaks the tie by text.
  if (section == "virtual") return cell == "T" ? 1000 : 99 - std::strtol(cell.c_str(), nullptr, 10);
  return std::strtol(cell.c_str(), nullptr, section.rfind("snack", 0) == 0 ? 16 : 10);
}

struct Totals {
  std::optional<int64_t> count, value;
};

// cur - prev when both are known; `down` when a total went down.
std::optional<int64_t> difference(std::optional<int64_t> prev, std::optional<int64_t> cur, bool& down) {
  // A missing side makes the difference unknown, not zero.
  if (!prev || !cur) return std::nullopt;
  if (*cur < *prev) {
    // The flag is shared by every difference of one visit; finish voids them all when any one is
    // set.
    down = true;
    return std::nullopt;
  }
  return *cur - *prev;
}

std::optional<int64_t> sum(std::optional<int64_t> a, std::optional<int64_t> b) {
  // One missing part does not void the other: cashbox coins of 500 with no tube count give 500;
  // both missing stay absent.
  if (!a) return b;
  if (!b) return a;
  return *a + *b;
}

// Walks the visits of each machine: the audits arrive first (by serial, then time),
// then their products in the same order, and each audit is compared with the
// machine's audit before it.
class VisitWalker {
 public:
  // Keeps references to the period and the callback, which must outlive the walker, as they do in
  // walk_visits.
  VisitWalker(const Period& period, const std::function<void(Visit&&)>& out) : period_(period), out_(out) {}

  // Audits are only buffered here; each is finished when products of a later audit arrive or at
  // end().
  void add_audit(AuditRow&& row) { audits_.push_back(std::move(row)); }

  void add_product(ProductRow&& p) {
    while (cursor_ < audits_.size() && audits_[cursor_].id != p.audit_id) finish(cursor_++);
    if (cursor_ < audits_.size()) products_.push_back(std::move(p));
  }

  // Must be called after the store's read to finish the audits still pending.
  void end() {
    while (cursor_ < audits_.size()) finish(cursor_++);
  }

 private:
  void finish(size_t index) {
    const AuditRow& a = audits_[index];
    // With audits sorted by machine and time, the entry just before is the same machine's previous
    // audit, if its machine id matches.
    const AuditRow* prev = index > 0 && audits_[index - 1].machine_id == a.machine_id ? &audits_[index - 1] : nullptr;
    // A machine's first audit clears the product memory, so products are never compared across
    // machines.
    if (!prev) last_.clear();
    Visit v;
    v.serial = a.serial;
    v.vm_number = a.vm_number;
    v.taken_at = a.taken_at;
    v.file_name = a.file_name;
    v.dated_by_file = a.dated_by_file;
    v.decimal_point = a.decimal_point;
    bool down = false;
    if (prev) {
      v.previous_at = prev->taken_at;
      v.days = days_between(prev->taken_at, a.taken_at);
      v.vends = difference(prev->paid_count, a.paid_count, down);
      v.value = difference(prev->paid_value, a.paid_value, down);
      const auto coins = sum(difference(prev->coins_cashbox, a.coins_cashbox, down),
                             difference(prev->coins_tubes, a.coins_tubes, down));
      v.coins = coins;
      v.bills = difference(prev->bills, a.bills, down);
      v.cashless = sum(difference(prev->cashless1, a.cashless1, down), difference(prev->cashless2, a.cashless2, down));
    }
    for (ProductRow& p : products_) {
      // The newline keeps section and cell apart in one key.
      const std::string key = p.section + '\n' + p.cell;
      ProductVisit pv{p.section, p.cell, p.name, p.price, std::nullopt, std::nullopt};
      auto found = last_.find(key);
      // A product is compared only if it was seen in the previous audit; if it is missing there,
      // no units are given.
      if (prev && found != last_.end() && found->second.audit_id == prev->id) {
        pv.units = difference(found->second.count, p.paid_count, down);
        pv.value = difference(found->second.value, p.paid_value, down);
      }
      // Recorded even when a total went down, so the next visit compares with this audit.
      last_[key] = {a.id, p.paid_count, p.paid_value};
      v.products.push_back(std::move(pv));
    }
    products_.clear();
    // Any total that went down voids every difference of the visit, the products' included.
    if (down) {
      // A new series: no difference of this visit is known.
      v.new_series = true;
      v.vends = v.value = v.coins = v.bills = v.cashless = std::nullopt;
      for (ProductVisit& pv : v.products) pv.units = pv.value = std::nullopt;
    }
    std::sort(v.products.begin(), v.products.end(), [](const ProductVisit& x, const ProductVisit& y) {
      return product_before(x.section, x.cell, y.section, y.cell);
    });
    // Visits before the period are still walked, because they serve as the previous audit; only
    // in-period visits are passed on.
    if (period_.contains(v.taken_at)) out_(std::move(v));
  }

  struct Last {
    int64_t audit_id;
    std::optional<int64_t> count, value;
  };
  const Period& period_;
  const std::function<void(Visit&&)>& out_;
  std::vector<AuditRow> audits_;
  size_t cursor_ = 0;
  std::vector<ProductRow> products_;
  std::unordered_map<std::string, Last> last_;
};

}  // namespace

bool Period::contains(const std::string& taken_at) const {
  // Compares the date part as text, which orders ISO dates correctly: "2023-11-27 10:11:00" lies
  // in "2023-11-01" to "2023-11-30".
  const std::string day = taken_at.substr(0, 10);
  return (from.empty() || day >= from) && (to.empty() || day <= to);
}

bool product_before(const std::string& sa, const std::string& ca, const std::string& sb, const std::string& cb) {
  const int ra = section_rank(sa), rb = section_rank(sb);
  if (ra != rb) return ra < rb;
  const long a = cell_rank(sa, ca), b = cell_rank(sb, cb);
  // The same rank within a page falls back to comparing the cell text.
  return a != b ? a < b : ca < cb;
}

std::optional<int64_t> days_between(const std::string& from, const std::string& to) {
  auto day_number = [](const std::string& t) -> std::optional<int64_t> {
    std::tm parts{};
    // Only the date is read, and timegm counts in UTC so daylight saving cannot shift a day.
    // "2023-11-27 23:00:00" to "2023-11-28 01:00:00" therefore gives 1.
    if (t.size() < 10 || std::sscanf(t.c_str(), "%d-%d-%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday) != 3)
      return std::nullopt;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&parts) / 86400);
  };
  const auto a = day_number(from), b = day_number(to);
  if (!a || !b) return std::nullopt;
  return *b - *a;
}

DbError walk_visits(HistoryStore& store, const Period& period, const std::function<void(Visit&&)>& visit) {
  VisitWalker walker(period, visit);
  // Only the machine and end bound go to the store; the start is applied per visit, since earlier
  // audits supply the previous values.
  DbError e = store.read({period.serial, period.to}, [&](AuditRow&& a) { walker.add_audit(std::move(a)); },
                         [&](ProductRow&& p) { walker.add_product(std::move(p)); });
  if (e) return e;
  walker.end();
  return {};
}

DbError fleet_sales(HistoryStore& store, const Period& period, FleetSales& sales) {
  // Per machine (in serial order, as the visits come), per product.
  std::map<std::pair<std::string, std::string>, size_t> index;  // (section, cell) of the current machine
  std::string machine;
  size_t machine_start = 0;
  // Sorts only the current machine's rows into page and product order, leaving machine order
  // intact.
  auto close_machine = [&] {
    std::sort(sales.products.begin() + static_cast<long>(machine_start), sales.products.end(),
              [](const ProductSalesTotal& x, const ProductSalesTotal& y) {
                return product_before(x.section, x.cell, y.section, y.cell);
              });
  };
  DbError e = walk_visits(store, period, [&](Visit&& v) {
    // A new serial closes the previous machine's block.
    if (v.serial != machine) {
      close_machine();
      machine = v.serial;
      machine_start = sales.products.size();
      index.clear();
    }
    if (v.new_series) sales.resets.push_back({v.serial, v.taken_at});
    for (ProductVisit& p : v.products) {
      // The first visit showing a product appends its row; later visits update that same row.
      auto [at, added] = index.try_emplace({p.section, p.cell}, sales.products.size());
      if (added) sales.products.push_back({v.serial, v.vm_number, v.decimal_point, p.section, p.cell, p.name, p.price});
      ProductSalesTotal& t = sales.products[at->second];
      t.name = p.name;  // the latest audit's
      t.price = p.price;
      t.vm_number = v.vm_number;
      t.decimal_point = v.decimal_point;
      // Only visits with both differences known add to the sums and to the visit count.
      if (p.units && p.value) {
        t.units += *p.units;
        t.value += *p.value;
        ++t.visits;
      }
    }
  });
  // Closes the last machine, and also runs when the walk failed.
  close_machine();
  return e;
}

DbError fleet_machines(HistoryStore& store, std::vector<MachineSummary>& machines) {
  // An empty period walks every machine over its whole history.
  DbError e = walk_visits(store, {}, [&](Visit&& v) {
    // Each change of serial starts a new summary, with the first visit's time.
    if (machines.empty() || machines.back().serial != v.serial) {
      machines.push_back({});
      machines.back().serial = v.serial;
      machines.back().first_at = v.taken_at;
    }
    MachineSummary& m = machines.back();
    m.vm_number = v.vm_number;
    m.last_at = v.taken_at;
    m.last_dated_by_file = v.dated_by_file;
    m.decimal_point = v.decimal_point;
    ++m.audits;
    m.last_days = v.days;
    m.last_vends = v.vends;
    m.last_value = v.value;
  });
  if (e) return e;
  for (MachineSummary& m : machines) {
    // Requires a last period of at least one day with known vends; otherwise the rate is absent
    // and the machine is not marked stopped.
    if (m.last_days && *m.last_days > 0 && m.last_vends) {
      m.vends_per_day = static_cast<double>(*m.last_vends) / static_cast<double>(*m.last_days);
      m.stopped = *m.last_vends == 0;
    }
  }
  // Stable, so each group keeps the serial order of the walk.
  std::stable_sort(machines.begin(), machines.end(),
                   [](const MachineSummary& a, const MachineSummary& b) { return a.stopped && !b.stopped; });
  return {};
}

}  // namespace mervik::history
