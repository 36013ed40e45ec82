// The temporary file: where the file system allows it (O_TMPFILE) it has no name until
// it is complete and gets a hidden one only for the rename, so no signal, SIGKILL
// included, leaves one behind; elsewhere it is a hidden ".NAME.XXXXXX" from the start,
// removed on every failure and by every signal that ends the program and can be caught.
// A file with several names (hard links) is replaced under the name saved to only: its
// other names keep the old content, as with every editor that saves safely.
#include "common/safe_save.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace mervik {

namespace {

// The temporary file of the save in progress, for the signal handler, which may only
// use what is async-signal-safe: a fixed buffer and a flag.
char g_temp_path[PATH_MAX];
volatile sig_atomic_t g_temp_exists = 0;

// Every signal whose default is to end the program, but SIGKILL and SIGSTOP, which
// cannot be caught (the unnamed temporary below covers SIGKILL), and the ones that a
// fault raises (SIGSEGV ...), whose handler would run in a broken program.
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGPOLL};
struct sigaction g_previous[std::size(kEndingSignals)];

extern "C" void remove_temporary_and_end(int signal_number) {
  if (g_temp_exists) unlink(g_temp_path);
  g_temp_exists = 0;
  // The signal then does what it did before the save (usually: ends the program).
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (kEndingSignals[i] == signal_number) sigaction(signal_number, &g_previous[i], nullptr);
  raise(signal_number);
}

// For the length of one save: the ending signals remove the temporary file first, and
// a file-size limit gives EFBIG instead of killing the program.
class SignalGuard {
 public:
  SignalGuard() {
    struct sigaction cleanup {};
    cleanup.sa_handler = remove_temporary_and_end;
    sigemptyset(&cleanup.sa_mask);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], nullptr, &g_previous[i]);
      // A signal the program ignores (a background job's SIGINT) stays ignored.
      installed_[i] = g_previous[i].sa_handler != SIG_IGN;
      if (installed_[i]) sigaction(kEndingSignals[i], &cleanup, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previous_xfsz_);
  }
  ~SignalGuard() {
    sigaction(SIGXFSZ, &previous_xfsz_, nullptr);
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
      if (installed_[i]) sigaction(kEndingSignals[i], &g_previous[i], nullptr);
  }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  bool installed_[std::size(kEndingSignals)] = {};
  struct sigaction previous_xfsz_ {};
};

// Holds the ending signals back while the temporary file comes into being or goes,
// so the handler never sees a name that is not (or no longer) ours.
class SignalBlock {
 public:
  SignalBlock() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals) sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalBlock() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

 private:
  sigset_t previous_;
};

