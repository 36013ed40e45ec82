// mervik audit sales, run as the real program, and its CSV opened by a real
// spreadsheet program (LibreOffice Calc, headless).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_reader.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"
#include "tests/support/run_process.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

using Outcome = test::ProcessOutcome;

class AuditSalesCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mervik-sales-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Outcome run(const std::vector<std::string>& args) { return test::run_process(MERVIK_CLI_PATH, args, dir_); }

  std::string file(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << audit_envelope(lines);
    return path;
  }

  fs::path dir_;
};

size_t lines_with(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(AuditSalesCommand, ExitStatusFollowsTheToolsConvention) {
  const std::string clean = file("CLEAN.DTS", {"ID1*CLEAN-1", "PA1*10*0*TEA", "PA2*5*250"});
  const std::string asks = file("ASKS.DTS", {"ID1*ASKS-1", "PA1*10*0*TEA", "XX1*1", "PA1*11*0*COCOA"});
  const std::string missing = (dir_ / "MISSING.DTS").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    size_t clean_rows, asks_rows;
  } cases[] = {
      {{clean}, 0, 1, 0},
      {{clean, asks}, 1, 1, 2},                  // a question, answered Yes: listed
      {{"--strict", clean, asks}, 2, 1, 0},      // --strict ends that file: left out
      {{clean, missing, asks}, 2, 1, 2},         // the rest is still listed
      {{missing}, 2, 0, 0},
      {{dir_.string(), clean}, 2, 1, 0},         // a folder is no audit file
      {{}, 2, 0, 0},
      {{"--csv", clean}, 2, 0, 0},               // --csv needs its file
      {{"--bogus", clean}, 2, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"audit", "sales"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = run(args);
    SCOPED_TRACE(r.err);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(lines_with(r.out, "CLEAN-1"), c.clean_rows);
    EXPECT_EQ(lines_with(r.out, "ASKS-1"), c.asks_rows);
  }
  const Outcome r = run({"audit", "sales", clean, missing, "--strict", asks});
  EXPECT_NE(r.err.find("Cannot open the file \"" + missing + "\": No such file or directory"), std::string::npos);
  EXPECT_NE(r.err.find(asks + ": Identifiyer \"XX1\" is not supported"), std::string::npos);
  EXPECT_NE(r.err.find(asks + ": the load was ended."), std::string::npos);
}

TEST_F(AuditSalesCommand, CsvGoesThroughTheSafeSave) {
  const std::string clean = file("CLEAN.DTS", {"ID1*CLEAN-1", "PA1*10*0*TEA", "PA2*5*250"});
  const std::string missing = (dir_ / "MISSING.DTS").string();
  const std::string out = (dir_ / "sales.csv").string();

  EXPECT_EQ(run({"audit", "sales", "--lang", "en", "--csv", out, clean}).status, 0);
  EXPECT_EQ(test::read_file(out).substr(0, 22), "\xEF\xBB\xBF\"VM serial number\",");
  EXPECT_NE(test::read_file(out).find("\"CLEAN-1\",\"\",,\"Nolta 1\",\"10\",\"TEA\",,,,5,250\r\n"), std::string::npos);

  // Nothing could be read: nothing to list, and the file that was there stays.
  std::ofstream(out) << "old";
  EXPECT_EQ(run({"audit", "sales", "--csv", out, missing}).status, 2);
  EXPECT_EQ(test::read_file(out), "old");
  // An output that is one of the inputs is refused before anything is read.
  Outcome r = run({"audit", "sales", "--csv", clean, clean});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("CLEAN.DTS"), std::string::npos) << r.err;
  EXPECT_EQ(test::read_file(clean).substr(0, 4), "DXS*");
  // A read-only file is not replaced.
  chmod(out.c_str(), 0444);
  if (access(out.c_str(), W_OK) != 0) {  // root may write anyway
    r = run({"audit", "sales", "--csv", out, clean});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("is read-only"), std::string::npos) << r.err;
    EXPECT_EQ(test::read_file(out), "old");
  }
  // "-" is standard output.
  r = run({"audit", "sales", "--csv=-", clean});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(lines_with(r.out, "\r\n"), 2u);
  std::vector<std::string> leftovers;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().filename().string()[0] == '.') leftovers.push_back(e.path().filename());
  EXPECT_TRUE(leftovers.empty());
}

