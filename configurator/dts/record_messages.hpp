#pragma once
// Messages shared by every MC5 record parser.
#include "common/message.hpp"

namespace mervik::msg {

// "MC507 and larger in the MC5-POWER are not supported. ...": the first element the
// parser does not know, and the record (with its subtype, as in "LAN-0").
inline constexpr Message beyond_version{
    "Поля MC5%02u и далее в записи MC5-%s не поддерживаются. Показывать это предупреждение дальше?",
    "MC5%02u and larger in the MC5-%s are not supported. Do further display this warning?",
    "MC5%02u und höher im Datensatz MC5-%s werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "MC5%02u et suivants dans l'enregistrement MC5-%s ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};

// The same in the wordings some records use.
inline constexpr Message beyond_version_higher{
    "Поля MC5%02u и далее в записи MC5-%s не поддерживаются. Показывать это предупреждение дальше?",
    "MC5%02u and higher in MC5-%s are not supported. Do further display this warning?",
    "MC5%02u und höher im Datensatz MC5-%s werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "MC5%02u et suivants dans l'enregistrement MC5-%s ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
inline constexpr Message beyond_version_higher_the{
    "Поля MC5%02u и далее в записи MC5-%s не поддерживаются. Показывать это предупреждение дальше?",
    "MC5%02u and higher in the MC5-%s are not supported. Do further display this warning?",
    "MC5%02u und höher im Datensatz MC5-%s werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "MC5%02u et suivants dans l'enregistrement MC5-%s ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};

inline constexpr const Message* record_messages[] = {&beyond_version, &beyond_version_higher,
                                                     &beyond_version_higher_the};

}  // namespace mervik::msg
