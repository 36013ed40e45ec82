/*
 * Renders the fleet reports in three forms each: an aligned text table, CSV in the language's
 * dialect, and JSON with English keys and names. One message list per report gives the table and
 * CSV column titles, so the cells each writer emits must follow that list's order. The table
 * passes identifiers through printable_text, while CSV goes through CsvRow, which quotes texts and
 * writes numbers and money bare. money_text formats amounts with each audit's own decimal point,
 * and absent values become empty cells or JSON null. Visit reports spread a visit over one row per
 * product, with the visit's cells on its first row only.
 */
#include "audit/history/fleet_listing.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "audit/history/history_messages.hpp"
#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_format.hpp"
#include "audit/reading/printable_text.hpp"
#include "audit/sales/sales_listing.hpp"
#include "audit/sales/sales_messages.hpp"
#include "common/json_writer.hpp"

namespace mervik::history {

namespace {

namespace h = msg::history;
namespace s = msg::sales;

using Row = std::vector<std::string>;

// An absent count gives an empty cell rather than "0", so unknown sales do not read as no sales.
std::string count_text(std::optional<int64_t> v) { return v ? std::to_string(*v) : std::string(); }
// Used for the table's price, so a product without a price shows "-" rather than a blank.
std::string or_dash(std::string text) { return text.empty() ? std::string("-") : text; }

// Two decimals with a '.', so 2.5 gives "2.50"; machines_csv swaps the point for the dialect's
// decimal.
std::string per_day(std::optional<double> v) {
  if (!v) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", *v);
  return text;
}

// One CSV row of cells: texts quoted, numbers and money bare in the dialect.
class CsvRow {
 public:
  // Keeps a reference to the output, so the string must outlive the row; the separator and decimal
  // come from the language's dialect.
  CsvRow(std::string& out, uint8_t lang) : out_(out), dialect_(csv_dialect(lang)) {}
  CsvRow& text(const std::string& t) { return cell([&] { append_csv_text(out_, t); }); }
  CsvRow& number(const std::string& n) { return cell([&] { out_ += n; }); }
  CsvRow& money(const std::string& m) { return cell([&] { append_csv_money(out_, m, dialect_.decimal); }); }
  // The line end is written when the row is destroyed: at the end of the statement for a
  // temporary, or at the end of its scope for a named row. Each CsvRow writes exactly one line
  // end.
  ~CsvRow() { out_ += kCsvLineEnd; }

