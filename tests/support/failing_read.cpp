/*
 * Stands in for read(): once armed, reads of one file are counted, cut to at most the chunk size,
 * and the chosen read fails with EIO. Every other read goes on to the next read() that dlsym
 * finds.
 */
#include "tests/support/failing_read.hpp"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

// Set last when arming, after the file and limits are stored, so read() only acts on a complete
// setting.
std::atomic<bool> g_armed{false};
dev_t g_device = 0;
ino_t g_inode = 0;
int g_fail_at = 0;
size_t g_chunk = 0;
std::atomic<int> g_reads{0};

ReadFunction next_read() {
  static ReadFunction next = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
  return next;
}

bool is_failing_file(int fd) {
  struct stat st;
  // Matching by device and inode catches the file whatever name or link opened it.
  return fstat(fd, &st) == 0 && st.st_dev == g_device && st.st_ino == g_inode;
}

// The preloaded form takes its orders from the environment.
__attribute__((constructor)) void arm_from_environment() {
  const char* path = std::getenv("MERVIK_FAIL_READ_FILE");
  const char* at = std::getenv("MERVIK_FAIL_READ_AT");
  const char* chunk = std::getenv("MERVIK_FAIL_READ_CHUNK");
  // Without a chunk variable the chunk is 0, which leaves read sizes uncut.
  if (path && at) mervik_fail_reads(path, std::atoi(at), chunk ? std::strtoul(chunk, nullptr, 10) : 0);
}

}  // namespace

extern "C" {

void mervik_fail_reads(const char* path, int fail_at, size_t chunk) {
  // Disarmed first, so a null path or a failed stat leaves the failure off.
  g_armed = false;
  g_reads = 0;
  struct stat st;
  if (path == nullptr || stat(path, &st) != 0) return;
  g_device = st.st_dev;
  g_inode = st.st_ino;
  g_fail_at = fail_at;
  g_chunk = chunk;
  g_armed = true;
}

int mervik_reads_of_failing_file() { return g_reads; }

ssize_t read(int fd, void* buffer, size_t size) {
  if (g_armed && is_failing_file(fd)) {
    // The failing read is counted too: with fail_at 3, reads one and two pass and the third fails;
    // fail_at 0 never fails.
    if (++g_reads == g_fail_at) {
      errno = EIO;
      return -1;
    }
    if (g_chunk > 0 && size > g_chunk) size = g_chunk;
  }
  return next_read()(fd, buffer, size);
}

}  // extern "C"