// An empty file, or one without audit records, cannot be read: it is reported, and a
// CSV that was there stays.
TEST_F(AuditSalesCommand, AnInputWithoutAuditRecordsIsNotRead) {
  const std::string out = (dir_ / "sales.csv").string();
  const std::string empty = (dir_ / "EMPTY.DTS").string(), other = (dir_ / "OTHER.DTS").string();
  std::ofstream(empty).flush();
  std::ofstream(other) << "HELLO*1\r\n";
  for (const std::string& input : {empty, other}) {
    std::ofstream(out) << "old";
    const Outcome r = run({"audit", "sales", "--lang", "en", "--csv", out, input});
    EXPECT_EQ(r.status, 2) << input;
    EXPECT_EQ(test::read_file(out), "old") << input;
    EXPECT_NE(r.err.find("Cannot read the file \"" + input + "\": No data available."), std::string::npos) << r.err;
  }
}

// Product lines the reader refuses are not in the list: each file says how many, and
// the end gives the totals. The status stays that of the questions.
TEST_F(AuditSalesCommand, ProductLinesLeftOutAreCounted) {
  const std::string a = file("A.DTS", {"ID1*A-1", "PA1*1*0*ONE", "PA2*5*250", "PA1*2*0*TWO", "PA1*10*0*TEA"});
  const std::string b = file("B.DTS", {"ID1*B-1", "PA1*10*0*TEA"});
  const std::string c = file("C.DTS", {"ID1*C-1", "PA1*9*0*NINE"});
  const Outcome r = run({"audit", "sales", "--lang", "en", a, b, c});
  EXPECT_EQ(r.status, 1);
  const std::string err = r.err;
  const size_t a_line = err.find(a + ": 2 product lines left out\n");
  const size_t c_line = err.find(c + ": 1 product lines left out\n");
  ASSERT_NE(a_line, std::string::npos) << err;
  ASSERT_NE(c_line, std::string::npos) << err;
  EXPECT_EQ(err.find(b + ": "), std::string::npos) << err;
  // After the file's own questions, and before the next file's.
  EXPECT_LT(err.rfind(a + ": Product number error"), a_line);
  EXPECT_LT(a_line, err.find(c + ": Product number error"));
  EXPECT_TRUE(err.ends_with("3 product lines left out in 2 files\n")) << err;
  EXPECT_EQ(lines_with(r.out, "A-1"), 1u);
  // In the user's language.
  const Outcome ru = run({"audit", "sales", "--lang", "ru", a});
  EXPECT_NE(ru.err.find(a + ": пропущено строк товаров: 2\n"), std::string::npos) << ru.err;  // FILE: MESSAGE
}

// --- The CSV in a real spreadsheet program ------------------------------------------

using Sheet = std::vector<std::vector<std::string>>;

