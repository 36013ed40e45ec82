/*
 * The main window's two titles, each with one text per language, indexed 0 Russian to 3 French.
 * Three numbers fill the version; in the second title, %s takes the file name.
 */
#pragma once
// Messages of the settings model.
#include "common/message.hpp"

namespace mervik::msg {

inline constexpr Message title_no_file{
    "Настройки торгового автомата Mervik v.%u.%02u.%02u",
    "Settings of Mervik VM v.%u.%02u.%02u",
    "Einstellungen des Mervik-Automaten v.%u.%02u.%02u",
    "Paramètres du distributeur Mervik v.%u.%02u.%02u"};
inline constexpr Message title_with_file{
    "Настройки торгового автомата Mervik v.%u.%02u.%02u (файл %s)",
    "Settings of Mervik VM v.%u.%02u.%02u (file %s)",
    "Einstellungen des Mervik-Automaten v.%u.%02u.%02u (Datei %s)",
    "Paramètres du distributeur Mervik v.%u.%02u.%02u (fichier %s)"};

inline constexpr const Message* model_messages[] = {&title_no_file, &title_with_file};

}  // namespace mervik::msg
