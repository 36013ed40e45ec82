/*
 * Holds the one message of config new, printed when --defaults and --empty together appear other
 * than once, as with neither or with --defaults given twice.
 */
#pragma once
// Messages of mervik config new.
#include "common/message.hpp"

namespace mervik::msg {

inline constexpr Message cli_new_kind{
    "Укажите ровно один из параметров --defaults и --empty.",
    "Give exactly one of --defaults and --empty.",
    "Geben Sie genau eine der Optionen --defaults und --empty an.",
    "Indiquez exactement une des options --defaults et --empty."};

inline constexpr const Message* config_new_messages[] = {&cli_new_kind};

}  // namespace mervik::msg
