// Product cells: PC1, PC7 and the product MC5 records.
#include "configurator/dts/product_lines.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_table.hpp"

namespace mervik::config {

bool write_product_cells(RecordWriter&, const SettingsRecord&) { return true; }
std::span<const RecordHandler> product_record_handlers() { return {}; }
bool parse_pc1_line(LoadContext&) { return true; }
bool parse_pc7_line(LoadContext&) { return true; }

}  // namespace mervik::config
