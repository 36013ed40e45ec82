#pragma once
// The hot-drink section pages as rows, each once per hot section: "Coffee 1" /
// "Coffee 2" (options), their temperatures, cleaning, cooler and speed-up pages.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

const form::PageForm& hot_options_form();      // "Coffee 1" / "Coffee 2"
const form::PageForm& hot_temperature_form();  // "Coffee 1 temp." / "Coffee 2 temp."
const form::PageForm& hot_cleaning_form();     // "Coffee 1 clean" / "Coffee 2 clean"
const form::PageForm& hot_cooler_form();       // "Coffee 1 cooler" / "Coffee 2 cooler"
const form::PageForm& hot_speedup_form();      // "Coffee 1 spdup" / "Coffee 2 spdup"

}  // namespace mervik
