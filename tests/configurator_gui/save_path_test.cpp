// The save path: the save dialog's naming, the overwrite question, and saves that
// fail without destroying the file that was there.
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include <QTest>

#include "common/display_charset.hpp"
#include "configurator/shell/save_path.hpp"
#include "gui_fixture.hpp"
#include "test_support.hpp"

namespace mervik::test {
namespace {

// Drives save_configuration on a record held apart from any window; the scripted dialogs answer
// the save dialog and yes/no questions in the order the tests queue them.
class SavePathTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    record = std::make_unique<SettingsRecord>();
    make_empty_record(*record);
    // 0x11 puts one section in each nibble of the layout, and sections_seen is set, so the record
    // has sections to write.
    record->machine.section_layout = 0x11;
    record->machine.sections_seen = 1;
    state = DocumentState{};
    // The document starts modified, because the tests check that a failed save leaves it modified
    // and a successful one clears it.
    state.modified = true;
  }
  // No parent widget is passed. The path is both input and output: after a save it holds the name
  // actually written. The result is 1 when the file was saved and 0 otherwise.
  int save(QString& path) { return save_configuration(nullptr, path, *record, state, *dialogs, {}); }
  // The current path is a wide buffer read up to 1024 units and turned into UTF-8 so it compares
  // with std::string paths.
  std::string current_path() const { return utf16_to_utf8(wide_view(state.current_path, 1024)); }

  std::unique_ptr<SettingsRecord> record;
  DocumentState state{};
};

TEST_F(SavePathTest, DialogExplainsTheNameItWasGiven) {
  struct Case {
    const char* name;
    SaveNameKind kind;
    const char* explanation;
  };
  // The cases trace the naming rules: conf_gen.dts is accepted by all machines; C, seven
  // characters and an optional "-suffix" are accepted by one machine; a dash among the seven
  // characters, or any other name, is unsupported.
  const Case cases[] = {
      {"conf_gen.dts", SaveNameKind::AllVms, "File with such name will be accepted by ALL VMs"},
      {"C1234567.DTS", SaveNameKind::OneVm, "File with such name will be accepted by VM with number ends with 1234567."},
      {"C1234567-shop.DTS", SaveNameKind::OneVm,
       "File with such name will be accepted by VM with number ends with 1234567."},
      {"C12345-7.DTS", SaveNameKind::Unsupported,
       "ATTENTION! This file name in not supported by Mervik VMs and will not be accepted by VMs."},
      {"CONFIG.DTS", SaveNameKind::Unsupported,
       "ATTENTION! This file name in not supported by Mervik VMs and will not be accepted by VMs."},
  };
  for (const Case& c : cases) {
    SaveDialogInput input{c.name, {}};
    SaveDialog dialog(input, *dialogs);
    EXPECT_EQ(dialog.name_kind(), c.kind) << c.name;
    EXPECT_EQ(dialog.name_label()->text().toStdString(), std::string("You are saving at name ") + c.name + ".");
    EXPECT_EQ(dialog.explanation()->text().toStdString(), c.explanation) << c.name;
    // Keep name is preselected for recognised names and for-all for unsupported ones; the for-all
    // choice is hidden when the name already is the all-machines name, and the number field starts
    // disabled, filled only for one-machine names.
    EXPECT_EQ(dialog.keep_button()->isChecked(), c.kind != SaveNameKind::Unsupported) << c.name;
    EXPECT_EQ(dialog.for_all_button()->isChecked(), c.kind == SaveNameKind::Unsupported) << c.name;
    EXPECT_EQ(dialog.for_all_button()->isHidden(), c.kind == SaveNameKind::AllVms) << c.name;
    EXPECT_FALSE(dialog.vm_edit()->isEnabled());
    EXPECT_EQ(dialog.vm_edit()->text().toStdString(), c.kind == SaveNameKind::OneVm ? "1234567" : "");
  }
}

TEST_F(SavePathTest, SaveForOneVmNamesTheFileByTheNumber) {
  // A number is upper-cased, padded with zeros to seven characters and cut to its last seven:
  // "ab12" gives C000AB12.DTS, "123456789" keeps "3456789" and gives C3456789.DTS.
  const std::pair<const char*, const char*> cases[] = {
      {"ab12", "C000AB12.DTS"}, {"123456789", "C3456789.DTS"}, {"12345678", "C2345678.DTS"}, {"7", "C0000007.DTS"}};
  for (auto [number, file] : cases) {
    // A save for a VM drops the given file name and keeps only its folder.
    QString path = QString::fromStdString((dir / "whatever.DTS").string());
    dialogs->save_scripts.push_back({SaveScript::ForVm, number});
    EXPECT_EQ(save(path), 1);
    EXPECT_EQ(path.toStdString(), (dir / file).string());
    EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    EXPECT_EQ(current_path(), (dir / file).string());
    EXPECT_FALSE(state.modified);
    EXPECT_EQ(dialogs->texts().back(), "File has been successfully saved with name " + (dir / file).string());
    // Marked modified again so the next case has a change to save.
    state.modified = true;
  }
}

