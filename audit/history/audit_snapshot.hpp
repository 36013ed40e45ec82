#pragma once
// What the history keeps of one audit file: the machine, when the audit was taken,
// and every product's and every machine total's counters, as plain values that both
// database engines store alike.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audit/reading/audit_data.hpp"
#include "audit/pages/page_texts.hpp"

namespace mervik::history {

struct ProductCounts {
  std::string section;  // stable key of the product page: "snack1" ... "virtual"
  std::string cell;     // as the product page shows it ("1A", "5", "99", "T")
  std::string name;     // as read; empty when unnamed (and for T, named by the language)
  std::optional<int64_t> price;                    // cash price
  std::optional<int64_t> paid_count, paid_value;   // paid vends in total
  std::optional<int64_t> reset_count, reset_value; // paid vends since the last reset
};

struct AuditSnapshot {
  std::string serial;     // the machine: VM serial number as the pages show it
  std::string vm_number;  // its programmed number
  // The audit's key within its machine: its date and time ("2023-11-27 10:11:00"), or
  // "content:" and the file's SHA-256 when the file gives no audit date.
  std::string key;
  std::string taken_at;     // "YYYY-MM-DD hh:mm:ss", the audit's or the file's time
  bool dated_by_file;       // no audit date in the file: taken_at is its modification time
  std::string content_hash; // SHA-256 of the file's bytes
  std::string file_name;    // as given, valid UTF-8
  std::optional<int64_t> decimal_point;
  std::vector<ProductCounts> products;
  // Machine totals that the file gave, by element code ("VA101", "DA702/2" for DA7's
  // user group 2), in slot order.
  std::vector<std::pair<std::string, int64_t>> counters;
};

// The snapshot of a loaded audit; `bytes` are the file's, `modified` its modification
// time (the date of an audit that carries none).
AuditSnapshot snapshot_audit(const AuditData& data, std::string_view bytes, std::time_t modified,
                             std::string_view file_name);

// The product page of a section key and back; nullopt for a key we do not know.
std::string_view section_key(AuditPage page);
std::optional<AuditPage> section_page(std::string_view key);

// The name of a machine total's slot ("VA101"), from the reader's record tables.
const std::string& total_name(size_t slot);

}  // namespace mervik::history
