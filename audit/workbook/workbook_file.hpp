#pragma once
// The workbook saved as a file through the safe save: a failed export never
// destroys a file that was there before.
#include <cstdint>
#include <span>
#include <string>

#include "audit/reading/audit_data.hpp"
#include "common/safe_save.hpp"

namespace mervik {

// `inputs`: the files the data was read from in this run, which are never replaced.
SaveResult save_workbook_file(const std::string& path, const AuditData& data, uint8_t language_index,
                              std::span<const FileIdentity> inputs = {});

// The workbook written straight to an open descriptor (standard output): 0, or the
// errno of the failed write.
int write_workbook(int fd, const AuditData& data, uint8_t language_index);

}  // namespace mervik
