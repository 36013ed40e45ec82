// The configurator on media that fail: a read error in Open, Merge and the command
// line is reported with the file and the error and changes nothing; a FIFO or a
// device is refused without blocking; a save onto a full medium, at every position
// of the file, keeps the file that was there.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/display_charset.hpp"
#include "configurator/shell/save_path.hpp"
#include "gui_fixture.hpp"
#include "test_support.hpp"
#include "tests/configurator/config_test_support.hpp"
#include "tests/support/failing_read.hpp"
#include "tests/support/file_faults.hpp"

namespace mervik::test {
namespace {

// Open, Merge and Save need no settings page: the window runs without any.
PageSource no_pages() {
  return {[](int, PageContext&) -> Page* { return nullptr; }, [](int) { return true; }};
}

class FileSafetyTest : public GuiTest {
 protected:
  void TearDown() override {
    mervik_fail_reads(nullptr, 0, 0);
    GuiTest::TearDown();
  }
  std::string title() const { return window->windowTitle().toStdString(); }
};

TEST_F(FileSafetyTest, AReadErrorInOpenOrMergeChangesNothing) {
  make_window(no_pages());
  const std::string path = write_file("C0000001.DTS", 0x11);
  const std::string bytes = read_file(path);
  const std::string title_before = title();
  const std::string expected = "Cannot read the file \"" + path + "\": Input/output error. The file was not loaded.";
  // Every read of the file in 32-byte pieces fails in turn, the one that would find
  // its end included.
  const int reads = static_cast<int>(bytes.size() / 32) + 1;
  for (int fail_at = 1; fail_at <= reads; ++fail_at) {
    for (bool merge : {false, true}) {
      dialogs->file_names.push_back(QString::fromStdString(path));
      const size_t shown = dialogs->texts().size();
      mervik_fail_reads(path.c_str(), fail_at, 32);
      merge ? window->merge_file() : window->open_file();
      mervik_fail_reads(nullptr, 0, 0);
      ASSERT_EQ(dialogs->texts().size(), shown + 1) << fail_at << (merge ? " merge" : " open");
      EXPECT_EQ(dialogs->texts().back(), expected);
      EXPECT_EQ(window->document().machine.section_layout, 0);  // still the empty document
      EXPECT_FALSE(window->state().modified);
      EXPECT_EQ(title(), title_before);
    }
  }
  // Read without a fault, the same file opens.
  dialogs->file_names.push_back(QString::fromStdString(path));
  window->open_file();
  EXPECT_EQ(dialogs->texts().back(), "File successfully loaded");
  EXPECT_EQ(window->document().machine.section_layout, 0x11);
}

TEST_F(FileSafetyTest, ACommandLineFileThatFailsToReadLeavesTheEmptyDocument) {
  make_window(no_pages());
  const std::string path = write_file("C0000002.DTS", 0x11);
  mervik_fail_reads(path.c_str(), 2, 32);
  window->open_command_line(QString::fromStdString(path));
  mervik_fail_reads(nullptr, 0, 0);
  EXPECT_EQ(dialogs->texts().back(),
            "Cannot read the file \"" + path + "\": Input/output error. The file was not loaded.");
  EXPECT_EQ(window->document().machine.section_layout, 0);
  EXPECT_EQ(window->state().current_path[0], u'\0');
}

// Neither a FIFO without a writer nor a device is waited on or read without end.
TEST_F(FileSafetyTest, PipesAndDevicesAreRefusedWithoutBlocking) {
  make_window(no_pages());
  const std::string fifo = (dir / "fifo.DTS").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  window->open_command_line(QString::fromStdString(fifo));  // silent, as for any file that cannot be opened
  EXPECT_EQ(window->state().current_path[0], u'\0');
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    dialogs->file_names.push_back(QString::fromStdString(path));
    window->open_file();
    EXPECT_EQ(dialogs->texts().back(), "Cannot open file") << path;
  }
}

// Save onto a medium that fills up at every byte of the new file: "Saving error", the
// previous file byte for byte, no temporary file, the document still unsaved.
TEST_F(FileSafetyTest, AFullMediumAtEveryPositionKeepsTheSavedFile) {
  auto record = std::make_unique<SettingsRecord>();
  make_empty_record(*record);
  record->machine.section_layout = 0x11;
  record->machine.sections_seen = 1;
  const std::string target = (dir / "C0000003.DTS").string();
  std::ofstream(target, std::ios::binary) << "the previous configuration";
  const size_t size = write_to_string(*record).size();
  const auto before = folder_names(dir);
  size_t faults = 0;
  for (size_t limit : failure_positions(size)) {
    DocumentState state{};
    state.modified = true;
    QString path = QString::fromStdString(target);
    dialogs->save_scripts.push_back({SaveScript::Keep});
    int result;
    {
      FileSizeLimit full(limit);
      ASSERT_TRUE(full.ok());
      result = save_configuration(nullptr, path, *record, state, *dialogs, {});
    }
    ++faults;
    EXPECT_EQ(result, 0) << limit;
    EXPECT_EQ(dialogs->texts().back(), "Saving error. Please try to save to another disk.") << limit;
    EXPECT_TRUE(state.modified);
    ASSERT_EQ(read_file(target), "the previous configuration") << limit;
    ASSERT_EQ(folder_names(dir), before) << limit;
  }
  EXPECT_EQ(faults, size);
}

// A target that may not be replaced (read-only, a FIFO) is not, and says so.
TEST_F(FileSafetyTest, ATargetThatMayNotBeReplacedIsKept) {
  auto record = std::make_unique<SettingsRecord>();
  make_empty_record(*record);
  const std::string read_only = (dir / "C0000004.DTS").string();
  std::ofstream(read_only) << "kept";
  chmod(read_only.c_str(), 0444);
  const std::string fifo = (dir / "C0000005.DTS").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& target : {read_only, fifo}) {
    DocumentState state{};
    state.modified = true;
    QString path = QString::fromStdString(target);
    dialogs->save_scripts.push_back({SaveScript::Keep});
    save_configuration(nullptr, path, *record, state, *dialogs, {});
    EXPECT_EQ(dialogs->texts().back(),
              "Cannot create file. Please try another disk or be sure that the file is not opened with another "
              "application.")
        << target;
    EXPECT_TRUE(state.modified);
  }
  EXPECT_EQ(read_file(read_only), "kept");
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace mervik::test
