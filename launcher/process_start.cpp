#include "launcher/process_start.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace mervik {

namespace {

// Marks every descriptor above the standard three close-on-exec, for systems whose
// posix_spawn cannot close them itself. The launcher exits right after the start,
// so losing them in the launcher does no harm.
void mark_descriptors_close_on_exec() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) dir = ::opendir("/dev/fd");
  if (dir == nullptr) {
    // No listing: walk the whole range the process may use.
    long max = ::sysconf(_SC_OPEN_MAX);
    if (max < 0 || max > 65536) max = 65536;
    for (int fd = 3; fd < max; ++fd) {
      int flags = ::fcntl(fd, F_GETFD);
      if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    return;
  }
  int own = ::dirfd(dir);
  while (dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd < 3 || fd == own) continue;
    int flags = ::fcntl(static_cast<int>(fd), F_GETFD);
    if (flags >= 0) ::fcntl(static_cast<int>(fd), F_SETFD, flags | FD_CLOEXEC);
  }
  ::closedir(dir);  // opened close-on-exec by the C library, and closed here anyway
}

// Asks posix_spawn to close every descriptor from 3 on in the new process.
bool add_close_above_standard(posix_spawn_file_actions_t& actions) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  return ::posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
#else
  (void)actions;
  return false;
#endif
}

}  // namespace

bool own_executable_path(std::string& path) {
  char buffer[kCommandLimit];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // A result that fills the buffer may have been cut short.
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return false;
  path.assign(buffer, static_cast<size_t>(n));
  return true;
}

bool start_detached(const LaunchCommand& command) {
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return false;
  if (!add_close_above_standard(actions)) mark_descriptors_close_on_exec();

  char* argv[] = {const_cast<char*>(command.program.c_str()), const_cast<char*>(command.argument.c_str()),
                  nullptr};
  pid_t pid = 0;
  int error = ::posix_spawn(&pid, command.program.c_str(), &actions, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  // The new process is not waited for: when the launcher exits, it passes to the
  // system's reaper like any other orphan.
  return error == 0;
}

}  // namespace mervik
