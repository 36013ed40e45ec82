/*
 * Checks the settings store against a file inside a temporary folder. A store that has never been
 * written reports Missing. Binary and text values written by one store read back through a fresh
 * store with their type kept. A hand-written line reads as text only. A plain file where the
 * folder belongs makes both writing and opening report AccessError.
 */
#include "platform/settings_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::string path() const { return (dir_ / "Mervik" / "Configurator.conf").string(); }
  test::TempFolder temp_;
  // Built from temp_, which is declared first and so already exists when this initializer runs.
  fs::path dir_ = temp_.path();
};

TEST_F(SettingsStoreTest, FirstStartFindsNoStore) {
  EXPECT_EQ(SettingsStore(path()).open_for_reading(), SettingsStore::OpenResult::Missing);
}

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeAndSize) {
  SettingsStore store(path());
  ASSERT_EQ(store.write_binary("Language", {0x19, 0x04}), SettingsStore::WriteResult::Ok);
  ASSERT_EQ(store.write_text("HotCont1", u"молоко"), SettingsStore::WriteResult::Ok);
  ASSERT_EQ(store.write_text("Empty", u""), SettingsStore::WriteResult::Ok);

  // A second store over the same path, so the values come back from the file rather than from the
  // first store.
  SettingsStore again(path());
  EXPECT_EQ(again.open_for_reading(), SettingsStore::OpenResult::Ok);
  EXPECT_EQ(again.read_binary("Language"), (std::vector<uint8_t>{0x19, 0x04}));
  EXPECT_EQ(again.read_text("HotCont1"), u"молоко");
  EXPECT_EQ(again.read_text("Empty"), u"");
  // A value of the other type is not there for the reader.
  EXPECT_FALSE(again.read_text("Language").has_value());
  EXPECT_FALSE(again.read_binary("HotCont1").has_value());
  EXPECT_FALSE(again.read_binary("Missing").has_value());
}

TEST_F(SettingsStoreTest, HandEditedNumberIsTextNotBinary) {
  fs::create_directories(fs::path(path()).parent_path());
  // A line with no binary encoding: the store must give it to read_text as the characters written,
  // not to read_binary as a number.
  std::ofstream(path()) << "[General]\nLanguage=1033\n";
  SettingsStore store(path());
  EXPECT_FALSE(store.read_binary("Language").has_value());
  EXPECT_EQ(store.read_text("Language"), u"1033");
}

TEST_F(SettingsStoreTest, UnreachablePlaceFailsToWrite) {
  // A plain file where the folder should be cannot be worked around, root or not.
  fs::create_directories(dir_);
  std::ofstream(dir_ / "Mervik") << "not a folder";
  SettingsStore store(path());
  EXPECT_EQ(store.write_binary("Language", {0x09, 0x04}), SettingsStore::WriteResult::AccessError);
  EXPECT_EQ(store.open_for_reading(), SettingsStore::OpenResult::AccessError);
}

TEST(SettingsStorePath, FollowsTheUserConfigDirectory) {
  // TZ-style global state: the old value is put back afterwards, and an empty or absent one is
  // treated as unset.
  std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", "/home/u/.cfg", 1);
  EXPECT_EQ(SettingsStore::default_path("Configurator"), "/home/u/.cfg/Mervik/Configurator.conf");
  if (saved.empty())
    unsetenv("XDG_CONFIG_HOME");
  else
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace mervik
