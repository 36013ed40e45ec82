#pragma once
// Opening a file the tool reads: only a file will do, so a folder given by mistake
// is reported instead of being read as an empty file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace mervik::cli {

// A descriptor open for reading, or -1 with errno set.
inline int open_for_reading(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  int error = 0;
  if (fstat(fd, &st) != 0)
    error = errno;
  else if (S_ISDIR(st.st_mode))
    error = EISDIR;
  if (error == 0) return fd;
  close(fd);
  errno = error;
  return -1;
}

}  // namespace mervik::cli
