// The installed programs, desktop entries and MIME type, installed into a temporary
// prefix with CMake as a user or a package build would.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/test_support.hpp"
#include "tests/launcher/launcher_harness.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and error together
};

CommandResult run_command(const std::vector<std::string>& args) {
  std::string log = testing::TempDir() + "install_command." + std::to_string(::getpid()) + ".log";
  CommandResult result;
  pid_t pid = ::fork();
  if (pid == 0) {
    FILE* out = std::freopen(log.c_str(), "w", stdout);
    if (out == nullptr || ::dup2(::fileno(stdout), 2) < 0) ::_exit(126);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.output = test::read_file(log);
  return result;
}

class Installation : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = testing::TempDir() + "mervik_prefixXXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    prefix_ = new std::string(pattern);
    std::vector<std::string> args = {MERVIK_CMAKE_COMMAND, "--install", MERVIK_BINARY_DIR, "--prefix", *prefix_};
    // The launcher's component and every program this build makes.
    std::istringstream components("launcher," MERVIK_INSTALLED_PROGRAMS);
    for (std::string c; std::getline(components, c, ',');) {
      if (c.empty()) continue;
      std::vector<std::string> with_component = args;
      with_component.insert(with_component.end(), {"--component", c});
      CommandResult r = run_command(with_component);
      ASSERT_EQ(r.status, 0) << r.output;
    }
  }
  static void TearDownTestSuite() {
    if (prefix_ == nullptr) return;
    fs::remove_all(*prefix_);
    delete prefix_;
    prefix_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(prefix_, nullptr); }
  static std::string installed(const std::string& relative) { return *prefix_ + "/" + relative; }

  static std::string* prefix_;
};
std::string* Installation::prefix_ = nullptr;

TEST_F(Installation, ProgramsShareOneFolder) {
  std::istringstream programs("Mervik_DTS," MERVIK_INSTALLED_PROGRAMS);
  for (std::string p; std::getline(programs, p, ',');) {
    if (p.empty()) continue;
    EXPECT_EQ(::access(installed("bin/" + p).c_str(), X_OK), 0) << p;
  }
}

TEST_F(Installation, InstalledLauncherStartsTheProgramsBesideIt) {
  // Stand-ins in the installed folder for whichever programs this build lacks.
  test::LauncherHarness h;
  for (const char* p : {"Mervik_audit", "Mervik_Configurator"}) {
    fs::remove(installed(std::string("bin/") + p));
    fs::copy_file(MERVIK_STANDIN_PATH, installed(std::string("bin/") + p));
  }
  h.write_file("a.DTS", "DXS*X\r\nST*001\r\nID1*1\r\n");
  test::RunOptions options;
  options.launcher = installed("bin/Mervik_DTS");
  EXPECT_EQ(h.run({h.path("a.DTS")}, options), 0);
  std::optional<test::StandinRecord> r = h.wait_for_start();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->exe, fs::canonical(installed("bin/Mervik_audit")).string());
  for (const char* p : {"Mervik_audit", "Mervik_Configurator"}) fs::remove(installed(std::string("bin/") + p));
}

TEST_F(Installation, DesktopEntriesAreValid) {
  std::vector<std::string> entries;
  for (const auto& e : fs::directory_iterator(installed("share/applications")))
    if (e.path().extension() == ".desktop") entries.push_back(e.path().string());
  ASSERT_FALSE(entries.empty());
  for (const std::string& entry : entries) {
    CommandResult r = run_command({"desktop-file-validate", entry});
    EXPECT_EQ(r.status, 0) << entry << "\n" << r.output;
    EXPECT_EQ(r.output, "") << entry;  // no warnings or hints either
  }
  // The launcher is the one that opens EVA-DTS files, and is kept out of the menus.
  std::string launcher = test::read_file(installed("share/applications/mervik-dts.desktop"));
  EXPECT_NE(launcher.find("\nMimeType=application/x-eva-dts;\n"), std::string::npos);
  EXPECT_NE(launcher.find("\nExec=Mervik_DTS %f\n"), std::string::npos);
  EXPECT_NE(launcher.find("\nNoDisplay=true\n"), std::string::npos);
}

TEST_F(Installation, MimeDatabaseKnowsEvaDtsFilesOfEitherCase) {
  // The install refreshed the prefix's MIME database from the package file.
  ASSERT_TRUE(fs::exists(installed("share/mime/packages/mervik-eva-dts.xml")));
  EXPECT_TRUE(fs::exists(installed("share/mime/application/x-eva-dts.xml")));
  std::string globs = test::read_file(installed("share/mime/globs2"));
  // No ":cs" flag: matched without regard to case, so "X.DTS" as well as "x.dts";
  // weight 60 puts it ahead of DTS audio (50) in the system database.
  EXPECT_NE(globs.find("\n60:application/x-eva-dts:*.dts\n"), std::string::npos) << globs;
  EXPECT_EQ(globs.find("application/x-eva-dts:*.dts:cs"), std::string::npos);
  std::string magic = test::read_file(installed("share/mime/magic"));
  EXPECT_NE(magic.find("application/x-eva-dts"), std::string::npos);
  EXPECT_NE(magic.find("DXS*"), std::string::npos);
}

}  // namespace
}  // namespace mervik
