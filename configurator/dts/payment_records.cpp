// Payment device records. The family's tables are added here.
#include "configurator/dts/record_families.hpp"

namespace mervik::config {

bool write_payment_records(RecordWriter&, const SettingsRecord&) { return true; }
bool write_extcard_record(RecordWriter&, const SettingsRecord&) { return true; }
std::span<const RecordHandler> payment_record_handlers() { return {}; }

}  // namespace mervik::config
