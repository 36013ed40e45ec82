#pragma once
// Every page declared as rows, for the engine's table-driven test and for the tools
// that describe a configuration by its pages.
#include <span>

#include "configurator/shell/page_rows.hpp"

namespace mervik {

std::span<const form::PageForm* const> row_page_forms();

}  // namespace mervik
