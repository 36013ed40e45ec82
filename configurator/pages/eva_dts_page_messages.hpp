/*
 * Holds the EVA-DTS page's texts as constant Message values in Russian, English, German and
 * French, and lists all 15 of them in eva_dts_page_messages. Most come as a question followed by
 * its two answers: the field order, counter reset, individual USB files, USB price changes and the
 * audit standard version.
 */
#pragma once
// Texts of the EVA-DTS page: the machine's EVA-DTS behaviour.
#include "common/message.hpp"

namespace mervik::msg::eva_dts_page {

// Paired with right_order and exchanged, which describe the two ways of filling the IC101 and
// IC106 fields.
inline constexpr Message vm_number_exchange{
    "Обмен серийного номера и номера автомата в файлах EVA-DTS",
    "Exchanging serial number with VM number in EVA-DTS files",
    "Seriennummer und Automatennummer in EVA-DTS-Dateien tauschen",
    "Échange du numéro de série et du numéro du distributeur dans les fichiers EVA-DTS"};
// IC101 holds the serial number and IC106 the machine number; exchanged states the reverse.
inline constexpr Message right_order{"Правильный порядок (IC101 - серийный номер, IC106 - номер автомата)",
                                     "Right order (IC101 - serial number, IC106 - VM number)",
                                     "Richtige Reihenfolge (IC101 - Seriennummer, IC106 - Automatennummer)",
                                     "Ordre correct (IC101 - numéro de série, IC106 - numéro du distributeur)"};
inline constexpr Message exchanged{"Обменены (IC106 - серийный номер, IC101 - номер автомата)",
                                   "Exchanged (IC106 - serial number, IC101 - VM number)",
                                   "Vertauscht (IC106 - Seriennummer, IC101 - Automatennummer)",
                                   "Inversé (IC106 - numéro de série, IC101 - numéro du distributeur)"};
// Its two answers are reset and do_not_reset.
inline constexpr Message reset_counters{"Сброс сбрасываемых счётчиков при сохранении аудита",
                                        "Resetting resettable counters when saving audit file",
                                        "Rücksetzbare Zähler beim Speichern der Audit-Datei zurücksetzen",
                                        "Remise à zéro des compteurs réinitialisables à l'enregistrement du fichier d'audit"};
inline constexpr Message reset{"Сбрасывать", "Reset", "Zurücksetzen", "Remettre à zéro"};
inline constexpr Message do_not_reset{"Не сбрасывать", "Do not reset", "Nicht zurücksetzen", "Ne pas remettre à zéro"};
// Its two answers are enable_all and conf_gen_only.
inline constexpr Message individual_usb_files{
    "Загрузка индивидуальных файлов конфигурации с USB", "Enable loading individual configuration files from USB",
    "Laden individueller Konfigurationsdateien von USB", "Chargement des fichiers de configuration individuels depuis une clé USB"};
inline constexpr Message enable_all{"Разрешить все", "Enable all", "Alle erlauben", "Tous autorisés"};
inline constexpr Message conf_gen_only{"Только CONF_GEN", "CONF_GEN only", "Nur CONF_GEN", "CONF_GEN uniquement"};
// Its two answers are allow and disallow.
inline constexpr Message usb_prices{"Изменение цен через USB", "Allowing prices changing via USB",
                                    "Preisänderung über USB", "Modification des prix via une clé USB"};
inline constexpr Message allow{"Разрешить", "Allow", "Erlauben", "Autoriser"};
inline constexpr Message disallow{"Запретить", "Disallow", "Verbieten", "Interdire"};
// Its two answers are version_6_0 and version_6_1.
inline constexpr Message audit_version{"Версия стандарта EVA-DTS для файлов аудита",
                                       "EVA-DTS standard version for audit files",
                                       "EVA-DTS-Standardversion für Audit-Dateien",
                                       "Version de la norme EVA-DTS pour les fichiers d'audit"};
// The version numbers read the same in all four languages but are still kept as Message values,
// like every other text.
inline constexpr Message version_6_0{"6.0", "6.0", "6.0", "6.0"};
inline constexpr Message version_6_1{"6.1", "6.1", "6.1", "6.1"};

// Lists every Message above once, in declaration order.
inline constexpr const Message* eva_dts_page_messages[] = {
    &vm_number_exchange, &right_order, &exchanged, &reset_counters, &reset,       &do_not_reset, &individual_usb_files,
    &enable_all,         &conf_gen_only, &usb_prices, &allow,        &disallow,   &audit_version, &version_6_0,
    &version_6_1,
};

}  // namespace mervik::msg::eva_dts_page
