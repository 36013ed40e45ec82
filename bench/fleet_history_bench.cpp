// The fleet history's speed: importing audit files into SQLite and into PostgreSQL
// against reading the same files for `audit sales` (the floor), and the reports over a
// year of a thousand machines on SQLite. Figures and the reasoning for larger fleets
// are in audit/history/README.md.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audit/reading/audit_reader.hpp"
#include "audit/history/fleet_reports.hpp"
#include "audit/history/history_store.hpp"
#include "audit/sales/product_sales.hpp"
#include "common/dts_reader.hpp"
#include "common/prompter.hpp"
#include "tests/support/fleet_generator.hpp"

namespace {

namespace fs = std::filesystem;
using namespace mervik;

// 100 machines over 100 days gives 10,000 audit files, with 30 products in the plan.
constexpr int kMachines = 100, kDays = 100, kProducts = 30;  // 10,000 files

// Everything the benchmark writes, removed at its end.
fs::path bench_dir() {
  // The process id keeps runs apart. Every call makes sure the folder exists and returns the same
  // path.
  fs::path d = fs::temp_directory_path() / ("mervik-fleet-bench-" + std::to_string(getpid()));
  fs::create_directories(d);
  return d;
}

struct Files {
  std::vector<std::string> paths;
  size_t bytes = 0;
};

const Files& audit_files() {
  // The files are made once. For each of the 100 days the fleet advances, and each machine's audit
  // is written as serial-day.DTS, with the bytes summed for the rate counters.
  static const Files files = [] {
    Files f;
    test::FleetPlan plan;
    plan.machines = kMachines;
    plan.products = kProducts;
    test::FleetGenerator fleet(plan);
    fs::create_directories(bench_dir() / "files");
    for (int d = 0; d < kDays; ++d) {
      fleet.advance_to(d);
      for (int m = 0; m < kMachines; ++m) {
        const std::string text = fleet.audit(m);
        f.paths.push_back((bench_dir() / "files" / (fleet.serial(m) + "-" + std::to_string(d) + ".DTS")).string());
        std::ofstream(f.paths.back(), std::ios::binary) << text;
        f.bytes += text.size();
      }
    }
    return f;
  }();
  return files;
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Both counters multiply the per-pass totals by the iterations and, as rates, divide by elapsed
// time. MB here means 10^6 bytes.
void set_file_counters(benchmark::State& state, const Files& f) {
  state.counters["files/s"] = benchmark::Counter(static_cast<double>(f.paths.size()) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(f.bytes) / 1e6 * state.iterations(),
                                              benchmark::Counter::kIsRate);
}

// The floor: each file read and loaded, and its sales list made, as `audit sales` does.
void BM_AuditSalesFloor(benchmark::State& state) {
  const Files& f = audit_files();
  // One AuditData on the heap is reused for every file.
  auto data = std::make_unique<AuditData>();
  for (auto _ : state) {
    for (const std::string& path : f.paths) {
      const std::string bytes = read_all(path);
      ScriptedPrompter prompter;
      DtsReader reader(bytes.data(), bytes.size());
      load_audit(reader, prompter, *data);
      benchmark::DoNotOptimize(machine_sales(*data, kEnglish));
    }
  }
  set_file_counters(state, f);
}
// One iteration is one pass over all 10,000 files.
BENCHMARK(BM_AuditSalesFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

// What `fleet import` does for each file: read, load, keep (one transaction each).
int64_t import_all(const std::string& location, const Files& f) {
  history::DbError e;
  // Without a store nothing can be measured, so the error detail is printed and the process
  // aborts.
  auto store = history::HistoryStore::open(location, true, e);
  if (!store) {
    std::fprintf(stderr, "%s\n", e.detail.c_str());
    std::abort();
  }
  auto data = std::make_unique<AuditData>();
  int64_t stored = 0;
  for (const std::string& path : f.paths) {
    const std::string bytes = read_all(path);
    ScriptedPrompter prompter;
    DtsReader reader(bytes.data(), bytes.size());
    load_audit(reader, prompter, *data);
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Only audits the store reports as New are counted; any other result adds nothing.
    stored += store->store(history::snapshot_audit(*data, bytes, st.st_mtime, path), e) == history::Stored::New;
  }
  return stored;
}

void BM_ImportIntoSqlite(benchmark::State& state) {
  const Files& f = audit_files();
  const std::string location = (bench_dir() / "import.sqlite").string();
  int64_t size = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The database and its WAL and shared-memory files are removed outside the timing, so every
    // import starts from an empty store.
    fs::remove(location);
    fs::remove(location + "-wal");
    fs::remove(location + "-shm");
    state.ResumeTiming();
    benchmark::DoNotOptimize(import_all(location, f));
    state.PauseTiming();
    {  // the whole file, its log written back
      history::DbError e;
      auto db = history::open_sqlite(location, false, e);
      // The checkpoint with TRUNCATE writes the log back into the main file and empties it, so the
      // file size read next covers the whole database. The scope then closes this connection.
      db->run("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    size = static_cast<int64_t>(fs::file_size(location));
    state.ResumeTiming();
  }
  set_file_counters(state, f);
  // This is the database size in bytes divided by the 10,000 audits.
  state.counters["bytes/audit"] = static_cast<double>(size) / static_cast<double>(f.paths.size());
}
BENCHMARK(BM_ImportIntoSqlite)->Unit(benchmark::kMillisecond)->Iterations(1);

// A private server for the benchmark (the tests' own script), removed at exit.
struct Server {
  std::string dir, uri;
  Server() {
    dir = (bench_dir() / "postgres").string();
    // The script is run with start and the folder. Its first output line, with trailing newlines
    // stripped, is the connection URI, and a non-zero exit clears it so the benchmark skips.
    if (FILE* out = popen((std::string(MERVIK_POSTGRES_SERVER) + " start " + dir).c_str(), "r")) {
      char line[512] = {};
      if (std::fgets(line, sizeof line, out)) uri = line;
      while (!uri.empty() && uri.back() == '\n') uri.pop_back();
      if (pclose(out) != 0) uri.clear();
    }
  }
  // The server is stopped at destruction, which for the static instance below happens at program
  // exit.
  ~Server() { std::system((std::string(MERVIK_POSTGRES_SERVER) + " stop " + dir).c_str()); }
};

void BM_ImportIntoPostgres(benchmark::State& state) {
  static Server server;
  if (server.uri.empty()) {
    state.SkipWithError("the PostgreSQL server could not be started");
    return;
  }
  const Files& f = audit_files();
  // The URI's database is swapped, so A/postgres?Q becomes A/bench?Q. The part before it and the
  // query after the first question mark are kept.
  const std::string location = server.uri.substr(0, server.uri.find("/postgres?")) + "/bench?" +
                               server.uri.substr(server.uri.find('?') + 1);
  double size = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      history::DbError e;
      auto admin = history::open_postgres(server.uri, e);
      // Outside the timing, the bench database is dropped and created anew through the admin
      // connection. That connection closes with its scope before timing resumes.
      admin->run("DROP DATABASE IF EXISTS bench");
      admin->run("CREATE DATABASE bench");
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(import_all(location, f));
    state.PauseTiming();
    history::DbError e;
    auto db = history::open_postgres(location, e);
    // VACUUM ANALYZE settles the tables before pg_database_size is read. The callback takes column
    // 0 of its single row.
    db->run("VACUUM ANALYZE");
    db->run("SELECT pg_database_size(current_database())", {},
            [&](const history::SqlRow& r) { size = static_cast<double>(r.integer(0)); });
    state.ResumeTiming();
  }
  set_file_counters(state, f);
  state.counters["bytes/audit"] = size / static_cast<double>(f.paths.size());
}
BENCHMARK(BM_ImportIntoPostgres)->Unit(benchmark::kMillisecond)->Iterations(1);

// A year of daily audits of a thousand machines with twenty products each, written
// straight into the tables (one transaction), once per run.
constexpr int kFleetMachines = 1000, kFleetDays = 365, kFleetProducts = 20;

const std::string& year_database() {
  // The first caller builds the database. All rows go in inside one write transaction, begun here
  // and committed at the end.
  static const std::string location = [] {
    const std::string path = (bench_dir() / "year.sqlite").string();
    history::DbError e;
    auto store = history::HistoryStore::open(path, true, e);
    history::SqlConnection& db = store->connection();
    db.begin_writing();
    test::FleetPlan plan;
    plan.machines = kFleetMachines;
    plan.products = kFleetProducts;
    test::FleetGenerator fleet(plan);
    for (int m = 0; m < kFleetMachines; ++m) {
      // Machine ids run from 1 to 1,000.
      std::vector<history::SqlValue> v{int64_t{m + 1}, fleet.serial(m), "VM" + std::to_string(m)};
      db.run("INSERT INTO machine (id, serial, vm_number) VALUES ($1, $2, $3)", v);
    }
    int64_t id = 0;
    // One statement inserts all 20 products of an audit, with five placeholders each and 100 in
    // all. paid_value is computed in SQL as count times price; for p = 1 the group is
    // ($6,$7,$8,'PRODUCT',$9,$10,$10*$9).
    std::string products_sql = "INSERT INTO audit_product (audit_id, section, cell, name, price, paid_count,"
                               " paid_value) VALUES ";
    for (int p = 0; p < kFleetProducts; ++p) {
      const int n = p * 5;
      products_sql += (p ? ",($" : "($") + std::to_string(n + 1) + ",$" + std::to_string(n + 2) + ",$" +
                      std::to_string(n + 3) + ",'PRODUCT',$" + std::to_string(n + 4) + ",$" + std::to_string(n + 5) +
                      ",$" + std::to_string(n + 5) + "*$" + std::to_string(n + 4) + ")";
    }
    for (int d = 0; d < kFleetDays; ++d) {
      fleet.advance_to(d);
      for (int m = 0; m < kFleetMachines; ++m) {
        // Audit ids continue across days, so machine 0 on day 1 gets id 1,001.
        ++id;
        int64_t count = 0, value = 0;
        for (int p = 0; p < kFleetProducts; ++p) {
          // The audit's totals sum its products: the count of items, and the count times the
          // price.
          count += fleet.total(m, p);
          value += fleet.total(m, p) * test::FleetGenerator::price(p);
        }
        const std::string at = fleet.day_text(d) + " 10:00:00";
        // Ten values are bound to $1 through $10 in column order. dated_by_file is the literal 0,
        // and taken_at equals audit_key.
        std::vector<history::SqlValue> a{id, int64_t{m + 1}, at, at, "0", "day", "VM", int64_t{2}, count, value};
        db.run("INSERT INTO audit (id, machine_id, audit_key, taken_at, dated_by_file, content_sha256, file_name,"
               " vm_number, decimal_point, paid_count, paid_value) VALUES ($1, $2, $3, $4, 0, $5, $6, $7, $8, $9, $10)",
               a);
        std::vector<history::SqlValue> rows;
        for (int p = 0; p < kFleetProducts; ++p) {
          const std::string cell = test::FleetGenerator::cell(p, kFleetProducts);
          // Each product adds five values in placeholder order: audit id, section, cell, price and
          // count. The last product goes to coffee1 cell 1 and the rest to snack1.
          rows.insert(rows.end(), {id, std::string(p == kFleetProducts - 1 ? "coffee1" : "snack1"),
                                   p == kFleetProducts - 1 ? std::string("1") : cell,
                                   test::FleetGenerator::price(p), fleet.total(m, p)});
        }
        db.run(products_sql, rows);
      }
    }
    db.commit();
    // After the commit, the log is written back and ANALYZE gathers statistics, so the reports
    // below read a settled file.
    db.run("PRAGMA wal_checkpoint(TRUNCATE)");
    db.run("ANALYZE");
    return path;
  }();
  return location;
}

void BM_FleetSalesYearOfThousandMachines(benchmark::State& state) {
  const std::string& location = year_database();
  history::DbError e;
  auto store = history::HistoryStore::open(location, false, e);
  for (auto _ : state) {
    history::FleetSales sales;
    // An empty filter covers every machine and day.
    history::fleet_sales(*store, {}, sales);
    benchmark::DoNotOptimize(sales.products.size());
  }
  // The counter is 365,000 audits times the iterations, divided by elapsed time.
  state.counters["audits/s"] = benchmark::Counter(double(kFleetMachines) * kFleetDays * state.iterations(),
                                                  benchmark::Counter::kIsRate);
  state.counters["bytes/audit"] =
      static_cast<double>(fs::file_size(location)) / (double(kFleetMachines) * kFleetDays);
}
BENCHMARK(BM_FleetSalesYearOfThousandMachines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FleetVisitsYearOfThousandMachines(benchmark::State& state) {
  const std::string& location = year_database();
  history::DbError e;
  auto store = history::HistoryStore::open(location, false, e);
  for (auto _ : state) {
    size_t visits = 0;
    // The count is of product entries over all visits, so each visit's rows are touched.
    history::walk_visits(*store, {}, [&](history::Visit&& v) { visits += v.products.size(); });
    benchmark::DoNotOptimize(visits);
  }
  state.counters["audits/s"] = benchmark::Counter(double(kFleetMachines) * kFleetDays * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FleetVisitsYearOfThousandMachines)->Unit(benchmark::kMillisecond)->Iterations(3);

// A month of one machine out of the year: what the viewer's page and a technician ask.
void BM_FleetSalesOneMachineMonth(benchmark::State& state) {
  const std::string& location = year_database();
  history::DbError e;
  auto store = history::HistoryStore::open(location, false, e);
  for (auto _ : state) {
    history::FleetSales sales;
    // One machine's serial, a first day and a last day narrow the report to a month.
    history::fleet_sales(*store, {"GEN0500", "2024-06-01", "2024-06-30"}, sales);
    benchmark::DoNotOptimize(sales.products.size());
  }
}
BENCHMARK(BM_FleetSalesOneMachineMonth)->Unit(benchmark::kMillisecond);

// This object is built before any function-local static, so it is destroyed after them and the
// server stops before its folder is removed. bench_dir() recreates the folder just before the
// removal.
struct Cleanup {
  ~Cleanup() { fs::remove_all(bench_dir()); }
} cleanup;

}  // namespace
