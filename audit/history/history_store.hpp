#pragma once
// The fleet history: every audit a technician brings back, kept in one database.
// The command-line tool and the viewer both go through this store.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audit/history/audit_snapshot.hpp"
#include "audit/history/sql_connection.hpp"

namespace mervik::history {

// What storing one audit came to.
enum class Stored : uint8_t {
  New,          // stored now
  AlreadyThere, // the same file was stored before: nothing changed
  Conflict,     // another file with the same machine and audit time is stored: refused
  NoMachine,    // the file names no machine (no serial number): refused
};

// One stored audit as the reports read it.
struct AuditRow {
  int64_t id = 0, machine_id = 0;
  std::string serial, vm_number, taken_at, file_name;
  bool dated_by_file = false;
  std::optional<int64_t> decimal_point;
  std::optional<int64_t> paid_count, paid_value;  // VA102, VA101
  std::optional<int64_t> coins_cashbox, coins_tubes, bills;  // CA306, CA307, CA308
  std::optional<int64_t> cashless1, cashless2;  // DA201, DB201
};

struct ProductRow {
  int64_t audit_id = 0;
  std::string section, cell, name;
  std::optional<int64_t> price, paid_count, paid_value;
};

// Which audits a report reads: one machine or all, up to a day (inclusive).
struct AuditFilter {
  std::string serial;  // empty: every machine
  std::string until;   // "YYYY-MM-DD"; empty: no end
};

class HistoryStore {
 public:
  // Opens the history at `location` (see is_server_location) and brings its tables to
  // the current version. `writing` is for an import: an SQLite file is then made
  // when missing, and a database that takes no writes is refused as ReadOnly.
  static std::unique_ptr<HistoryStore> open(const std::string& location, bool writing, DbError& error);
  // The same over a connection already made (tests choose the schema version).
  static std::unique_ptr<HistoryStore> over(std::unique_ptr<SqlConnection> connection, bool writing,
                                            DbError& error, int schema_version = 0);

  // Stores one audit in one transaction: whole or not at all.
  Stored store(const AuditSnapshot& audit, DbError& error);

  // The audits (in machine, then time order) and then their products in the same
  // order, inside one reading transaction.
  DbError read(const AuditFilter& filter, const std::function<void(AuditRow&&)>& audit,
               const std::function<void(ProductRow&&)>& product);

  SqlConnection& connection() { return *db_; }
  // The copy kept before an upgrade (SQLite), empty when none was needed.
  const std::string& upgrade_copy() const { return upgrade_copy_; }

 private:
  explicit HistoryStore(std::unique_ptr<SqlConnection> db) : db_(std::move(db)) {}
  DbError insert(const AuditSnapshot& audit, int64_t machine_id);

  std::unique_ptr<SqlConnection> db_;
  std::string upgrade_copy_;
};

// The history file of this user: $XDG_DATA_HOME/Mervik/history.sqlite (by default
// ~/.local/share/Mervik/history.sqlite). Its folder is made when `make_folder`.
std::string default_history_location(bool make_folder);

}  // namespace mervik::history
