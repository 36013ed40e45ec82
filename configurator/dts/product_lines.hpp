#pragma once
// The product lines PC1 (name, blocking) and PC7 / PA7 (price per price list).
#include "configurator/dts/load_context.hpp"

namespace mervik::config {

bool parse_pc1_line(LoadContext& ctx);
bool parse_pc7_line(LoadContext& ctx);

}  // namespace mervik::config
