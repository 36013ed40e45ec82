// Communication and peripheral records. The family's tables are added here.
#include "configurator/dts/record_families.hpp"

namespace mervik::config {

bool write_eva_record(RecordWriter&, const SettingsRecord&) { return true; }
bool write_periph_lan_records(RecordWriter&, const SettingsRecord&) { return true; }
bool write_terminal_modem_printer_records(RecordWriter&, const SettingsRecord&) { return true; }
bool write_mobile_payment_records(RecordWriter&, const SettingsRecord&) { return true; }
std::span<const RecordHandler> communication_record_handlers() { return {}; }

}  // namespace mervik::config
