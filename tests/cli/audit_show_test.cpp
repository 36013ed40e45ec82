// mervik audit show, run as the real program: its JSON checked against the published
// schema by a real JSON Schema validator, its text, its errors and exit statuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"
#include "tests/support/run_process.hpp"

namespace {

namespace fs = std::filesystem;

using ProcessRun = mervik::test::ProcessOutcome;

ProcessRun run(const std::string& program, const std::vector<std::string>& args, const fs::path& dir) {
  return mervik::test::run_process(program, args, dir);
}

ProcessRun mervik_run(const std::vector<std::string>& args, const fs::path& dir) { return run(MERVIK_CLI_PATH, args, dir); }

// The JSON Schema validator of the distribution (python3-jsonschema); it also checks the
// schema itself against its meta-schema.
ProcessRun validate(const fs::path& instance, const fs::path& dir) {
  return run("/usr/bin/python3", {"-m", "jsonschema", "-i", instance.string(), MERVIK_AUDIT_SHOW_SCHEMA}, dir);
}

std::vector<std::string> audit_files() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(mervik::test::data_path("realworld")))
    if (entry.path().extension() == ".DTS") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  files.push_back(mervik::test::data_path("audit/every_record.DTS"));
  files.push_back(mervik::test::data_path("audit_viewer/page_rules.DTS"));
  return files;
}

class AuditShowCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mervik-show-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    out_ = dir_ / "out.json";
    std::ofstream(out_) << "old";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_, out_;
};

TEST_F(AuditShowCommand, JsonOfEveryAuditFileValidatesAgainstTheSchema) {
  for (const std::string& file : audit_files()) {
    SCOPED_TRACE(file);
    ProcessRun show = mervik_run({"audit", "show", "--json", file, out_}, dir_);
    // 0 for a clean file, 1 when the reader asked questions (they go to standard error).
    EXPECT_EQ(show.status, show.err.empty() ? 0 : 1) << show.err;
    EXPECT_TRUE(show.out.empty());
    ProcessRun check = validate(out_, dir_);
    EXPECT_EQ(check.status, 0) << check.out << check.err;

    // Without OUT the same JSON goes to standard output.
    ProcessRun to_stdout = mervik_run({"audit", "show", "--json", file}, dir_);
    EXPECT_EQ(to_stdout.status, show.status);
    EXPECT_EQ(to_stdout.out, mervik::test::read_file(out_));
  }
}

TEST_F(AuditShowCommand, TheSchemaRefusesWhatItDoesNotDescribe) {
  const std::string file = mervik::test::data_path("audit/every_record.DTS");
  ASSERT_EQ(mervik_run({"audit", "show", "--json", file, out_}, dir_).status, 0);
  const std::string good = mervik::test::read_file(out_);
  struct Case {
    const char* what;
    std::string from, to;
  } cases[] = {
      {"a count as a string", "\"resettable_count\": 1028,", "\"resettable_count\": \"1028\","},
      {"a key the schema does not know", "\"format_version\": 1,", "\"format_version\": 1, \"extra\": 0,"},
      {"a missing key", "\"fw_checksum\": ", "\"fw_checksum_renamed\": "},
      {"a negative amount", "\"total_value\": 10.07", "\"total_value\": -10.07"},
      {"a product number of no form", "\"selection\": \"", "\"selection\": \"Z"},
  };
  for (const Case& c : cases) {
    const size_t at = good.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    std::string bad = good;
    bad.replace(at, c.from.size(), c.to);
    const fs::path bad_file = dir_ / "bad.json";
    std::ofstream(bad_file) << bad;
    // Still JSON, so that it is the schema that refuses it.
    ASSERT_EQ(run("/usr/bin/python3", {"-c", "import json, sys; json.load(open(sys.argv[1]))", bad_file}, dir_).status,
              0)
        << c.what;
    EXPECT_NE(validate(bad_file, dir_).status, 0) << c.what;
  }
}

