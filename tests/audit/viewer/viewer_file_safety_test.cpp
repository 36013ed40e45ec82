// The audit viewer on media that fail: a read error while opening is reported with the
// file and the error and keeps the file shown before; an export onto a medium that
// fills up, or onto a file that may not be replaced, keeps the file that was there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <filesystem>
#include <fstream>

#include "audit/viewer/audit_window.hpp"
#include "audit/workbook/workbook_export.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/audit/viewer/viewer_test_support.hpp"
#include "tests/common/test_support.hpp"
#include "tests/support/failing_read.hpp"
#include "tests/support/file_faults.hpp"

// The system's fontconfig keeps a cache for the life of the process, which the leak
// checker of the sanitizer build reports at exit; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace mervik {
namespace {

using test::ScriptedDialogs;

class ViewerFileSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    test::application();
    ASSERT_TRUE(config_.isValid() && files_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    qputenv("LC_ALL", "en_US.UTF-8");
    store_ = std::make_unique<SettingsStore>(viewer_store_path());
    window_ = std::make_unique<AuditWindow>(load_viewer_language(*store_, dialogs_), dialogs_, *store_);
  }
  void TearDown() override { mervik_fail_reads(nullptr, 0, 0); }

  std::string folder() const { return files_.path().toStdString(); }
  QString shown_text() const {
    return dialogs_.boxes.empty() ? QString() : QString::fromStdString(dialogs_.boxes.back().text);
  }

  QTemporaryDir config_, files_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<AuditWindow> window_;
};

TEST_F(ViewerFileSafety, AReadErrorKeepsTheFileShownBefore) {
  const QString first = test::write_file(files_, "first.DTS", audit_envelope({"ID1*FIRST"}));
  ASSERT_TRUE(window_->load_file(first, false));
  const QString title = window_->windowTitle();
  const std::string bytes = audit_envelope({"ID1*SECOND", "ID4*2*643", "VA1*12345*7", "CA2*500*2"});
  const QString second = test::write_file(files_, "second.DTS", bytes);
  const int reads = static_cast<int>(bytes.size() / 16) + 1;
  for (int fail_at = 1; fail_at <= reads; ++fail_at) {
    dialogs_.file_names.push_back(second);
    mervik_fail_reads(QFile::encodeName(second).constData(), fail_at, 16);
    window_->open_command();
    mervik_fail_reads(nullptr, 0, 0);
    EXPECT_EQ(shown_text(), "Cannot read the file \"" + second + "\": Input/output error. The file was not opened.")
        << fail_at;
    EXPECT_EQ(window_->windowTitle(), title) << fail_at;
  }
}

// The export onto a medium that fills up at positions all through the workbook.
TEST_F(ViewerFileSafety, AFullMediumKeepsTheOldExport) {
  const QString audit = test::write_file(files_, "A.DTS", audit_envelope({"ID1*4711", "ID4*2*643"}));
  ASSERT_TRUE(window_->load_file(audit, false));
  const std::string target = folder() + "/A.xml";
  std::ofstream(target, std::ios::binary) << "the previous export";
  const auto before = test::folder_names(folder());
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(audit_envelope({"ID1*4711", "ID4*2*643"}), prompter, *data));
  const size_t size = workbook_text(*data, kEnglish).size();
  for (size_t limit : test::failure_positions(size, 1009)) {
    dialogs_.file_names.push_back(QString::fromStdString(target));
    {
      test::FileSizeLimit full(limit);
      ASSERT_TRUE(full.ok());
      window_->export_command();
    }
    ASSERT_EQ(shown_text(), "The export file could not be written. An existing file was left unchanged.") << limit;
    ASSERT_EQ(test::read_file(target), "the previous export") << limit;
    ASSERT_EQ(test::folder_names(folder()), before) << limit;
  }
}

TEST_F(ViewerFileSafety, AnExportNeverReplacesWhatItMayNot) {
  const std::string read_only = folder() + "/read-only.xml";
  std::ofstream(read_only) << "kept";
  chmod(read_only.c_str(), 0444);
  const std::string fifo = folder() + "/fifo.xml";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& target : {read_only, fifo}) {
    dialogs_.file_names.push_back(QString::fromStdString(target));
    window_->export_command();
    EXPECT_EQ(shown_text(), "Cannot create file") << target;
  }
  EXPECT_EQ(test::read_file(read_only), "kept");
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace mervik
