// The programs as the build leaves them: side by side in one folder, so that the
// launcher of the build tree starts the right program, as an installed one does.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

TEST(BuildTree, ProgramsStandBesideTheLauncher) {
  const fs::path launcher = MERVIK_LAUNCHER_PATH;
  std::vector<std::string> programs = {"mervik"};
#ifdef MERVIK_WITH_GUI
  programs.insert(programs.end(), {"Mervik_Configurator", "Mervik_audit"});
#endif
  for (const std::string& program : programs)
    EXPECT_TRUE(fs::exists(launcher.parent_path() / program)) << program << " is not beside " << launcher;
}

#ifdef MERVIK_WITH_GUI
// The build tree's launcher on a real file: the program it starts shows its window
// (offscreen), saves a picture of it and ends.
TEST(BuildTree, LauncherStartsTheProgramForTheFile) {
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);  // the started program becomes our child once the launcher is gone
  struct Case {
    const char* file;
    const char* program;
  } cases[] = {{"audit/every_record.DTS", "Mervik_audit"}, {"configurator/every_record.DTS", "Mervik_Configurator"}};
  for (const Case& c : cases) {
    const fs::path dir = fs::temp_directory_path() / ("mervik_build_tree_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "config" / "Mervik");
    // A settings store of its own: the configurator's first-start question stays away.
    std::ofstream(dir / "config" / "Mervik" / "Configurator.conf") << "[General]\nHotCont1=milk\n";
    const std::string picture = (dir / "shown.png").string();
    const std::string file = test::data_path(c.file);
    pid_t launcher = ::fork();
    if (launcher == 0) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
      ::setenv("MERVIK_SCREENSHOT", picture.c_str(), 1);
      ::execl(MERVIK_LAUNCHER_PATH, MERVIK_LAUNCHER_PATH, file.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(launcher, &status, 0), launcher);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.file;
    // The started program, now ours: it ends once it has pictured its window.
    int program_status = -1;
    pid_t started = ::waitpid(-1, &program_status, 0);
    EXPECT_GT(started, 0) << c.file << ": nothing was started";
    EXPECT_TRUE(started > 0 && WIFEXITED(program_status) && WEXITSTATUS(program_status) == 0) << c.file;
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0u, 0u) << c.program << " showed no window for " << c.file;
    fs::remove_all(dir);
  }
}
#endif

}  // namespace
}  // namespace mervik
