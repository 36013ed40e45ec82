// The history in an SQLite file: the PC's own history, no server needed.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "audit/history/sql_connection.hpp"

namespace mervik::history {

namespace {

// How long a writer waits for another before it gives up as Locked.
constexpr int kBusyMilliseconds = 3000;

// Extended result codes are turned on at open and keep the primary code in their low eight bits,
// so the mask sends every busy or read-only variant to its primary case.
DbFault fault_of(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DbFault::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM: return DbFault::ReadOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return DbFault::CannotOpen;
    default: return DbFault::Failed;
  }
}

class SqliteRow final : public SqlRow {
 public:
  explicit SqliteRow(sqlite3_stmt* statement) : statement_(statement) {}
  bool is_null(int column) const override { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  int64_t integer(int column) const override { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const override {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The length from sqlite3_column_bytes keeps text with embedded zero bytes whole; a NULL
    // column gives an empty string.
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }

 private:
  sqlite3_stmt* statement_;
};

class SqliteConnection final : public SqlConnection {
 public:
  SqliteConnection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  ~SqliteConnection() override {
    // Cached statements must be finalized first, because sqlite3_close refuses to close a handle
    // with unfinalized statements.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  DbError run(const std::string& sql, std::span<const SqlValue> parameters,
              const std::function<void(const SqlRow&)>& row) override {
    sqlite3_stmt* statement = prepared(sql);
    if (!statement) return error(sqlite3_extended_errcode(db_));
    for (size_t i = 0; i < parameters.size(); ++i) {
      // "$n" is a named parameter to SQLite; the names give the numbers.
      const std::string name = "$" + std::to_string(i + 1);
      const int at = sqlite3_bind_parameter_index(statement, name.c_str());
      // A parameter the SQL does not name is skipped, so callers may pass more values than the
      // statement uses.
      if (at == 0) continue;
      const SqlValue& v = parameters[i];
      if (std::holds_alternative<int64_t>(v)) sqlite3_bind_int64(statement, at, std::get<int64_t>(v));
      else if (std::holds_alternative<std::string>(v))
        sqlite3_bind_text(statement, at, std::get<std::string>(v).data(), static_cast<int>(std::get<std::string>(v).size()),
                          SQLITE_TRANSIENT);
      else sqlite3_bind_null(statement, at);
    }
    SqliteRow reader(statement);
    int code;
    // Steps until a code other than SQLITE_ROW. SQLITE_DONE is success and any other code becomes
    // the error; the reset and cleared bindings leave the cached statement ready for its next
    // call.
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
      if (row) row(reader);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? DbError{} : error(code);
  }

  // IMMEDIATE takes the write lock at BEGIN, so the busy wait and a Locked failure happen here
  // rather than partway through the transaction.
  DbError begin_writing() override { return run("BEGIN IMMEDIATE", {}, {}); }
  DbError begin_reading() override { return run("BEGIN", {}, {}); }
  DbError commit() override { return run("COMMIT", {}, {}); }
  void rollback() override {
    // Autocommit is on when no transaction is open, so rolling back after a failed begin or commit
    // does nothing.
    if (!sqlite3_get_autocommit(db_)) run("ROLLBACK", {}, {});
  }

  DbError has_table(std::string_view name, bool& found) override {
    found = false;
    std::vector<SqlValue> v{std::string(name)};
    return run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = $1", v,
               [&](const SqlRow&) { found = true; });
  }

  // sqlite3_db_readonly gives 1 for read-only and -1 for an unknown schema, so only 0 counts as
  // writable.
  bool writable() override { return sqlite3_db_readonly(db_, "main") == 0; }

  DbError keep_copy(int version, std::string& copy_path) override {
    // A fresh name beside the file: an older copy is never overwritten.
    for (int n = 0;; ++n) {
      // For version 3 the names tried are path.v3.bak, then path.v3-1.bak, path.v3-2.bak and so
      // on, until stat finds none.
      copy_path = path_ + ".v" + std::to_string(version) + (n ? "-" + std::to_string(n) : "") + ".bak";
      struct stat st;
      if (::stat(copy_path.c_str(), &st) != 0) break;
    }
    return run("VACUUM INTO $1", std::span<const SqlValue>(std::vector<SqlValue>{copy_path}), {});
  }

  std::string_view engine() const override { return "sqlite"; }

 private:
  // Prepares once per distinct SQL text and keeps the statement until the connection is destroyed.
  // A failed prepare is not cached, so a later call tries again.
  sqlite3_stmt* prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
      return nullptr;
    statements_.emplace(sql, statement);
    return statement;
  }

  DbError error(int code) const { return {fault_of(code), sqlite3_errmsg(db_)}; }

  sqlite3* db_;
  std::string path_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> open_sqlite(const std::string& path, bool create, DbError& error) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = {DbFault::CannotOpen, "not a regular file"};
    return nullptr;
  }
  // A file or folder this user may not write is read-only, also when SQLite could
  // still open it (a journal could not be made beside it).
  if (create) {
    const size_t slash = path.rfind('/');
    // The folder is the text before the last slash: hist.db gives ".", /hist.db gives "/", and
    // a/hist.db gives "a".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if ((exists && ::access(path.c_str(), W_OK) != 0) || (::access(folder.c_str(), W_OK) != 0 && exists)) {
      error = {DbFault::ReadOnly, {}};
      return nullptr;
    }
  }
  sqlite3* db = nullptr;
  // NOMUTEX means SQLite does no locking on this handle, so a connection must be used by one
  // thread at a time.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    // The handle is null when SQLite could not allocate it, so the message then comes from the
    // code alone.
    error = {DbFault::CannotOpen, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  sqlite3_extended_result_codes(db, 1);
  auto connection = std::make_unique<SqliteConnection>(db, path);
  // Reading the header tells a database from any other file.
  error = connection->run("SELECT count(*) FROM sqlite_master", {}, {});
  if (error) {
    // Every failure of this first read except Locked is reported as CannotOpen, so a busy database
    // is not taken for an unreadable one.
    if (error.fault != DbFault::Locked) error.fault = DbFault::CannotOpen;
    return nullptr;
  }
  // Write-ahead log: readers (the viewer) go on while an import writes, and a commit
  // needs no sync of its own; a killed import still leaves whole transactions only.
  if (connection->writable()) {
    connection->run("PRAGMA journal_mode=WAL", {}, {});
    connection->run("PRAGMA synchronous=NORMAL", {}, {});
  }
  // SQLite leaves foreign keys unenforced on each new connection, so this runs on every open,
  // read-only or not.
  connection->run("PRAGMA foreign_keys=ON", {}, {});
  return connection;
}

}  // namespace mervik::history
