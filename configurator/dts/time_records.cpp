// Time records: TIMEZONE, DLSZONE, AUTOCOLL.
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_table.hpp"

namespace mervik::config {

bool write_time_records(RecordWriter&, const SettingsRecord&) { return true; }
std::span<const RecordHandler> time_record_handlers() { return {}; }

}  // namespace mervik::config