// A file saved for the VM AB12 is C000AB12.DTS; saving it again must offer to keep
// that name, so that Enter does not turn it into a file for every machine.
TEST_F(SavePathTest, NameSavedForAVmWithLettersIsKeptOnTheNextSave) {
  QString path = QString::fromStdString((dir / "whatever.DTS").string());
  dialogs->save_scripts.push_back({SaveScript::ForVm, "ab12"});
  ASSERT_EQ(save(path), 1);
  ASSERT_EQ(path.toStdString(), (dir / "C000AB12.DTS").string());

  state.modified = true;
  // The second save takes whatever the dialog offers; its text, at index 1, shows the name was
  // read as a one-VM name and not replaced by CONF_GEN.DTS.
  dialogs->save_scripts.push_back({SaveScript::AsOffered, {}});
  EXPECT_EQ(save(path), 1);
  EXPECT_EQ(path.toStdString(), (dir / "C000AB12.DTS").string());
  EXPECT_EQ(dialogs->save_dialog_texts.at(1),
            "File with such name will be accepted by VM with number ends with 000AB12.");
  EXPECT_FALSE(std::filesystem::exists(dir / "CONF_GEN.DTS"));
}

TEST_F(SavePathTest, EnterInTheDialogKeepsAOneVmNameWithLetters) {
  SaveDialogInput input{"c000AB12.DTS", {}};
  SaveDialog dialog(input, *dialogs);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.vm_edit()->text(), "000AB12");
  // Return presses the default button, which must be keep-name even with a lowercase c and letters
  // in the number.
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.outcome(), SaveDialogResult::KeepName);
  EXPECT_EQ(input.file_name, "c000AB12.DTS");
}

TEST_F(SavePathTest, VmNumberInTheDialogMustBeLettersAndDigits) {
  QString path = QString::fromStdString((dir / "x.DTS").string());
  // A number with a dash, then an empty one, is refused with its own message; nothing is written
  // and the document stays modified.
  dialogs->save_scripts.push_back({SaveScript::ForVm, "12-3"});
  EXPECT_EQ(save(path), 0);
  EXPECT_EQ(dialogs->texts().back(), "VM number must contain numbers and english letters only.");
  dialogs->save_scripts.push_back({SaveScript::ForVm, ""});
  EXPECT_EQ(save(path), 0);
  EXPECT_EQ(dialogs->texts().back(), "When saving for individual VM you must type VM number.");
  EXPECT_TRUE(state.modified);
  EXPECT_FALSE(std::filesystem::exists(dir / "x.DTS"));
}

TEST_F(SavePathTest, AllVmsWithAVmNumberAsksFirst) {
  // A record with a VM number makes the for-all save ask first: No returns 0, Yes writes
  // CONF_GEN.DTS.
  std::strcpy(record->machine.vm_number, "55");
  QString path = QString::fromStdString((dir / "x.DTS").string());
  dialogs->save_scripts.push_back({SaveScript::ForAll});
  dialogs->yes_no.push_back(false);
  EXPECT_EQ(save(path), 0);  // the dialog stayed; the script then gave up
  EXPECT_EQ(dialogs->boxes.back().caption, "ATTENTION!");
  dialogs->save_scripts.push_back({SaveScript::ForAll});
  dialogs->yes_no.push_back(true);
  EXPECT_EQ(save(path), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "CONF_GEN.DTS"));
}

TEST_F(SavePathTest, NewNameThatExistsAsksKeptNameDoesNot) {
  // A new name that collides with an existing file asks before overwriting, and No keeps the old
  // content.
  std::ofstream(dir / "C0000009.DTS") << "old";
  QString path = QString::fromStdString((dir / "y.DTS").string());
  dialogs->save_scripts.push_back({SaveScript::ForVm, "9"});
  dialogs->yes_no.push_back(false);
  EXPECT_EQ(save(path), 0);
  EXPECT_EQ(dialogs->texts().back(), "File C0000009.DTS allready exists. Do you wish overwrite it?");
  EXPECT_EQ(read_file((dir / "C0000009.DTS").string()), "old");

  size_t shown = dialogs->boxes.size();
  path = QString::fromStdString((dir / "C0000009.DTS").string());
  // Saving under the name the document already has overwrites without asking, so the only new box
  // is the success message.
  dialogs->save_scripts.push_back({SaveScript::Keep});
  EXPECT_EQ(save(path), 1);
  EXPECT_EQ(dialogs->boxes.size(), shown + 1);  // only the success message
  EXPECT_NE(read_file((dir / "C0000009.DTS").string()), "old");
}

