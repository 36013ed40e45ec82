/*
 * Holds the command-line tool's shared messages and the two helpers that print them. Each Message
 * carries one text in Russian, English, German and French, with printf-style %s or %u slots that
 * the caller fills. print_error formats a message with its arguments and prints it as "mervik:
 * ..." on standard error. print_file_error prints a slot-free message after a quoted file name.
 * French texts keep U+00A0 no-break spaces inside « » and before ':' and ';', so the mark cannot
 * be split from its word.
 */
#pragma once
// Messages of the command-line tool.
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "cli/command.hpp"
#include "cli/file_name_text.hpp"
#include "cli/question_buffer.hpp"
#include "common/message.hpp"

namespace mervik::msg {

// The one slot takes the command word as the user typed it.
inline constexpr Message cli_unknown_command{
    "Неизвестная команда «%s». Список команд: mervik --help",
    "Unknown command \"%s\". For the list of commands: mervik --help",
    "Unbekannter Befehl „%s“. Liste der Befehle: mervik --help",
    "Commande inconnue «\u00a0%s\u00a0». Liste des commandes\u00a0: mervik --help"};
inline constexpr Message cli_option_needs_value{
    "Для параметра %s нужно значение.",
    "The option %s needs a value.",
    "Die Option %s braucht einen Wert.",
    "L'option %s demande une valeur."};
// The slot takes the rejected --lang value; the four codes listed are the only ones
// take_language_option accepts.
inline constexpr Message cli_bad_language{
    "Неизвестный язык «%s»: используйте ru, en, de или fr.",
    "Unknown language \"%s\": use ru, en, de or fr.",
    "Unbekannte Sprache „%s“: verwenden Sie ru, en, de oder fr.",
    "Langue inconnue «\u00a0%s\u00a0»\u00a0: utilisez ru, en, de ou fr."};
// run_check and take_files raise this for any argument of two or more characters that starts with
// '-' before "--", so a lone "-" still counts as a file.
inline constexpr Message cli_bad_option{
    "Неизвестный параметр «%s».",
    "Unknown option \"%s\".",
    "Unbekannte Option „%s“.",
    "Option inconnue «\u00a0%s\u00a0»."};
// The slot takes the command's usage string from usage_of, which already begins with the command's
// words.
inline constexpr Message cli_wrong_arguments{
    "Неверные аргументы. Использование: mervik %s",
    "Wrong arguments. Usage: mervik %s",
    "Falsche Argumente. Aufruf: mervik %s",
    "Arguments incorrects. Utilisation\u00a0: mervik %s"};
// Two slots, in this order: the file name, then the system error text.
inline constexpr Message cli_cannot_open{
    "Не удаётся открыть файл «%s»: %s",
    "Cannot open the file \"%s\": %s",
    "Die Datei „%s“ lässt sich nicht öffnen: %s",
    "Impossible d'ouvrir le fichier «\u00a0%s\u00a0»\u00a0: %s"};
// Two slots, like cli_cannot_open: the output name, then the system error text.
inline constexpr Message cli_cannot_write{
    "Не удаётся записать файл «%s»: %s. Прежний файл не изменён.",
    "Cannot write the file \"%s\": %s. The file that was there is unchanged.",
    "Die Datei „%s“ lässt sich nicht schreiben: %s. Die bisherige Datei bleibt unverändert.",
    "Impossible d'écrire le fichier «\u00a0%s\u00a0»\u00a0: %s. Le fichier existant reste inchangé."};
// After the file's name and ": " (a "FILE: MESSAGE" line).
inline constexpr Message cli_load_ended{
    "загрузка прервана.",
    "the load was ended.",
    "das Laden wurde abgebrochen.",
    "le chargement a été interrompu."};

inline constexpr Message cli_input_not_regular{
    "«%s» не является обычным файлом (это устройство, канал или сокет) и не читается.",
    "\"%s\" is not a regular file (it is a device, a pipe or a socket) and is not read.",
    "„%s“ ist keine reguläre Datei (sondern ein Gerät, eine Pipe oder ein Socket) und wird nicht gelesen.",
    "«\u00a0%s\u00a0» n'est pas un fichier ordinaire (c'est un périphérique, un tube ou un socket)\u00a0: il n'est pas lu."};
// Two slots: the file name and the system error text, which the text follows with a period.
inline constexpr Message cli_cannot_read{
    "Ошибка чтения файла «%s»: %s.",
    "Cannot read the file \"%s\": %s.",
    "Die Datei „%s“ lässt sich nicht lesen: %s.",
    "Impossible de lire le fichier «\u00a0%s\u00a0»\u00a0: %s."};
// Same two slots as cli_cannot_read; the added sentence tells that no output was made.
inline constexpr Message cli_cannot_read_nothing_written{
    "Ошибка чтения файла «%s»: %s. Ничего не записано.",
    "Cannot read the file \"%s\": %s. Nothing was written.",
    "Die Datei „%s“ lässt sich nicht lesen: %s. Es wurde nichts geschrieben.",
    "Impossible de lire le fichier «\u00a0%s\u00a0»\u00a0: %s. Rien n'a été écrit."};
// run_check fills the slot with system_error_text of the write error, or EIO when no error number
// is known.
inline constexpr Message cli_cannot_write_stdout{
    "Не удаётся записать в стандартный вывод: %s.",
    "Cannot write to standard output: %s.",
    "Die Standardausgabe lässt sich nicht schreiben: %s.",
    "Impossible d'écrire sur la sortie standard\u00a0: %s."};
// The texts are split across two adjacent literals, which the compiler joins into one string.
inline constexpr Message cli_output_not_regular{
    "«%s» не является обычным файлом и не заменяется. Ничего не записано; для стандартного вывода укажите «-».",
    "\"%s\" is not a regular file and is not replaced. Nothing was written; for standard output give \"-\".",
    "„%s“ ist keine reguläre Datei und wird nicht ersetzt. Es wurde nichts geschrieben; für die Standardausgabe "
    "geben Sie „-“ an.",
    "«\u00a0%s\u00a0» n'est pas un fichier ordinaire et n'est pas remplacé. Rien n'a été écrit\u00a0; pour la sortie standard, "
    "indiquez «\u00a0-\u00a0»."};
inline constexpr Message cli_output_read_only{
    "Файл «%s» защищён от записи и не заменяется. Ничего не записано.",
    "The file \"%s\" is read-only and is not replaced. Nothing was written.",
    "Die Datei „%s“ ist schreibgeschützt und wird nicht ersetzt. Es wurde nichts geschrieben.",
    "Le fichier «\u00a0%s\u00a0» est en lecture seule et n'est pas remplacé. Rien n'a été écrit."};
// config_commands passes the output name through escaped_file_name here, not the input that raised
// the question.
inline constexpr Message cli_strict_not_written{
    "Файл «%s» не записан: при чтении был задан вопрос, а указан параметр --strict.",
    "\"%s\" was not written: the reader asked a question and --strict was given.",
    "„%s“ wurde nicht geschrieben: Beim Lesen kam eine Rückfrage, und --strict ist angegeben.",
    "«\u00a0%s\u00a0» n'a pas été écrit\u00a0: la lecture a posé une question et --strict est indiqué."};
// audit sales: the product lines of a file that the reader refused (their vends are
// not in the list), after each such file (a FILE: MESSAGE line) and in total.
inline constexpr Message cli_products_left_out{
    "пропущено строк товаров: %u",
    "%u product lines left out",
    "%u Produktzeilen ausgelassen",
    "%u lignes de produit laissées de côté"};
// Two %u slots, lines first and then files; the Russian text keeps the same order and puts the
// file count in parentheses.
inline constexpr Message cli_products_left_out_total{
    "Всего пропущено строк товаров: %u (файлов: %u)",
    "%u product lines left out in %u files",
    "%u Produktzeilen in %u Dateien ausgelassen",
    "%u lignes de produit laissées de côté dans %u fichiers"};

// Points at all 17 messages defined above, each once.
inline constexpr const Message* cli_messages[] = {
    &cli_unknown_command, &cli_option_needs_value, &cli_bad_language, &cli_bad_option,
    &cli_wrong_arguments, &cli_cannot_open,        &cli_cannot_write, &cli_load_ended,
    &cli_input_not_regular, &cli_cannot_read, &cli_cannot_read_nothing_written, &cli_cannot_write_stdout,
    &cli_output_not_regular, &cli_output_read_only, &cli_strict_not_written, &cli_products_left_out,
    &cli_products_left_out_total,
};

}  // namespace mervik::msg

namespace mervik::cli {

// "mervik: <message>" on standard error, in the context's language.
// The questions kept so far come first.
inline void print_error(const Context& context, const Message& m, std::initializer_list<MessageArg> args) {
  // Kept questions are flushed first so they come out ahead of this error line rather than after
  // it.
  flush_questions();
  // format_message is given a vector, so the braced arguments are copied into one.
  std::vector<MessageArg> list(args);
  std::fprintf(stderr, "mervik: %s\n", format_message(m, context.language_index, list).c_str());
}

// "mervik: FILE: MESSAGE" on standard error: what happened to one file of several.
inline void print_file_error(const Context& context, std::string_view file, const Message& m) {
  // Takes no arguments: the text goes after the quoted name as a "FILE: MESSAGE" line, which suits
  // slot-free texts such as cli_load_ended, and no kept questions are flushed here.
  std::fprintf(stderr, "mervik: %s\n",
               file_line(quoted_file_name(file), message_text(m, context.language_index)).c_str());
}

}  // namespace mervik::cli
