// The sales list of audit files: the numbers of the product pages, and its two forms
// (CSV for a spreadsheet, a table to read).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_reader.hpp"
#include "audit/sales/sales_listing.hpp"
#include "audit/sales/sales_messages.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

std::unique_ptr<AuditData> load(const std::string& text) {
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter(Answer::Yes);
  EXPECT_TRUE(load_audit_text(text, prompter, *data));
  return data;
}

// A product's paid vends and price as the product page writes them.
std::string page_counter_cell(const MachineSales& m, const ProductSales& p) {
  auto count = [](std::optional<uint32_t> c) { return c ? std::to_string(*c) : std::string("-"); };
  auto value = [&](std::optional<uint32_t> v) { return v ? m.money(v) : std::string("-"); };
  return count(p.res_count) + " (" + value(p.res_value) + ") / " + count(p.tot_count) + " (" + value(p.tot_value) +
         ")";
}

// Every product of every product page, with the page's own cells: the list and the
// pages cannot disagree on a product, a name, a price or a paid-vend number.
TEST(SalesList, HasTheProductPagesNumbersForTheRealFiles) {
  size_t with_vends = 0;
  for (const char* file : {"animo.DTS", "animo2.DTS", "rhevendors.DTS", "sielaff.DTS", "../audit/every_record.DTS"}) {
    SCOPED_TRACE(file);
    auto d = load(test::read_file(test::data_path(std::string("realworld/") + file)));
    const MachineSales sales = machine_sales(*d, kEnglish);
    size_t at = 0;
    for (AuditPage page : audit_tabs(*d)) {
      if (!is_product_page(page)) continue;
      const PageList list = products_list(*d, page, {true, true}, kEnglish);
      const size_t paid_column = 4, price_column = 10;
      ASSERT_EQ(list.headers[paid_column], "Paid vends");
      ASSERT_EQ(list.headers[price_column], "Cash price");
      for (const auto& row : list.rows) {
        ASSERT_LT(at, sales.products.size());
        const ProductSales& p = sales.products[at++];
        EXPECT_EQ(p.section, page);
        EXPECT_EQ(p.product, row[0]);
        EXPECT_EQ(p.name.empty() ? "-NO DATA-" : p.name, row[1]);
        EXPECT_EQ(page_counter_cell(sales, p), row[paid_column]);
        EXPECT_EQ(p.price ? sales.money(p.price) : "-", row[price_column]);
        with_vends += p.tot_count.value_or(0) > 0;
      }
    }
    EXPECT_EQ(at, sales.products.size());
  }
  EXPECT_GT(with_vends, 10u);
}

TEST(SalesList, MachineAndDateComeWithEveryProduct) {
  auto d = load(test::read_file(test::data_path("realworld/rhevendors.DTS")));
  const MachineSales sales = machine_sales(*d, kEnglish);
  EXPECT_EQ(sales.serial, "RHV0");
  EXPECT_EQ(sales.date, 231127u);
  EXPECT_EQ(sales.time, 101100u);
  std::string csv;
  append_sales_csv_rows(csv, sales, kEnglish);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "\"RHV0\",\"0\",2023-11-27 10:11:00,\"Nolta 1\",\"10\",\"KAFFEE WEISS INSTANT\",0.50,953,475.50,954,475.50");
}

