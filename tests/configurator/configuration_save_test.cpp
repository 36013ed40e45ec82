// The configuration file saved and read on media that fail: a full medium at every
// position of the file, and a read that fails in the middle of the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "configurator/dts/configuration_save.hpp"
#include "tests/common/test_support.hpp"
#include "tests/configurator/config_test_support.hpp"
#include "tests/support/failing_read.hpp"
#include "tests/support/file_faults.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

class ConfigurationSave : public ::testing::Test {
 protected:
  void TearDown() override {
    mervik_fail_reads(nullptr, 0, 0);
  }
  test::TempFolder temp;
  fs::path dir = temp.path();
};

SettingsRecord sample_record() {
  SettingsRecord r = test::empty_record();
  r.machine.buzzer_volume = 2;
  r.machine.section_layout = 0x01;
  r.machine.sections_seen = 1;
  r.products.snack_cells[0][0].present = kCellPresent;
  r.products.snack_cells[0][0].prices[0] = 250;
  r.products.snack_cells[0][0].price_flags = kPriceGiven0;
  return r;
}

TEST_F(ConfigurationSave, WritesTheConfigurationFile) {
  const std::string path = (dir / "C0000042.DTS").string();
  const SettingsRecord r = sample_record();
  ASSERT_TRUE(save_configuration_file(path, r).ok());
  EXPECT_EQ(test::read_file(path), test::write_to_string(r));
  EXPECT_EQ(test::folder_names(dir), std::vector<std::string>{"C0000042.DTS"});
}

// The medium fills up at every byte of the new file in turn: each save fails with
// the real reason, the previous file stays byte for byte, and nothing else is left.
TEST_F(ConfigurationSave, AFullMediumAtEveryPositionKeepsTheOldFile) {
  const std::string path = (dir / "C0000042.DTS").string();
  const SettingsRecord old_record = test::empty_record();
  ASSERT_TRUE(save_configuration_file(path, old_record).ok());
  const std::string old_bytes = test::read_file(path);
  const SettingsRecord r = sample_record();
  const std::string new_bytes = test::write_to_string(r);
  size_t faults = 0;
  for (size_t limit : test::failure_positions(new_bytes.size())) {
    SaveResult result;
    {
      test::FileSizeLimit full(limit);
      ASSERT_TRUE(full.ok());
      result = save_configuration_file(path, r);
    }
    ++faults;
    EXPECT_EQ(result.outcome, SaveOutcome::WriteFailed) << limit;
    EXPECT_EQ(result.error, EFBIG) << limit;
    ASSERT_EQ(test::read_file(path), old_bytes) << limit;
    ASSERT_EQ(test::folder_names(dir), std::vector<std::string>{"C0000042.DTS"}) << limit;
  }
  EXPECT_EQ(faults, new_bytes.size());
  test::FileSizeLimit just_enough(new_bytes.size());
  EXPECT_TRUE(save_configuration_file(path, r).ok());
  EXPECT_EQ(test::read_file(path), new_bytes);
}

// A read that fails (a failing USB stick) is not the end of the file: the load fails
// at once, with the error, and without asking about what the cut left behind.
TEST_F(ConfigurationSave, AReadErrorEndsTheLoadAsFailed) {
  const std::string path = (dir / "C0000042.DTS").string();
  const std::string bytes = test::write_to_string(sample_record());
  std::ofstream(path, std::ios::binary) << bytes;
  // Every read of the file in 32-byte pieces fails in turn, the one that would have
  // found the end of the file included.
  const int reads = static_cast<int>(bytes.size() / 32) + 1;
  for (int fail_at = 1; fail_at <= reads; ++fail_at) {
    for (bool merge : {false, true}) {
      int fd = open(path.c_str(), O_RDONLY);
      ASSERT_GE(fd, 0);
      mervik_fail_reads(path.c_str(), fail_at, 32);
      ScriptedPrompter prompter;
      auto record = std::make_unique<SettingsRecord>();
      bool loaded;
      int error = 0;
      if (merge) {
        DtsReader reader(fd);
        loaded = merge_configuration(reader, prompter, test::empty_record(), *record);
        error = reader.read_error();
      } else {
        loaded = load_configuration_file(fd, prompter, *record, true, &error);
      }
      close(fd);
      mervik_fail_reads(nullptr, 0, 0);
      EXPECT_FALSE(loaded) << fail_at;
      EXPECT_EQ(error, EIO) << fail_at;
      EXPECT_TRUE(prompter.asked().empty()) << fail_at << ": " << prompter.asked().front().text();
    }
  }
  // The same file read without a fault loads cleanly.
  int fd = open(path.c_str(), O_RDONLY);
  ScriptedPrompter prompter;
  auto record = std::make_unique<SettingsRecord>();
  int error = -1;
  EXPECT_TRUE(load_configuration_file(fd, prompter, *record, true, &error));
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(prompter.asked().empty());
  close(fd);
}

}  // namespace
}  // namespace mervik
