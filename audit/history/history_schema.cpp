#include "audit/history/history_schema.hpp"

#include <string>
#include <vector>

namespace mervik::history {

namespace {

// Types both engines know: BIGINT and INTEGER for numbers (SQLite stores any whole
// number in either), TEXT for texts; dates as "YYYY-MM-DD hh:mm:ss" texts, which sort
// as the times they name. Ids are given by the writer under its lock, since the two
// engines have no common form of an automatic key.
constexpr std::string_view kVersion1[] = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "INSERT INTO schema_version (version) VALUES (0)",
    "CREATE TABLE machine ("
    " id BIGINT PRIMARY KEY,"
    " serial TEXT NOT NULL UNIQUE,"
    " vm_number TEXT NOT NULL)",
    "CREATE TABLE audit ("
    " id BIGINT PRIMARY KEY,"
    " machine_id BIGINT NOT NULL REFERENCES machine (id),"
    " audit_key TEXT NOT NULL,"
    " taken_at TEXT NOT NULL,"
    " dated_by_file INTEGER NOT NULL,"
    " content_sha256 TEXT NOT NULL,"
    " file_name TEXT NOT NULL,"
    " vm_number TEXT NOT NULL,"
    " decimal_point INTEGER,"
    // The machine totals that the visits list reads, beside the full set below.
    " paid_count BIGINT, paid_value BIGINT,"
    " coins_cashbox BIGINT, coins_tubes BIGINT, bills BIGINT,"
    " cashless1 BIGINT, cashless2 BIGINT,"
    " UNIQUE (machine_id, audit_key))",
    "CREATE TABLE audit_product ("
    " audit_id BIGINT NOT NULL REFERENCES audit (id),"
    " section TEXT NOT NULL,"
    " cell TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " price BIGINT,"
    " paid_count BIGINT, paid_value BIGINT,"
    " reset_count BIGINT, reset_value BIGINT,"
    " PRIMARY KEY (audit_id, section, cell))",
    "CREATE TABLE audit_counter ("
    " audit_id BIGINT NOT NULL REFERENCES audit (id),"
    " counter TEXT NOT NULL,"
    " value BIGINT NOT NULL,"
    " PRIMARY KEY (audit_id, counter))",
};

// The reports walk each machine's audits in time order.
constexpr std::string_view kVersion2[] = {
    "CREATE INDEX audit_by_machine_time ON audit (machine_id, taken_at, id)",
    "CREATE INDEX audit_by_time ON audit (taken_at)",
};

constexpr Migration kMigrations[] = {{1, kVersion1}, {2, kVersion2}};

DbError apply(SqlConnection& db, const Migration& m) {
  if (DbError e = db.begin_writing()) return e;
  // Another program may have upgraded the database since we looked.
  int version = 0;
  DbError e = read_schema_version(db, version);
  if (!e && version < m.version) {
    for (std::string_view statement : m.statements)
      if ((e = db.run(std::string(statement)))) break;
    if (!e) {
      std::vector<SqlValue> v{int64_t{m.version}};
      e = db.run("UPDATE schema_version SET version = $1", v);
    }
  }
  if (!e) e = db.commit();
  if (e) db.rollback();
  return e;
}

}  // namespace

std::span<const Migration> migrations() { return kMigrations; }
int current_schema_version() { return kMigrations[std::size(kMigrations) - 1].version; }

DbError read_schema_version(SqlConnection& db, int& version) {
  version = 0;
  // Without the version table there is no history yet.
  bool has_table = false;
  DbError e = db.has_table("schema_version", has_table);
  if (e || !has_table) return e;
  return db.run("SELECT version FROM schema_version", {},
                [&](const SqlRow& r) { version = static_cast<int>(r.integer(0)); });
}

DbError upgrade_schema(SqlConnection& db, std::string& copy_path, int target) {
  if (target <= 0) target = current_schema_version();
  int version = 0;
  if (DbError e = read_schema_version(db, version)) return e;
  if (version > current_schema_version())
    return {DbFault::NewerSchema, "version " + std::to_string(version)};
  if (version >= target) return {};
  if (!db.writable()) return {DbFault::ReadOnly, "version " + std::to_string(version)};
  if (version > 0) {
    if (DbError e = db.keep_copy(version, copy_path)) return e;
  }
  for (const Migration& m : kMigrations)
    if (m.version > version && m.version <= target)
      if (DbError e = apply(db, m)) return e;
  return {};
}

}  // namespace mervik::history
