#pragma once
// Messages of the command-line tool.
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "cli/command.hpp"
#include "common/message.hpp"

namespace mervik::msg {

inline constexpr Message cli_unknown_command{
    "Неизвестная команда \"%s\". Список команд: mervik --help",
    "Unknown command \"%s\". For the list of commands: mervik --help",
    "Unbekannter Befehl \"%s\". Liste der Befehle: mervik --help",
    "Commande inconnue « %s ». Liste des commandes : mervik --help"};
inline constexpr Message cli_option_needs_value{
    "Для параметра %s нужно значение.",
    "The option %s needs a value.",
    "Die Option %s braucht einen Wert.",
    "L'option %s demande une valeur."};
inline constexpr Message cli_bad_language{
    "Неизвестный язык \"%s\": используйте ru, en, de или fr.",
    "Unknown language \"%s\": use ru, en, de or fr.",
    "Unbekannte Sprache \"%s\": verwenden Sie ru, en, de oder fr.",
    "Langue inconnue « %s » : utilisez ru, en, de ou fr."};
inline constexpr Message cli_bad_option{
    "Неизвестный параметр \"%s\".",
    "Unknown option \"%s\".",
    "Unbekannte Option \"%s\".",
    "Option inconnue « %s »."};
inline constexpr Message cli_wrong_arguments{
    "Неверные аргументы. Использование: mervik %s",
    "Wrong arguments. Usage: mervik %s",
    "Falsche Argumente. Aufruf: mervik %s",
    "Arguments incorrects. Utilisation : mervik %s"};
inline constexpr Message cli_cannot_open{
    "Не удаётся открыть файл \"%s\": %s",
    "Cannot open the file \"%s\": %s",
    "Die Datei \"%s\" lässt sich nicht öffnen: %s",
    "Impossible d'ouvrir le fichier « %s » : %s"};
inline constexpr Message cli_cannot_write{
    "Не удаётся записать файл \"%s\": %s. Прежний файл не изменён.",
    "Cannot write the file \"%s\": %s. The file that was there is unchanged.",
    "Die Datei \"%s\" lässt sich nicht schreiben: %s. Die bisherige Datei bleibt unverändert.",
    "Impossible d'écrire le fichier « %s » : %s. Le fichier existant reste inchangé."};
inline constexpr Message cli_load_ended{
    "%s: загрузка прервана.",
    "%s: the load was ended.",
    "%s: das Laden wurde abgebrochen.",
    "%s : le chargement a été interrompu."};

inline constexpr const Message* cli_messages[] = {
    &cli_unknown_command, &cli_option_needs_value, &cli_bad_language, &cli_bad_option,
    &cli_wrong_arguments, &cli_cannot_open,        &cli_cannot_write, &cli_load_ended,
};

}  // namespace mervik::msg

namespace mervik::cli {

// "mervik: <message>" on standard error, in the context's language.
inline void print_error(const Context& context, const Message& m, std::initializer_list<MessageArg> args) {
  std::vector<MessageArg> list(args);
  std::fprintf(stderr, "mervik: %s\n", format_message(m, context.language_index, list).c_str());
}

}  // namespace mervik::cli
