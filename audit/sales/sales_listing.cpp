/*
 * Writes sales as CSV for spreadsheets and as an aligned text table for a terminal. The CSV header
 * starts with a byte order mark and each line ends with kCsvLineEnd; the language picks the
 * separator and the decimal mark. Every text cell is quoted, has its controls replaced and is
 * guarded against formulas; each product gives one row led by its machine's cells.
 */
#include "audit/sales/sales_listing.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "audit/reading/audit_format.hpp"
#include "audit/reading/printable_text.hpp"
#include "audit/sales/sales_messages.hpp"

namespace mervik {

namespace {

// A spreadsheet evaluates a cell that begins with "=", "+", "-" or "@" when it opens
// the file ("-2+3" gives 1, "-cmd|' /C calc'!A0" starts a program). A lone "-" stays
// as it is: no spreadsheet takes it for anything but text.
bool takes_as_formula(std::string_view text) {
  if (text.empty()) return false;
  switch (text[0]) {
    case '=':
    case '+':
    case '@': return true;
    // "-5" also counts, so text that starts with a minus and goes on gets the apostrophe.
    case '-': return text.size() > 1;
    default: return false;
  }
}

// Written once at the start of the header so that spreadsheets read the file as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCrLf = kCsvLineEnd;

}  // namespace

// Quotes one cell: 'a"b' becomes "a""b" and "=1+1" becomes "'=1+1", with control characters turned
// into '?'.
void append_csv_text(std::string& out, std::string_view text) {
  out += '"';
  if (takes_as_formula(text)) out += '\'';
  // Recorded after the apostrophe so that only the appended text is scanned for quotes.
  const size_t start = out.size();
  append_printable(out, text);
  // Quotes doubled, from the end so that the positions stay valid.
  for (size_t i = out.size(); i-- > start;)
    if (out[i] == '"') out.insert(i, 1, '"');
  out += '"';
}

// Money is written unquoted with the dialect's mark: "12.50" becomes 12,50 when the decimal is
// ',', which is safe because that dialect separates with ';'.
void append_csv_money(std::string& out, std::string money, char decimal) {
  std::replace(money.begin(), money.end(), '.', decimal);
  out += money;
}

// The byte order mark is written here, so the header must be the first thing in the output, before
// any rows.
void append_csv_header(std::string& out, std::span<const Message* const> columns, uint8_t lang) {
  const char separator = csv_dialect(lang).separator;
  out += kByteOrderMark;
  bool first = true;
  for (const Message* title : columns) {
    if (!first) out += separator;
    first = false;
    append_csv_text(out, message_text(*title, lang));
  }
  out += kCrLf;
}

namespace {

// An absent count leaves the cell empty.
void append_count(std::string& out, std::optional<uint32_t> count) {
  if (count) out += std::to_string(*count);
}

// The money text of the pages with the dialect's decimal mark.
void append_money(std::string& out, const MachineSales& sales, std::optional<uint32_t> amount, char decimal) {
  append_csv_money(out, sales.money(amount), decimal);
}

std::string date_text(const MachineSales& sales, uint8_t lang) {
  return format_audit_date(sales.date.has_value(), sales.date.value_or(0), sales.time.has_value(),
                           sales.time.value_or(0), lang);
}

}  // namespace

// English uses ',' between cells and '.' for decimals; every other language uses ';' and ',', so a
// decimal comma never splits a cell.
CsvDialect csv_dialect(uint8_t lang) { return lang == kEnglish ? CsvDialect{',', '.'} : CsvDialect{';', ','}; }

// Reads YYMMDD or YYYYMMDD and HHMMSS: date 240315 with time 93005 gives "2024-03-15 09:30:05". An
// impossible date, such as 29 February of a non-leap year, gives an empty string.
std::string iso_audit_date(std::optional<uint32_t> date, std::optional<uint32_t> time) {
  if (!date) return {};
  unsigned day = *date % 100, month = *date / 100 % 100, year = *date / 10000;
  // A two-digit year is taken as 20xx.
  if (year < 100) year += 2000;
  static constexpr unsigned kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return {};
  if (month == 2 && day == 29 && !(year % 4 == 0 && (year % 100 != 0 || year % 400 == 0))) return {};
  char buffer[32];
  int n;
  // A time out of range is dropped and the date stands alone.
  if (time && *time / 10000 < 24 && *time / 100 % 100 < 60 && *time % 100 < 60)
    n = std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02u %02u:%02u:%02u", year, month, day, *time / 10000,
                      *time / 100 % 100, *time % 100);
  else
    n = std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02u", year, month, day);
  return std::string(buffer, static_cast<size_t>(n));
}

