#pragma once
// Writes a SettingsRecord as an EVA-DTS configuration file: DXS, ST, IC1, IC4, the
// MC5, PC1 and PC7 lines in their fixed order, G85 with the CRC, SE with the line
// count, DXE. Settings that are "don't change" are left out.
#include "configurator/dts/output_sink.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik::config {

// Writes the whole file to `out`. False at the first failed or short write; writing
// stops there. The record is only read.
bool write_configuration(OutputSink& out, const SettingsRecord& record);

}  // namespace mervik::config

namespace mervik {

// Writes to a file the caller has created and opened for writing, and leaves closing
// to the caller. True when every byte was written.
bool write_configuration_file(int fd, const SettingsRecord& record);

}  // namespace mervik
