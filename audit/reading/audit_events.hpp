#pragma once
// The events the machines report in EA1 and EA2 lines: number, EVA-DTS identifiers
// and text. The reader finds an event by its identifier; the pages and the export
// show it by its text.
#include <cstdint>
#include <span>
#include <string_view>

#include "audit/reading/audit_data.hpp"
#include "common/message.hpp"

namespace mervik {

struct AuditEvent {
  const char* ids[8];  // upper-case identifiers; unused places are null
  Message text;
};

// Indexed by event number, 0 to kEventCount - 1.
extern const AuditEvent audit_events[kEventCount];

// The event number of an identifier (exact, case-sensitive: the reader upper-cases
// first), or -1 when no event has it.
int find_audit_event(std::string_view id);

// The texts of every event, in event order (for the message table checks).
std::span<const Message* const> audit_event_messages();

}  // namespace mervik