// Opens `csv` in LibreOffice Calc as a user of that language does (the import takes
// the language's number format) and saves it again as CSV with text cells quoted and
// numbers bare.
Sheet open_in_calc(const fs::path& csv, char separator, int calc_language, const fs::path& dir) {
  fs::create_directories(dir / "profile");
  const fs::path outdir = dir / "calc";
  pid_t pid = fork();
  if (pid == 0) {
    const std::string profile = "-env:UserInstallation=file://" + (dir / "profile").string();
    const std::string import =
        "--infilter=CSV:" + std::to_string(int(separator)) + ",34,76,1,," + std::to_string(calc_language);
    execlp("soffice", "soffice", profile.c_str(), "--headless", "--norestore", import.c_str(), "--convert-to",
           "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true,true", "--outdir",
           outdir.c_str(), csv.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(outdir / csv.filename(), std::ios::binary);
  Sheet rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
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
  return rows;
}

bool is_number(const std::string& cell) { return !cell.empty() && cell[0] != '"'; }

// The real audit files, listed in English and in Russian, open in Calc with every
// count and amount a number equal to the one on the viewer's product pages.
TEST_F(AuditSalesCommand, RealFilesOpenInCalcWithNumbersAsNumbers) {
  if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  std::vector<std::string> files;
  for (const char* f : {"animo.DTS", "animo2.DTS", "rhevendors.DTS", "sielaff.DTS"})
    files.push_back(test::data_path(std::string("realworld/") + f));

  // What the product pages show: cell, name, "res (value) / total (value)", cash price.
  struct Shown {
    std::string product, paid, price;
  };
  std::vector<Shown> shown;
  for (const std::string& f : files) {
    auto d = std::make_unique<AuditData>();
    ScriptedPrompter prompter(Answer::Yes);
    ASSERT_TRUE(load_audit_text(test::read_file(f), prompter, *d));
    for (AuditPage page : audit_tabs(*d))
      if (is_product_page(page))
        for (const auto& row : products_list(*d, page, {true, true}, kEnglish).rows)
          shown.push_back({row[0], row[4], row[10]});
  }
  ASSERT_GT(shown.size(), 30u);

  struct Language {
    const char* code;
    char separator;
    int calc_language;
    const char* first_title;
  } languages[] = {{"en", ',', 1033, "VM serial number"}, {"ru", ';', 1049, "Серийный номер автомата"}};
  for (const Language& l : languages) {
    SCOPED_TRACE(l.code);
    const fs::path csv = dir_ / (std::string("sales-") + l.code + ".csv");
    std::vector<std::string> args{"audit", "sales", "--lang", l.code, "--csv", csv.string()};
    args.insert(args.end(), files.begin(), files.end());
    ASSERT_EQ(run(args).status, 1);  // the files of other makers ask questions
    const Sheet sheet = open_in_calc(csv, l.separator, l.calc_language, dir_ / l.code);
    ASSERT_EQ(sheet.size(), shown.size() + 1);
    EXPECT_EQ(sheet[0][0], std::string("\"") + l.first_title + "\"");
    size_t numbers = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
      const std::vector<std::string>& row = sheet[i + 1];
      ASSERT_EQ(row.size(), 11u) << i;
      // Calc takes a cell such as "10" as the number 10, which shows the same.
      EXPECT_TRUE(row[4] == "\"" + shown[i].product + "\"" || row[4] == shown[i].product) << row[4];
      // Rebuild the page's cell from Calc's numbers: every present one must be a number.
      auto count = [&](const std::string& cell) {
        if (cell.empty()) return std::string("-");
        EXPECT_TRUE(is_number(cell)) << cell;
        ++numbers;
        return cell;
      };
      auto money = [&](const std::string& cell, const std::string& page_text) {
        if (cell.empty()) return std::string("-");
        EXPECT_TRUE(is_number(cell)) << cell;
        ++numbers;
        // Calc drops trailing zeros (0.5 for 0.50): equal as numbers, the page's text stands.
        EXPECT_DOUBLE_EQ(std::stod(cell), std::stod(page_text)) << cell << " " << page_text;
        return page_text;
      };
      // The page's "3 (0.04) / 5 (0.10)" in its parts.
      const std::string& paid = shown[i].paid;
      const size_t open1 = paid.find(" ("), close1 = paid.find(") / "), open2 = paid.find(" (", close1);
      const std::string res_value = paid.substr(open1 + 2, close1 - open1 - 2);
      const std::string tot_value = paid.substr(open2 + 2, paid.size() - open2 - 3);
      EXPECT_EQ(count(row[7]) + " (" + money(row[8], res_value) + ") / " + count(row[9]) + " (" +
                    money(row[10], tot_value) + ")",
                paid);
      EXPECT_EQ(row[6].empty() ? "-" : money(row[6], shown[i].price), shown[i].price);
      // The audit date, where the file has one, is a date cell.
      if (!row[2].empty()) {
        EXPECT_TRUE(is_number(row[2])) << row[2];
      }
    }
    EXPECT_GT(numbers, 100u);
  }
}

}  // namespace
}  // namespace mervik
