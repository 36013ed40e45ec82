/*
 * Opens an input file read-only, keeps its descriptor until the object is destroyed, and records
 * the file's device and inode so that outputs can be compared with it. report_read_error turns a
 * read errno left by a load into one message.
 */
#include "cli/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/cli_messages.hpp"
#include "cli/file_name_text.hpp"
#include "common/system_error_text.hpp"

namespace mervik::cli {

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

bool InputFile::open(const std::string& path, const Context& context) {
  // Non-blocking, so that opening a FIFO without a writer cannot hang the tool.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  // A failure of open or of fstat keeps its own errno; 0 means both succeeded and st is filled.
  int error = fd_ < 0 ? errno : (fstat(fd_, &st) != 0 ? errno : 0);
  // A folder opens for reading without error, so it is refused here as EISDIR.
  if (error == 0 && S_ISDIR(st.st_mode)) error = EISDIR;
  if (error != 0) {
    print_error(context, msg::cli_cannot_open,
                {MessageArg(escaped_file_name(path)), MessageArg(system_error_text(error, context.language_index))});
  } else if (!S_ISREG(st.st_mode)) {
    print_error(context, msg::cli_input_not_regular, {MessageArg(escaped_file_name(path))});
    // The message is already printed; EINVAL only sends this case through the shared
    // close-and-fail path below.
    error = EINVAL;
  }
  if (error != 0) {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    return false;
  }
  identity_ = {st.st_dev, st.st_ino};
  return true;
}

bool report_read_error(const std::string& path, int read_error, bool writing, const Context& context) {
  if (read_error == 0) return false;
  print_error(context, writing ? msg::cli_cannot_read_nothing_written : msg::cli_cannot_read,
              {MessageArg(escaped_file_name(path)),
               MessageArg(system_error_text(read_error, context.language_index))});
  return true;
}

}  // namespace mervik::cli
