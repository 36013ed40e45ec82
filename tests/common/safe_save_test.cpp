// The safe save every writer of a user's file goes through: what it replaces, what it
// refuses, and that a failure or a signal never costs the file that was there.
#include "common/safe_save.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/common/test_support.hpp"
#include "tests/support/file_faults.hpp"
#include "tests/support/refused_chmod.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

// A writer that puts `text` into the file in one write.
ContentWriter writes(std::string text) {
  return [text](int fd) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) return errno;
    return n == static_cast<ssize_t>(text.size()) ? 0 : ENOSPC;
  };
}

class SafeSave : public ::testing::Test {
 protected:
  std::string put(const std::string& name, const std::string& content, mode_t mode = 0644) const {
    const std::string p = (dir / name).string();
    std::ofstream(p, std::ios::binary) << content;
    chmod(p.c_str(), mode);
    return p;
  }
  static mode_t mode_of(const std::string& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return st.st_mode & 07777;
  }
  static FileIdentity identity(const std::string& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return {st.st_dev, st.st_ino};
  }

  test::TempFolder temp;
  fs::path dir = temp.path();
};

TEST_F(SafeSave, ReplacesTheFileAndKeepsItsPermissions) {
  for (mode_t mode : {0600, 0640, 0755}) {
    const std::string p = put("C0000042.DTS", "old", mode);
    ASSERT_TRUE(save_file(p, writes("new")).ok());
    EXPECT_EQ(test::read_file(p), "new");
    EXPECT_EQ(mode_of(p), mode);
    EXPECT_EQ(test::folder_names(dir), std::vector<std::string>{"C0000042.DTS"});
  }
  // A new file gets the usual permissions.
  const mode_t mask = umask(022);
  ASSERT_TRUE(save_file((dir / "new.DTS").string(), writes("x")).ok());
  umask(mask);
  EXPECT_EQ(mode_of((dir / "new.DTS").string()), 0644u);
}

TEST_F(SafeSave, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const std::string p = put("CONF_GEN.DTS", "old content");
  for (int error : {ENOSPC, EIO, EFBIG}) {
    SaveResult r = save_file(p, [error](int fd) { return ::write(fd, "part", 4) == 4 ? error : errno; });
    EXPECT_EQ(r.outcome, SaveOutcome::WriteFailed);
    EXPECT_EQ(r.error, error);
    EXPECT_EQ(test::read_file(p), "old content");
    EXPECT_EQ(test::folder_names(dir), std::vector<std::string>{"CONF_GEN.DTS"});
  }
}

// A link is followed and the file it names replaced; the link stays a link. A link
// whose file does not exist yet creates that file.
TEST_F(SafeSave, SavingThroughALinkReplacesTheLinkedFile) {
  fs::create_directories(dir / "real");
  const std::string real = put("real/C1.DTS", "old", 0600);
  fs::create_symlink("real/C1.DTS", dir / "relative.DTS");
  fs::create_symlink(dir / "relative.DTS", dir / "chain.DTS");
  ASSERT_TRUE(save_file((dir / "chain.DTS").string(), writes("new")).ok());
  EXPECT_TRUE(fs::is_symlink(dir / "chain.DTS"));
  EXPECT_TRUE(fs::is_symlink(dir / "relative.DTS"));
  EXPECT_EQ(test::read_file(real), "new");
  EXPECT_EQ(mode_of(real), 0600u);

  fs::create_symlink("real/C2.DTS", dir / "dangling.DTS");
  ASSERT_TRUE(save_file((dir / "dangling.DTS").string(), writes("made")).ok());
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.DTS"));
  EXPECT_EQ(test::read_file((dir / "real/C2.DTS").string()), "made");

  fs::create_symlink("loop.DTS", dir / "loop.DTS");
  SaveResult loop = save_file((dir / "loop.DTS").string(), writes("x"));
  EXPECT_EQ(loop.outcome, SaveOutcome::CannotCreate);
  EXPECT_EQ(loop.error, ELOOP);
}

