// The fleet history on both engines: what an import stores, what it refuses, and
// that the reports add up to what the machines really sold.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audit/history/fleet_reports.hpp"
#include "audit/history/history_schema.hpp"
#include "audit/history/history_store.hpp"
#include "audit/history/history_messages.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/message_table_check.hpp"
#include "tests/common/test_support.hpp"
#include "tests/history/history_engines.hpp"
#include "tests/history/history_test_support.hpp"
#include "tests/support/fleet_generator.hpp"

namespace mervik {
namespace {

using history::DbError;
using history::DbFault;
using history::HistoryStore;
using history::Stored;
using test::Engine;

class History : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override { db_ = std::make_unique<test::ScratchDatabase>(GetParam()); }

  std::unique_ptr<HistoryStore> open(bool writing = true) {
    DbError e;
    auto store = HistoryStore::open(db_->location(), writing, e);
    EXPECT_TRUE(store) << e.detail;
    return store;
  }

  std::unique_ptr<test::ScratchDatabase> db_;
};

std::string machine_audit(const std::string& serial, const std::string& date_line, int tea_count) {
  std::vector<std::string> lines{"ID1*" + serial + "*0*1234**CHK*VM1", "ID4*2*1978", "PA1*10*120*TEA",
                                 "PA2*" + std::to_string(tea_count) + "*" + std::to_string(tea_count * 120)};
  if (!date_line.empty()) lines.push_back(date_line);
  return audit_envelope(lines);
}

TEST_P(History, StoresAnAuditOnceAndRefusesAnotherFileWithItsKey) {
  auto store = open();
  const std::string first = machine_audit("M-1", "EA3*1*240301*0930", 10);
  EXPECT_EQ(test::store_text(*store, first, "a.DTS"), Stored::New);
  EXPECT_EQ(test::store_text(*store, first, "copy of a.DTS"), Stored::AlreadyThere);
  // Same machine and audit time, other counts: refused, not merged.
  EXPECT_EQ(test::store_text(*store, machine_audit("M-1", "EA3*1*240301*0930", 11), "b.DTS"), Stored::Conflict);
  // The same time on another machine is another audit.
  EXPECT_EQ(test::store_text(*store, machine_audit("M-2", "EA3*1*240301*0930", 11), "c.DTS"), Stored::New);
  // A file that names no machine cannot be kept.
  EXPECT_EQ(test::store_text(*store, audit_envelope({"ID4*2", "PA1*10*120*TEA", "PA2*1*120"}), "d.DTS"),
            Stored::NoMachine);
  EXPECT_EQ(test::count_rows(store->connection(), "SELECT count(*) FROM audit"), 2);
  EXPECT_EQ(test::count_rows(store->connection(), "SELECT paid_count FROM audit_product WHERE audit_id = 1"), 10);
}

TEST_P(History, FilesWithoutAuditDateAreKeyedByContentAndDatedByTheirTime) {
  auto store = open();
  std::tm march{};
  march.tm_year = 124, march.tm_mon = 2, march.tm_mday = 5, march.tm_hour = 14, march.tm_isdst = -1;
  const std::time_t t1 = std::mktime(&march);
  const std::time_t t2 = t1 + 7 * 86400;
  const std::string a = machine_audit("M-1", "", 10), b = machine_audit("M-1", "", 25);
  EXPECT_EQ(test::store_text(*store, a, "a.DTS", t1), Stored::New);
  EXPECT_EQ(test::store_text(*store, b, "b.DTS", t2), Stored::New);
  EXPECT_EQ(test::store_text(*store, a, "a again.DTS", t2), Stored::AlreadyThere);
  std::vector<history::Visit> visits;
  ASSERT_FALSE(history::walk_visits(*store, {}, [&](history::Visit&& v) { visits.push_back(std::move(v)); }));
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_TRUE(visits[0].dated_by_file);
  EXPECT_EQ(visits[0].taken_at, "2024-03-05 14:00:00");
  EXPECT_EQ(visits[1].taken_at, "2024-03-12 14:00:00");
  EXPECT_EQ(visits[1].days, 7);
  ASSERT_EQ(visits[1].products.size(), 1u);
  EXPECT_EQ(visits[1].products[0].units, 15);
}

TEST_P(History, UpgradesAnOlderSchemaInPlace) {
  DbError e;
  {
    auto older = HistoryStore::over(history::open_connection(db_->location(), true, e), true, e, 1);
    ASSERT_TRUE(older) << e.detail;
    ASSERT_EQ(test::store_text(*older, machine_audit("M-1", "EA3*1*240301*0930", 10), "a.DTS"), Stored::New);
  }
  auto store = open();
  int version = 0;
  ASSERT_FALSE(history::read_schema_version(store->connection(), version));
  EXPECT_EQ(version, history::current_schema_version());
  EXPECT_EQ(test::count_rows(store->connection(), "SELECT count(*) FROM audit_product"), 1);
  if (GetParam() == Engine::Sqlite) {
    // The file as it was is kept beside it, and is a history of the old version.
    ASSERT_FALSE(store->upgrade_copy().empty());
    auto copy = history::open_sqlite(store->upgrade_copy(), false, e);
    ASSERT_TRUE(copy) << e.detail;
    ASSERT_FALSE(history::read_schema_version(*copy, version));
    EXPECT_EQ(version, 1);
  }
}

TEST_P(History, RefusesANewerSchemaAndLeavesItAlone) {
  { auto store = open(); }
  {
    DbError e;
    auto db = history::open_connection(db_->location(), false, e);
    ASSERT_FALSE(db->run("UPDATE schema_version SET version = 99"));
  }
  const std::string before = [&] {
    DbError e;
    auto db = history::open_connection(db_->location(), false, e);
    return test::dump(*db);
  }();
  for (bool writing : {true, false}) {
    DbError e;
    EXPECT_FALSE(HistoryStore::open(db_->location(), writing, e));
    EXPECT_EQ(e.fault, DbFault::NewerSchema);
  }
  DbError e;
  auto db = history::open_connection(db_->location(), false, e);
  EXPECT_EQ(test::dump(*db), before);
}

TEST_P(History, AWriterWaitsForAnotherAndThenGivesUpAsLocked) {
  auto store = open();
  DbError e;
  auto other = history::open_connection(db_->location(), false, e);
  ASSERT_FALSE(other->begin_writing());
  auto data = std::make_unique<AuditData>();
  const std::string text = machine_audit("M-1", "EA3*1*240301*0930", 10);
  test::load_text(text, *data);
  store->store(history::snapshot_audit(*data, text, 0, "a.DTS"), e);
  EXPECT_EQ(e.fault, DbFault::Locked);
  other->rollback();
  EXPECT_EQ(test::count_rows(store->connection(), "SELECT count(*) FROM audit"), 0);
}

// A year of daily audits of fifty machines; machine 7's counters are reset before its
// audit of day 120, machine 13's board is replaced before day 250.
TEST_P(History, AYearOfAFleetAddsUpToWhatWasSold) {
  test::FleetPlan plan;
  plan.reset_machine = 7, plan.reset_day = 120, plan.board_machine = 13, plan.board_day = 250;
  constexpr int kDays = 365;
  test::FleetGenerator fleet(plan);
  auto store = open();
  // What `audit sales` says of each machine's first and last file.
  std::vector<MachineSales> first(plan.machines), last(plan.machines);
  auto data = std::make_unique<AuditData>();
  std::vector<std::string> texts;  // of a few days, imported again below
  for (int d = 0; d < kDays; ++d) {
    fleet.advance_to(d);
    for (int m = 0; m < plan.machines; ++m) {
      const std::string text = fleet.audit(m);
      test::load_text(text, *data);
      DbError e;
      ASSERT_EQ(store->store(history::snapshot_audit(*data, text, 0, "day" + std::to_string(d)), e), Stored::New)
          << e.detail;
      (d == 0 ? first : last)[static_cast<size_t>(m)] = machine_sales(*data, kEnglish);
      if (d % 73 == 5) texts.push_back(text);
    }
  }

  history::FleetSales sales;
  ASSERT_FALSE(history::fleet_sales(*store, {}, sales));
  ASSERT_EQ(sales.products.size(), static_cast<size_t>(plan.machines * plan.products));
  for (const history::ProductSalesTotal& p : sales.products) {
    const int m = std::stoi(p.serial.substr(3));
    int product = -1;
    for (int i = 0; i < plan.products; ++i)
      if (fleet.page_cell(i) == p.cell) product = i;
    ASSERT_GE(product, 0) << p.cell;
    SCOPED_TRACE(p.serial + " " + p.cell);
    // What was really sold from the first audit to the last, without the days
    // between the last audit before a restart and the first after it.
    int64_t sold = 0;
    for (int d = 1; d < kDays; ++d)
      if (!(m == plan.reset_machine && d == plan.reset_day) && !(m == plan.board_machine && d == plan.board_day))
        sold += test::FleetGenerator::sold(m, d, product);
    EXPECT_EQ(p.units, sold);
    EXPECT_EQ(p.value, sold * test::FleetGenerator::price(product));
    if (m != plan.reset_machine && m != plan.board_machine) {
      // The same as the difference of audit sales' totals of the first and last file.
      const ProductSales& a = first[static_cast<size_t>(m)].products[static_cast<size_t>(product)];
      const ProductSales& b = last[static_cast<size_t>(m)].products[static_cast<size_t>(product)];
      ASSERT_EQ(a.product, p.cell);
      EXPECT_EQ(p.units, int64_t{*b.tot_count} - int64_t{*a.tot_count});
      EXPECT_EQ(p.value, int64_t{*b.tot_value} - int64_t{*a.tot_value});
      EXPECT_EQ(p.visits, kDays - 1);
    }
  }
  // Each restart is reported once, at its visit.
  ASSERT_EQ(sales.resets.size(), 2u);
  EXPECT_EQ(sales.resets[0].serial, fleet.serial(plan.reset_machine));
  EXPECT_EQ(sales.resets[0].taken_at.substr(0, 10), fleet.day_text(plan.reset_day));
  EXPECT_EQ(sales.resets[1].serial, fleet.serial(plan.board_machine));
  EXPECT_EQ(sales.resets[1].taken_at.substr(0, 10), fleet.day_text(plan.board_day));

  // A period: the sum of its visits' differences, per product and per visit.
  const history::Period february{"", "2024-02-01", "2024-02-29"};
  history::FleetSales month;
  ASSERT_FALSE(history::fleet_sales(*store, february, month));
  std::map<std::pair<std::string, std::string>, int64_t> visit_sums;
  int64_t vends = 0;
  ASSERT_FALSE(history::walk_visits(*store, february, [&](history::Visit&& v) {
    for (const history::ProductVisit& pv : v.products) visit_sums[{v.serial, pv.cell}] += pv.units.value_or(0);
    vends += v.vends.value_or(0);
  }));
  int64_t month_units = 0;
  for (const history::ProductSalesTotal& p : month.products) {
    EXPECT_EQ(p.units, (visit_sums[{p.serial, p.cell}])) << p.serial << " " << p.cell;
    month_units += p.units;
    const int m = std::stoi(p.serial.substr(3));
    int product = 0;
    while (fleet.page_cell(product) != p.cell) ++product;
    int64_t sold = 0;
    for (int d = 31; d <= 59; ++d) sold += test::FleetGenerator::sold(m, d, product);
    EXPECT_EQ(p.units, sold) << p.serial << " " << p.cell;
  }
  EXPECT_EQ(vends, month_units);  // the machine totals agree with the products'

  // The machines whose sales stopped (16, 33) come first.
  std::vector<history::MachineSummary> machines;
  ASSERT_FALSE(history::fleet_machines(*store, machines));
  ASSERT_EQ(machines.size(), static_cast<size_t>(plan.machines));
  EXPECT_TRUE(machines[0].stopped && machines[1].stopped && !machines[2].stopped);
  EXPECT_EQ(machines[0].serial, fleet.serial(16));
  EXPECT_EQ(machines[0].audits, kDays);

  // Importing again changes nothing.
  const std::string before = test::dump(store->connection());
  for (const std::string& text : texts) EXPECT_EQ(test::store_text(*store, text, "again"), Stored::AlreadyThere);
  EXPECT_EQ(test::dump(store->connection()), before);
}

// Files of other makers' machines: three of the four give no audit date, so each is
// keyed by its content and dated by its modification time; the products are the sales
// list's.
TEST_P(History, KeepsTheRealFilesOfOtherMakers) {
  auto store = open();
  size_t files = 0, products = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test::data_path("realworld"))) {
    if (entry.path().extension() != ".DTS") continue;
    const std::string text = test::read_file(entry.path().string());
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;  // these files ask questions; each answered Yes
    DtsReader reader(text.data(), text.size());
    ASSERT_TRUE(load_audit(reader, prompter, *data));
    DbError e;
    const auto snapshot = history::snapshot_audit(*data, text, 1700000000 + static_cast<std::time_t>(files), "real");
    EXPECT_EQ(store->store(snapshot, e), Stored::New) << entry.path();
    EXPECT_EQ(store->store(snapshot, e), Stored::AlreadyThere) << entry.path();
    products += machine_sales(*data, kEnglish).products.size();
    ++files;
  }
  ASSERT_EQ(files, 4u);
  std::vector<history::Visit> visits;
  ASSERT_FALSE(history::walk_visits(*store, {}, [&](history::Visit&& v) { visits.push_back(std::move(v)); }));
  ASSERT_EQ(visits.size(), files);
  size_t listed = 0, by_file = 0;
  for (const history::Visit& v : visits) {
    by_file += v.dated_by_file;
    EXPECT_FALSE(v.previous_at);  // one audit per machine: nothing sold since
    listed += v.products.size();
  }
  EXPECT_EQ(listed, products);
  EXPECT_EQ(by_file, 3u);
}

TEST(HistoryMessages, HaveFourLanguages) { test::expect_complete_table(msg::history::all); }

INSTANTIATE_TEST_SUITE_P(Engines, History, ::testing::Values(Engine::Sqlite, Engine::Postgres), test::engine_name);

}  // namespace
}  // namespace mervik
