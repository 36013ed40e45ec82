// mervik fleet, run as the real program on both engines: the import's outcomes and
// exit status, an import killed midway, a database that cannot be used, and the
// reports' CSV and JSON.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audit/history/history_store.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"
#include "tests/history/history_engines.hpp"
#include "tests/history/history_test_support.hpp"
#include "tests/support/fleet_generator.hpp"
#include "tests/support/run_process.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;
using test::Engine;

class FleetCommand : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override { db_ = std::make_unique<test::ScratchDatabase>(GetParam()); }

  test::ProcessOutcome run(std::vector<std::string> args, const std::string& db = "") {
    // The two values go in after the first two arguments, so every call must start with "fleet"
    // and a subcommand. An empty `db` means the test's own scratch database; any other value sends
    // the command to that database instead.
    args.insert(args.begin() + 2, {"--db", db.empty() ? db_->location() : db});
    // The program runs in the scratch folder, so relative paths such as "x.csv" are created there
    // and removed with it.
    return test::run_process(MERVIK_CLI_PATH, args, db_->dir());
  }

  // Writes `text` unchanged under the scratch folder and returns the full path, which the tests
  // pass to the program.
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = (db_->dir() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Audit files of `machines` machines over `days` days, in import order.
  std::vector<std::string> fleet_files(int machines, int days) {
    // Only the machine count is set; every other part of the plan keeps its default.
    test::FleetPlan plan;
    plan.machines = machines;
    test::FleetGenerator fleet(plan);
    std::vector<std::string> files;
    fs::create_directories(db_->dir() / "fleet");
    for (int d = 0; d < days; ++d) {
      // The generator moves to day `d` before it produces that day's audits. The files are
      // therefore ordered by day, then by machine: 100 machines over 30 days give 3000 files, all
      // of day 0 first.
      fleet.advance_to(d);
      for (int m = 0; m < machines; ++m)
        files.push_back(file("fleet/" + fleet.serial(m) + "-" + std::to_string(d) + ".DTS", fleet.audit(m)));
    }
    return files;
  }

  // Opens the store without writing and returns its dump for comparison. If it cannot be opened,
  // the test fails and the dump is empty.
  std::string dump(const std::string& location) {
    history::DbError e;
    auto store = history::HistoryStore::open(location, false, e);
    EXPECT_TRUE(store) << e.detail;
    return store ? test::dump(store->connection()) : std::string();
  }

  std::unique_ptr<test::ScratchDatabase> db_;
};

// Returns `head` with `tail` appended, to build a command line from fixed words and a list of
// files.
std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The cases run in order against the same database, so each one sees what the cases before it
// stored.
TEST_P(FleetCommand, ImportSaysWhatItDidAndEndsByTheToolsConvention) {
  const std::string a = file("A.DTS", audit_envelope({"ID1*M-1", "PA1*10*0*TEA", "PA2*5*250", "EA3*1*240301*0930"}));
  const std::string b = file("B.DTS", audit_envelope({"ID1*M-1", "PA1*10*0*TEA", "PA2*9*450", "EA3*2*240302*0930"}));
  const std::string asks =
      file("ASKS.DTS", audit_envelope({"ID1*M-2", "XX1*1", "PA1*10*0*TEA", "PA2*1*50", "EA3*1*240301*1000"}));
  const std::string other =  // another file for M-1's audit of March 1st
      file("OTHER.DTS", audit_envelope({"ID1*M-1", "PA1*10*0*TEA", "PA2*6*300", "EA3*1*240301*0930"}));
  const std::string missing = (db_->dir() / "MISSING.DTS").string();
  struct Case {
    std::vector<std::string> files;
    int status;
    std::string said;
  } cases[] = {
      {{a, b}, 0, "New: 2, already there: 0, refused: 0, not read: 0."},
      {{a, b}, 0, "New: 0, already there: 2, refused: 0, not read: 0."},
      {{asks}, 1, "New: 1, already there: 0, refused: 0, not read: 0."},
      {{other, missing, a}, 2, "New: 0, already there: 1, refused: 1, not read: 1."},
  };
  // The first import stores a and b, and the second finds both already there. ASKS.DTS is stored
  // as new yet ends with 1. In the last case, OTHER.DTS has M-1's key with other counts, so it is
  // refused. The missing file is not read, `a` is already there, and the status is 2.
  for (const Case& c : cases) {
    const test::ProcessOutcome r = run(with({"fleet", "import"}, c.files));
    SCOPED_TRACE(r.out + r.err);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(c.said), std::string::npos);
  }
  // The refusal names the machine and the EA3 date and time 240301 0930, written as 2024-03-01
  // 09:30:00.
  const test::ProcessOutcome r = run({"fleet", "import", other});
  EXPECT_NE(r.out.find("refused: the history holds another audit file of machine M-1 at 2024-03-01 09:30:00"),
            std::string::npos)
      << r.out;
  // Wrong arguments change nothing and end with 2.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"fleet", "import"},
                                             {"fleet", "sales", "--from", "2024-13-01"},
                                             {"fleet", "sales", "--csv"},
                                             {"fleet", "visits", "--csv", "x.csv", "--json"},
                                             {"fleet", "machines", "--machine", "M-1"}})
    EXPECT_EQ(run(args).status, 2) << args[1] << " " << args.back();
}

