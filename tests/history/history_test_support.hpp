#pragma once
// Shared steps of the history's tests: an audit text stored as the import stores it,
// and the whole database as text, to compare two databases row by row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audit/reading/audit_reader.hpp"
#include "audit/history/history_store.hpp"
#include "audit/sales/product_sales.hpp"
#include "common/dts_reader.hpp"

namespace mervik::test {

// Reads the audit text (no question may be asked) into `data`.
inline void load_text(const std::string& text, AuditData& data) {
  ScriptedPrompter prompter;
  DtsReader reader(text.data(), text.size());
  ASSERT_TRUE(load_audit(reader, prompter, data));
  ASSERT_TRUE(prompter.asked().empty()) << prompter.texts().front();
}

inline history::Stored store_text(history::HistoryStore& store, const std::string& text, const std::string& name,
                                  std::time_t modified = 0) {
  auto data = std::make_unique<AuditData>();
  load_text(text, *data);
  history::DbError e;
  const history::Stored stored = store.store(history::snapshot_audit(*data, text, modified, name), e);
  EXPECT_FALSE(e) << e.detail;
  return stored;
}

// Every row of every table of the history, in key order.
inline std::string dump(history::SqlConnection& db) {
  std::string out;
  auto table = [&](const std::string& sql, int columns) {
    out += sql + "\n";
    history::DbError e = db.run(sql, {}, [&](const history::SqlRow& r) {
      for (int c = 0; c < columns; ++c) out += (r.is_null(c) ? std::string("NULL") : r.text(c)) + "|";
      out += "\n";
    });
    EXPECT_FALSE(e) << e.detail;
  };
  table("SELECT version FROM schema_version", 1);
  table("SELECT id, serial, vm_number FROM machine ORDER BY id", 3);
  table("SELECT id, machine_id, audit_key, taken_at, dated_by_file, content_sha256, file_name, vm_number, decimal_point,"
        " paid_count, paid_value, coins_cashbox, coins_tubes, bills, cashless1, cashless2 FROM audit ORDER BY id",
        16);
  table("SELECT audit_id, section, cell, name, price, paid_count, paid_value, reset_count, reset_value"
        " FROM audit_product ORDER BY audit_id, section, cell",
        9);
  table("SELECT audit_id, counter, value FROM audit_counter ORDER BY audit_id, counter", 3);
  return out;
}

inline int64_t count_rows(history::SqlConnection& db, const std::string& sql) {
  int64_t n = -1;
  history::DbError e = db.run(sql, {}, [&](const history::SqlRow& r) { n = r.integer(0); });
  EXPECT_FALSE(e) << e.detail;
  return n;
}

}  // namespace mervik::test
