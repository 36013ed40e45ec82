#pragma once
// One connection to the history database, whichever engine holds it: an SQLite file
// on the PC or a PostgreSQL server for a company. The history speaks plain SQL that
// both engines accept, with numbered parameters ($1, $2 ...); what differs between
// the engines (opening, taking the writer's lock, their error codes) stays behind
// this interface.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace mervik::history {

// A parameter or a column: NULL, a whole number or a text.
using SqlValue = std::variant<std::monostate, int64_t, std::string>;

// Why a database request failed, as the user is told it.
enum class DbFault : uint8_t {
  None,
  CannotOpen,   // no such database, no server, refused
  ReadOnly,     // the file or the server takes no writes
  NewerSchema,  // written by a newer version of the programs
  Locked,       // another program writes to it right now
  Failed,       // any other error of the engine (detail says which)
};

struct DbError {
  DbFault fault = DbFault::None;
  std::string detail;  // the engine's own words
  explicit operator bool() const { return fault != DbFault::None; }
};

// One result row, read column by column.
class SqlRow {
 public:
  virtual ~SqlRow() = default;
  virtual bool is_null(int column) const = 0;
  virtual int64_t integer(int column) const = 0;
  virtual std::string text(int column) const = 0;
  std::optional<int64_t> optional_integer(int column) const {
    return is_null(column) ? std::nullopt : std::optional<int64_t>(integer(column));
  }
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;

  // Runs one statement; `row` (when given) is called for each result row.
  virtual DbError run(const std::string& sql, std::span<const SqlValue> parameters = {},
                      const std::function<void(const SqlRow&)>& row = {}) = 0;
  // Starts a transaction that writes: takes the engine's writer lock, waiting a short
  // while for another writer and failing as Locked after that.
  virtual DbError begin_writing() = 0;
  // A transaction that only reads: every query inside sees one state of the database.
  virtual DbError begin_reading() = 0;
  virtual DbError commit() = 0;
  virtual void rollback() = 0;

  // Whether the database has a table of that name (in the connection's schema).
  virtual DbError has_table(std::string_view name, bool& found) = 0;
  // Whether the connection may write at all (a read-only file or server does not).
  virtual bool writable() = 0;
  // Keeps a copy of the whole database before an upgrade changes it; the path of the
  // copy, or an error. A server's database is upgraded inside one transaction only.
  virtual DbError keep_copy(int version, std::string& copy_path) = 0;
  // "sqlite" or "postgresql".
  virtual std::string_view engine() const = 0;
};

// Where the history is: a PostgreSQL connection URI ("postgresql://..." or
// "postgres://..."), else the path of an SQLite file.
bool is_server_location(std::string_view location);

// Opens the SQLite file (made when `create` and missing) or connects to the server.
std::unique_ptr<SqlConnection> open_sqlite(const std::string& path, bool create, DbError& error);
std::unique_ptr<SqlConnection> open_postgres(const std::string& uri, DbError& error);
std::unique_ptr<SqlConnection> open_connection(const std::string& location, bool create, DbError& error);

}  // namespace mervik::history
