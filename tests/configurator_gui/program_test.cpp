// The program itself: started as a process on the bundled example, it comes up,
// shows its window (pictured, since tests have no display) and ends cleanly.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Waits for the process at most `seconds`; kills it when it hangs.
int wait_for(pid_t pid, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST(ConfiguratorProgram, StartsOnTheExampleAndShowsItsWindow) {
  fs::path dir = fs::temp_directory_path() / ("mervik_program_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Mervik");
  std::ofstream(dir / "Mervik" / "Configurator.conf") << "[General]\nHotCont1=milk\n";
  std::string shot = "MERVIK_SCREENSHOT=" + (dir / "window.png").string();
  std::string config = "XDG_CONFIG_HOME=" + dir.string();
  char platform[] = "QT_QPA_PLATFORM=offscreen";
  char* envp[] = {shot.data(), config.data(), platform, nullptr};
  std::string program = MERVIK_CONFIGURATOR_PATH, example = std::string(MERVIK_SOURCE_DIR) + "/examples/C0000001.DTS";
  char* argv[] = {program.data(), example.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp), 0);
  EXPECT_EQ(wait_for(pid, 60), 0);
  EXPECT_GT(fs::exists(dir / "window.png") ? fs::file_size(dir / "window.png") : 0u, 10000u);
  fs::remove_all(dir);
}

}  // namespace
