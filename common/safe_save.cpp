#include "common/safe_save.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace mervik {

namespace {

// The temporary file of the save in progress, for the signal handler, which may only
// use what is async-signal-safe: a fixed buffer and a flag.
char g_temp_path[PATH_MAX];
volatile sig_atomic_t g_temp_exists = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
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
  int fd;
  {
    SignalBlock block;
    std::memcpy(g_temp_path, pattern.c_str(), pattern.size() + 1);
    fd = mkostemp(g_temp_path, O_CLOEXEC);
    if (fd < 0) return {SaveOutcome::CannotCreate, errno};
    g_temp_exists = 1;
  }
  const std::string temp = g_temp_path;

  // Permissions and owner of the old file, where the medium keeps them; a medium
  // without them (a FAT stick) refuses, which does no harm.
  if (exists) {
    [[maybe_unused]] int owner = fchown(fd, st.st_uid, st.st_gid);
  }
  [[maybe_unused]] int mode = fchmod(fd, exists ? (st.st_mode & 07777) : creation_mode());

  int error = write(fd);
  if (error == 0 && fsync(fd) != 0 && !sync_unsupported(errno)) error = errno;
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  {
    SignalBlock block;
    if (error == 0 && rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) unlink(temp.c_str());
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
