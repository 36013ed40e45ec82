#pragma once
// The built-in names of the six soluble containers: what the configurator starts with
// and what the tools name them by, without the user's own names.
#include <array>
#include <cstdint>
#include <string>

namespace mervik {

// "soluble N" in the given language ("порошок N", "Instantprodukt N").
std::array<std::u16string, 6> builtin_soluble_names(uint8_t language_index);

}  // namespace mervik
