// mervik audit export, run as the real program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <string>
#include <vector>

#include "tests/common/test_support.hpp"
#include "tests/support/run_process.hpp"

namespace {

namespace fs = std::filesystem;

mervik::test::ProcessOutcome run_mervik(const std::vector<std::string>& args, const fs::path& dir) {
  return mervik::test::run_process(MERVIK_CLI_PATH, args, dir);
}

class AuditExportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the process id, so test binaries running at the same time each get
    // their own folder.
    dir_ = fs::temp_directory_path() / ("mervik-cli-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    out_ = dir_ / "out.xml";
    // The output is filled with "old" first, so the failure cases can check that it is left as it
    // was.
    std::ofstream(out_) << "old";
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Files in the folder other than the output and the captured output streams.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path() != out_ && e.path().filename() != "stderr.txt" && e.path().filename() != "stdout.txt")
        names.push_back(e.path().filename());
    return names;
  }
  fs::path dir_, out_;
};

// Status 1 means the workbook was written after the reader asked a question, here about the
// missing DXE record.
TEST_F(AuditExportCommand, WritesTheWorkbookAndShowsTheReadersQuestions) {
  mervik::test::ProcessOutcome r = run_mervik({"audit", "export", mervik::test::data_path("realworld/sielaff.DTS"), out_}, dir_);
  EXPECT_EQ(r.status, 1) << r.err;  // written, after the reader's questions
  const std::string xml = mervik::test::read_file(out_);
  // The workbook starts with the UTF-8 byte order mark and ends with a CRLF after </Workbook>.
  EXPECT_EQ(xml.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(xml.find("</Workbook>\r\n"), std::string::npos);
  EXPECT_NE(r.err.find("DXE record is absent at the end of file. Do you want to Accept the file?"), std::string::npos);
  // No temporary file is left next to the output.
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// With --lang de the worksheet names are written in German.
TEST_F(AuditExportCommand, LanguageOptionChoosesTheCaptions) {
  mervik::test::ProcessOutcome r = run_mervik({"audit", "export", "--lang", "de", mervik::test::data_path("audit/every_record.DTS"), out_},
                     dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(mervik::test::read_file(out_).find("<Worksheet ss:Name=\"Allgemeines Audit\">"), std::string::npos);
}

// Every case ends with status 2 and a message on stderr, leaves the old output untouched and
// leaves no other file behind.
TEST_F(AuditExportCommand, FailuresLeaveTheOldFileAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{"audit", "export", "--lang", "de", (dir_ / "missing.DTS").string(), out_}, 2, "lässt sich nicht öffnen"},
      {{"audit", "export", mervik::test::data_path("audit/every_record.DTS"), (dir_ / "no/such/dir.xml").string()},
       2, "Cannot write the file"},
      {{"audit", "export", "--fast", "a", "b"}, 2, "Unknown option \"--fast\""},
      {{"audit", "export", "--lang", "xx", "a", "b"}, 2, "Unknown language \"xx\""},
      {{"audit", "export", out_}, 2, "Usage: mervik audit export"},
  };
  // The first case also shows the --lang option choosing the language of the error message.
  for (const Case& c : cases) {
    mervik::test::ProcessOutcome r = run_mervik(c.args, dir_);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(mervik::test::read_file(out_), "old");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

}  // namespace

namespace {

// The check command prints "path: ok" with status 0 for a file that reads without a question, and
// the reader's question on stdout with status 1 for one that asks.
TEST(AuditCheckCommand, ListsTheAuditReadersQuestions) {
  const fs::path dir = fs::temp_directory_path() / ("mervik-check-" + std::to_string(getpid()));
  fs::create_directories(dir);
  auto check = [&](const std::vector<std::string>& files) {
    std::vector<std::string> args = {"check"};
    args.insert(args.end(), files.begin(), files.end());
    const mervik::test::ProcessOutcome r = mervik::test::run_process(MERVIK_CLI_PATH, args, dir);
    // Only the status and stdout are kept, since check writes its results there.
    return std::make_pair(r.status, r.out);
  };
  const std::string clean = mervik::test::data_path("audit/every_record.DTS");
  auto [status, text] = check({clean});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text, clean + ": ok\n");
  const std::string rhevendors = mervik::test::data_path("realworld/rhevendors.DTS");
  std::tie(status, text) = check({rhevendors});
  EXPECT_EQ(status, 1);
  EXPECT_NE(text.find(rhevendors + ": SE01 field does not match with lines number. Do you want to continue file loading?\n"),
            std::string::npos)
      << text;
  fs::remove_all(dir);
}

}  // namespace
