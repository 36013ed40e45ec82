// The workbook saved on a medium that fills up, and the audit file read from one
// that fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "audit/reading/audit_reader.hpp"
#include "audit/workbook/workbook_export.hpp"
#include "audit/workbook/workbook_file.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"
#include "tests/support/failing_read.hpp"
#include "tests/support/file_faults.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

class WorkbookFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/mervik-workbook-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;
    ASSERT_TRUE(load_audit_text(audit_envelope({"ID1*4711", "ID4*2*643", "VA1*12345*7"}), prompter, *data));
  }
  void TearDown() override {
    mervik_fail_reads(nullptr, 0, 0);
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<AuditData> data;
};

// The medium fills up at positions all through the workbook (every byte of its first
// and last kilobyte, every 61st between): the old file stays byte for byte, nothing
// else is left, and the failure carries the real reason.
TEST_F(WorkbookFile, AFullMediumAnywhereKeepsTheOldFile) {
  const std::string path = (dir / "audit.xml").string();
  std::ofstream(path, std::ios::binary) << "the previous export";
  const std::string workbook = workbook_text(*data, kEnglish);
  for (size_t limit : test::failure_positions(workbook.size(), 61)) {
    SaveResult result;
    {
      test::FileSizeLimit full(limit);
      ASSERT_TRUE(full.ok());
      result = save_workbook_file(path, *data, kEnglish);
    }
    EXPECT_EQ(result.outcome, SaveOutcome::WriteFailed) << limit;
    EXPECT_EQ(result.error, EFBIG) << limit;
    ASSERT_EQ(test::read_file(path), "the previous export") << limit;
    ASSERT_EQ(test::folder_names(dir), std::vector<std::string>{"audit.xml"}) << limit;
  }
  test::FileSizeLimit just_enough(workbook.size());
  ASSERT_TRUE(save_workbook_file(path, *data, kEnglish).ok());
  EXPECT_EQ(test::read_file(path), workbook);
}

TEST_F(WorkbookFile, NeverReplacesTheAuditFileItWasReadFrom) {
  const std::string path = (dir / "A.DTS").string();
  std::ofstream(path, std::ios::binary) << "DXS*audit";
  int fd = open(path.c_str(), O_RDONLY);
  FileIdentity input;
  ASSERT_TRUE(identity_of(fd, input));
  close(fd);
  const FileIdentity inputs[] = {input};
  EXPECT_EQ(save_workbook_file(path, *data, kEnglish, inputs).outcome, SaveOutcome::TargetIsInput);
  EXPECT_EQ(test::read_file(path), "DXS*audit");
}

// A read that fails in the middle of the audit file fails the load with its error,
// and nothing about the cut is asked.
TEST_F(WorkbookFile, AReadErrorEndsTheAuditLoadAsFailed) {
  const std::string path = (dir / "A.DTS").string();
  const std::string bytes = audit_envelope({"ID1*4711", "ID4*2*643", "VA1*12345*7", "CA2*500*2"});
  std::ofstream(path, std::ios::binary) << bytes;
  // Every read of the file in 16-byte pieces fails in turn, the one that would have
  // found the end of the file included.
  const int reads = static_cast<int>(bytes.size() / 16) + 1;
  for (int fail_at = 1; fail_at <= reads; ++fail_at) {
    int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    mervik_fail_reads(path.c_str(), fail_at, 16);
    ScriptedPrompter prompter;
    auto loaded = std::make_unique<AuditData>();
    int error = 0;
    EXPECT_FALSE(load_audit(fd, prompter, *loaded, &error)) << fail_at;
    mervik_fail_reads(nullptr, 0, 0);
    close(fd);
    EXPECT_EQ(error, EIO) << fail_at;
    EXPECT_TRUE(prompter.asked().empty()) << fail_at << ": " << prompter.asked().front().text();
  }
}

}  // namespace
}  // namespace mervik
