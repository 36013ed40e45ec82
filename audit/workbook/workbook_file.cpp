#include "audit/workbook/workbook_file.hpp"

#include <cerrno>

#include "audit/workbook/workbook_export.hpp"

namespace mervik {

int write_workbook(int fd, const AuditData& data, uint8_t language_index) {
  errno = 0;
  if (export_workbook(fd, data, language_index)) return 0;
  // The export stops at the write that failed, whose errno is still set; a write
  // that took nothing without one is a full medium.
  return errno != 0 ? errno : ENOSPC;
}

SaveResult save_workbook_file(const std::string& path, const AuditData& data, uint8_t language_index,
                              std::span<const FileIdentity> inputs) {
  return save_file(path, [&](int fd) { return write_workbook(fd, data, language_index); }, inputs);
}

}  // namespace mervik
