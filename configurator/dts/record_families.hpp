#pragma once
// The record families of the configuration file. Each family file provides its write
// hooks (called by write_configuration_file at the rows where its records belong) and
// its parse handlers (looked up by dispatch_mc5_record by record name).
#include <span>
#include <string_view>

#include "configurator/dts/load_context.hpp"
#include "configurator/dts/record_table.hpp"
#include "configurator/dts/record_writer.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik::config {

// Parses one MC5 record after MC502; false when the user ended the load.
struct RecordHandler {
  std::string_view name;
  bool (*parse)(LoadContext& ctx);
};

// machine_records.cpp: MACHINE, POWER, CONF, RECEPTACLE, DBL / DEBUG / MESSAGES
bool write_machine_records(RecordWriter& w, const SettingsRecord& r);
bool write_snack_debug_record(RecordWriter& w, const SettingsRecord& r, unsigned section);
bool write_messages_records(RecordWriter& w, const SettingsRecord& r);
std::span<const RecordHandler> machine_record_handlers();

// product_records.cpp: PC1, PC7 and the product MC5 records of every cell
bool write_product_cells(RecordWriter& w, const SettingsRecord& r);
// All lines of one cell: PC1, PC7 for price lists 0..3, PRICEENDDATE, SELCONF,
// PRICECONF 0..3, LIFT.
bool write_product_cell(RecordWriter& w, const ProductCell& cell, std::string_view id, bool write_blocked_empty,
                        bool pc1_allowed);
std::span<const RecordHandler> product_record_handlers();

// time_records.cpp: TIMEZONE, DLSZONE, AUTOCOLL
bool write_time_records(RecordWriter& w, const SettingsRecord& r);
std::span<const RecordHandler> time_record_handlers();

// payment_records.cpp: MDB, PAYOUT, CARD, CARDINCENTIVE, CASH, COINVALUE, TOKEN,
// BILLVALUE, PARALLEL, PARALLELVALUE / EXTCARD
bool write_payment_records(RecordWriter& w, const SettingsRecord& r);
bool write_extcard_record(RecordWriter& w, const SettingsRecord& r);
std::span<const RecordHandler> payment_record_handlers();
// The records written from their tables alone (MDB, PAYOUT, CARD, CARDINCENTIVE,
// CASH, TOKEN, EXTCARD), for tools that walk every field (the tests' generator).
std::span<const Record* const> payment_record_tables();

// snack_records.cpp: OPTO, OPTOGEN, OPTOSEL, ALARM, TEMPERATURE, TEMPCHECK, OUTDOOR
bool write_snack_section_records(RecordWriter& w, const SettingsRecord& r, unsigned section);
std::span<const RecordHandler> snack_record_handlers();

// hot_records.cpp: HOTTEMP ... HOTDEBUG
bool write_hot_section_records(RecordWriter& w, const SettingsRecord& r, unsigned section);
std::span<const RecordHandler> hot_record_handlers();

// communication_records.cpp: EVA / PERIPH, LAN 0..5 / SBERCARD, SBERCARDMES 0..3,
// GPRS 0, PRINTER 0 and 1 / UI_KV_SYSTEM, UI_KV_UI
bool write_eva_record(RecordWriter& w, const SettingsRecord& r);
bool write_periph_lan_records(RecordWriter& w, const SettingsRecord& r);
bool write_terminal_modem_printer_records(RecordWriter& w, const SettingsRecord& r);
bool write_mobile_payment_records(RecordWriter& w, const SettingsRecord& r);
std::span<const RecordHandler> communication_record_handlers();
// The same for EVA, PERIPH, LAN 0 and 5, SBERCARD, SBERCARDMES 0..3, GPRS 0,
// PRINTER 1, UI_KV_SYSTEM and UI_KV_UI.
std::span<const Record* const> communication_record_tables();

}  // namespace mervik::config
