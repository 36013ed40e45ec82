// The launcher's scan over arbitrary bytes: it must never fault, and reading the
// bytes from a file must decide as reading them from memory does.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/file_classification.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mervik::DtsReader memory(data, size);
  mervik::DtsFileKind from_memory = mervik::classify_dts(memory);

  static int fd = ::memfd_create("launcher_scan", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size) ||
      ::lseek(fd, 0, SEEK_SET) != 0)
    return 0;
  mervik::DtsReader file(fd);
  if (mervik::classify_dts(file) != from_memory) std::abort();
  return 0;
}
