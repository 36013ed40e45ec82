// The program itself: started as a process on the bundled example, it comes up,
// shows its window (pictured, since tests have no display) and ends cleanly; in
// picture mode it never waits for an answer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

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

// Without a settings store (the first start) and with a file whose reader asks, nobody
// is there to answer: the program answers as mervik --strict does, says so on standard
// error, takes its picture and ends.
TEST(ConfiguratorProgram, PictureModeAnswersItsQuestionsAndEnds) {
  fs::path dir = fs::temp_directory_path() / ("mervik_picture_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "config");
  std::string example = read_file(std::string(MERVIK_SOURCE_DIR) + "/examples/C0000001.DTS");
  const size_t crc = example.find("G85*");
  ASSERT_NE(crc, std::string::npos);
  example[crc + 4] = example[crc + 4] == '0' ? '1' : '0';  // the control sum no longer matches
  const std::string damaged = (dir / "C0000001.DTS").string();
  std::ofstream(damaged, std::ios::binary) << example;

  std::string shot = "MERVIK_SCREENSHOT=" + (dir / "window.png").string();
  std::string config = "XDG_CONFIG_HOME=" + (dir / "config").string();
  char platform[] = "QT_QPA_PLATFORM=offscreen", locale[] = "LC_ALL=C";
  char* envp[] = {shot.data(), config.data(), platform, locale, nullptr};
  std::string program = MERVIK_CONFIGURATOR_PATH, file = damaged, errors = (dir / "stderr.txt").string();
  char* argv[] = {program.data(), file.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp), 0);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(wait_for(pid, 60), 0);
  EXPECT_TRUE(fs::exists(dir / "window.png"));
  const std::string said = read_file(errors);
  EXPECT_NE(said.find("Do you wish setup solubles names for Verda?. — No"), std::string::npos) << said;
  EXPECT_NE(said.find("G8501 field. File might have been saved with errors or edited by someone else. Would you "
                      "like to continue loading? — No"),
            std::string::npos)
      << said;
  fs::remove_all(dir);
}

}  // namespace
