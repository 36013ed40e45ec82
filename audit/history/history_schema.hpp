#pragma once
// The history's tables, one text that SQLite and PostgreSQL both accept, grown by
// numbered migrations. The version table holds the number of the last migration
// applied; each migration runs in one transaction with that number's update, so a
// database is always at one whole version.
#include <span>
#include <string_view>

#include "audit/history/sql_connection.hpp"

namespace mervik::history {

struct Migration {
  int version;
  std::span<const std::string_view> statements;
};

// Every migration, oldest first; the last one's number is the current version.
std::span<const Migration> migrations();
int current_schema_version();

// The version of the database: 0 when it has no history yet.
DbError read_schema_version(SqlConnection& db, int& version);

// Brings the database to `target` (the current version unless a test asks for an
// older one). A database of a newer version is refused as NewerSchema and not touched.
// Before an upgrade changes a database that holds audits, the engine keeps a copy
// (an SQLite file's copy is named in `copy_path`).
DbError upgrade_schema(SqlConnection& db, std::string& copy_path, int target = 0);

}  // namespace mervik::history