TEST_F(AuditShowCommand, TextShowsThePagesInTheChosenLanguage) {
  ProcessRun r = mervik_run({"audit", "show", "--lang", "de", mervik::test::data_path("audit/every_record.DTS")}, dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* expected : {"== Automat ==\n", "== Allgemeines Audit ==\n", "== Zusammenfassung ==\n"})
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
  EXPECT_EQ(r.out.find("\"format\""), std::string::npos);  // no JSON without --json
}

// Machine texts reach the terminal printable: no escape sequence (window title, screen
// clear), bell, line end or tab from the file; each list row keeps its columns. The
// Sales page is the sales table.
TEST_F(AuditShowCommand, TextIsPrintableAndShowsTheSales) {
  const fs::path file = dir_ / "HOSTILE.DTS";
  std::ofstream(file, std::ios::binary) << mervik::audit_envelope(
      {"ID1*^1B^]0;pwned^07^*****7^09^^0D^8", "CA1*^1B^[2J^1B^[H*^C2^^9B^31m", "PA1*10*0*TAB^09^NAME", "PA2*5*250"});
  ProcessRun r = mervik_run({"audit", "show", "--lang", "en", file.string()}, dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  for (char control : {'\x1b', '\x07', '\r'}) EXPECT_EQ(r.out.find(control), std::string::npos) << int(control);
  EXPECT_EQ(r.out.find("\xC2\x9B"), std::string::npos);  // the C1 escape
  EXPECT_NE(r.out.find("?]0;pwned?"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TAB?NAME"), std::string::npos) << r.out;
  // Every row of a list page has as many tabs as its header.
  std::istringstream lines(r.out);
  std::string line;
  size_t columns = 0;
  bool in_list = false;
  while (std::getline(lines, line)) {
    const size_t tabs = static_cast<size_t>(std::count(line.begin(), line.end(), '\t'));
    if (line.empty() || line.starts_with("== ")) {
      in_list = false;
    } else if (!in_list && tabs > 0) {
      in_list = true;
      columns = tabs;
    } else if (in_list) {
      EXPECT_EQ(tabs, columns) << line;
    }
  }
  const size_t sales = r.out.find("== Sales ==\n");
  ASSERT_NE(sales, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Paid vends (res.)", sales), std::string::npos) << r.out.substr(sales);
  EXPECT_NE(r.out.find("TAB?NAME", sales), std::string::npos) << r.out.substr(sales);
}

TEST_F(AuditShowCommand, FailuresLeaveTheOldFileAndSayWhy) {
  const std::string clean = mervik::test::data_path("audit/every_record.DTS");
  const std::string asks = mervik::test::data_path("realworld/sielaff.DTS");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"audit", "show", "--json", (dir_ / "missing.DTS").string(), out_}, "Cannot open the file"},
      {{"audit", "show", "--json", "--lang", "de", (dir_ / "missing.DTS").string(), out_}, "lässt sich nicht öffnen"},
      {{"audit", "show", "--json", dir_.string(), out_}, "Cannot open the file"},
      {{"audit", "show", "--json", "/dev/zero", out_}, "is not a regular file"},
      {{"audit", "show", "--json", clean, (dir_ / "no/such/dir.json").string()}, "Cannot write the file"},
      {{"audit", "show", "--json", "--strict", asks, out_}, "was not written"},
      {{"audit", "show", "--yaml", clean, out_}, "Unknown option \"--yaml\""},
      {{"audit", "show", "--json"}, "Usage: mervik audit show"},
      {{"audit", "show", "--json", clean, out_, "more"}, "Usage: mervik audit show"},
  };
  for (const Case& c : cases) {
    ProcessRun r = mervik_run(c.args, dir_);
    EXPECT_EQ(r.status, 2) << c.message << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(mervik::test::read_file(out_), "old") << c.message;
  }
  // The input itself is never the output.
  const fs::path copy = dir_ / "copy.DTS";
  fs::copy_file(clean, copy);
  ProcessRun r = mervik_run({"audit", "show", "--json", copy, copy}, dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(mervik::test::read_file(copy), mervik::test::read_file(clean));
  // Nothing but the files the test made is left in the folder (no temporary file).
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"copy.DTS", "out.json", "stderr.txt", "stdout.txt"}));
}

}  // namespace
