#pragma once
// What the fault-injection tests of the file writers share: a real file-size limit
// (as `ulimit -f` sets it), the positions at which an output is made to fail, and a
// look at what a folder holds afterwards.
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace mervik::test {

// For its lifetime, no file of this process may grow beyond `bytes`: a write that
// would is cut short, the next one fails (EFBIG, or SIGXFSZ where not ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit limit = previous_;
    limit.rlim_cur = std::min<rlim_t>(bytes, previous_.rlim_max);
    ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  struct rlimit previous_ {};
  bool ok_ = false;
};

// Where an output of `size` bytes is made to fail: every byte of a small output; of
// a large one every byte of its first and last block and every `stride`-th between.
inline std::vector<size_t> failure_positions(size_t size, size_t stride = 1) {
  std::vector<size_t> at;
  for (size_t p = 0; p < size; ++p)
    if (stride <= 1 || p < 1024 || p + 1024 >= size || p % stride == 0) at.push_back(p);
  return at;
}

// The names in a folder, sorted.
inline std::vector<std::string> folder_names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace mervik::test
