// Snack sensor and climate records. The family's tables are added here.
#include "configurator/dts/record_families.hpp"

namespace mervik::config {

bool write_snack_section_records(RecordWriter&, const SettingsRecord&, unsigned) { return true; }
std::span<const RecordHandler> snack_record_handlers() { return {}; }

}  // namespace mervik::config
