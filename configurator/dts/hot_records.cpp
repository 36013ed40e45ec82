// Hot-drink records. The family's tables are added here.
#include "configurator/dts/record_families.hpp"

namespace mervik::config {

bool write_hot_section_records(RecordWriter&, const SettingsRecord&, unsigned) { return true; }
std::span<const RecordHandler> hot_record_handlers() { return {}; }

}  // namespace mervik::config
