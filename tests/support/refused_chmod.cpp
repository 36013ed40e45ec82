/*
 * Stands in for fchmod() and chmod(): while a nonzero errno is set, both fail with it; at 0 they
 * call the next definitions that dlsym finds. The constructor sets the errno from
 * MERVIK_REFUSE_CHMOD.
 */
#include "tests/support/refused_chmod.hpp"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

std::atomic<int> g_refusal{0};

__attribute__((constructor)) void refuse_from_environment() {
  if (const char* error = std::getenv("MERVIK_REFUSE_CHMOD")) mervik_refuse_chmod(std::atoi(error));
}

}  // namespace

extern "C" {

void mervik_refuse_chmod(int error) { g_refusal = error; }

int fchmod(int fd, mode_t mode) {
  // The errno is read once into a local, so the value tested is the value returned.
  if (int error = g_refusal) {
    errno = error;
    return -1;
  }
  // Looked up on the first call that is let through, then kept.
  static auto next = reinterpret_cast<int (*)(int, mode_t)>(dlsym(RTLD_NEXT, "fchmod"));
  return next(fd, mode);
}

int chmod(const char* path, mode_t mode) {
  if (int error = g_refusal) {
    errno = error;
    return -1;
  }
  static auto next = reinterpret_cast<int (*)(const char*, mode_t)>(dlsym(RTLD_NEXT, "chmod"));
  return next(path, mode);
}

}  // extern "C"
