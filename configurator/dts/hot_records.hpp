#pragma once
// The record tables of the hot-drink section records, for the tools that walk every
// record (the test generator of random settings).
#include <span>

#include "configurator/dts/record_table.hpp"

namespace mervik::config {

// HOTTEMP, HOTTEMP2, HOTTEMP3, HOTDELAY, HOTPHOTO, HOTOPT, HOTOPT2, HOTOPT3, HOTDEBUG.
std::span<const Record* const> hot_section_record_tables();

// HOTCLEAN: the elements of soluble 1 of `hot.cleaning_schedule`; soluble n lies
// (n - 1) * 8 bytes further. Recipes (HOTSEL, HOTSEL_ADV) have no table: each
// RecipeEntry is written and read by its set_mask.
const Record& hotclean_record_table();

}  // namespace mervik::config