void append_sales_csv_header(std::string& out, uint8_t lang) { append_csv_header(out, msg::sales::columns, lang); }

// The machine's three cells are built once and copied before each product row. A valid date goes
// in as unquoted ISO text, any other date as the quoted localized text, and an absent date leaves
// the cell empty.
void append_sales_csv_rows(std::string& out, const MachineSales& sales, uint8_t lang) {
  const CsvDialect dialect = csv_dialect(lang);
  // The machine's cells are the same on each of its rows.
  std::string machine;
  append_csv_text(machine, sales.serial);
  machine += dialect.separator;
  append_csv_text(machine, sales.vm_number);
  machine += dialect.separator;
  if (sales.date) {
    std::string iso = iso_audit_date(sales.date, sales.time);
    if (!iso.empty()) machine += iso;
    else append_csv_text(machine, date_text(sales, lang));
  }
  machine += dialect.separator;
  // The cells follow the order of msg::sales::columns, which the header writes.
  for (const ProductSales& p : sales.products) {
    out += machine;
    append_csv_text(out, message_text(audit_page_title(p.section), lang));
    out += dialect.separator;
    append_csv_text(out, p.product);
    out += dialect.separator;
    append_csv_text(out, p.name);
    out += dialect.separator;
    append_money(out, sales, p.price, dialect.decimal);
    out += dialect.separator;
    append_count(out, p.res_count);
    out += dialect.separator;
    append_money(out, sales, p.res_value, dialect.decimal);
    out += dialect.separator;
    append_count(out, p.tot_count);
    out += dialect.separator;
    append_money(out, sales, p.tot_value, dialect.decimal);
    out += kCrLf;
  }
}

namespace {

// Characters of a UTF-8 text, for the column widths.
size_t width_of(std::string_view text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é" in two bytes counts
  // as 1.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// The header row comes first, then one row per product of each machine; empty texts show the
// no-data message and absent numbers show "-".
std::string sales_table(std::span<const MachineSales> machines, uint8_t lang) {
  constexpr size_t kColumns = std::size(msg::sales::columns);
  // Columns from index 6 on, the price and the counters, are right-aligned.
  constexpr size_t kFirstNumber = 6;  // price and the counters stand on the right
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header(kColumns);
  for (size_t c = 0; c < kColumns; ++c) header[c] = message_text(*msg::sales::columns[c], lang);
  rows.push_back(header);
  const std::string no_data(message_text(msg::audit_no_data, lang));
  auto or_no_data = [&](const std::string& s) { return s.empty() ? no_data : s; };
  auto or_dash = [](std::string s) { return s.empty() ? std::string("-") : s; };
  for (const MachineSales& m : machines) {
    const std::string date = date_text(m, lang);
    for (const ProductSales& p : m.products) {
      rows.push_back({printable_text(or_no_data(m.serial)), printable_text(or_no_data(m.vm_number)), date,
                      std::string(message_text(audit_page_title(p.section), lang)), p.product,
                      printable_text(or_no_data(p.name)),
                      or_dash(m.money(p.price)), or_dash(p.res_count ? std::to_string(*p.res_count) : ""),
                      or_dash(m.money(p.res_value)), or_dash(p.tot_count ? std::to_string(*p.tot_count) : ""),
                      or_dash(m.money(p.tot_value))});
    }
  }
  return aligned_table(rows, kFirstNumber);
}

// Each column is as wide as its widest cell in any row, and rows may have different lengths. Cells
// before first_number are padded on the right and the rest on the left, with two spaces between
// columns: "12" in a column of width 5 becomes "   12".
std::string aligned_table(const std::vector<std::vector<std::string>>& rows, size_t first_number) {
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width_of(row[c]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const size_t pad = widths[c] - width_of(row[c]);
      if (c > 0) line += "  ";
      if (c >= first_number) line.append(pad, ' ');
      line += row[c];
      if (c < first_number) line.append(pad, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace mervik
