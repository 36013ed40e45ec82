#pragma once
// The workbook saved as a file: written to a temporary file beside the target and
// renamed over it only when complete, so a failed export never destroys a file
// that was there before.
#include <cstdint>
#include <string>

#include "audit/audit_data.hpp"

namespace mervik {

enum class WorkbookSave {
  Ok,
  CannotCreate,  // the temporary file could not be created in the target's folder
  WriteFailed,   // the export or the final rename failed; the target is untouched
};

WorkbookSave save_workbook_file(const std::string& path, const AuditData& data, uint8_t language_index);

}  // namespace mervik