// The spreadsheet programs of each language read their own number format: a decimal
// comma (and so a semicolon between fields) in Russian, German and French.
TEST(SalesCsv, FollowsTheLanguagesNumberFormat) {
  auto d = load(audit_envelope({"ID1*VS\"1", "ID4*3", "EA3**240229*0705", "PA1*10*0*Tea \"Gold\"; 0.5",
                                "PA2*7*12345*3*6000", "PA7*10*CA*0*1500", "PA1*11*0*", "PA1*T"}));
  struct Case {
    uint8_t lang;
    const char* header_start;
    const char* rows;
  } cases[] = {
      {kEnglish, "\xEF\xBB\xBF\"VM serial number\",\"VM number\",\"Audit date\",",
       "\"VS\"\"1\",\"\",2024-02-29 07:05:00,\"Nolta 1\",\"10\",\"Tea \"\"Gold\"\"; 0.5\",1.500,3,6.000,7,12.345\r\n"
       "\"VS\"\"1\",\"\",2024-02-29 07:05:00,\"Nolta 1\",\"11\",\"\",,,,,\r\n"
       "\"VS\"\"1\",\"\",2024-02-29 07:05:00,\"Virtual products\",\"T\",\"'-TERMINAL-\",,,,,\r\n"},
      {kRussian, "\xEF\xBB\xBF\"Серийный номер автомата\";\"Номер автомата\";\"Дата аудита\";",
       "\"VS\"\"1\";\"\";2024-02-29 07:05:00;\"Nolta 1\";\"10\";\"Tea \"\"Gold\"\"; 0.5\";1,500;3;6,000;7;12,345\r\n"
       "\"VS\"\"1\";\"\";2024-02-29 07:05:00;\"Nolta 1\";\"11\";\"\";;;;;\r\n"
       "\"VS\"\"1\";\"\";2024-02-29 07:05:00;\"Виртуальные товары\";\"T\";\"'-ТЕРМИНАЛ-\";;;;;\r\n"},
      {kGerman, "\xEF\xBB\xBF\"Seriennummer des Automaten\";", nullptr},
      {kFrench, "\xEF\xBB\xBF\"Numéro de série du distributeur\";", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.lang));
    std::string header;
    append_sales_csv_header(header, c.lang);
    EXPECT_EQ(header.substr(0, std::string(c.header_start).size()), c.header_start);
    EXPECT_TRUE(header.ends_with("\"\r\n"));
    EXPECT_EQ(std::count(header.begin(), header.end(), csv_dialect(c.lang).separator), 10);
    if (!c.rows) continue;
    std::string rows;
    append_sales_csv_rows(rows, machine_sales(*d, c.lang), c.lang);
    EXPECT_EQ(rows, c.rows);
  }
}

// A machine's texts never become formulas in the spreadsheet, nor split a row.
TEST(SalesCsv, TextsThatLookLikeFormulasStayTexts) {
  auto d = load(audit_envelope({"ID1*=1+1*****7^0D^8", "PA1*10*0*+SUM(A1)", "PA1*11*0*@A1", "PA1*12*0*-7 DAYS",
                                "PA1*13*0*A=B"}));
  std::string rows;
  append_sales_csv_rows(rows, machine_sales(*d, kEnglish), kEnglish);
  EXPECT_EQ(rows,
            "\"'=1+1\",\"7?8\",,\"Nolta 1\",\"10\",\"'+SUM(A1)\",,,,,\r\n"  // a line end in the VM number
            "\"'=1+1\",\"7?8\",,\"Nolta 1\",\"11\",\"'@A1\",,,,,\r\n"
            "\"'=1+1\",\"7?8\",,\"Nolta 1\",\"12\",\"'-7 DAYS\",,,,,\r\n"
            "\"'=1+1\",\"7?8\",,\"Nolta 1\",\"13\",\"A=B\",,,,,\r\n");
  EXPECT_EQ(sales_table(std::vector<MachineSales>{machine_sales(*d, kEnglish)}, kEnglish).find('\r'), std::string::npos);
}

