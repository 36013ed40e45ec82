// The program's command line is a file path and nothing else: a file named like a Qt
// option ("-reverse") is opened, not taken as an option, and a FIFO does not keep the
// window from coming up.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ProgramArguments : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mervik_arguments_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Mervik");
    std::ofstream(dir / "Mervik" / "Configurator.conf") << "[General]\nHotCont1=milk\n";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program in `dir` with one argument until it has pictured its window;
  // the exit status, or -1 when it had to be killed after 60 seconds.
  int run(const std::string& argument, const std::string& picture) {
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("MERVIK_SCREENSHOT", (dir / picture).c_str(), 1);
      setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      setenv("LC_ALL", "C", 1);
      std::string program = MERVIK_CONFIGURATOR_PATH, arg = argument;
      char* argv[] = {program.data(), arg.data(), nullptr};
      execv(program.c_str(), argv);
      _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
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
  std::string picture(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir;
};

// The file "-reverse" gives the very picture the same file gives under a plain name:
// opened (its sections' tabs are there), and the window not mirrored.
TEST_F(ProgramArguments, AFileNamedLikeAQtOptionIsOpened) {
  const fs::path example = fs::path(MERVIK_SOURCE_DIR) / "examples" / "C0000001.DTS";
  fs::copy_file(example, dir / "-reverse");
  fs::copy_file(example, dir / "plain.DTS");
  ASSERT_EQ(run("plain.DTS", "plain.png"), 0);
  ASSERT_EQ(run("-reverse", "reverse.png"), 0);
  ASSERT_EQ(run("empty.DTS", "empty.png"), 0);  // no such file: the empty document
  EXPECT_GT(picture("plain.png").size(), 10000u);
  EXPECT_EQ(picture("reverse.png"), picture("plain.png"));
  EXPECT_NE(picture("empty.png"), picture("plain.png"));
}

TEST_F(ProgramArguments, AFifoDoesNotKeepTheWindowFromComingUp) {
  ASSERT_EQ(mkfifo((dir / "fifo.DTS").c_str(), 0644), 0);
  EXPECT_EQ(run("fifo.DTS", "fifo.png"), 0);
  EXPECT_GT(picture("fifo.png").size(), 10000u);
}

}  // namespace
