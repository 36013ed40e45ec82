/*
 * Keeps the fleet history behind one SqlConnection of either engine. open picks the connection by
 * location; over refuses a read-only database for writing, then brings the tables to the current
 * version and records any kept copy. store writes one audit inside the writing transaction: one
 * query finds the machine and any audit with the same key, a missing machine gets a row, and a new
 * audit gets its audit row followed by batched product and counter rows. read streams the filtered
 * audits and then their products through callbacks inside one reading transaction.
 */
#include "audit/history/history_store.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "audit/history/history_schema.hpp"

namespace mervik::history {

namespace {

// Rows per INSERT: a few statements per audit instead of one per product, within
// both engines' limits on parameters.
constexpr size_t kRowsPerInsert = 200;

// Searches the snapshot's counters by code, one by one; the first match wins, and a code the file
// lacks gives nullopt, which is stored as NULL.
std::optional<int64_t> counter(const AuditSnapshot& a, std::string_view name) {
  for (const auto& [code, value] : a.counters)
    if (code == name) return value;
  return std::nullopt;
}

// An empty optional becomes the default SqlValue, which the PostgreSQL connection binds as NULL.
SqlValue value(const std::optional<int64_t>& v) { return v ? SqlValue(*v) : SqlValue(); }

// INSERT INTO table (columns) VALUES ($1, ...), ($n, ...) for `rows` rows.
std::string insert_text(std::string_view table, std::string_view columns, size_t per_row, size_t rows) {
  // Parameters are numbered across rows to match the flat values vector: per_row 3 and rows 2 give
  // VALUES ($1,$2,$3),($4,$5,$6).
  std::string sql = "INSERT INTO " + std::string(table) + " (" + std::string(columns) + ") VALUES ";
  size_t n = 0;
  for (size_t r = 0; r < rows; ++r) {
    sql += r ? ",(" : "(";
    for (size_t c = 0; c < per_row; ++c) sql += (c ? ",$" : "$") + std::to_string(++n);
    sql += ')';
  }
  return sql;
}

template <typename Item>
DbError insert_rows(SqlConnection& db, std::string_view table, std::string_view columns, size_t per_row,
                    const std::vector<Item>& items, const std::function<void(const Item&, std::vector<SqlValue>&)>& add) {
  std::vector<SqlValue> values;
  // Inserts in chunks of kRowsPerInsert, so 450 products run as 200, 200 and 50 rows, each row
  // count being its own text. `add` must push exactly per_row values per item, or the numbering no
  // longer matches.
  for (size_t at = 0; at < items.size(); at += kRowsPerInsert) {
    const size_t rows = std::min(kRowsPerInsert, items.size() - at);
    values.clear();
    for (size_t r = 0; r < rows; ++r) add(items[at + r], values);
    if (DbError e = db.run(insert_text(table, columns, per_row, rows), values)) return e;
  }
  return {};
}

// Gives MAX(id)+1, so 1 for an empty table; it relies on the writing transaction's lock to keep
// two writers from taking the same id. On failure `error` is set and the id must not be used.
int64_t next_id(SqlConnection& db, const std::string& table, DbError& error) {
  int64_t id = 1;
  error = db.run("SELECT COALESCE(MAX(id), 0) + 1 FROM " + table, {}, [&](const SqlRow& r) { id = r.integer(0); });
  return id;
}

}  // namespace

std::unique_ptr<HistoryStore> HistoryStore::open(const std::string& location, bool writing, DbError& error) {
  std::unique_ptr<SqlConnection> db = open_connection(location, writing, error);
  if (!db) return nullptr;
  return over(std::move(db), writing, error);
}

std::unique_ptr<HistoryStore> HistoryStore::over(std::unique_ptr<SqlConnection> db, bool writing, DbError& error,
                                                 int schema_version) {
  // This is checked before any upgrade, so a writing open of a read-only database is refused even
  // when its tables are already current.
  if (writing && !db->writable()) {
    error = {DbFault::ReadOnly, {}};
    return nullptr;
  }
  std::unique_ptr<HistoryStore> store(new HistoryStore(std::move(db)));
  // upgrade_schema fills upgrade_copy_ when it keeps a copy; on any failure no store is returned.
  error = upgrade_schema(*store->db_, store->upgrade_copy_, schema_version);
  if (error) return nullptr;
  return store;
}

Stored HistoryStore::store(const AuditSnapshot& audit, DbError& error) {
  // Refused before any transaction, so the database is not touched and `error` keeps whatever the
  // caller passed in.
  if (audit.serial.empty()) return Stored::NoMachine;
  // A failed begin still returns New, so callers must check `error` before looking at the outcome.
  if ((error = db_->begin_writing())) return Stored::New;
  Stored outcome = Stored::New;
  // The machine and an audit of it with the same key, in one look.
  int64_t machine_id = 0;
  std::optional<std::string> stored_hash;
  std::vector<SqlValue> key{audit.serial, audit.key};
  error = db_->run(
      "SELECT m.id, a.content_sha256 FROM machine m"
      " LEFT JOIN audit a ON a.machine_id = m.id AND a.audit_key = $2 WHERE m.serial = $1",
      key, [&](const SqlRow& r) {
        machine_id = r.integer(0);
        if (!r.is_null(1)) stored_hash = r.text(1);
      });
  if (stored_hash) outcome = *stored_hash == audit.content_hash ? Stored::AlreadyThere : Stored::Conflict;
  if (!error && machine_id == 0) {
    machine_id = next_id(*db_, "machine", error);
    std::vector<SqlValue> row{machine_id, audit.serial, audit.vm_number};
    if (!error) error = db_->run("INSERT INTO machine (id, serial, vm_number) VALUES ($1, $2, $3)", row);
  }
  // Only New is inserted and committed; AlreadyThere, Conflict and any error end in rollback, so a
  // machine row added above survives only together with its first audit.
  if (!error && outcome == Stored::New) error = insert(audit, machine_id);
  if (!error && outcome == Stored::New) error = db_->commit();
  if (error || outcome != Stored::New) db_->rollback();
  return outcome;
}

// The row's order follows $1 to $15; the seven totals are looked up by code and go to the columns
// in order, VA102 to paid_count through DB201 to cashless2. The id comes from the subquery under
// the writing lock, and RETURNING hands it back for the child rows.
DbError HistoryStore::insert(const AuditSnapshot& a, int64_t machine_id) {
  std::vector<SqlValue> row{machine_id,
                            a.key,
                            a.taken_at,
                            int64_t{a.dated_by_file},
                            a.content_hash,
                            a.file_name,
                            a.vm_number,
                            value(a.decimal_point),
                            value(counter(a, "VA102")),
                            value(counter(a, "VA101")),
                            value(counter(a, "CA306")),
                            value(counter(a, "CA307")),
                            value(counter(a, "CA308")),
                            value(counter(a, "DA201")),
                            value(counter(a, "DB201"))};
  int64_t id = 0;
  DbError error = db_->run(
      "INSERT INTO audit (id, machine_id, audit_key, taken_at, dated_by_file, content_sha256, file_name, vm_number,"
      " decimal_point, paid_count, paid_value, coins_cashbox, coins_tubes, bills, cashless1, cashless2)"
      " VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM audit), $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13,"
      " $14, $15) RETURNING id",
      row, [&](const SqlRow& r) { id = r.integer(0); });
  if (error) return error;
  error = insert_rows<ProductCounts>(
      *db_, "audit_product", "audit_id, section, cell, name, price, paid_count, paid_value, reset_count, reset_value",
      9, a.products, [&](const ProductCounts& p, std::vector<SqlValue>& v) {
        v.insert(v.end(), {id, p.section, p.cell, p.name, value(p.price), value(p.paid_count), value(p.paid_value),
                           value(p.reset_count), value(p.reset_value)});
      });
  if (error) return error;
  using Counter = std::pair<std::string, int64_t>;
  // Every counter in the file is kept here, including the ones already copied into the audit row's
  // totals.
  return insert_rows<Counter>(*db_, "audit_counter", "audit_id, counter, value", 3, a.counters,
                              [&](const Counter& c, std::vector<SqlValue>& v) {
                                v.insert(v.end(), {id, c.first, c.second});
                              });
}

DbError HistoryStore::read(const AuditFilter& filter, const std::function<void(AuditRow&&)>& audit,
                           const std::function<void(ProductRow&&)>& product) {
  // Texts compare as times: the day's end is every time of that day.
  const std::string until = filter.until.empty() ? std::string("9999") : filter.until + " 99";
  std::vector<SqlValue> where{filter.serial, until};
  // Both queries share this condition and its parameters, so products arrive in the order of their
  // audits; an empty $1 matches every machine.
  const std::string condition =
      " WHERE ($1 = '' OR m.serial = $1) AND a.taken_at <= $2 ORDER BY m.serial, a.taken_at, a.id";
  // Both queries run in one reading transaction; on PostgreSQL this is repeatable read, so both
  // see the same audits.
  if (DbError e = db_->begin_reading()) return e;
  DbError e = db_->run(
      "SELECT a.id, a.machine_id, m.serial, a.vm_number, a.taken_at, a.file_name, a.dated_by_file, a.decimal_point,"
      " a.paid_count, a.paid_value, a.coins_cashbox, a.coins_tubes, a.bills, a.cashless1, a.cashless2"
      " FROM audit a JOIN machine m ON m.id = a.machine_id" + condition,
      where, [&](const SqlRow& r) {
        AuditRow row;
        row.id = r.integer(0);
        row.machine_id = r.integer(1);
        row.serial = r.text(2);
        row.vm_number = r.text(3);
        row.taken_at = r.text(4);
        row.file_name = r.text(5);
        row.dated_by_file = r.integer(6) != 0;
        row.decimal_point = r.optional_integer(7);
        row.paid_count = r.optional_integer(8);
        row.paid_value = r.optional_integer(9);
        row.coins_cashbox = r.optional_integer(10);
        row.coins_tubes = r.optional_integer(11);
        row.bills = r.optional_integer(12);
        row.cashless1 = r.optional_integer(13);
        row.cashless2 = r.optional_integer(14);
        audit(std::move(row));
      });
  if (!e)
    e = db_->run(
        "SELECT p.audit_id, p.section, p.cell, p.name, p.price, p.paid_count, p.paid_value"
        " FROM audit a JOIN machine m ON m.id = a.machine_id JOIN audit_product p ON p.audit_id = a.id" + condition,
        where, [&](const SqlRow& r) {
          product(ProductRow{r.integer(0), r.text(1), r.text(2), r.text(3), r.optional_integer(4),
                             r.optional_integer(5), r.optional_integer(6)});
        });
  // Ends the reading transaction, even after an error; nothing was written, so a rollback is
  // enough.
  db_->rollback();
  return e;
}

std::string default_history_location(bool make_folder) {
  std::string folder;
  // XDG_DATA_HOME is used only when it is an absolute path; otherwise the folder is
  // HOME/.local/share, or ./.local/share when HOME is unset or empty.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') {
    folder = data;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home && *home ? home : ".") + "/.local/share";
  }
  folder += "/Mervik";
  if (make_folder) {
    // Each level in turn, as mkdir -p does; one that exists is fine.
    for (size_t at = 1; at != std::string::npos; at = folder.find('/', at + 1))
      ::mkdir(folder.substr(0, at).c_str(), 0755);
    ::mkdir(folder.c_str(), 0700);
  }
  return folder + "/history.sqlite";
}

}  // namespace mervik::history
