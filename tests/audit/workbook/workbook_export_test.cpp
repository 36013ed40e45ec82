// The spreadsheet export: its fixed layout rules, and the proof that a real
// spreadsheet program reads it (LibreOffice Calc, headless).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audit/reading/audit_reader.hpp"
#include "audit/workbook/workbook_export.hpp"
#include "audit/workbook/workbook_messages.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

// EXPECT_TRUE only records a failed load, so the data is still returned and the test goes on.
std::unique_ptr<AuditData> load(const std::string& text) {
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  EXPECT_TRUE(load_audit_text(text, prompter, *data));
  return data;
}

std::unique_ptr<AuditData> every_record() {
  return load(test::read_file(test::data_path("audit/every_record.DTS")));
}

// Names are taken as written, still XML-escaped. The search restarts one past each match.
std::vector<std::string> sheet_names(const std::string& xml) {
  std::vector<std::string> names;
  const std::string tag = "<Worksheet ss:Name=\"";
  for (size_t at = xml.find(tag); at != std::string::npos; at = xml.find(tag, at + 1)) {
    size_t start = at + tag.size();
    names.push_back(xml.substr(start, xml.find('"', start) - start));
  }
  return names;
}

// The workbook must start with a UTF-8 byte order mark and use CRLF line ends. The document
// properties name no author.
TEST(Workbook, BeginsWithTheDeclarationsOfTheFormat) {
  const std::string xml = workbook_text(*every_record(), kEnglish);
  const std::string start =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n"
      "<?mso-application progid=\"Excel.Sheet\"?>\r\n<Workbook ";
  EXPECT_EQ(xml.substr(0, start.size()), start);
  EXPECT_NE(xml.find("<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\r\n<Author />\r\n"
                     "<LastAuthor />\r\n</DocumentProperties>\r\n"),
            std::string::npos);
  // The 13 bytes are "</Workbook>" plus CRLF, so nothing may follow the closing tag.
  EXPECT_EQ(xml.substr(xml.size() - 13), "</Workbook>\r\n");
}

// VA1 holds 12345 in each case, and the second ID4 field sets the decimal places: 2 gives 123.45,
// 3 gives 12.345, 0 gives 12345. An empty field shows with no decimals, like 0.
TEST(Workbook, MoneyFollowsTheDecimalPoint) {
  struct Case {
    const char* id4;
    const char* style;
    const char* value;
  } cases[] = {{"ID4*2*1978", "#,##0.00", ">123.45<"}, {"ID4*0*1978", "#,##0", ">12345<"},
               {"ID4*3*1978", "#,##0.000", ">12.345<"}, {"ID4**1978", "#,##0", ">12345<"}};
  for (const Case& c : cases) {
    const std::string xml = workbook_text(*load(audit_envelope({c.id4, "VA1*12345"})), kEnglish);
    EXPECT_NE(xml.find(std::string("<Style ss:ID=\"Money\">\r\n<NumberFormat ss:Format=\"") + c.style + "\" />"),
              std::string::npos)
        << c.id4;
    // c.value + 1 skips the leading '>' but keeps the trailing '<', so the number must end the
    // Data text exactly: 123.45 would not match 123.456.
    EXPECT_NE(xml.find(std::string("<Cell ss:StyleID=\"Money\"><Data ss:Type=\"Number\">") + (c.value + 1)),
              std::string::npos)
        << c.id4;
  }
}

