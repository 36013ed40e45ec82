// What the launcher adds to opening a file: the time from starting a process until
// the program that opens the file is running, once through Mervik_DTS and once
// starting that program directly. The program tells of its start through a pipe
// on its standard output. Also the scan alone, over real audit files.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_classification.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder with the launcher and two copies of the stand-in beside it, and an
// audit file to open.
struct Installation {
  std::string dir, launcher, audit_viewer, file;

  Installation() {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);  // to reap the started programs
    std::string pattern = (fs::temp_directory_path() / "launcher_benchXXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = fs::canonical(pattern).string();
    launcher = dir + "/Mervik_DTS";
    audit_viewer = dir + "/Mervik_audit";
    fs::copy_file(MERVIK_LAUNCHER_PATH, launcher);
    fs::copy_file(MERVIK_BENCH_STANDIN_PATH, audit_viewer);
    fs::copy_file(MERVIK_BENCH_STANDIN_PATH, dir + "/Mervik_Configurator");
    file = dir + "/audit.DTS";
    fs::copy_file(std::string(MERVIK_TEST_DATA) + "/realworld/animo.DTS", file);
  }
  ~Installation() {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
};

const Installation& installation() {
  static const Installation i;
  return i;
}

// Starts `program` with the file and returns the seconds until a started program
// writes its byte; then reaps every process left.
double seconds_to_start(const std::string& program, const std::string& file) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};

  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) std::abort();
  ::close(pipe_fds[1]);
  char byte;
  ssize_t n;
  while ((n = ::read(pipe_fds[0], &byte, 1)) < 0 && errno == EINTR) {
  }
  auto end = std::chrono::steady_clock::now();
  if (n != 1) std::abort();  // nothing was started

  ::close(pipe_fds[0]);
  ::posix_spawn_file_actions_destroy(&actions);
  while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
  }
  return std::chrono::duration<double>(end - start).count();
}

double median_microseconds(std::vector<double>& seconds) {
  std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
  return seconds[seconds.size() / 2] * 1e6;
}

// Both starts in turn, so that load from other work on the machine falls on both
// alike; reports the medians and what the launcher adds to them.
void BM_LauncherAddedTime(benchmark::State& state) {
  const Installation& i = installation();
  std::vector<double> direct, launched;
  for (auto _ : state) {
    direct.push_back(seconds_to_start(i.audit_viewer, i.file));
    launched.push_back(seconds_to_start(i.launcher, i.file));
    state.SetIterationTime(launched.back());
  }
  double direct_us = median_microseconds(direct), launched_us = median_microseconds(launched);
  state.counters["direct_us"] = direct_us;
  state.counters["launcher_us"] = launched_us;
  state.counters["added_us"] = launched_us - direct_us;
}
BENCHMARK(BM_LauncherAddedTime)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_ClassifyAuditFile(benchmark::State& state) {
  const char* names[] = {"animo.DTS", "animo2.DTS", "rhevendors.DTS", "sielaff.DTS"};
  std::ostringstream text;
  text << std::ifstream(std::string(MERVIK_TEST_DATA) + "/realworld/" + names[state.range(0)]).rdbuf();
  const std::string bytes = text.str();
  for (auto _ : state) {
    mervik::DtsReader r(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(mervik::classify_dts(r));
  }
  state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_ClassifyAuditFile)->DenseRange(0, 3);

}  // namespace
