#include "audit/workbook_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "audit/workbook_export.hpp"

namespace mervik {

namespace {

// The permissions a newly created file would get: 0666 less the umask.
mode_t new_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

WorkbookSave save_workbook_file(const std::string& path, const AuditData& data, uint8_t language_index) {
  std::string temp = path + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return WorkbookSave::CannotCreate;

  // An existing target keeps its permissions; a new one gets the usual ones.
  struct stat existing;
  fchmod(fd, stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : new_file_mode());

  bool ok = export_workbook(fd, data, language_index);
  ok = ok && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  ok = ok && std::rename(name.data(), path.c_str()) == 0;
  if (!ok) {
    unlink(name.data());
    return WorkbookSave::WriteFailed;
  }
  return WorkbookSave::Ok;
}

}  // namespace mervik