// Kills a large import partway through, then checks that only complete audits were kept and that
// finishing the import gives the same database as one uninterrupted run.
TEST_P(FleetCommand, AnImportKilledMidwayLeavesWholeAuditsAndTheNextCompletesIt) {
  const std::vector<std::string> files = fleet_files(100, 30);
  pid_t pid;
  // The import is spawned directly rather than through run_process, so that the test holds its pid
  // and can kill it while it runs.
  std::vector<std::string> args{MERVIK_CLI_PATH, "fleet", "import", "--db", db_->location()};
  args.insert(args.end(), files.begin(), files.end());
  std::vector<char*> argv;
  // The argv pointers point into the strings of `args`, so `args` must stay alive until
  // posix_spawn returns.
  for (std::string& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output goes to /dev/null because no one reads the child's output while it runs.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ASSERT_EQ(posix_spawn(&pid, MERVIK_CLI_PATH, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // Killed once it has stored a few audits.
  int64_t stored = 0;
  // Polls about every millisecond, up to 20000 times, until 40 audits are visible. It counts rows
  // only once the audit table exists, since the child may not have created the schema yet.
  for (int i = 0; i < 20000 && stored < 40; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    history::DbError e;
    auto db = history::open_connection(db_->location(), false, e);
    bool has = false;
    if (db && !db->has_table("audit", has) && has) stored = test::count_rows(*db, "SELECT count(*) FROM audit");
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  // If the import finished before the kill, the test has nothing to check, so it stops here.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the import ended before it was killed";

  {
    history::DbError e;
    auto store = history::HistoryStore::open(db_->location(), false, e);
    ASSERT_TRUE(store) << e.detail;
    history::SqlConnection& db = store->connection();
    const int64_t audits = test::count_rows(db, "SELECT count(*) FROM audit");
    EXPECT_GE(audits, 40);
    // At least the 40 audits seen, but fewer than all the files, so the import was cut short.
    EXPECT_LT(audits, static_cast<int64_t>(files.size()));
    // Every stored audit is whole: all its products and counters are there.
    EXPECT_EQ(test::count_rows(db, "SELECT count(*) FROM audit_product"), audits * 6);
    EXPECT_EQ(test::count_rows(db, "SELECT count(*) FROM audit a WHERE (SELECT count(*) FROM audit_counter c"
                                   " WHERE c.audit_id = a.id) <> 12"),
              0);
  }
  // The next import stores the rest: the same database as one import without a break.
  EXPECT_EQ(run(with({"fleet", "import"}, files)).status, 0);
  test::ScratchDatabase clean(GetParam());
  // The same files imported in one run into a fresh database of the same engine; its dump must
  // equal the resumed one.
  EXPECT_EQ(run(with({"fleet", "import"}, files), clean.location()).status, 0);
  EXPECT_EQ(dump(db_->location()), dump(clean.location()));
}

TEST_P(FleetCommand, ADatabaseThatCannotBeUsedGivesTwoAndChangesNothing) {
  const std::string a = file("A.DTS", audit_envelope({"ID1*M-1", "PA1*10*0*TEA", "PA2*5*250", "EA3*1*240301*0930"}));
  ASSERT_EQ(run({"fleet", "import", a}).status, 0);
  const std::string before = dump(db_->location());
  const std::string b = file("B.DTS", audit_envelope({"ID1*M-1", "PA1*10*0*TEA", "PA2*9*450", "EA3*2*240302*0930"}));
  // Each refusal must end with 2, give its reason and "Nothing was changed" on stderr, and leave
  // the dump of the database unchanged.
  auto expect_refused = [&](const test::ProcessOutcome& r, const std::string& words) {
    SCOPED_TRACE(r.err);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(words), std::string::npos);
    EXPECT_NE(r.err.find("Nothing was changed"), std::string::npos);
    EXPECT_EQ(dump(db_->location()), before);
  };

  // Cannot open: a folder, a file that is no database, a server database that is not there.
  if (GetParam() == Engine::Sqlite) {
    // A folder passed as the database, then an audit file passed as the database.
    expect_refused(run({"fleet", "import", b}, db_->dir().string()), "Cannot open the history database");
    expect_refused(run({"fleet", "sales"}, a), "Cannot open the history database");
  } else {
    // A database name that the server does not have.
    expect_refused(run({"fleet", "import", b}, test::postgres_database_uri("no_such_history")),
                   "Cannot open the history database");
  }

  // Read-only: a file this user may not write; a server session that may not write.
  if (GetParam() == Engine::Sqlite) {
    // Read permission only. Root ignores file modes, so when the test runs as root the command
    // runs as nobody through runuser.
    ASSERT_EQ(chmod(db_->location().c_str(), 0444), 0);
    std::vector<std::string> args{"fleet", "import", "--db", db_->location(), b};
    const test::ProcessOutcome r =
        getuid() == 0 ? test::run_process("/usr/sbin/runuser", with({"-u", "nobody", "--", MERVIK_CLI_PATH}, args),
                                          db_->dir())
                      : test::run_process(MERVIK_CLI_PATH, args, db_->dir());
    // Write permission is restored before the checks, so the rest of the test can write the file
    // again.
    chmod(db_->location().c_str(), 0644);
    expect_refused(r, "is read-only");
  } else {
    // A connection option that makes every transaction of the session read-only.
    expect_refused(run({"fleet", "import", b}, db_->location() + "&options=-c%20default_transaction_read_only%3Don"),
                   "is read-only");
  }

  // Locked by another writer.
  {
    history::DbError e;
    auto other = history::open_connection(db_->location(), false, e);
    // begin_writing returns an error value, so false means this connection now holds the write
    // until the rollback below.
    ASSERT_FALSE(other->begin_writing());
    expect_refused(run({"fleet", "import", b}), "is locked by another program");
    other->rollback();
  }

  // Written by a newer version: neither read nor written.
  {
    history::DbError e;
    auto db = history::open_connection(db_->location(), false, e);
    // A schema version above any version the program knows.
    ASSERT_FALSE(db->run("UPDATE schema_version SET version = 99"));
  }
  // The raw connection is used because HistoryStore::open refuses a newer schema.
  auto raw_dump = [&] {
    history::DbError e;
    auto db = history::open_connection(db_->location(), false, e);
    return test::dump(*db);
  };
  const std::string newer = raw_dump();
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"fleet", "import", b}, {"fleet", "sales"}, {"fleet", "machines"}}) {
    const test::ProcessOutcome r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("was written by a newer version"), std::string::npos) << r.err;
  }
  // None of the three commands changed anything in the database.
  EXPECT_EQ(raw_dump(), newer);
}

