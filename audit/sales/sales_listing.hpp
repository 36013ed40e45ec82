#pragma once
// The sales of many machines as text: a CSV file that a spreadsheet opens directly,
// and a table to read on a terminal. Titles and fixed texts in the given language.
//
// CSV: UTF-8 with a byte order mark (so spreadsheet programs take the names as UTF-8),
// CR LF line ends, a header row, texts always in double quotes (a quote doubled; one
// that begins with "=", "+", "-" or "@" after an apostrophe, so it is never a formula;
// a lone "-" is left as it is),
// numbers bare, absent values empty. The number format follows the language, as the
// spreadsheet programs of that language expect it: English has a comma between fields
// and a decimal point; Russian, German and French a semicolon and a decimal comma.
// Audit dates are ISO 8601 ("2023-11-27 10:11:00", two-digit years as 20yy), which
// every spreadsheet reads as a date; a date that is no calendar date keeps the
// viewer's text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audit/sales/product_sales.hpp"
#include "common/message.hpp"

namespace mervik {

struct CsvDialect {
  char separator;
  char decimal;
};
CsvDialect csv_dialect(uint8_t language_index);

// The cells of these conventions, for every CSV list of audits: a text (quoted,
// never a formula, control characters as "?"), a money text of the pages with the
// dialect's decimal mark, and the header row with the byte order mark before it.
void append_csv_text(std::string& out, std::string_view text);
void append_csv_money(std::string& out, std::string money, char decimal);
void append_csv_header(std::string& out, std::span<const Message* const> columns, uint8_t language_index);
inline constexpr std::string_view kCsvLineEnd = "\r\n";

// Rows as lines of aligned columns, the columns from `first_number` on to the right.
std::string aligned_table(const std::vector<std::vector<std::string>>& rows, size_t first_number);

// The byte order mark and the header row.
void append_sales_csv_header(std::string& out, uint8_t language_index);
// One row per product of the machine.
void append_sales_csv_rows(std::string& out, const MachineSales& sales, uint8_t language_index);

// The audit date as "YYYY-MM-DD" or "YYYY-MM-DD hh:mm:ss"; empty when it is no
// calendar date (or absent).
std::string iso_audit_date(std::optional<uint32_t> date, std::optional<uint32_t> time);

// A table with aligned columns, the header first, numbers on the right; money and
// dates as the viewer shows them, an absent number "-".
std::string sales_table(std::span<const MachineSales> machines, uint8_t language_index);

}  // namespace mervik
