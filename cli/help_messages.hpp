#pragma once
// The tool's help in the four languages: headings, the options, the paragraphs on
// questions and outputs, the exit status and one summary per command. Option names,
// command words and the "FILE: MESSAGE" line form are the same in every language.
#include "common/message.hpp"

namespace mervik::msg {

inline constexpr Message cli_help_usage{"Использование:", "Usage:", "Aufruf:", "Utilisation\u00a0:"};
// The heading above the command list in print_help.
inline constexpr Message cli_help_commands{"Команды:", "Commands:", "Befehle:", "Commandes\u00a0:"};
// The heading of the option list, printed by both print_help and print_command_help.
inline constexpr Message cli_help_options{"Параметры:", "Options:", "Optionen:", "Options\u00a0:"};
// The heading above the three status lines written by print_exit_status.
inline constexpr Message cli_help_exit_status{"Код завершения:", "Exit status:", "Exit-Status:",
                                              "Code de sortie\u00a0:"};
// Its %s takes the prefix plus "COMMAND --help", so under a group it shows that group's form.
inline constexpr Message cli_help_one_command{"Справка по одной команде: %s", "The help of one command: %s",
                                              "Hilfe zu einem Befehl: %s", "Aide d'une commande\u00a0: %s"};

// Shown from column 23 beside "--lang ru|en|de|fr", with wrapped lines indented to the same
// column. With a command, it appears only when that command's usage holds the option name
// verbatim.
inline constexpr Message cli_help_option_lang{
    "язык сообщений, справки и вывода (по умолчанию — из LC_ALL, LC_MESSAGES или LANG; для других языков — "
    "английский)",
    "the language of the messages, the help and the output (default: from LC_ALL, LC_MESSAGES or LANG; English "
    "for other languages)",
    "Sprache der Meldungen, der Hilfe und der Ausgabe (Vorgabe: aus LC_ALL, LC_MESSAGES oder LANG; Englisch für "
    "andere Sprachen)",
    "langue des messages, de l'aide et de la sortie (par défaut\u00a0: selon LC_ALL, LC_MESSAGES ou LANG\u00a0; "
    "l'anglais pour les autres langues)"};
// Describes the strict prompter, which answers the first question No, or Cancel for a once-only
// warning. In the fleet import, the failed load then counts the file as unread with status 2.
// print_options shows this line only for commands whose usage contains "--strict".
inline constexpr Message cli_help_option_strict{
    "ответить «Нет» на первый вопрос при чтении: check прекращает читать этот файл, audit sales пропускает его, "
    "остальные команды останавливаются, ничего не записав",
    "answer a reader's first question No: check stops reading that file, audit sales leaves it out, every other "
    "command stops without writing anything",
    "die erste Rückfrage beim Lesen mit „Nein“ beantworten: check liest diese Datei nicht weiter, audit sales "
    "lässt sie aus, jeder andere Befehl bricht ab, ohne etwas zu schreiben",
    "répondre «\u00a0Non\u00a0» à la première question de la lecture\u00a0: check arrête de lire ce fichier, "
    "audit sales l'écarte, toute autre commande s'arrête sans rien écrire"};
// Always listed, since print_options treats --help and --version as general options.
inline constexpr Message cli_help_option_help{
    "эта справка; после команды или группы (config, audit) — справка по ней",
    "this help; after a command or a group (config, audit): its own help",
    "diese Hilfe; nach einem Befehl oder einer Gruppe (config, audit) deren eigene Hilfe",
    "cette aide\u00a0; après une commande ou un groupe (config, audit)\u00a0: son aide"};
// General too, so it is listed with every command's options.
inline constexpr Message cli_help_option_version{"версия программы", "the tool's version",
                                                 "die Version des Programms", "la version de l'outil"};

// %s is the line form, "FILE: MESSAGE".
inline constexpr Message cli_help_questions{
    "Вопросы, заданные при чтении, выводятся строками %s (check — в стандартный вывод, остальные команды — в "
    "стандартный поток ошибок) и получают ответ «Да», так что перечисляются все проблемы. Разделитель один и тот "
    "же на всех языках.",
    "A reader's questions are printed as %s lines (check: on standard output, the other commands: on standard "
    "error) and answered Yes, so that every problem is listed. The separator is the same in every language.",
    "Die Rückfragen beim Lesen werden als Zeilen %s ausgegeben (check: auf der Standardausgabe, die anderen "
    "Befehle: auf der Standardfehlerausgabe) und mit „Ja“ beantwortet, sodass jedes Problem aufgeführt wird. Das "
    "Trennzeichen ist in jeder Sprache dasselbe.",
    "Les questions de la lecture sont écrites en lignes %s (check\u00a0: sur la sortie standard, les autres "
    "commandes\u00a0: sur la sortie d'erreur) et reçoivent la réponse «\u00a0Oui\u00a0», de sorte que tous les "
    "problèmes sont listés. Le séparateur est le même dans toutes les langues."};
// Printed only in the full help, when group is empty. It matches parse, which takes every argument
// after "--" as a file, and run_report, which writes to "-" (standard output) when no --csv target
// is given. The literal pieces are joined at compile time and wrapped only when printed, so where
// the source splits them does not matter.
inline constexpr Message cli_help_outputs{
    "OUT записывается через скрытый временный файл, который заменяет его только готовым; при сбое прежний файл "
    "остаётся. OUT с другими именами (жёсткими ссылками) заменяется только под этим именем: остальные имена "
    "сохраняют прежнее содержимое. «-» вместо OUT — запись в стандартный вывод; всё после «--» — имена файлов. Имена файлов с необычными символами (перевод строки, "
    "кавычка, байты не в UTF-8) выводятся экранированными и в двойных кавычках.",
    "OUT is written through a hidden temporary file that replaces it only when complete; a failure leaves the "
    "file that was there. An OUT with other names (hard links) is replaced under this name only: the other names "
    "keep the old content. \"-\" as OUT writes to standard output; everything after \"--\" is a file name. File names with odd characters (newline, quote, "
    "bytes that are no UTF-8) are printed escaped and in double quotes.",
    "OUT wird über eine versteckte temporäre Datei geschrieben, die es erst ersetzt, wenn sie vollständig ist; "
    "bei einem Fehler bleibt die bisherige Datei erhalten. Ein OUT mit weiteren Namen (harten Links) wird nur "
    "unter diesem Namen ersetzt: Die anderen Namen behalten den alten Inhalt. „-“ als OUT schreibt auf die "
    "Standardausgabe; alles nach „--“ ist ein Dateiname. "
    "Dateinamen mit ungewöhnlichen Zeichen (Zeilenumbruch, Anführungszeichen, Bytes, die kein UTF-8 sind) werden "
    "maskiert und in doppelten Anführungszeichen ausgegeben.",
    "OUT est écrit au moyen d'un fichier temporaire caché qui ne le remplace qu'une fois complet\u00a0; en cas "
    "d'échec, le fichier existant reste. Un OUT qui a d'autres noms (liens physiques) n'est remplacé que sous ce "
    "nom\u00a0: les autres noms gardent l'ancien contenu. «\u00a0-\u00a0» comme OUT écrit sur la sortie standard\u00a0; "
    "tout ce qui suit «\u00a0--\u00a0» est un nom de fichier. Les noms de "
    "fichier aux caractères inhabituels (saut de ligne, guillemet, octets hors UTF-8) sont écrits échappés et "
    "entre guillemets doubles."};

// The three status lines are printed by index in print_exit_status, each wrapped at column 5 after
// "  N  ".
inline constexpr Message cli_help_status_0{
    "все входные файлы прочитаны без вопросов, команда выполнена",
    "every input was read cleanly and the command was done",
    "jede Eingabe wurde ohne Rückfrage gelesen und der Befehl ausgeführt",
    "toutes les entrées ont été lues sans question et la commande a été exécutée"};
// Matches run_fleet_import, which raises the status to 1 when a prompter counted any question and
// never lowers a 2.
inline constexpr Message cli_help_status_1{
    "команда выполнена, но при чтении были вопросы (на каждый дан ответ «Да»)",
    "the command was done, but a reader asked questions (each answered Yes)",
    "der Befehl wurde ausgeführt, aber beim Lesen kamen Rückfragen (jede mit „Ja“ beantwortet)",
    "la commande a été exécutée, mais la lecture a posé des questions (chacune avec la réponse «\u00a0Oui\u00a0»)"};
// In fleet_commands.cpp, status 2 also comes from a history database error or from an import that
// the store answers Conflict or NoMachine.
inline constexpr Message cli_help_status_2{
    "команда не выполнена: неверные аргументы, входной файл не открывается или не читается, выходной файл не "
    "записывается, или записывающая команда с --strict получила вопрос (check --strict в этом случае даёт 1)",
    "the command was not done: wrong arguments, an input that cannot be opened or read, an output that cannot be "
    "written, or a command that writes given --strict when a question was asked (check --strict then gives 1)",
    "der Befehl wurde nicht ausgeführt: falsche Argumente, eine Eingabe, die sich nicht öffnen oder lesen lässt, "
    "eine Ausgabe, die sich nicht schreiben lässt, oder ein schreibender Befehl mit --strict nach einer Rückfrage "
    "(check --strict gibt dann 1)",
    "la commande n'a pas été exécutée\u00a0: arguments incorrects, entrée impossible à ouvrir ou à lire, sortie "
    "impossible à écrire, ou commande d'écriture avec --strict après une question (check --strict donne alors 1)"};

// One summary per command.
inline constexpr Message cli_summary_check{
    "Читает каждый FILE так, как требует его содержимое (конфигурация или аудит), и выводит в стандартный вывод "
    "все вопросы, заданные при чтении.",
    "Reads each FILE with the reader its content calls for (configuration or audit) and lists every question the "
    "reader asks, on standard output.",
    "Liest jede Datei FILE so, wie ihr Inhalt es verlangt (Konfiguration oder Audit), und gibt jede Rückfrage "
    "beim Lesen auf der Standardausgabe aus.",
    "Lit chaque FILE selon son contenu (configuration ou audit) et écrit sur la sortie standard toutes les "
    "questions posées par la lecture."};
// Summaries are printed under each command's usage, wrapped at column 6 in print_help and at
// column 2 in print_command_help. The command words and placeholders inside them stay
// untranslated.
inline constexpr Message cli_summary_config_rewrite{
    "Открывает IN, как команда «Открыть» конфигуратора, и сохраняет его как OUT.",
    "Opens IN as the configurator's Open does and saves it as OUT.",
    "Öffnet IN wie der Befehl „Öffnen“ des Konfigurators und speichert es als OUT.",
    "Ouvre IN comme la commande «\u00a0Ouvrir\u00a0» du configurateur et l'enregistre sous OUT."};
// BASE, OVERLAY and OUT are the usage form's placeholder words, kept exactly as written in all
// four texts.
inline constexpr Message cli_summary_config_merge{
    "Открывает BASE, накладывает на неё OVERLAY, как команда «Объединить» конфигуратора, и сохраняет результат как "
    "OUT.",
    "Opens BASE, lays OVERLAY over it as the configurator's Merge does, and saves the result as OUT.",
    "Öffnet BASE, legt OVERLAY darüber wie der Befehl „Zusammenführen“ des Konfigurators und speichert das "
    "Ergebnis als OUT.",
    "Ouvre BASE, y superpose OVERLAY comme la commande «\u00a0Fusionner\u00a0» du configurateur et enregistre le "
    "résultat sous OUT."};
// Makes --lang name the language of the written drink names, so here the option changes the output
// file, not only the messages.
inline constexpr Message cli_summary_config_new{
    "Записывает OUT так, как его создают команды «Новый (по умолчанию)» или «Новый (пустой)» конфигуратора; "
    "напитки названы на языке --lang.",
    "Writes OUT as the configurator's New (defaults) or New (empty) makes it; drinks named in the --lang language.",
    "Schreibt OUT so, wie die Befehle „Neu (Standardwerte)“ oder „Neu (leer)“ des Konfigurators es anlegen; die "
    "Getränke heißen in der Sprache von --lang.",
    "Écrit OUT tel que le créent les commandes «\u00a0Nouveau (valeurs par défaut)\u00a0» ou «\u00a0Nouveau "
    "(vide)\u00a0» du configurateur\u00a0; les boissons sont nommées dans la langue de --lang."};
// Each language uses its own quote marks around the choice's name. In the English text they are
// written as \", escaping the quote inside the C string.
inline constexpr Message cli_summary_config_show{
    "Перечисляет все настройки, которые задаёт FILE (кроме «Не изменять»), по страницам конфигуратора, с их "
    "подписями и значениями.",
    "Lists every setting FILE sets (not \"Don't change\"), by the configurator's pages, with their labels and "
    "values.",
    "Listet jede Einstellung auf, die FILE setzt (nicht „Nicht ändern“), nach den Seiten des Konfigurators, mit "
    "ihren Beschriftungen und Werten.",
    "Liste chaque réglage que FILE définit (sauf «\u00a0Ne pas modifier\u00a0»), par pages du configurateur, avec "
    "leurs libellés et leurs valeurs."};
// This command's exit status has its own meaning: 1 says the files differ, not that questions were
// asked.
inline constexpr Message cli_summary_config_diff{
    "Перечисляет настройки, которые A и B задают по-разному, с обоими значениями; код завершения 0 — одинаковы, "
    "1 — различаются, 2 — не сравнены.",
    "Lists the settings A and B set differently, with both values; exit status 0 the same, 1 different, 2 not "
    "compared.",
    "Listet die Einstellungen auf, die A und B verschieden setzen, mit beiden Werten; Exit-Status 0 gleich, "
    "1 verschieden, 2 nicht verglichen.",
    "Liste les réglages que A et B définissent différemment, avec les deux valeurs\u00a0; code de sortie 0 "
    "identiques, 1 différents, 2 non comparés."};
// The workbook format's name is the same in every language.
inline constexpr Message cli_summary_audit_export{
    "Читает IN, как программа просмотра аудита, и записывает его как книгу XML Spreadsheet 2003.",
    "Reads IN as the audit viewer does and writes it as an XML Spreadsheet 2003 workbook.",
    "Liest IN wie das Audit-Anzeigeprogramm und schreibt es als Arbeitsmappe im Format XML Spreadsheet 2003.",
    "Lit IN comme le visualiseur d'audit et l'écrit en classeur XML Spreadsheet 2003."};
// States what --strict does for this command, in line with cli_help_option_strict: an unreadable
// file is left out and the other files are still listed.
inline constexpr Message cli_summary_audit_sales{
    "Перечисляет платные продажи каждого товара из каждого файла аудита FILE (автомат, дата аудита, секция, "
    "товар, цена, количество и сумма со сброса и всего) таблицей или, с --csv, файлом CSV для электронной "
    "таблицы («-» — стандартный вывод). О файле, который не удалось прочитать, выводится сообщение, и он "
    "пропускается.",
    "Lists the paid vends of every product of each audit FILE (machine, audit date, section, product, price, "
    "count and value since reset and in total) as a table, or with --csv as a CSV file for a spreadsheet "
    "(\"-\" for standard output). A file that cannot be read is reported and left out.",
    "Listet die bezahlten Verkäufe jedes Produkts jeder Audit-Datei FILE auf (Automat, Auditdatum, Bereich, "
    "Produkt, Preis, Anzahl und Wert seit Rücksetzung und gesamt), als Tabelle oder mit --csv als CSV-Datei "
    "für eine Tabellenkalkulation („-“ für die Standardausgabe). Eine nicht lesbare Datei wird gemeldet und "
    "ausgelassen.",
    "Liste les ventes payées de chaque produit de chaque fichier d'audit FILE (automate, date d'audit, section, "
    "produit, prix, nombre et montant depuis RAZ et au total) en tableau ou, avec --csv, en fichier CSV pour un "
    "tableur («\u00a0-\u00a0» pour la sortie standard). Un fichier illisible est signalé et écarté."};
// The schema path is the same in all four texts; --json replaces the page text with the whole
// record.
inline constexpr Message cli_summary_audit_show{
    "Читает FILE, как программа просмотра аудита, и записывает её страницы текстом или, с --json, всю запись "
    "аудита в JSON (cli/schemas/audit-show.schema.json) в OUT или в стандартный вывод.",
    "Reads FILE as the audit viewer does and writes its pages as text, or with --json the whole audit record as "
    "JSON (cli/schemas/audit-show.schema.json), to OUT or standard output.",
    "Liest FILE wie das Audit-Anzeigeprogramm und schreibt dessen Seiten als Text, oder mit --json den ganzen "
    "Audit-Datensatz als JSON (cli/schemas/audit-show.schema.json), nach OUT oder auf die Standardausgabe.",
    "Lit FILE comme le visualiseur d'audit et écrit ses pages en texte ou, avec --json, tout l'enregistrement "
    "d'audit en JSON (cli/schemas/audit-show.schema.json), dans OUT ou sur la sortie standard."};

// Points to each of the 23 messages of this file once, in order of definition, so they can be
// walked as one list.
inline constexpr const Message* cli_help_messages[] = {
    &cli_help_usage,           &cli_help_commands,          &cli_help_options,         &cli_help_exit_status,
    &cli_help_one_command,     &cli_help_option_lang,       &cli_help_option_strict,   &cli_help_option_help,
    &cli_help_option_version,  &cli_help_questions,         &cli_help_outputs,         &cli_help_status_0,
    &cli_help_status_1,        &cli_help_status_2,          &cli_summary_check,        &cli_summary_config_rewrite,
    &cli_summary_config_merge, &cli_summary_config_new,     &cli_summary_config_show,  &cli_summary_config_diff,
    &cli_summary_audit_export, &cli_summary_audit_sales,    &cli_summary_audit_show,
};

}  // namespace mervik::msg