std::string folder_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file the path finally names, following links (also one whose file does not
// exist yet, which the save then creates). 0, or the errno of the failure.
int resolve_target(const std::string& path, std::string& target, struct stat& st, bool& exists) {
  if (path.empty()) return ENOENT;
  target = path;
  for (int hops = 0;; ++hops) {
    if (lstat(target.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      exists = false;
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      return 0;
    }
    if (hops == 40) return ELOOP;
    char link[PATH_MAX];
    ssize_t n = readlink(target.c_str(), link, sizeof link);
    if (n < 0) return errno;
    if (static_cast<size_t>(n) >= sizeof link) return ENAMETOOLONG;
    std::string next(link, static_cast<size_t>(n));
    target = next[0] == '/' ? next : folder_of(target) + "/" + next;
  }
}

// A hidden name beside the target: "." and at most 32 bytes of the target's name (cut
// at a character boundary), so that it fits wherever the target's name fits.
std::string temporary_pattern(const std::string& target) {
  std::string name = name_of(target);
  size_t keep = std::min<size_t>(name.size(), 32);
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  std::string folder = folder_of(target);
  return (folder == "/" ? "" : folder) + "/." + name.substr(0, keep) + ".XXXXXX";
}

mode_t creation_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A medium that cannot sync a file (some network and FUSE file systems) says so with
// these; the data still went to it.
bool sync_unsupported(int error) { return error == EINVAL || error == ENOTSUP || error == ENOSYS; }

bool may_not_write(const std::string& target, const struct stat& st) {
  // No write permission for anyone is a file meant to stay as it is, even for root.
  if ((st.st_mode & 0222) == 0) return true;
  return faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// An unnamed regular file in `folder` (O_TMPFILE), or -1 where the file system or the
// system cannot make one or name it later (no /proc to name it through).
int open_unnamed(const std::string& folder) {
#ifdef O_TMPFILE
  int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  char self[64];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  if (access(self, F_OK) == 0) return fd;
  close(fd);
#else
  (void)folder;
#endif
  return -1;
}

// Gives the unnamed file a hidden name made from `pattern` ("...XXXXXX") in
// g_temp_path; 0, or the errno of the failure. The caller holds the signals back.
int name_unnamed(int fd, const std::string& pattern) {
  char self[64];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::memcpy(g_temp_path, pattern.c_str(), pattern.size() + 1);
    char* x = g_temp_path + pattern.size() - 6;
    for (int i = 0; i < 6; ++i) x[i] = kLetters[arc4random_uniform(sizeof kLetters - 1)];
    if (linkat(AT_FDCWD, self, AT_FDCWD, g_temp_path, AT_SYMLINK_FOLLOW) == 0) {
      g_temp_exists = 1;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

}  // namespace

bool identity_of(int fd, FileIdentity& identity) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  identity = {st.st_dev, st.st_ino};
  return true;
}

SaveResult save_file(const std::string& path, const ContentWriter& write, std::span<const FileIdentity> inputs) {
  std::string target;
  struct stat st {};
  bool exists = false;
  if (int error = resolve_target(path, target, st, exists)) return {SaveOutcome::CannotCreate, error};
  if (exists) {
    if (!S_ISREG(st.st_mode)) return {SaveOutcome::NotRegularFile, 0};
    for (const FileIdentity& input : inputs)
      if (input == FileIdentity{st.st_dev, st.st_ino}) return {SaveOutcome::TargetIsInput, 0};
    if (may_not_write(target, st)) return {SaveOutcome::ReadOnly, 0};
  }
  const std::string pattern = temporary_pattern(target);
  if (pattern.size() >= sizeof g_temp_path) return {SaveOutcome::CannotCreate, ENAMETOOLONG};

  SignalGuard guard;
  // Where the file system allows it the temporary file has no name until it is
  // complete, so that nothing, SIGKILL or a power cut included, leaves one behind.
  int fd = open_unnamed(folder_of(target));
  const bool unnamed = fd >= 0;
  if (!unnamed) {
    SignalBlock block;
    std::memcpy(g_temp_path, pattern.c_str(), pattern.size() + 1);
    fd = mkostemp(g_temp_path, O_CLOEXEC);
    if (fd < 0) return {SaveOutcome::CannotCreate, errno};
    g_temp_exists = 1;
  }

  // Permissions and owner of the old file, where the medium keeps them; a medium
  // without them (a FAT stick) refuses, which does no harm.
  if (exists) {
    [[maybe_unused]] int owner = fchown(fd, st.st_uid, st.st_gid);
  }
  [[maybe_unused]] int mode = fchmod(fd, exists ? (st.st_mode & 07777) : creation_mode());

  int error = write(fd);
  if (error == 0 && fsync(fd) != 0 && !sync_unsupported(errno)) error = errno;
  {
    // The complete unnamed file gets its hidden name only now, for the moment of the
    // rename; the signals that would find the name are held back meanwhile.
    SignalBlock block;
    if (error == 0 && unnamed) error = name_unnamed(fd, pattern);
    if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && rename(g_temp_path, target.c_str()) != 0) error = errno;
    if (error != 0 && g_temp_exists) unlink(g_temp_path);
    g_temp_exists = 0;
  }
  if (error != 0) return {SaveOutcome::WriteFailed, error};

  // The new name reaches the medium with its folder.
  int folder = open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return {};
}

}  // namespace mervik
