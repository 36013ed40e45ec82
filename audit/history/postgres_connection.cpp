// The history on a PostgreSQL server: one history that a company's technicians share.
#include <libpq-fe.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "audit/history/sql_connection.hpp"

namespace mervik::history {

namespace {

// Every writer of the history takes this lock for its transaction, so that two
// imports that store the same machine one after the other never collide; it waits a
// few seconds for another writer and then gives up as Locked. One round trip.
constexpr const char* kBeginWriting =
    "BEGIN; SET LOCAL lock_timeout = '3s'; SELECT pg_advisory_xact_lock(7267384501)";

// Maps a SQLSTATE to a DbFault. A null state, given when there is no result or no SQLSTATE field,
// counts as CannotOpen, as do classes 08 and 28 and code 3D000, which cover connection failures,
// bad authorization and a missing database.
DbFault fault_of(const char* sqlstate) {
  if (!sqlstate) return DbFault::CannotOpen;  // the connection broke
  const std::string_view s(sqlstate);
  if (s == "55P03" || s == "40P01") return DbFault::Locked;  // lock not available, deadlock
  if (s == "25006" || s == "42501") return DbFault::ReadOnly;  // read-only transaction, no privilege
  if (s.substr(0, 2) == "08" || s.substr(0, 2) == "28" || s == "3D000") return DbFault::CannotOpen;
  return DbFault::Failed;
}

// Drops trailing newlines and spaces from a libpq message; a null message gives an empty text.
std::string first_line(const char* message) {
  std::string text = message ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Reads one row of a result that run clears right after the callback, so a row is valid only
// inside it. integer parses the text form with strtoll, so a NULL, read as empty text, gives 0.
class PostgresRow final : public SqlRow {
 public:
  PostgresRow(const PGresult* result, int row) : result_(result), row_(row) {}
  bool is_null(int column) const override { return PQgetisnull(result_, row_, column) != 0; }
  int64_t integer(int column) const override { return std::strtoll(PQgetvalue(result_, row_, column), nullptr, 10); }
  std::string text(int column) const override {
    return std::string(PQgetvalue(result_, row_, column), static_cast<size_t>(PQgetlength(result_, row_, column)));
  }

 private:
  const PGresult* result_;
  int row_;
};

class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(PGconn* connection) : connection_(connection) {}
  ~PostgresConnection() override { PQfinish(connection_); }

  // Parameters are sent as text: int64 in decimal and strings as they are, while any other value
  // leaves a null pointer, which libpq sends as NULL. texts owns the strings that values points
  // into.
  DbError run(const std::string& sql, std::span<const SqlValue> parameters,
              const std::function<void(const SqlRow&)>& row) override {
    std::vector<std::string> texts(parameters.size());
    std::vector<const char*> values(parameters.size(), nullptr);
    for (size_t i = 0; i < parameters.size(); ++i) {
      if (std::holds_alternative<int64_t>(parameters[i])) texts[i] = std::to_string(std::get<int64_t>(parameters[i]));
      else if (std::holds_alternative<std::string>(parameters[i])) texts[i] = std::get<std::string>(parameters[i]);
      else continue;
      values[i] = texts[i].c_str();
    }
    // Each distinct SQL text is prepared once per connection; a failed prepare leaves its error in
    // last_.
    const std::string* name = prepared(sql, static_cast<int>(parameters.size()));
    if (!name) return last_;
    // With no row callback the statement runs synchronously, and only the result's status is
    // checked.
    if (!row) {
      PGresult* result = PQexecPrepared(connection_, name->c_str(), static_cast<int>(values.size()), values.data(),
                                        nullptr, nullptr, 0);
      DbError outcome = check(result);
      PQclear(result);
      return outcome;
    }
    // Rows one at a time: a report over a whole fleet never holds its result at once.
    if (!PQsendQueryPrepared(connection_, name->c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                             nullptr, 0))
      return {DbFault::CannotOpen, first_line(PQerrorMessage(connection_))};
    // In single-row mode each row comes as its own PGRES_SINGLE_TUPLE result, and the last result
    // reports success or the error. The loop reads until null, even after an error, so that the
    // connection is free for the next statement; rows that come after an error are not passed on.
    PQsetSingleRowMode(connection_);
    DbError outcome;
    while (PGresult* result = PQgetResult(connection_)) {
      const ExecStatusType status = PQresultStatus(result);
      if (status == PGRES_SINGLE_TUPLE) {
        if (!outcome) row(PostgresRow(result, 0));
      } else if (!outcome) {
        outcome = check(result);
      }
      PQclear(result);
    }
    return outcome;
  }

  // BEGIN, the lock timeout and the advisory lock go in one PQexec. If the lock is not granted in
  // time, the server reports 55P03, which maps to Locked, and rollback ends the aborted
  // transaction.
  DbError begin_writing() override {
    DbError e = plain(kBeginWriting);
    if (e) rollback();
    return e;
  }
  // Repeatable read gives every query in the transaction one snapshot, which read's two queries
  // rely on.
  DbError begin_reading() override { return plain("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); }
  DbError commit() override { return plain("COMMIT"); }
  // ROLLBACK is sent only while a transaction is open, failed ones included, so calling it after
  // commit sends nothing.
  void rollback() override {
    if (PQtransactionStatus(connection_) != PQTRANS_IDLE) plain("ROLLBACK");
  }

  // Only the current schema is searched, so a table of that name in another schema is not found.
  DbError has_table(std::string_view name, bool& found) override {
    found = false;
    std::vector<SqlValue> v{std::string(name)};
    return run("SELECT 1 FROM information_schema.tables WHERE table_name = $1 AND table_schema = current_schema()",
               v, [&](const SqlRow&) { found = true; });
  }

  // Returns false when the session defaults to read-only transactions or the server is a standby
  // in recovery; the boolean comes back as the text "t".
  bool writable() override {
    bool read_only = false;
    run("SELECT current_setting('transaction_read_only') = 'on' OR pg_is_in_recovery()", {},
        [&](const SqlRow& r) { read_only = r.text(0) == "t"; });
    return !read_only;
  }

  // A server's upgrade runs in one transaction and adds what it needs without
  // rewriting rows: nothing to copy.
  DbError keep_copy(int, std::string& copy_path) override {
    copy_path.clear();
    return {};
  }

  std::string_view engine() const override { return "postgresql"; }

 private:
  // Statement names run s1, s2 and so on by the map's size, so each of insert_rows' different row
  // counts becomes one more prepared statement.
  const std::string* prepared(const std::string& sql, int parameter_count) {
    auto found = names_.find(sql);
    if (found != names_.end()) return &found->second;
    std::string name = "s" + std::to_string(names_.size() + 1);
    PGresult* result = PQprepare(connection_, name.c_str(), sql.c_str(), parameter_count, nullptr);
    last_ = check(result);
    PQclear(result);
    if (last_) return nullptr;
    return &names_.emplace(sql, std::move(name)).first->second;
  }

  DbError plain(const char* sql) {
    PGresult* result = PQexec(connection_, sql);
    DbError e = check(result);
    PQclear(result);
    return e;
  }

  // Only COMMAND_OK and TUPLES_OK pass; a null result counts as a fatal error and takes the
  // connection's own message.
  DbError check(PGresult* result) {
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return {};
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return {fault_of(state), first_line(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_))};
  }

  PGconn* connection_;
  std::unordered_map<std::string, std::string> names_;
  DbError last_;
};

}  // namespace

std::unique_ptr<SqlConnection> open_postgres(const std::string& uri, DbError& error) {
  PGconn* connection = PQconnectdb(uri.c_str());
  if (!connection || PQstatus(connection) != CONNECTION_OK) {
    error = {DbFault::CannotOpen, first_line(connection ? PQerrorMessage(connection) : "out of memory")};
    PQfinish(connection);
    return nullptr;
  }
  // Notices ("relation already exists, skipping") are no news for the user.
  PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
  PQsetClientEncoding(connection, "UTF8");
  return std::make_unique<PostgresConnection>(connection);
}

// Either URI prefix at position 0 selects the server; any other text is treated as an SQLite
// location, and only that path uses `create`.
bool is_server_location(std::string_view location) {
  return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::unique_ptr<SqlConnection> open_connection(const std::string& location, bool create, DbError& error) {
  return is_server_location(location) ? open_postgres(location, error) : open_sqlite(location, create, error);
}

}  // namespace mervik::history