TEST_F(SafeSave, RefusesWhatItMustNotReplace) {
  const std::string input = put("input.DTS", "the input");
  fs::create_symlink(input, dir / "link-to-input.DTS");
  fs::create_hard_link(input, dir / "hard-link-to-input.DTS");
  const std::string read_only = put("read-only.DTS", "kept", 0444);
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directories(dir / "folder.DTS");
  const FileIdentity inputs[] = {identity(input)};
  struct Case {
    std::string target;
    SaveOutcome outcome;
  } cases[] = {
      {input, SaveOutcome::TargetIsInput},
      {(dir / "link-to-input.DTS").string(), SaveOutcome::TargetIsInput},
      {(dir / "hard-link-to-input.DTS").string(), SaveOutcome::TargetIsInput},
      {read_only, SaveOutcome::ReadOnly},
      {fifo, SaveOutcome::NotRegularFile},
      {"/dev/null", SaveOutcome::NotRegularFile},
      {(dir / "folder.DTS").string(), SaveOutcome::NotRegularFile},
  };
  const auto before = test::folder_names(dir);
  for (const Case& c : cases) {
    bool written = false;
    SaveResult r = save_file(c.target, [&](int) { return written = true, 0; }, inputs);
    EXPECT_EQ(r.outcome, c.outcome) << c.target;
    EXPECT_FALSE(written) << c.target;
  }
  EXPECT_EQ(test::read_file(input), "the input");
  EXPECT_EQ(test::read_file(read_only), "kept");
  EXPECT_EQ(mode_of(read_only), 0444u);
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(test::folder_names(dir), before);
}

// A medium without permissions (a FAT stick through FUSE) refuses chmod: the save goes
// through all the same, and a failure still names its own cause.
TEST_F(SafeSave, AMediumWithoutPermissionsTakesTheFile) {
  const std::string p = put("CONF_GEN.DTS", "old", 0600);
  for (int refusal : {ENOSYS, EPERM, EOPNOTSUPP}) {
    mervik_refuse_chmod(refusal);
    SaveResult saved = save_file(p, writes("new"));
    SaveResult failed = save_file(p, [](int) { return EIO; });
    mervik_refuse_chmod(0);
    EXPECT_TRUE(saved.ok()) << refusal;
    EXPECT_EQ(failed.outcome, SaveOutcome::WriteFailed);
    EXPECT_EQ(failed.error, EIO) << refusal;
    EXPECT_EQ(test::read_file(p), "new");
    std::ofstream(p) << "old";
  }
  EXPECT_EQ(test::folder_names(dir), std::vector<std::string>{"CONF_GEN.DTS"});
}

TEST_F(SafeSave, FailuresReportTheRealError) {
  SaveResult missing = save_file((dir / "no" / "such.DTS").string(), writes("x"));
  EXPECT_EQ(missing.outcome, SaveOutcome::CannotCreate);
  EXPECT_EQ(missing.error, ENOENT);
  SaveResult empty = save_file("", writes("x"));
  EXPECT_EQ(empty.outcome, SaveOutcome::CannotCreate);
  EXPECT_NE(empty.error, 0);
  // A writer that gives up without an errno still gets a reason.
  SaveResult silent = save_file((dir / "a.DTS").string(), [](int) { return ENOSPC; });
  EXPECT_EQ(silent.outcome, SaveOutcome::WriteFailed);
  EXPECT_EQ(silent.error, ENOSPC);
}

// The temporary file is hidden, beside the target, and short enough for any name the
// target may have: the longest name a folder takes saves like any other.
TEST_F(SafeSave, TheTemporaryNameFitsBesideAnyName) {
  for (size_t length : {8u, 248u, 255u}) {
    const std::string name = std::string(length - 4, 'C') + ".DTS";
    const std::string p = put(name, "old");
    std::vector<std::string> during;
    ASSERT_TRUE(save_file(p, [&](int fd) {
                  during = test::folder_names(dir);
                  return writes("new")(fd);
                }).ok())
        << length;
    // The temporary file has no name while it is written, where the file system
    // allows it; elsewhere a short hidden one. Either way the save succeeds beside a
    // name of any length, and only the target is left.
    ASSERT_LE(during.size(), 2u);
    if (during.size() == 2) {
      const std::string& temp = during[0] == name ? during[1] : during[0];
      EXPECT_EQ(temp[0], '.') << temp;
      EXPECT_LE(temp.size(), 40u) << temp;
    }
    EXPECT_EQ(test::read_file(p), "new");
    EXPECT_EQ(test::folder_names(dir), std::vector<std::string>{name});
    fs::remove(p);
  }
}