// Each case lists every sheet in workbook order. The five leading sheets and Errors always appear,
// and a product sheet appears only for the PA1 lines given.
TEST(Workbook, ProductSheetsOnlyForTheSectionsThatExist) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> sheets;
  } cases[] = {
      {{"PA1*1A"}, {"VM", "Current data", "Common audit", "Coins", "Bills", "Snack 1", "Errors"}},
      {{"PA1*11A", "PA1*C1"}, {"VM", "Current data", "Common audit", "Coins", "Bills", "Snack 1", "Snack 2", "Coffee 1", "Errors"}},
      {{"PA1*D3", "PA1*T"}, {"VM", "Current data", "Common audit", "Coins", "Bills", "Coffee 1", "Coffee 2", "Virtual products", "Errors"}},
      {{}, {"VM", "Current data", "Common audit", "Coins", "Bills", "Errors"}},
  };
  for (const Case& c : cases) EXPECT_EQ(sheet_names(workbook_text(*load(audit_envelope(c.lines)), kEnglish)), c.sheets);
}

// A currency code of 0 shows as text in the second cell, and that cell must end the row.
TEST(Workbook, CurrencyCodeZeroIsDisabled) {
  const std::string xml = workbook_text(*load(audit_envelope({"ID4*2*0"})), kEnglish);
  EXPECT_NE(xml.find("<Cell><Data ss:Type=\"String\">Currency code control</Data></Cell>"
                     "<Cell><Data ss:Type=\"String\">-DISABLED-</Data></Cell></Row>\r\n"),
            std::string::npos);
}

TEST(Workbook, TextsAreEscapedAndCyrillicIsUtf8) {
  // "Кола & <Co>" in the display character set.
  const std::string xml =
      workbook_text(*load(audit_envelope({"PA1*1A*0*\xCA\xEE\xEB\xE0 & <Co>"})), kRussian);
  // The display-set bytes arrive as UTF-8, and &, < and > are escaped in the cell. kRussian also
  // translates the sheet names.
  EXPECT_NE(xml.find("Кола &amp; &lt;Co&gt;"), std::string::npos);
  EXPECT_NE(xml.find("<Worksheet ss:Name=\"Автомат\">"), std::string::npos);
}

// The first check writes to a pipe whose read end is closed, and the second writes to /dev/full.
// Either way export_workbook must report the failed write.
TEST(Workbook, FailedWriteFailsTheExport) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);  // nobody reads: every write fails
  // With SIGPIPE ignored, a write to the closed pipe returns an error instead of ending the test
  // process.
  signal(SIGPIPE, SIG_IGN);
  EXPECT_FALSE(export_workbook(fds[1], *every_record(), kEnglish));
  close(fds[1]);
  int full = open("/dev/full", O_WRONLY);
  // The /dev/full check is skipped where the device cannot be opened.
  if (full >= 0) {
    EXPECT_FALSE(export_workbook(full, *every_record(), kEnglish));
    close(full);
  }
}

// --- The workbook in a real spreadsheet program -------------------------------------

// Runs LibreOffice Calc headless to turn the workbook into one CSV file per sheet,
// text cells quoted and numbers bare, values unformatted. Returns sheet -> rows.
std::map<std::string, std::vector<std::vector<std::string>>> convert_with_calc(const std::string& xml,
                                                                               const fs::path& dir) {
  // A private profile inside dir keeps Calc from using the user's own profile.
  fs::create_directories(dir / "profile");
  const fs::path in = dir / "audit.xml";
  std::ofstream(in, std::ios::binary) << xml;
  pid_t pid = fork();
  if (pid == 0) {
    const std::string profile = "-env:UserInstallation=file://" + (dir / "profile").string();
    const std::string outdir = dir.string();
    execlp("soffice", "soffice", profile.c_str(), "--headless", "--norestore", "--convert-to",
           "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,false,false,false,-1", "--outdir",
           outdir.c_str(), in.c_str(), static_cast<char*>(nullptr));
    // The child reaches _exit only if execlp failed. The test's own code then does not go on
    // running in the child.
    _exit(127);
  }
  int status = 0;
  // The exit status is not checked: the conversion is judged by the CSV files it left.
  waitpid(pid, &status, 0);
  std::map<std::string, std::vector<std::vector<std::string>>> sheets;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Only files named "audit-<sheet>.csv" are read. In substr(6, size - 10), 6 skips "audit-" and
    // 4 more drop ".csv", so "audit-Coins.csv" gives "Coins".
    if (entry.path().extension() != ".csv" || name.rfind("audit-", 0) != 0) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
      // The last cell of a row must not keep the carriage return of a CRLF line end.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::vector<std::string> cells;
      std::string cell;
      bool quoted = false;
      // Splits at commas outside quotes. Each quote only flips the state and is kept, so text
      // cells keep their surrounding quotes, which find_row and the expectations depend on.
      for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
          cells.push_back(cell);
          cell.clear();
        } else {
          cell += c;
        }
      }
      cells.push_back(cell);
      rows.push_back(cells);
    }
    sheets[name.substr(6, name.size() - 10)] = rows;
  }
  return sheets;
}

