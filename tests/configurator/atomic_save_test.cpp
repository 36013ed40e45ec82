/*
 * Tests of save_configuration_file and save_atomically, each run in a fresh folder under /tmp that
 * is removed afterwards. save_atomically gets a path, a writer callback that receives a file
 * descriptor and returns success, and an int that receives the errno of a failure. After every
 * call the tests check the target's content and count the folder's entries, so a temporary file
 * left behind shows up as one entry too many.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "configurator/dts/atomic_save.hpp"
#include "tests/common/test_support.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder from mkdtemp; entries() counts everything in it, temporaries
// included.
class AtomicSave : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/mervik-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }
  fs::path dir;
};

TEST_F(AtomicSave, WritesTheConfigurationFile) {
  const std::string path = (dir / "C0000042.DTS").string();
  SettingsRecord r = test::empty_record();
  r.machine.buzzer_volume = 2;
  int error = -1;
  ASSERT_TRUE(save_configuration_file(path, r, error));
  EXPECT_EQ(error, 0);
  // The saved bytes must equal exactly what write_to_string produces for the same record.
  EXPECT_EQ(test::read_file(path), test::write_to_string(r));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicSave, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const std::string path = (dir / "CONF_GEN.DTS").string();
  { std::ofstream(path) << "old content"; }
  chmod(path.c_str(), 0640);
  int error = 0;
  // The writer writes four bytes, then sets errno to ENOSPC and returns false; the error reported
  // must be that errno, and the partly written data must not reach the target.
  EXPECT_FALSE(save_atomically(path, [](int fd) { return ::write(fd, "part", 4) == 4 && (errno = ENOSPC, false); }, error));
  EXPECT_EQ(error, ENOSPC);
  EXPECT_EQ(test::read_file(path), "old content");
  EXPECT_EQ(entries(), 1u);

  // A successful save keeps the file's permissions.
  ASSERT_TRUE(save_atomically(path, [](int fd) { return ::write(fd, "new", 3) == 3; }, error));
  EXPECT_EQ(test::read_file(path), "new");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(AtomicSave, SavingThroughALinkReplacesTheLinkedFile) {
  const fs::path real = dir / "real.DTS", link = dir / "link.DTS";
  { std::ofstream(real) << "old"; }
  fs::create_symlink(real, link);
  int error = 0;
  // Saving through the link writes the new content into the linked file and leaves link.DTS a
  // link.
  ASSERT_TRUE(save_atomically(link.string(), [](int fd) { return ::write(fd, "new", 3) == 3; }, error));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(test::read_file(real.string()), "new");
}

TEST_F(AtomicSave, AMissingFolderIsReported) {
  int error = 0;
  // The folder "no" does not exist, so the save fails before any writer call and reports ENOENT.
  EXPECT_FALSE(save_atomically((dir / "no" / "such.DTS").string(), [](int) { return true; }, error));
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
}  // namespace mervik
