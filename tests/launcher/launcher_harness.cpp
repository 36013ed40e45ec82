#include "tests/launcher/launcher_harness.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "tests/common/test_support.hpp"

extern char** environ;

namespace mervik::test {

namespace fs = std::filesystem;

// Becoming a subreaper before anything is started is what lets reap and nothing_started see the
// launcher's grandchildren.
LauncherHarness::LauncherHarness() {
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  std::string pattern = testing::TempDir() + "launcherXXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = fs::canonical(pattern).string();  // /proc/self/exe names the real path
  record_ = path("started.record");
  fs::copy_file(MERVIK_LAUNCHER_PATH, path("Mervik_DTS"));
  fs::copy_file(MERVIK_STANDIN_PATH, path("Mervik_audit"));
  fs::copy_file(MERVIK_STANDIN_PATH, path("Mervik_Configurator"));
}

// Collects every child that has already exited, without blocking, so none stays a zombie; removal
// errors are ignored so the destructor cannot throw.
LauncherHarness::~LauncherHarness() {
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void LauncherHarness::write_file(const std::string& name, const std::string& content) const {
  std::ofstream(path(name), std::ios::binary) << content;
}

int LauncherHarness::run(const std::vector<std::string>& args, const RunOptions& options) {
  std::string launcher = options.launcher.empty() ? path("Mervik_DTS") : options.launcher;
  std::vector<char*> argv{launcher.data()};
  std::vector<std::string> arg_copies = args;
  for (std::string& a : arg_copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_strings = {"MERVIK_STANDIN_RECORD=" + record_, "MERVIK_STANDIN_PROBE=" + options.probe};
  if (!options.hold.empty()) env_strings.push_back("MERVIK_STANDIN_HOLD=" + options.hold);
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) {
    std::string_view var = *e;
    if (!var.starts_with("MERVIK_STANDIN_")) envp.push_back(*e);
  }
  for (std::string& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);

  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) ::_exit(126);
    ::execve(launcher.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Polls every 2 ms for up to 10 seconds; the record is removed once read, so the next run waits
// for a fresh one.
std::optional<StandinRecord> LauncherHarness::wait_for_record() {
  using namespace std::chrono;
  auto deadline = steady_clock::now() + seconds(10);
  while (!fs::exists(record_)) {
    if (steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(2));
  }
  std::string raw = read_file(record_);
  fs::remove(record_);
  StandinRecord record;
  // Entries are key=value, separated by NUL bytes; unknown keys are skipped and each arg entry
  // appends, so "arg=/d/x\0arg=/d/a.DTS" yields two arguments in that order.
  for (size_t start = 0; start < raw.size();) {
    size_t end = raw.find('\0', start);
    if (end == std::string::npos) end = raw.size();
    std::string entry = raw.substr(start, end - start);
    start = end + 1;
    size_t eq = entry.find('=');
    std::string key = entry.substr(0, eq), value = entry.substr(eq + 1);
    if (key == "exe") record.exe = value;
    else if (key == "arg") record.args.push_back(value);
    else if (key == "cwd") record.cwd = value;
    else if (key == "fd") record.fds.push_back(std::stoi(value));
    else if (key == "probe") record.probe = value;
    else if (key == "pid") record.pid = std::stoi(value);
  }
  return record;
}

std::optional<StandinRecord> LauncherHarness::wait_for_start() {
  std::optional<StandinRecord> record = wait_for_record();
  if (record) {
    EXPECT_TRUE(reap(record->pid)) << "the stand-in did not end well";
  }
  return record;
}

bool LauncherHarness::nothing_started() const {
  // Anything the launcher started is our child by now, running or not yet reaped.
  return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD && !fs::exists(record_);
}

bool LauncherHarness::reap(pid_t pid) {
  int status = 0;
  pid_t r;
  while ((r = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  return r == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace mervik::test
