#pragma once
// Opening a file the tool reads. Only a regular file will do: a folder is not read as
// an empty file, and a FIFO or a device (/dev/zero) is refused instead of blocking the
// tool or feeding it without end.
#include <string>

#include "cli/command.hpp"
#include "common/safe_save.hpp"

namespace mervik::cli {

class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens `path`; on failure prints why (in the context's language) and returns false.
  bool open(const std::string& path, const Context& context);

  int fd() const { return fd_; }
  const FileIdentity& identity() const { return identity_; }

 private:
  int fd_ = -1;
  FileIdentity identity_;
};

// After a load: when a read failed, says so (naming the file and the error, and that
// nothing was written when `writing`) and returns true.
bool report_read_error(const std::string& path, int read_error, bool writing, const Context& context);

}  // namespace mervik::cli