 private:
  template <typename F>
  CsvRow& cell(F&& write) {
    // A separator goes before every cell except the first one.
    if (!first_) out_ += dialect_.separator;
    first_ = false;
    write();
    return *this;
  }
  std::string& out_;
  CsvDialect dialect_;
  bool first_ = true;
};

// An absent decimal point formats the amount with no decimals; an absent amount becomes null.
void money_or_null(JsonWriter& json, std::optional<int64_t> v, std::optional<int64_t> decimal_point) {
  if (v) json.money(*v, static_cast<int>(decimal_point.value_or(0)));
  else json.null();
}
void count_or_null(JsonWriter& json, std::optional<int64_t> v) {
  if (v) json.number(*v);
  else json.null();
}
void text_or_null(JsonWriter& json, const std::optional<std::string>& v) {
  if (v) json.string(*v);
  else json.null();
}

// The order here fixes the header of both the table and the CSV file; each writer's cells must
// follow it.
constexpr const Message* kSalesColumns[] = {&s::serial, &s::vm_number, &s::section, &s::product, &s::name,
                                            &s::price,  &h::paid_vends, &h::paid_value, &h::visits};
// The visit's eleven cells come first, then the product's five; only the table moves the product's
// text columns forward.
constexpr const Message* kVisitColumns[] = {
    &s::serial,   &s::vm_number, &h::visit_date, &h::dated_by_file, &h::series_start, &h::days,
    &h::vends,    &h::value,     &h::coins,      &h::bills,         &h::cashless,     &s::section,
    &s::product,  &s::name,      &h::units_sold, &h::value_sold};
constexpr const Message* kMachineColumns[] = {&s::serial, &s::vm_number, &h::first_audit, &h::last_audit,
                                              &h::dated_by_file, &h::audits, &h::days, &h::vends,
                                              &h::value, &h::vends_per_day, &h::sales_stopped};

// The header row of column titles, in the given language.
Row header(std::span<const Message* const> columns, uint8_t lang) {
  Row row;
  for (const Message* m : columns) row.emplace_back(message_text(*m, lang));
  return row;
}

}  // namespace

std::string money_text(std::optional<int64_t> amount, std::optional<int64_t> decimal_point) {
  if (!amount) return {};
  // An absent decimal point is passed to format_money as kAuditNone8.
  const uint8_t point = decimal_point ? static_cast<uint8_t>(*decimal_point) : kAuditNone8;
  // A negative amount is formatted by its magnitude with a "-" in front, so -1250 becomes "-"
  // followed by the text of 1250.
  return *amount < 0 ? "-" + mervik::format_money(static_cast<uint64_t>(-*amount), point)
                     : mervik::format_money(static_cast<uint64_t>(*amount), point);
}

std::string section_title(const std::string& section, uint8_t lang) {
  const std::optional<AuditPage> page = section_page(section);
  // A section key not in the table is shown as the key itself.
  return page ? std::string(message_text(audit_page_title(*page), lang)) : section;
}

std::string product_title(const std::string& section, const std::string& cell, const std::string& name,
                          uint8_t lang) {
  // Only "T" on the virtual page is titled from the language; every other product keeps its stored
  // name.
  if (section == "virtual" && cell == "T") return std::string(message_text(msg::audit_terminal, lang));
  return name;
}

// Sales.

std::string sales_table(const FleetSales& sales, uint8_t lang) {
  std::vector<Row> rows{header(kSalesColumns, lang)};
  for (const ProductSalesTotal& p : sales.products)
    rows.push_back({printable_text(p.serial), printable_text(p.vm_number), section_title(p.section, lang), p.cell,
                    printable_text(product_title(p.section, p.cell, p.name, lang)), or_dash(money_text(p.price, p.decimal_point)),
                    std::to_string(p.units), money_text(p.value, p.decimal_point), std::to_string(p.visits)});
  // The second argument equals the number of leading text columns in this table (serial to name).
  std::string out = aligned_table(rows, 5);
  // After the table, one line for each visit at which a machine's totals went down.
  for (const SeriesStart& r : sales.resets) {
    const std::vector<MessageArg> args{MessageArg(printable_text(r.serial)), MessageArg(r.taken_at)};
    out += format_message(h::new_series, lang, args) + "\n";
  }
  return out;
}

std::string sales_csv(const FleetSales& sales, uint8_t lang) {
  std::string out;
  append_csv_header(out, kSalesColumns, lang);
  // Each temporary row writes its line end when the statement ends; texts are quoted and not made
  // printable.
  for (const ProductSalesTotal& p : sales.products)
    CsvRow(out, lang)
        .text(p.serial)
        .text(p.vm_number)
        .text(section_title(p.section, lang))
        .text(p.cell)
        .text(product_title(p.section, p.cell, p.name, lang))
        .money(money_text(p.price, p.decimal_point))
        .number(std::to_string(p.units))
        .money(money_text(p.value, p.decimal_point))
        .number(std::to_string(p.visits));
  return out;
}

std::string sales_json(const FleetSales& sales, const Period& period) {
  JsonWriter json;
  json.begin_object();
  json.key("format").string("mervik-fleet-sales");
  json.key("format_version").number(1);
  json.key("from");
  // An empty bound or machine filter is written as null, which means open or all machines.
  text_or_null(json, period.from.empty() ? std::nullopt : std::optional<std::string>(period.from));
  json.key("to");
  text_or_null(json, period.to.empty() ? std::nullopt : std::optional<std::string>(period.to));
  json.key("machine");
  text_or_null(json, period.serial.empty() ? std::nullopt : std::optional<std::string>(period.serial));
  json.key("products").begin_array();
  for (const ProductSalesTotal& p : sales.products) {
    json.begin_object();
    json.key("serial").string(p.serial);
    json.key("vm_number").string(p.vm_number);
    json.key("section").string(p.section);
    json.key("product").string(p.cell);
    // JSON names are always in English, including the terminal title.
    json.key("name").string(product_title(p.section, p.cell, p.name, kEnglish));
    json.key("price");
    money_or_null(json, p.price, p.decimal_point);
    json.key("paid_vends").number(p.units);
    json.key("paid_value");
    money_or_null(json, p.value, p.decimal_point);
    json.key("visits").number(p.visits);
    json.end_object();
  }
  json.end_array();
  json.key("new_series").begin_array();
  for (const SeriesStart& r : sales.resets) {
    json.begin_object();
    json.key("serial").string(r.serial);
    json.key("at").string(r.taken_at);
    json.end_object();
  }
  json.end_array();
  json.end_object();
  return json.text();
}

// Visits.

namespace {

// The visit's cells, then one product per row; the visit's own only on its first.
template <typename Emit>
void visit_rows(const Visit& v, uint8_t lang, Emit&& emit) {
  // Flags show the language's "yes" when set and an empty cell when not.
  const std::string yes(message_text(h::yes, lang));
  std::vector<std::string> own{v.serial,
                               v.vm_number,
                               v.taken_at,
                               v.dated_by_file ? yes : std::string(),
                               v.new_series ? yes : std::string(),
                               count_text(v.days),
                               count_text(v.vends),
                               money_text(v.value, v.decimal_point),
                               money_text(v.coins, v.decimal_point),
                               money_text(v.bills, v.decimal_point),
                               money_text(v.cashless, v.decimal_point)};
  // A visit without products still gets one row, with no product cells.
  if (v.products.empty()) emit(own, nullptr);
  bool first = true;
  for (const ProductVisit& p : v.products) {
    // Later rows get as many empty cells as the visit has, so summing a column counts each visit
    // once.
    emit(first ? own : std::vector<std::string>(own.size()), &p);
    first = false;
  }
}

}  // namespace

std::string visits_table(std::span<const Visit> visits, uint8_t lang) {
  std::vector<Row> rows{header(kVisitColumns, lang)};
  // Texts on the left, numbers on the right: the order of the table differs from the
  // CSV file's only in that.
  for (const Visit& v : visits)
    visit_rows(v, lang, [&](const std::vector<std::string>& own, const ProductVisit* p) {
      // Row order: the five identity and flag cells, then the product's three texts, then the
      // visit's numbers (days to cashless), then units and value sold.
      Row row{printable_text(own[0]), printable_text(own[1]), own[2], own[3], own[4]};
      row.push_back(p ? section_title(p->section, lang) : std::string());
      row.push_back(p ? p->cell : std::string());
      row.push_back(p ? printable_text(product_title(p->section, p->cell, p->name, lang)) : std::string());
      for (size_t c = 5; c < own.size(); ++c) row.push_back(own[c]);
      row.push_back(p ? count_text(p->units) : std::string());
      row.push_back(p ? money_text(p->value, v.decimal_point) : std::string());
      rows.push_back(std::move(row));
    });
  // The header in the table's order.
  Row& top = rows.front();
  // The header must follow the row order above: section, product and name (titles 11 to 13) move
  // after the flags, and the visit's numbers (5 to 10) follow them. If the two orders part, titles
  // label the wrong columns.
  Row ordered{top[0], top[1], top[2], top[3], top[4], top[11], top[12], top[13]};
  for (size_t c = 5; c <= 10; ++c) ordered.push_back(top[c]);
  ordered.push_back(top[14]);
  ordered.push_back(top[15]);
  top = ordered;
  // Eight leading text columns, matching the reordered rows.
  return aligned_table(rows, 8);
}

std::string visits_csv(std::span<const Visit> visits, uint8_t lang) {
  std::string out;
  append_csv_header(out, kVisitColumns, lang);
  for (const Visit& v : visits)
    visit_rows(v, lang, [&](const std::vector<std::string>& own, const ProductVisit* p) {
      CsvRow row(out, lang);
      // Time and days are written as numbers and the flags as text; own[7] to own[10] (value,
      // coins, bills, cashless) are money.
      row.text(own[0]).text(own[1]).number(own[2]).text(own[3]).text(own[4]).number(own[5]).number(own[6]);
      for (size_t c = 7; c < own.size(); ++c) row.money(own[c]);
      row.text(p ? section_title(p->section, lang) : std::string())
          .text(p ? p->cell : std::string())
          .text(p ? product_title(p->section, p->cell, p->name, lang) : std::string())
          .number(p ? count_text(p->units) : std::string())
          .money(p ? money_text(p->value, v.decimal_point) : std::string());
    });
  return out;
}

// Unlike the table, JSON gives each visit's previous time and lists its products nested; prices
// use the visit's decimal point.
std::string visits_json(std::span<const Visit> visits) {
  JsonWriter json;
  json.begin_object();
  json.key("format").string("mervik-fleet-visits");
  json.key("format_version").number(1);
  json.key("visits").begin_array();
  for (const Visit& v : visits) {
    json.begin_object();
    json.key("serial").string(v.serial);
    json.key("vm_number").string(v.vm_number);
    json.key("at").string(v.taken_at);
    json.key("dated_by_file").boolean(v.dated_by_file);
    json.key("previous_at");
    text_or_null(json, v.previous_at);
    json.key("days");
    count_or_null(json, v.days);
    json.key("new_series").boolean(v.new_series);
    json.key("vends");
    count_or_null(json, v.vends);
    json.key("value");
    money_or_null(json, v.value, v.decimal_point);
    json.key("coins");
    money_or_null(json, v.coins, v.decimal_point);
    json.key("bills");
    money_or_null(json, v.bills, v.decimal_point);
    json.key("cashless");
    money_or_null(json, v.cashless, v.decimal_point);
    json.key("products").begin_array();
    for (const ProductVisit& p : v.products) {
      json.begin_object();
      json.key("section").string(p.section);
      json.key("product").string(p.cell);
      json.key("name").string(product_title(p.section, p.cell, p.name, kEnglish));
      json.key("price");
      money_or_null(json, p.price, v.decimal_point);
      json.key("units");
      count_or_null(json, p.units);
      json.key("value");
      money_or_null(json, p.value, v.decimal_point);
      json.end_object();
    }
    json.end_array();
    json.end_object();
  }
  json.end_array();
  json.end_object();
  return json.text();
}

// Machines.

namespace {

// Eleven cells in kMachineColumns order; both machines_table and machines_csv pick cells by that
// position.
std::vector<std::string> machine_cells(const MachineSummary& m, uint8_t lang) {
  const std::string yes(message_text(h::yes, lang));
  return {m.serial,
          m.vm_number,
          m.first_at,
          m.last_at,
          m.last_dated_by_file ? yes : std::string(),
          std::to_string(m.audits),
          count_text(m.last_days),
          count_text(m.last_vends),
          money_text(m.last_value, m.decimal_point),
          per_day(m.vends_per_day),
          m.stopped ? yes : std::string()};
}

}  // namespace

std::string machines_table(std::span<const MachineSummary> machines, uint8_t lang) {
  std::vector<Row> rows{header(kMachineColumns, lang)};
  for (const MachineSummary& m : machines) {
    Row row = machine_cells(m, lang);
    // Only serial and machine number, the texts read from the files, go through printable_text.
    row[0] = printable_text(row[0]);
    row[1] = printable_text(row[1]);
    rows.push_back(std::move(row));
  }
  return aligned_table(rows, 5);
}

std::string machines_csv(std::span<const MachineSummary> machines, uint8_t lang) {
  std::string out;
  append_csv_header(out, kMachineColumns, lang);
  const char decimal = csv_dialect(lang).decimal;
  for (const MachineSummary& m : machines) {
    const Row c = machine_cells(m, lang);
    // Cell 9 is the per-day figure with a '.'; a dialect whose decimal is ',' gets "2,50" for
    // "2.50".
    std::string per_day_text = c[9];
    for (char& ch : per_day_text)
      if (ch == '.') ch = decimal;
    CsvRow(out, lang)
        .text(c[0]).text(c[1]).number(c[2]).number(c[3]).text(c[4]).number(c[5]).number(c[6]).number(c[7])
        .money(c[8]).number(per_day_text).text(c[10]);
  }
  return out;
}

std::string machines_json(std::span<const MachineSummary> machines) {
  JsonWriter json;
  json.begin_object();
  json.key("format").string("mervik-fleet-machines");
  json.key("format_version").number(1);
  json.key("machines").begin_array();
  for (const MachineSummary& m : machines) {
    json.begin_object();
    json.key("serial").string(m.serial);
    json.key("vm_number").string(m.vm_number);
    json.key("first_at").string(m.first_at);
    json.key("last_at").string(m.last_at);
    json.key("last_dated_by_file").boolean(m.last_dated_by_file);
    json.key("audits").number(m.audits);
    json.key("last_days");
    count_or_null(json, m.last_days);
    json.key("last_vends");
    count_or_null(json, m.last_vends);
    json.key("last_value");
    money_or_null(json, m.last_value, m.decimal_point);
    json.key("vends_per_day");
    // Rounded to hundredths and written as money with two places: 2.456 gives llround(245.6) =
    // 246, that is 2.46.
    if (m.vends_per_day) json.money(std::llround(*m.vends_per_day * 100), 2);
    else json.null();
    json.key("stopped").boolean(m.stopped);
    json.end_object();
  }
  json.end_array();
  json.end_object();
  return json.text();
}

}  // namespace mervik::history
