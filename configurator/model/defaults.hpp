#pragma once
// The two whole-record resets: the empty record (every setting "don't change"; what a
// new editor shows) and the default record (menu "New (defaults)").
#include <cstdint>

#include "configurator/model/settings_record.hpp"

namespace mervik {

// The modem's default servers and operator access (GPRS 1 to 3).
inline constexpr uint8_t kMakerDataServer[4] = {203, 0, 113, 10};
inline constexpr uint32_t kMakerDataServerPort = 10100;
inline constexpr char kOperatorAccessPoint[] = "internet.mts.ru";
inline constexpr char kOperatorLogin[] = "mts";
inline constexpr char kOperatorPassword[] = "mts";
inline constexpr char kDefaultSmsAccessCode[] = "52938164";

// Every field "don't change", no product cell, no recipe, no layout.
void reset_to_empty(SettingsRecord& record);

// The default record: one snack and one hot section, the factory settings of every
// record family and sixteen hot drinks with their recipes in both hot sections, named
// in the given language (0 Russian .. 3 French). Also makes 2 the number of decimal
// places shown while the record's own decimal point is "don't change".
void reset_to_defaults(SettingsRecord& record, uint8_t language_index);

}  // namespace mervik
