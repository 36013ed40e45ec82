// mervik config new, run as a user runs it: the file it writes is the one the
// configurator's New (defaults) or New (empty) would save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/config_new_messages.hpp"
#include "common/display_charset.hpp"
#include "configurator/model/defaults.hpp"
#include "tests/common/test_support.hpp"
#include "tests/configurator/config_test_support.hpp"

// posix_spawn needs the environment passed in explicitly; handing it environ gives the tool the
// test's own environment unchanged.
extern char** environ;

namespace mervik {
namespace {

namespace fs = std::filesystem;

class ConfigNew : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/mervik-new-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Runs the tool; returns its exit status, standard error in `err`.
  int run(std::vector<std::string> args, std::string& err) const {
    const std::string err_path = path(".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 2 is redirected; O_TRUNC empties .err on each run so err holds this run's
    // messages alone, and standard output stays the test's own.
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), MERVIK_CLI);
    std::vector<char*> argv;
    // a.data() gives the non-const char* that argv needs; args is a by-value copy, so these
    // pointers stay valid until the spawn returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int status = -1;
    pid_t pid;
    // If the spawn fails, status stays -1; a child ended by a signal also gives -1, and no exit
    // status can be negative.
    if (posix_spawn(&pid, MERVIK_CLI, &actions, nullptr, argv.data(), environ) == 0) {
      waitpid(pid, &status, 0);
      status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    err = test::read_file(err_path);
    return status;
  }

  fs::path dir;
};

TEST_F(ConfigNew, DefaultsInTheChosenLanguage) {
  std::string err;
  ASSERT_EQ(run({"config", "new", "--defaults", "--lang", "ru", path("ru.DTS")}, err), 0) << err;
  SettingsRecord expected{};
  // The expected text is built in this process from the configurator's own defaults and writer, so
  // the tool's file must match it byte for byte.
  reset_to_defaults(expected, kRussian);
  EXPECT_EQ(test::read_file(path("ru.DTS")), test::write_to_string(expected));
  std::string russian_espresso;
  // The Russian product name is converted to the file's display charset first, since the file
  // holds encoded bytes and not UTF-16.
  to_display_charset(u"PC1*C1**Эспрессо", russian_espresso);
  EXPECT_NE(test::read_file(path("ru.DTS")).find(russian_espresso), std::string::npos);

  // Options may come before the subcommand in --lang=fr form, and the --defaults flag may come
  // after the file name.
  ASSERT_EQ(run({"config", "--lang=fr", "new", path("fr.DTS"), "--defaults"}, err), 0) << err;
  reset_to_defaults(expected, kFrench);
  EXPECT_EQ(test::read_file(path("fr.DTS")), test::write_to_string(expected));
}

TEST_F(ConfigNew, EmptyIsTheFiveLineFile) {
  std::string err;
  ASSERT_EQ(run({"config", "new", "--empty", path("empty.DTS")}, err), 0) << err;
  EXPECT_EQ(test::read_file(path("empty.DTS")), test::write_to_string(test::empty_record()));
  EXPECT_EQ(test::lines_of(test::read_file(path("empty.DTS"))).size(), 5u);
}

TEST_F(ConfigNew, WrongRequestsAreExplainedAndWriteNothing) {
  std::string err;
  // None of the refused requests create x.DTS; that is checked once all four have run.
  EXPECT_EQ(run({"config", "new", "--defaults", "--empty", path("x.DTS")}, err), 2);
  EXPECT_NE(err.find("Give exactly one of --defaults and --empty."), std::string::npos) << err;
  EXPECT_EQ(run({"config", "new", "--lang", "de", path("x.DTS")}, err), 2);
  EXPECT_NE(err.find("Geben Sie genau eine der Optionen --defaults und --empty an."), std::string::npos) << err;
  EXPECT_EQ(run({"config", "new", "--empty"}, err), 2);
  EXPECT_NE(err.find("Usage: mervik config new"), std::string::npos) << err;
  EXPECT_EQ(run({"config", "new", "--empty", "--fast", path("x.DTS")}, err), 2);
  EXPECT_NE(err.find("Unknown option \"--fast\""), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(path("x.DTS")));
  EXPECT_EQ(run({"config", "new", "--empty", path("missing-folder/x.DTS")}, err), 2);
  EXPECT_NE(err.find("Cannot write the file"), std::string::npos) << err;
}

}  // namespace
}  // namespace mervik