TEST_P(FleetCommand, ReportsAsCsvAndJson) {
  const std::vector<std::string> files = fleet_files(3, 40);
  ASSERT_EQ(run(with({"fleet", "import"}, files)).status, 0);
  const fs::path dir = db_->dir();
  // Each report is checked twice: as JSON against its schema, and as a Russian CSV file.
  for (const std::string report : {"sales", "visits", "machines"}) {
    SCOPED_TRACE(report);
    const test::ProcessOutcome json = run({"fleet", report, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const std::string instance = (dir / (report + ".json")).string();
    std::ofstream(instance) << json.out;
    // Validation uses Python's jsonschema module; status 0 means the report matches the report's
    // schema file.
    const test::ProcessOutcome valid = test::run_process(
        "/usr/bin/python3",
        {"-m", "jsonschema", "-i", instance, std::string(MERVIK_SCHEMAS) + "/fleet-" + report + ".schema.json"}, dir);
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    // CSV in Russian: byte order mark, semicolons, decimal commas, CR LF.
    const std::string csv = (dir / (report + ".csv")).string();
    ASSERT_EQ(run({"fleet", report, "--lang", "ru", "--csv", csv}).status, 0);
    const std::string text = test::read_file(csv);
    // A match from position 0 means the file starts with the byte order mark and then the quoted,
    // semicolon-ended first header cell.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF\"Серийный номер автомата\";", 0), 0u) << text.substr(0, 80);
    // A row of machine GEN0000 begins right after a CR LF.
    EXPECT_NE(text.find("\r\n\"GEN0000\";"), std::string::npos);
  }
  // A period of one machine: the sales of its visits in that period.
  const test::ProcessOutcome r =
      run({"fleet", "sales", "--lang", "en", "--machine", "GEN0001", "--from", "2024-01-10", "--to", "2024-01-19",
           "--csv", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  int64_t expected = 0;
  // Generator days 9 to 18 stand for the period's ten dates from 2024-01-10 to 2024-01-19. The sum
  // covers product 0 of machine 1.
  for (int d = 9; d <= 18; ++d) expected += test::FleetGenerator::sold(1, d, 0);
  // The English CSV uses commas and a decimal point, and leaves the price unquoted.
  EXPECT_NE(r.out.find("\"GEN0001\",\"VM1\",\"Nolta 1\",\"10\",\"PRODUCT 0\",0.50," + std::to_string(expected) + ","),
            std::string::npos)
      << r.out;
}

// Every FleetCommand test runs once on SQLite and once on PostgreSQL, with the engine's name in
// the test name.
INSTANTIATE_TEST_SUITE_P(Engines, FleetCommand, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         test::engine_name);

}  // namespace
}  // namespace mervik
