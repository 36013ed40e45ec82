/*
 * Saves a file by writing a temporary file in the target's folder and renaming it over the target,
 * so readers see either the old file or the whole new one. save_atomically resolves symbolic
 * links, keeps the old permissions, syncs both the data and the folder, and reports an errno value
 * through error. save_configuration_file supplies the writer, which streams the settings record
 * through an FdSink.
 */
#include "configurator/dts/atomic_save.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"

namespace mervik {

namespace {

// The file a path finally names, so that saving through a link replaces the linked
// file and keeps the link.
std::string resolved_target(const std::string& path) {
  struct stat st;
  // Only a link is resolved; if realpath fails, the link path itself is used.
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (realpath(path.c_str(), real)) return real;
  }
  return path;
}

std::string folder_of(const std::string& path) {
  // For example, "a.cfg" gives ".", "/a.cfg" gives "/", and "/etc/a.cfg" gives "/etc".
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t creation_mode() {
  // The umask can only be read by setting it, so it is set back at once; with umask 022 the mode
  // is 0644.
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool save_atomically(const std::string& path, const std::function<bool(int fd)>& write, int& error) {
  error = 0;
  const std::string target = resolved_target(path);
  const std::string folder = folder_of(target);
  const size_t slash = target.find_last_of('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  // The temporary file sits beside the target so the rename stays within one file system. For
  // "/etc/a.cfg" the pattern is "/etc/.a.cfg.XXXXXX".
  std::string pattern = folder + "/." + name + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');

  int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = errno;
    return false;
  }
  // The new file gets the permissions of the one it replaces, or the usual ones.
  struct stat st;
  mode_t mode = stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : creation_mode();
  // A refusal to change the mode (EPERM) does not stop the save.
  bool ok = fchmod(fd, mode) == 0 || (errno == EPERM);
  // errno is cleared here so that a writer that fails without setting errno is reported as ENOSPC.
  errno = 0;
  if (ok) {
    ok = write(fd);
    if (!ok) error = errno ? errno : ENOSPC;
  }
  if (ok && fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  // A close error counts only if nothing failed before it, so the first error is the one kept.
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(temp.data(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  // On any failure the temporary file is removed and the target stays as it was.
  if (!ok) {
    unlink(temp.data());
    return false;
  }
  // The rename itself reaches the medium with the folder.
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    // A failure to sync the folder is not reported.
    fsync(dir);
    close(dir);
  }
  return true;
}

bool save_configuration_file(const std::string& path, const SettingsRecord& record, int& error) {
  return save_atomically(
      path,
      [&](int fd) {
        config::FdSink sink(fd);
        // The sink is flushed only after a successful write. On failure the sink's own error wins,
        // and ENOSPC is used otherwise.
        bool ok = config::write_configuration(sink, record) && sink.flush();
        if (!ok) errno = sink.error() ? sink.error() : ENOSPC;
        return ok;
      },
      error);
}

}  // namespace mervik
