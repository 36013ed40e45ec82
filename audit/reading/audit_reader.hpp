#pragma once
// The audit file reader: fills AuditData from an EVA-DTS audit file, asking the
// user (through the Prompter) at every problem it finds.
#include <string>

#include "audit/reading/audit_data.hpp"
#include "common/dts_reader.hpp"
#include "common/prompter.hpp"

namespace mervik {

// Clears `data`, reads the whole input and orders the coin and bill entries by tube
// and recycler position. Returns false when the user ended the load (No or Cancel)
// or a read failed (reader.read_error(), and nothing more is asked); `data` then
// holds what was read up to there, and the caller discards it.
bool load_audit(DtsReader& reader, Prompter& prompter, AuditData& data);

// The same from an open file descriptor (the caller keeps it); `read_error` gets the
// errno of a failed read, or 0.
bool load_audit(int fd, Prompter& prompter, AuditData& data, int* read_error = nullptr);

}  // namespace mervik
