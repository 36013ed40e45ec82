#pragma once
// The whole audit record as JSON, for scripts and other programs (`mervik audit show
// --json`). Keys are English and stable; counts are numbers, money amounts exact
// decimal numbers in currency units; a counter the file did not give is null; entries
// the file has nothing about (undefined products, free coin and bill places, events
// never reported, price lists never mentioned) are left out. Event texts are in the
// chosen language. The layout is described by cli/schemas/audit-show.schema.json.
#include <cstdint>
#include <string>

#include "audit/reading/audit_data.hpp"

namespace mervik {

// Bumped when a key changes meaning or goes away (new keys do not bump it).
inline constexpr int kAuditJsonFormatVersion = 1;

std::string audit_json(const AuditData& data, uint8_t language_index);

}  // namespace mervik