// Each first character a spreadsheet takes as the start of a formula, in every text
// cell, and the texts that stay as they are. Numbers stay numbers.
TEST(SalesCsv, EveryFormulaStartIsNeutralised) {
  const struct {
    const char* text;
    const char* cell;
  } cases[] = {
      {"=1+1", "\"'=1+1\""},
      {"+SUM(A1)", "\"'+SUM(A1)\""},
      {"@A1", "\"'@A1\""},
      {"-2+3", "\"'-2+3\""},
      {"-cmd|' /C calc'!A0", "\"'-cmd|' /C calc'!A0\""},
      {"-7 DAYS", "\"'-7 DAYS\""},
      {"-", "\"-\""},               // a lone minus is text everywhere
      {"A-B", "\"A-B\""},           // a minus inside is no formula
      {"Cola -20%", "\"Cola -20%\""},
      {"\t=1", "\"?=1\""},           // a tab is shown as "?", so no formula either
      {"\"=1\"", "\"\"\"=1\"\"\""},  // a quote first: the spreadsheet reads it as text
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MachineSales sales;
    sales.serial = c.text;
    sales.vm_number = c.text;
    sales.decimal_point = 2;
    sales.products.push_back({AuditPage::Snack1, c.text, c.text, 150u, 3u, 450u, std::nullopt, std::nullopt});
    std::string rows;
    append_sales_csv_rows(rows, sales, kEnglish);
    const std::string cell = c.cell;
    EXPECT_EQ(rows, cell + "," + cell + ",,\"Nolta 1\"," + cell + "," + cell + ",1.50,3,4.50,,\r\n");
  }
}

TEST(SalesCsv, AuditDatesAreCalendarDates) {
  struct Case {
    std::optional<uint32_t> date, time;
    const char* iso;
  } cases[] = {
      {231127, 101100, "2023-11-27 10:11:00"},
      {20231127, std::nullopt, "2023-11-27"},
      {991231, 235959, "2099-12-31 23:59:59"},
      {240229, 0, "2024-02-29 00:00:00"},
      {230229, 0, ""},          // no 29 February in 2023
      {21000229, 0, ""},        // nor in 2100
      {230431, 0, ""},          // 31 April
      {231300, 0, ""},          // month 13, day 0
      {0, 0, ""},               // the machines' "INCORRECT"
      {231127, 246000, "2023-11-27"},  // a time that is no time of day is left out
      {std::nullopt, 101100, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(iso_audit_date(c.date, c.time), c.iso) << c.date.value_or(0);

  // The reader takes 29 February of every year divisible by 4; one that is no calendar
  // date keeps the viewer's text, as a text.
  auto d = load(audit_envelope({"ID1*X", "EA3**21000229", "PA1*10*0*A"}));
  std::string rows;
  append_sales_csv_rows(rows, machine_sales(*d, kEnglish), kEnglish);
  EXPECT_EQ(rows, "\"X\",\"\",\"29 Feb 2100\",\"Nolta 1\",\"10\",\"A\",,,,,\r\n");
}

TEST(SalesTable, ColumnsLineUpInEveryLanguage) {
  auto a = load(audit_envelope({"ID1*VS-1*X*1**CHK*7", "ID4*2", "EA3**231127*1011", "PA1*10*0*Cola",
                                "PA2*1028*102100*3*400", "PA7*10*CA*0*150"}));
  auto b = load(audit_envelope({"ID1*LONG-SERIAL-2", "PA1*C1*0*TEA"}));
  const std::vector<MachineSales> machines{machine_sales(*a, kEnglish), machine_sales(*b, kEnglish)};
  EXPECT_EQ(sales_table(machines, kEnglish),
            "VM serial number  VM number  Audit date           Section   Product number  Name  Price  "
            "Paid vends (res.)  Paid vends value (res.)  Paid vends (total)  Paid vends value (total)\n"
            "VS-1              7          27 Nov 23, 10:11.00  Nolta 1   10              Cola   1.50  "
            "                3                     4.00                1028                   1021.00\n"
            "LONG-SERIAL-2     -NO DATA-  -NO DATA-            VM Hot 1  1               TEA       -  "
            "                -                        -                   -                         -\n");
  // Cyrillic titles are counted by their letters, not their bytes: every line of the
  // Russian table is as wide as its header.
  const std::string russian = sales_table(machines, kRussian);
  auto letters = [](std::string_view line) {
    return std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  const std::string header = russian.substr(0, russian.find('\n'));
  for (size_t at = 0, end; (end = russian.find('\n', at)) != std::string::npos; at = end + 1)
    EXPECT_EQ(letters(std::string_view(russian).substr(at, end - at)), letters(header));
}

}  // namespace
}  // namespace mervik