// A file-size limit (ulimit -f) at every position of the output: the write fails as
// an ordinary error (the program is not killed by SIGXFSZ), the old file stays as it
// was byte for byte and no temporary file is left.
TEST_F(SafeSave, ASizeLimitAtEveryPositionIsAnOrdinaryError) {
  const std::string old_content = "DXS*old\r\nDXE*1*1\r\n";
  const std::string p = put("C0000001.DTS", old_content);
  const std::string content(300, 'n');
  for (size_t limit : test::failure_positions(content.size())) {
    SaveResult r;
    {
      test::FileSizeLimit small(limit);
      ASSERT_TRUE(small.ok());
      r = save_file(p, [&](int fd) {
        // In pieces, so the limit falls inside a write as well as at its start.
        for (size_t at = 0; at < content.size(); at += 64) {
          ssize_t n = ::write(fd, content.data() + at, std::min<size_t>(64, content.size() - at));
          if (n < 0) return errno;
          if (static_cast<size_t>(n) < std::min<size_t>(64, content.size() - at)) return ENOSPC;
        }
        return 0;
      });
    }
    EXPECT_EQ(r.outcome, SaveOutcome::WriteFailed) << limit;
    EXPECT_TRUE(r.error == EFBIG || r.error == ENOSPC) << limit << ": " << std::strerror(r.error);
    EXPECT_EQ(test::read_file(p), old_content) << limit;
    EXPECT_EQ(test::folder_names(dir), std::vector<std::string>{"C0000001.DTS"}) << limit;
  }
  test::FileSizeLimit exact(content.size());
  EXPECT_TRUE(save_file(p, writes(content)).ok());
  EXPECT_EQ(test::read_file(p), content);
}

// Whether this folder's file system makes unnamed files (O_TMPFILE).
bool makes_unnamed_files(const fs::path& dir) {
  const int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// A signal that ends the program in the middle of a save ends it as it would have, and
// leaves the old file and no temporary one: the catchable ones remove it, and where the
// file system makes unnamed files there is none to leave, even after SIGKILL.
TEST_F(SafeSave, AnEndingSignalLeavesNoTemporaryFile) {
  const std::string p = put("C0000002.DTS", "old");
  const bool unnamed = makes_unnamed_files(dir);
  std::vector<int> signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};
  if (unnamed) signals.push_back(SIGKILL);
  for (int signal_number : signals) {
    for (bool while_writing : {true, false}) {
      pid_t child = fork();
      if (child == 0) {
        const struct rlimit no_core {0, 0};
        setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT would leave a core file
        signal(signal_number, SIG_DFL);
        save_file(p, [&](int fd) {
          [[maybe_unused]] ssize_t n = ::write(fd, "part", 4);
          if (while_writing) raise(signal_number);
          return 0;
        });
        raise(signal_number);  // after a save, the program's own handling is back
        _exit(0);              // not reached: the signal ends the child
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << strsignal(signal_number);
      EXPECT_EQ(test::read_file(p), while_writing ? "old" : "part") << strsignal(signal_number);
      EXPECT_EQ(test::folder_names(dir), std::vector<std::string>{"C0000002.DTS"}) << strsignal(signal_number);
      std::ofstream(p) << "old";
    }
  }
  if (!unnamed) GTEST_SKIP() << "this file system makes no unnamed files: SIGKILL was not tried";
}

// After the save the program's own handling of the signals is back.
TEST_F(SafeSave, LeavesTheSignalHandlingAsItWas) {
  struct sigaction after {};
  signal(SIGXFSZ, SIG_DFL);
  signal(SIGINT, SIG_IGN);
  ASSERT_TRUE(save_file((dir / "x.DTS").string(), writes("x")).ok());
  sigaction(SIGXFSZ, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL);
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  signal(SIGINT, SIG_DFL);
}

}  // namespace
}  // namespace mervik
