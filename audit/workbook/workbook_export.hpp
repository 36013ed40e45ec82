#pragma once
// The spreadsheet export: the loaded AuditData as one workbook in the XML
// Spreadsheet 2003 format (UTF-8), with its captions in the given language.
#include <cstdint>
#include <string>

#include "audit/reading/audit_data.hpp"

namespace mervik {

// Writes the whole workbook to an open, empty file. Every write is checked: a
// failed or short write ends the export at once and returns false.
bool export_workbook(int fd, const AuditData& data, uint8_t language_index);

// The workbook as bytes (what export_workbook writes).
std::string workbook_text(const AuditData& data, uint8_t language_index);

}  // namespace mervik
