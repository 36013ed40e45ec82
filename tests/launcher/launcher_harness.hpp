#pragma once
// Runs a copy of the launcher as a real process, in a temporary folder where two
// copies of the stand-in program play Mervik_audit and Mervik_Configurator, and
// reads back what the stand-in was started with.
//
// The test process makes itself the reaper of its orphaned descendants: once the
// launcher has exited, the program it started is our child, so the harness can reap
// it and can tell for certain whether anything was started at all.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace mervik::test {

struct StandinRecord {
  std::string exe;                // the stand-in's own executable (real path)
  std::vector<std::string> args;  // argv, argv[0] included
  std::string cwd;
  std::vector<int> fds;  // open descriptors at its start
  std::string probe;     // the value of MERVIK_STANDIN_PROBE it inherited
  pid_t pid = -1;

  std::string program() const { return exe.substr(exe.rfind('/') + 1); }
};

struct RunOptions {
  std::string launcher;  // path to run; the copy in the folder when empty
  std::string cwd;       // the current directory when not empty
  std::string probe = "probe-value";
  std::string hold;  // the stand-in stays until this file exists
};

class LauncherHarness {
 public:
  LauncherHarness();
  ~LauncherHarness();
  LauncherHarness(const LauncherHarness&) = delete;
  LauncherHarness& operator=(const LauncherHarness&) = delete;

  // The folder holding Mervik_DTS, Mervik_audit and Mervik_Configurator; a real
  // path, ending without "/".
  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void write_file(const std::string& name, const std::string& content) const;

  // Runs the launcher with these arguments (argv[0] is added) and waits for it to
  // exit. Returns its exit status, or -1 when it did not exit normally.
  int run(const std::vector<std::string>& args, const RunOptions& options = {});

  // Waits (bounded) for the stand-in's record and reaps the stand-in.
  std::optional<StandinRecord> wait_for_start();
  // As wait_for_start, but leaves the stand-in running (see RunOptions::hold).
  std::optional<StandinRecord> wait_for_record();
  // True when the launcher left no process behind: nothing was started.
  bool nothing_started() const;
  // Waits for a process that became our child; true when it exited with 0.
  static bool reap(pid_t pid);

 private:
  std::string dir_;
  std::string record_;
};

}  // namespace mervik::test
