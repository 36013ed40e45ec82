/*
 * Turns one loaded audit into an AuditSnapshot of plain values for the history. snapshot_audit
 * takes the machine identity and product rows from machine_sales. It keys the audit by its date,
 * or by the SHA-256 of the file's bytes when the file gives no date. It then copies each machine
 * total the file gave, under the element code that total_name holds for its slot. kSections maps
 * product pages to their stored strings in both directions, and the total names are built once, on
 * first use, from the reader's record tables.
 */
#include "audit/history/audit_snapshot.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "audit/reading/audit_records.hpp"
#include "audit/history/content_hash.hpp"
#include "audit/sales/product_sales.hpp"
#include "audit/sales/sales_listing.hpp"
#include "common/display_charset.hpp"

namespace mervik::history {

namespace {

// Pairs a product page with the string the history stores for it; kSections is the one table that
// both section_key and section_page search.
struct SectionKey {
  AuditPage page;
  std::string_view key;
};
constexpr SectionKey kSections[] = {{AuditPage::Snack1, "snack1"},
                                    {AuditPage::Snack2, "snack2"},
                                    {AuditPage::Coffee1, "coffee1"},
                                    {AuditPage::Coffee2, "coffee2"},
                                    {AuditPage::Virtual, "virtual"}};

// Element codes of the total slots, walked from the record tables that fill them.
std::array<std::string, total::kCount> make_total_names() {
  using namespace audit_records;
  std::array<std::string, total::kCount> names;
  const auto ids = record_ids();
  for (size_t i = 0; i < ids.size(); ++i) {
    const RecordSpec* spec = table_record(i);
    // Only records that fill the machine totals give names; a slot no record fills keeps an empty
    // name.
    if (!spec || spec->target != Target::Totals) continue;
    const bool groups = std::any_of(spec->elements.begin(), spec->elements.end(),
                                    [](const Element& e) { return e.kind == Kind::UserGroup; });
    for (const Element& e : spec->elements) {
      if (e.kind != Kind::Number) continue;
      char code[16];
      // The code is the record id followed by the element number in two digits: id "VA1" with
      // number 1 gives "VA101".
      std::snprintf(code, sizeof code, "%.*s%02u", static_cast<int>(spec->id.size()), spec->id.data(), e.number);
      // A record with a user-group element fills three slots, kUserGroupStride apart, named with
      // "/1" to "/3", so the second group's slot gets "DA702/2"; slots past the array are skipped.
      for (int g = 0; g < (groups ? 3 : 1); ++g) {
        const size_t slot = e.slot + static_cast<size_t>(g) * total::kUserGroupStride;
        if (slot < names.size()) names[slot] = groups ? std::string(code) + "/" + std::to_string(g + 1) : code;
      }
    }
  }
  return names;
}

std::string local_time_text(std::time_t t) {
  std::tm parts{};
  // The modification time is shown on the local clock, in the same text form as audit dates.
  localtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

// A file name with bytes that are no UTF-8 (the server takes UTF-8 only) kept
// readable: those bytes become "?".
std::string utf8_name(std::string_view name) {
  // A valid name is kept as it is; otherwise each byte at or above 0x80 becomes '?' and ASCII
  // bytes stay.
  if (is_valid_utf8(name)) return std::string(name);
  std::string out;
  for (char c : name) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return out;
}

// Absence is kept, and any uint32 value fits in int64 without loss.
std::optional<int64_t> widened(std::optional<uint32_t> v) {
  return v ? std::optional<int64_t>(*v) : std::nullopt;
}

}  // namespace

std::string_view section_key(AuditPage page) {
  for (const SectionKey& s : kSections)
    if (s.page == page) return s.key;
  return {};
}

std::optional<AuditPage> section_page(std::string_view key) {
  for (const SectionKey& s : kSections)
    if (s.key == key) return s.page;
  return std::nullopt;
}

const std::string& total_name(size_t slot) {
  // Built on the first call and shared after that; slot must be below total::kCount.
  static const std::array<std::string, total::kCount> names = make_total_names();
  return names[slot];
}

AuditSnapshot snapshot_audit(const AuditData& data, std::string_view bytes, std::time_t modified,
                             std::string_view file_name) {
  // The product rows of the sales list: the same numbers as the pages and audit sales.
  const MachineSales sales = machine_sales(data, kEnglish);
  AuditSnapshot s;
  s.serial = sales.serial;
  s.vm_number = sales.vm_number;
  s.content_hash = sha256_hex(bytes);
  s.file_name = utf8_name(file_name);
  // Only decimal points from 0 to 3 are kept; any larger value is stored as absent.
  s.decimal_point = data.decimal_point <= 3 ? std::optional<int64_t>(data.decimal_point) : std::nullopt;
  std::string date = iso_audit_date(sales.date, sales.time);
  // An empty date text means the audit carries no date, so the file's time stands in for it.
  s.dated_by_file = date.empty();
  if (s.dated_by_file) {
    // The same undated file always gives the same key, so loading it twice yields one audit.
    s.key = "content:" + s.content_hash;
    s.taken_at = local_time_text(modified);
  } else {
    s.key = date;
    // A date without a time gets midnight, so taken_at always has the full form: "2023-11-27"
    // gives "2023-11-27 00:00:00".
    s.taken_at = date.size() == 10 ? date + " 00:00:00" : date;
  }
  for (const ProductSales& p : sales.products) {
    // The virtual product "T" is stored without a name; product_title gives its title in the
    // reader's language when listed.
    const bool terminal = p.section == AuditPage::Virtual && p.product == "T";
    s.products.push_back({std::string(section_key(p.section)), p.product, terminal ? std::string() : p.name,
                          widened(p.price), widened(p.tot_count), widened(p.tot_value), widened(p.res_count),
                          widened(p.res_value)});
  }
  // Only slots the file gave and that have a name are kept, in slot order.
  for (size_t slot = 0; slot < total::kCount; ++slot)
    if (data.totals.has(slot) && !total_name(slot).empty())
      s.counters.emplace_back(total_name(slot), data.totals.value[slot]);
  return s;
}

}  // namespace mervik::history
