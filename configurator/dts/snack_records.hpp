#pragma once
// The record tables of the snack section records, for the tools that walk every
// record (the test generator of random settings).
#include <span>

#include "configurator/dts/record_table.hpp"

namespace mervik::config {

// OPTO, OPTOGEN, OPTOSEL, ALARM, TEMPERATURE, TEMPCHECK, OUTDOOR, in file order. In
// OPTOGEN and OPTOSEL the action (second element) decides whether the pair is set.
std::span<const Record* const> snack_record_tables();

}  // namespace mervik::config