TEST_F(SavePathTest, UnsupportedNameKeptSavesWithoutFurtherWarning) {
  QString path = QString::fromStdString((dir / "mine.txt").string());
  dialogs->save_scripts.push_back({SaveScript::Keep});
  EXPECT_EQ(save(path), 1);
  EXPECT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir / "mine.txt"));
}

// A full disk, shown by a file-size limit: the old file stays as it was.
TEST_F(SavePathTest, FullDiskKeepsTheOldFile) {
  std::string target = (dir / "C0000010.DTS").string();
  std::ofstream(target) << "the previous configuration";
  state.modified = true;
  set_current_path(state, u"/previous/C0000001.DTS");

  // A 16-byte file-size limit makes the save's writes fail. SIGXFSZ is ignored so the write
  // returns an error instead of ending the test process. The limit and the handler are restored
  // right after the save, before any assertion can return.
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QString path = QString::fromStdString(target);
  dialogs->save_scripts.push_back({SaveScript::Keep});
  int result = save(path);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  // After the failure the target keeps its old text, and the modified flag and the previous
  // current path are unchanged.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(dialogs->texts().back(), "Saving error. Please try to save to another disk.");
  EXPECT_EQ(read_file(target), "the previous configuration");
  EXPECT_TRUE(state.modified);
  EXPECT_EQ(current_path(), "/previous/C0000001.DTS");
  // No temporary file is left behind.
  int files = 0;
  // Only the target is left in the folder, so no partly written file stays behind.
  for (auto& entry : std::filesystem::directory_iterator(dir)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
}

// A place where no file can be made (read-only for users; /proc even for root).
TEST_F(SavePathTest, ReadOnlyPlaceShowsTheCreateMessage) {
  std::filesystem::path folder = dir / "readonly";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "C0000011.DTS") << "kept";
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root ignores folder permissions, so it is given a /proc path, where files cannot be made.
  std::string target = geteuid() == 0 ? "/proc/C0000011.DTS" : (folder / "C0000011.DTS").string();
  QString path = QString::fromStdString(target);
  dialogs->save_scripts.push_back({SaveScript::Keep});
  save(path);
  // Write permission comes back before the checks, so a failing check cannot leave the folder
  // locked against removal.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_EQ(dialogs->texts().back(),
            "Cannot create file. Please try another disk or be sure that the file is not opened with another "
            "application.");
  EXPECT_EQ(read_file((folder / "C0000011.DTS").string()), "kept");
  EXPECT_TRUE(state.modified);
}

TEST_F(SavePathTest, SavedFileReadsBack) {
  QString path = QString::fromStdString((dir / "C0000012.DTS").string());
  dialogs->save_scripts.push_back({SaveScript::Keep});
  ASSERT_EQ(save(path), 1);
  std::string text = read_file((dir / "C0000012.DTS").string());
  // A saved file begins with DXS* and has DXE* further on.
  EXPECT_EQ(text.rfind("DXS*", 0), 0u);
  EXPECT_NE(text.find("DXE*"), std::string::npos);
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

// A path longer than the document can keep is refused rather than cut.
TEST_F(SavePathTest, PathTooLongToKeepIsRefused) {
  // 60-character folder names are added until the path passes 1030 characters, more than the 1024
  // units read back as the current path.
  std::filesystem::path deep = dir;
  while (deep.string().size() < 1030) deep /= std::string(60, 'd');
  std::filesystem::create_directories(deep);
  QString path = QString::fromStdString((deep / "C0000013.DTS").string());
  dialogs->save_scripts.push_back({SaveScript::Keep});
  save(path);
  EXPECT_EQ(dialogs->texts().back(),
            "Cannot create file. Please try another disk or be sure that the file is not opened with another "
            "application.");
  EXPECT_FALSE(std::filesystem::exists(deep / "C0000013.DTS"));
  EXPECT_TRUE(state.modified);

  // Opening a file from that deep path is refused too: the window reports it cannot open the file,
  // and its document's section layout stays 0 instead of taking the file's layout.
  make_window();
  std::string copy = (deep / "C0000014.DTS").string();
  std::filesystem::copy_file(write_file("C0000014.DTS", 0x11), copy);
  dialogs->file_names.push_back(QString::fromStdString(copy));
  window->open_file();
  EXPECT_EQ(dialogs->texts().back(), "Cannot open file");
  EXPECT_EQ(window->document().machine.section_layout, 0);
}

}  // namespace
}  // namespace mervik::test