// Runs LibreOffice Calc headless to turn the workbook into a flat OpenDocument
// spreadsheet, which keeps the column widths. Returns sheet -> widths of its first
// columns in points, as Calc placed them.
std::map<std::string, std::vector<int>> column_widths_in_calc(const std::string& xml, const fs::path& dir) {
  fs::create_directories(dir / "profile");
  const fs::path in = dir / "audit.xml";
  std::ofstream(in, std::ios::binary) << xml;
  pid_t pid = fork();
  if (pid == 0) {
    const std::string profile = "-env:UserInstallation=file://" + (dir / "profile").string();
    const std::string outdir = dir.string();
    execlp("soffice", "soffice", profile.c_str(), "--headless", "--norestore", "--convert-to", "fods", "--outdir",
           outdir.c_str(), in.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Calc names its output after the input, so audit.xml becomes audit.fods in the same dir.
  const std::string fods = test::read_file((dir / "audit.fods").string());
  // The width of each column style, in points.
  std::map<std::string, double> style_width;
  const std::string style_tag = "<style:style style:name=\"";
  // Maps each style that sets a column width to that width in points. A style without one, or
  // whose first width lies past its own closing tag, is skipped.
  for (size_t at = fods.find(style_tag); at != std::string::npos; at = fods.find(style_tag, at + 1)) {
    const size_t name_start = at + style_tag.size();
    const std::string name = fods.substr(name_start, fods.find('"', name_start) - name_start);
    const size_t end = fods.find("</style:style>", at);
    const size_t width_at = fods.find("style:column-width=\"", at);
    if (width_at == std::string::npos || width_at > end) continue;
    // 20 is the length of the attribute opener style:column-width=".
    const size_t value_start = width_at + 20;
    const std::string value = fods.substr(value_start, fods.find('"', value_start) - value_start);
    double number = std::stod(value);
    // 72 points make an inch, so 0.5in gives 36, and 2.54cm gives 72. A value in points is taken
    // as it is.
    if (value.ends_with("in")) number *= 72;
    else if (value.ends_with("cm")) number *= 72 / 2.54;
    else if (value.ends_with("mm")) number *= 72 / 25.4;
    style_width[name] = number;
  }
  std::map<std::string, std::vector<int>> sheets;
  const std::string table_tag = "<table:table table:name=\"";
  for (size_t at = fods.find(table_tag); at != std::string::npos; at = fods.find(table_tag, at + 1)) {
    const size_t name_start = at + table_tag.size();
    const std::string name = fods.substr(name_start, fods.find('"', name_start) - name_start);
    const size_t end = fods.find("</table:table>", at);
    std::vector<int>& widths = sheets[name];
    const std::string column_tag = "<table:table-column ";
    // Only the first three columns of each table are collected.
    for (size_t c = fods.find(column_tag, at); c < end && widths.size() < 3; c = fods.find(column_tag, c + 1)) {
      const std::string element = fods.substr(c, fods.find('>', c) - c);
      const size_t style_at = element.find("table:style-name=\"");
      if (style_at == std::string::npos) break;
      // 18 is the length of the attribute opener table:style-name=".
      const size_t style_start = style_at + 18;
      // Adding 0.5 before the cast rounds to the nearest point. A style missing from style_width
      // reads as 0, because operator[] inserts it.
      const int width = static_cast<int>(style_width[element.substr(style_start, element.find('"', style_start) - style_start)] + 0.5);
      int repeated = 1;
      // 31 is the length of the attribute opener table:number-columns-repeated="; stoi stops at
      // the closing quote. A column repeated 3 times adds three widths, up to the limit of three.
      if (size_t r = element.find("table:number-columns-repeated=\""); r != std::string::npos) repeated = std::stoi(element.substr(r + 31));
      for (int i = 0; i < repeated && widths.size() < 3; ++i) widths.push_back(width);
    }
  }
  return sheets;
}

// Calc puts the widths of every sheet after the first on the wrong columns unless each
// sheet's first column names its index; the first column's titles were cut.
TEST(WorkbookInCalc, EverySheetKeepsItsColumnWidths) {
  // Without soffice on the PATH the test is skipped, not failed.
  if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  // The process id in the directory name keeps concurrent test runs apart.
  const fs::path dir = fs::temp_directory_path() / ("mervik-calc-widths-" + std::to_string(getpid()));
  auto data = every_record();
  const std::string xml = workbook_text(*data, kEnglish);
  const auto sheets = column_widths_in_calc(xml, dir);
  // The directory is removed before any assertion, so a failed test leaves nothing behind.
  fs::remove_all(dir);

  // What the workbook asks for: the first three <Column> widths of each sheet.
  std::map<std::string, std::vector<int>> asked;
  std::string sheet;
  // Walks every tag in order, remembering the last sheet opened. The first three Column tags after
  // it are that sheet's widths, and 20 is the length of the opener <Worksheet ss:Name=".
  for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    if (xml.compare(at, 20, "<Worksheet ss:Name=\"") == 0) {
      sheet = xml.substr(at + 20, xml.find('"', at + 20) - at - 20);
    } else if (xml.compare(at, 8, "<Column ") == 0 && asked[sheet].size() < 3) {
      const size_t w = xml.find("ss:Width=\"", at) + 10;
      // stoi stops at the first non-digit, so a width of 120.75 is taken as 120.
      asked[sheet].push_back(std::stoi(xml.substr(w)));
    }
  }
  // every_record fills all 11 sheets, as in the expected list of the Calc test.
  ASSERT_EQ(asked.size(), 11u);
  for (const auto& [name, widths] : asked) {
    ASSERT_TRUE(sheets.count(name)) << name;
    const std::vector<int>& got = sheets.at(name);
    ASSERT_GE(got.size(), widths.size()) << name;
    // One point of tolerance allows for Calc's unit conversion and the rounding above.
    for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(got[i], widths[i], 1) << name << " column " << i + 1;
  }
}

// The row whose first cell is `title` (quoted, as a text cell).
const std::vector<std::string>* find_row(const std::vector<std::vector<std::string>>& rows, const std::string& title) {
  // Text cells keep their CSV quotes, so the title is compared with quotes added.
  for (const auto& r : rows)
    if (!r.empty() && r[0] == "\"" + title + "\"") return &r;
  return nullptr;
}

TEST(WorkbookInCalc, EverySheetArrivesWithNumbersAndCyrillic) {
  if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const fs::path dir = fs::temp_directory_path() / ("mervik-calc-" + std::to_string(getpid()));
  auto data = every_record();
  const auto sheets = convert_with_calc(workbook_text(*data, kRussian), dir);
  fs::remove_all(dir);

  const std::vector<std::string> expected = {"Автомат", "Данные со сброса", "Общий аудит", "Монеты", "Купюры",
                                             "Снек 1",  "Снек 2",         "Кофе 1",      "Кофе 2", "Виртуальные товары",
                                             "Ошибки"};
  ASSERT_EQ(sheets.size(), expected.size());
  for (const std::string& name : expected) EXPECT_TRUE(sheets.count(name)) << name;

  // Counts and money as numbers (bare, unquoted) with their values; money with two decimals.
  const auto& common = sheets.at("Общий аудит");
  const auto* paid = find_row(common, "Платные продажи");
  ASSERT_NE(paid, nullptr);
  // Counts and money arrive bare, so Calc read them as numbers, with money to two decimals.
  EXPECT_EQ(*paid, (std::vector<std::string>{"\"Платные продажи\"", "1028", "10.21", "1014", "10.07"}));
  const auto* to_stacker = find_row(common, "Купюр принято в стекер");  // CA304 + CA407 - CA311
  ASSERT_NE(to_stacker, nullptr);
  EXPECT_EQ((*to_stacker)[2], "12.66");
  const auto* change = find_row(common, "Сдача монетами");  // CA401 - CA402 < 0: no value
  ASSERT_NE(change, nullptr);
  // A negative difference gives a "-" text cell instead of a number.
  EXPECT_EQ((*change)[2], "\"-\"");
  const auto& snack = sheets.at("Снек 1");
  ASSERT_GE(snack.size(), 2u);
  // Row 0 holds the column titles, so the first product is row 1.
  EXPECT_EQ(snack[1][0], "\"1A\"");
  EXPECT_EQ(snack[1][1], "\"Кола * 0.5\"");
  EXPECT_EQ(snack[1][4], "3");     // resettable paid vends count (PA203)
  EXPECT_EQ(snack[1][5], "0.04");  // resettable paid vends value (PA204)
  const auto& vm = sheets.at("Автомат");
  const auto* currency = find_row(vm, "Контроль кода валюты");
  ASSERT_NE(currency, nullptr);
  // The currency code arrives quoted, so it stays text.
  EXPECT_EQ((*currency)[1], "\"1978\"");
  const auto* fw = find_row(vm, "Версия ПО монетоприёмника");
  ASSERT_NE(fw, nullptr);
  // The firmware version arrives bare, so Calc read it as a number.
  EXPECT_EQ((*fw)[1], "3.1");
  const auto& coins = sheets.at("Монеты");
  ASSERT_GE(coins.size(), 2u);
  ASSERT_GE(coins[1].size(), 16u);  // the tube rows are one cell wider
  EXPECT_EQ(std::vector<std::string>(coins[1].begin(), coins[1].begin() + 16), (std::vector<std::string>{"0", "0.5", "\"туба\"", "\"полна\"", "11", "14", "12", "15", "13",
                                                "16", "31", "33", "32", "34", "41", "42"}));
  const auto* filled = find_row(coins, "Загружено");
  ASSERT_NE(filled, nullptr);
  EXPECT_EQ((*filled)[1], "201");
  const auto& current = sheets.at("Данные со сброса");
  const auto* file_date = find_row(current, "Дата файла аудита");
  ASSERT_NE(file_date, nullptr);
  // The date of the file is a text cell, in the format shown.
  EXPECT_EQ((*file_date)[1], "\"27 ноя 23, 10:11:00\"");
  const auto& errors = sheets.at("Ошибки");
  const auto* snack_link = find_row(errors, "Снек 1: нет связи");
  ASSERT_NE(snack_link, nullptr);
  EXPECT_EQ((*snack_link)[2], "5");
  EXPECT_EQ((*snack_link)[3], "\"АКТУАЛЬНО\"");
  const auto* printer = find_row(errors, "Ошибка принтера");
  ASSERT_NE(printer, nullptr);
  // A missing value shows as quoted text, while the count stays a bare number.
  EXPECT_EQ(*printer, (std::vector<std::string>{"\"Ошибка принтера\"", "\"-НЕТ ДАННЫХ-\"", "3", "\"устранено\""}));
}

}  // namespace
}  // namespace mervik
