/*
 * Holds the configurator shell's visible texts as compile-time Message constants, each with one
 * string per language; every entry keeps the order Russian, English, German, French. Callers pick
 * a language and fill the printf-like placeholders (%s, %S, %u) from MessageArg values, through
 * qtext or format_message, in the order the placeholders appear. The constants are grouped by the
 * part of the shell that shows them. shell_messages at the end collects pointers to them so the
 * whole set can be walked.
 */
#pragma once
// Texts of the configurator's shell: window title, menus, document commands, the
// save dialog, the settings store, the soluble-names and copy dialogs, and the
// shared editors. Russian, English, German, French.
#include "common/message.hpp"

namespace mervik::msg::shell {

// Captions.
inline constexpr Message caption_error{"Ошибка", "Error", "Fehler", "Erreur"};
// Caption of the overwrite question that save_configuration asks when the new file name already
// exists; answering no abandons the save and returns 0.
inline constexpr Message caption_shell_warning{"Предупреждение", "Warning", "Warnung", "Avertissement"};
// Caption of the success message after a file is written; the word is the same in all four
// languages, so switching language leaves it unchanged.
inline constexpr Message caption_ok{"Ok", "Ok", "Ok", "Ok"};
inline constexpr Message caption_attention{"ВНИМАНИЕ!", "ATTENTION!", "ACHTUNG!", "ATTENTION\u00a0!"};
inline constexpr Message caption_first_start{"Первый запуск программы", "The first program starting",
                                             "Erster Programmstart", "Premier démarrage du programme"};

// Menus.
inline constexpr Message menu_file{"&Файл", "&File", "&Datei", "&Fichier"};
// An ampersand in a menu title marks the next letter as its keyboard mnemonic, as Qt menus do, and
// is not shown; each language picks its own letter, so F in English and Ф in Russian.
inline constexpr Message menu_settings{"&Настройки", "&Settings", "&Einstellungen", "&Paramètres"};
inline constexpr Message menu_language{"&Язык", "&Language", "&Sprache", "&Langue"};
// The menu items from here on carry no ampersand, so they get no mnemonic letter of their own.
inline constexpr Message menu_new_defaults{"Новый (по умолчанию)", "New (defaults)", "Neu (Standardwerte)",
                                           "Nouveau (valeurs par défaut)"};
inline constexpr Message menu_new_empty{"Новый (пустой)", "New (empty)", "Neu (leer)", "Nouveau (vide)"};
// menu_copy and copy_title carry the same four texts, so the menu item and the dialog title read
// alike.
inline constexpr Message menu_copy{"Копирование настроек: ведущая → ведомая секция", "Master / Slave copy",
                                   "Master/Slave kopieren", "Copie maître / esclave"};
inline constexpr Message menu_open{"Открыть", "Open", "Öffnen", "Ouvrir"};
inline constexpr Message menu_merge{"Объединить", "Merge", "Zusammenführen", "Fusionner"};
inline constexpr Message menu_save{"Сохранить", "Save", "Speichern", "Enregistrer"};
inline constexpr Message menu_save_as{"Сохранить как", "Save as", "Speichern unter", "Enregistrer sous"};
inline constexpr Message menu_soluble_names{"Названия порошков для Verda", "Soluble names for Verda",
                                            "Namen der Instantprodukte für Verda",
                                            "Noms des solubles pour Verda"};
// Each language is named in the current interface language, not in its own, so on an English
// interface the Russian entry reads "Russian".
inline constexpr Message menu_russian{"Русский", "Russian", "Russisch", "Russe"};
inline constexpr Message menu_english{"Английский", "English", "Englisch", "Anglais"};
inline constexpr Message menu_french{"Французский", "French", "Französisch", "Français"};
inline constexpr Message menu_german{"Немецкий", "German", "Deutsch", "Allemand"};

// Document commands.
inline constexpr Message unsaved_lose{
    "Внимание! В файле есть несохранённые изменения. Вы действительно хотите продолжить без их сохранения?",
    "Warning! There are unsaved changes in the file. Do you really want to exit without saving them?",
    "Achtung! Die Datei enthält ungespeicherte Änderungen. Möchten Sie wirklich fortfahren, ohne sie zu speichern?",
    "Attention\u00a0! Le fichier contient des modifications non enregistrées. Voulez-vous vraiment continuer sans les enregistrer\u00a0?"};
// The unsaved_* questions share their opening warning and differ only in what is about to happen:
// going on without saving, merging, copying or closing the program.
inline constexpr Message unsaved_merge{
    "Внимание! В файле есть несохранённые изменения. Часть из них будет заменена данными объединяемого файла. Продолжить?",
    "Warning! There are unsaved changes in the file. Some of them will be overwritten with merging file. Do you wish to continue?",
    "Achtung! Die Datei enthält ungespeicherte Änderungen. Einige davon werden durch die zusammengeführte Datei überschrieben. Möchten Sie fortfahren?",
    "Attention\u00a0! Le fichier contient des modifications non enregistrées. Certaines seront remplacées par le fichier fusionné. Voulez-vous continuer\u00a0?"};
inline constexpr Message unsaved_copy{
    "Внимание! В файле есть несохранённые изменения. Часть из них может быть заменена при копировании. Продолжить?",
    "Attention! There are unsaved changes in the file. Some of them can be overwrited with copy operation. Would you like to continue?",
    "Achtung! Die Datei enthält ungespeicherte Änderungen. Einige davon können beim Kopieren überschrieben werden. Möchten Sie fortfahren?",
    "Attention\u00a0! Le fichier contient des modifications non enregistrées. Certaines peuvent être remplacées par la copie. Voulez-vous continuer\u00a0?"};
inline constexpr Message unsaved_exit{
    "Внимание! В файле есть несохранённые изменения. Вы уверены, что хотите закрыть программу без их сохранения?",
    "Warning! There are unsaved changes in the file. Are you sure that you want to close program without saving?",
    "Achtung! Die Datei enthält ungespeicherte Änderungen. Möchten Sie das Programm wirklich schließen, ohne zu speichern?",
    "Attention\u00a0! Le fichier contient des modifications non enregistrées. Voulez-vous vraiment fermer le programme sans enregistrer\u00a0?"};
// A short caption-style text; read_failed below is the longer form that also carries the file name
// and the reason.
inline constexpr Message cannot_open_file{"Невозможно открыть файл", "Cannot open file",
                                          "Die Datei kann nicht geöffnet werden", "Impossible d'ouvrir le fichier"};
// Takes two %s arguments, filled in order: the first goes inside the quotes as the file name, the
// second after the colon; each language uses its own quote marks around the first.
inline constexpr Message read_failed{
    "Не удаётся прочитать файл «%s»: %s. Файл не загружен.",
    "Cannot read the file \"%s\": %s. The file was not loaded.",
    "Die Datei „%s“ kann nicht gelesen werden: %s. Die Datei wurde nicht geladen.",
    "Impossible de lire le fichier «\u00a0%s\u00a0»\u00a0: %s. Le fichier n'a pas été chargé."};
inline constexpr Message file_loaded{"Файл успешно загружен", "File successfully loaded",
                                     "Datei erfolgreich geladen", "Fichier chargé avec succès"};
inline constexpr Message file_merged{"Файл успешно объединён", "File successfully merged",
                                     "Datei erfolgreich zusammengeführt", "Fichier fusionné avec succès"};
inline constexpr Message settings_copied{"Настройки успешно скопированы.", "Settings successfully copied.",
                                         "Einstellungen erfolgreich kopiert.", "Paramètres copiés avec succès."};
inline constexpr Message open_title{"Загрузка файла конфигурации", "Loading configuration file",
                                    "Konfigurationsdatei laden", "Chargement du fichier de configuration"};
inline constexpr Message merge_title{"Объединение файла конфигурации", "Merging configuration file",
                                     "Konfigurationsdatei zusammenführen", "Fusion du fichier de configuration"};
inline constexpr Message save_title{"Сохранение файла конфигурации", "Saving configuration file",
                                    "Konfigurationsdatei speichern", "Enregistrement du fichier de configuration"};
// A format name, so it is identical in all four languages.
inline constexpr Message filter_eva_dts{"EVA-DTS", "EVA-DTS", "EVA-DTS", "EVA-DTS"};
inline constexpr Message filter_all_files{"Все файлы", "All files", "Alle Dateien", "Tous les fichiers"};
// Uses %S where the other texts use %s; the formatter sees a different specifier, so all four
// languages keep the same capital form.
inline constexpr Message filter_for_vm{"Для автомата %S", "For VM %S", "Für Automat %S", "Pour le distributeur %S"};
inline constexpr Message filter_specific_vm{"Для конкретного автомата", "For specific VM", "Für einen bestimmten Automaten",
                                            "Pour un distributeur précis"};
inline constexpr Message filter_all_vms{"Для всех автоматов", "For all VMs", "Für alle Automaten",
                                        "Pour tous les distributeurs"};

// Buttons of our dialogs.
inline constexpr Message button_ok{"ОК", "OK", "OK", "OK"};
// These mirror the standard dialog buttons; SolubleNamesDialog takes its OK and Cancel labels from
// msg::dialogs rather than from here.
inline constexpr Message button_cancel{"Отмена", "Cancel", "Abbrechen", "Annuler"};
inline constexpr Message button_yes{"Да", "Yes", "Ja", "Oui"};
inline constexpr Message button_no{"Нет", "No", "Nein", "Non"};

// Save dialog.
inline constexpr Message save_dialog_title{"Сохранение файла", "Saving file", "Datei speichern",
                                           "Enregistrement du fichier"};
// One %s, for the file name the user is saving under.
inline constexpr Message saving_at_name{"Вы сохраняете файл под именем %s.", "You are saving at name %s.",
                                        "Sie speichern unter dem Namen %s.", "Vous enregistrez sous le nom %s."};
inline constexpr Message name_for_all_vms{"Файл с таким именем будет принят ВСЕМИ автоматами",
                                          "File with such name will be accepted by ALL VMs",
                                          "Eine Datei mit diesem Namen wird von ALLEN Automaten angenommen",
                                          "Un fichier portant ce nom sera accepté par TOUS les distributeurs"};
// The %s is the ending of a machine number, not the whole number.
inline constexpr Message name_for_one_vm{
    "Файл с таким именем будет принят автоматом, номер которого оканчивается на %s.",
    "File with such name will be accepted by VM with number ends with %s.",
    "Eine Datei mit diesem Namen wird von dem Automaten angenommen, dessen Nummer auf %s endet.",
    "Un fichier portant ce nom sera accepté par le distributeur dont le numéro se termine par %s."};
inline constexpr Message name_unsupported{
    "ВНИМАНИЕ! Такое имя файла не поддерживается автоматами Mervik, и файл не будет ими принят.",
    "ATTENTION! This file name in not supported by Mervik VMs and will not be accepted by VMs.",
    "ACHTUNG! Dieser Dateiname wird von Mervik-Automaten nicht unterstützt und von den Automaten nicht angenommen.",
    "ATTENTION\u00a0! Ce nom de fichier n'est pas pris en charge par les distributeurs Mervik et ne sera pas accepté."};
inline constexpr Message keep_file_name{"Не изменять имя файла", "Do not change file name", "Dateinamen nicht ändern",
                                        "Ne pas modifier le nom du fichier"};
inline constexpr Message save_for_vm{"Сохранить для автомата:", "Save for VM:", "Für Automat speichern:",
                                     "Enregistrer pour le distributeur\u00a0:"};
inline constexpr Message save_for_all_vms{"Сохранить для всех автоматов", "Save for all VMs",
                                          "Für alle Automaten speichern", "Enregistrer pour tous les distributeurs"};
// Its text covers saving for all machines combined with a changed machine number, and warns that
// every machine would get that same number.
inline constexpr Message all_vms_question{
    "Вы сохраняете файл для ВСЕХ автоматов. При этом вы решили изменить номер автомата, и он будет установлен одинаковым для всех автоматов. Продолжить сохранение?",
    "You are saving the file for ALL VMs. At the same time you chose to change VM number and it will be set for all VMs to the same value. Do you wish to continue saving?",
    "Sie speichern die Datei für ALLE Automaten. Gleichzeitig haben Sie die Automatennummer geändert; sie wird für alle Automaten auf denselben Wert gesetzt. Möchten Sie mit dem Speichern fortfahren?",
    "Vous enregistrez le fichier pour TOUS les distributeurs. Vous avez aussi choisi de modifier le numéro du distributeur\u00a0: il sera identique pour tous les distributeurs. Voulez-vous continuer l'enregistrement\u00a0?"};
// German and French spell the allowed letters out as A–Z, while Russian and English say "English
// letters".
inline constexpr Message vm_number_letters_only{
    "Номер автомата может содержать только цифры и английские буквы.",
    "VM number must contain numbers and english letters only.",
    "Die Automatennummer darf nur Ziffern und lateinische Buchstaben (A–Z) enthalten.",
    "Le numéro du distributeur ne doit contenir que des chiffres et des lettres latines (A–Z)."};
inline constexpr Message vm_number_required{
    "При сохранении для отдельного автомата необходимо ввести номер автомата.",
    "When saving for individual VM you must type VM number.",
    "Beim Speichern für einen einzelnen Automaten müssen Sie die Automatennummer eingeben.",
    "Pour enregistrer pour un distributeur précis, vous devez saisir son numéro."};
// In save_configuration the %s gets only the chosen file name (input.file_name), not its folder,
// so the user sees "config.txt" rather than a full path.
inline constexpr Message file_exists{"Файл %s уже существует. Перезаписать его?",
                                     "File %s allready exists. Do you wish overwrite it?",
                                     "Die Datei %s existiert bereits. Möchten Sie sie überschreiben?",
                                     "Le fichier %s existe déjà. Voulez-vous le remplacer\u00a0?"};
// save_configuration shows this for a path too long to keep as the document's current path, and
// for any save outcome other than a write failure; in both cases it returns 1.
inline constexpr Message cannot_create_file{
    "Невозможно создать файл. Попробуйте другой диск или убедитесь, что файл не открыт другим приложением.",
    "Cannot create file. Please try another disk or be sure that the file is not opened with another application.",
    "Die Datei kann nicht erstellt werden. Versuchen Sie einen anderen Datenträger oder stellen Sie sicher, dass die Datei nicht von einer anderen Anwendung geöffnet ist.",
    "Impossible de créer le fichier. Essayez un autre disque ou vérifiez que le fichier n'est pas ouvert par une autre application."};
// save_configuration shows this only when save_configuration_file reports
// SaveOutcome::WriteFailed, and then returns 0.
inline constexpr Message saving_error{"Ошибка сохранения. Попробуйте сохранить на другой диск.",
                                      "Saving error. Please try to save to another disk.",
                                      "Fehler beim Speichern. Bitte speichern Sie auf einem anderen Datenträger.",
                                      "Erreur d'enregistrement. Essayez d'enregistrer sur un autre disque."};
// Unlike file_exists, its %s gets the full path, so a save to /tmp/x.txt shows /tmp/x.txt in full.
inline constexpr Message file_saved{"Файл успешно сохранён под именем %s", "File has been successfully saved with name %s",
                                    "Die Datei wurde erfolgreich unter dem Namen %s gespeichert",
                                    "Le fichier a été enregistré avec succès sous le nom %s"};

// Settings store.
inline constexpr Message store_access_load{
    "Ошибка доступа к файлу настроек. Программа не может сохранять и загружать свои параметры.",
    "Error accessing registry. Program cannot save and load its parameters.",
    "Fehler beim Zugriff auf die Einstellungen. Das Programm kann seine Parameter nicht speichern und laden.",
    "Erreur d'accès aux paramètres. Le programme ne peut ni enregistrer ni charger ses paramètres."};
// Asks a yes/no question about setting up the soluble names, where the other store_* texts only
// report a failure.
inline constexpr Message store_first_start{
    "Не найдены настройки программы. Настроить названия порошков для Verda?",
    "Cannot locate program settings. Do you wish setup solubles names for Verda?.",
    "Die Programmeinstellungen wurden nicht gefunden. Möchten Sie die Namen der Instantprodukte für Verda festlegen?",
    "Paramètres du programme introuvables. Voulez-vous définir les noms des solubles pour Verda\u00a0?"};
inline constexpr Message store_open_error{
    "Ошибка открытия файла настроек. Невозможно загрузить настройки.",
    "Error opening registry key. Can not load settings.",
    "Fehler beim Öffnen der Einstellungen. Die Einstellungen können nicht geladen werden.",
    "Erreur d'ouverture des paramètres. Impossible de charger les paramètres."};
// These three texts all end by saying the parameters were not saved; they differ only in the step
// that failed: access, creation or writing.
inline constexpr Message store_access_save{
    "Ошибка доступа к файлу настроек. Параметры не сохранены.", "Error accessing registry. Parameters are not saved.",
    "Fehler beim Zugriff auf die Einstellungen. Die Parameter wurden nicht gespeichert.",
    "Erreur d'accès aux paramètres. Les paramètres ne sont pas enregistrés."};
inline constexpr Message store_create_error{
    "Ошибка создания файла настроек. Параметры не сохранены.", "Error creating registry key. Parameters are not saved.",
    "Fehler beim Anlegen der Einstellungen. Die Parameter wurden nicht gespeichert.",
    "Erreur de création des paramètres. Les paramètres ne sont pas enregistrés."};
inline constexpr Message store_save_error{
    "Ошибка записи в файл настроек. Параметры не сохранены.", "Error saving to registry. Parameters are not saved.",
    "Fehler beim Schreiben der Einstellungen. Die Parameter wurden nicht gespeichert.",
    "Erreur d'écriture des paramètres. Les paramètres ne sont pas enregistrés."};

// Soluble names.
inline constexpr Message hotcont_title{"Названия порошков для Verda", "Setting soluble names for Verda",
                                       "Namen der Instantprodukte für Verda festlegen",
                                       "Noms des solubles pour Verda"};
// SolubleNamesDialog fills %u with the row index plus one, so in English the six rows read
// "Soluble 1:" to "Soluble 6:".
inline constexpr Message hotcont_label{"Порошок %u:", "Soluble %u:", "Instantprodukt %u:", "Soluble %u\u00a0:"};
// Also filled with index plus one, naming the first empty field found on OK; with the third field
// empty the English reads "soluble 3 name is absent.".
inline constexpr Message hotcont_absent{"Не задано название порошка %u.", "soluble %u name is absent.",
                                        "Der Name des Instantprodukts %u fehlt.", "Le nom du soluble %u est absent."};
// Plain container names, in contrast to soluble_numbered below, which builtin_soluble_names
// formats into "soluble 1" to "soluble 6".
inline constexpr Message soluble_milk{"молоко", "milk", "Milch", "lait"};
inline constexpr Message soluble_tea{"чай", "tea", "Tee", "thé"};
inline constexpr Message soluble_chocolate{"шоколад", "chocolate", "Schokolade", "chocolat"};
inline constexpr Message soluble_broth{"бульон", "broth", "Brühe", "bouillon"};
// Lower-case in Russian, English and French, so the numbered names match the style of the plain
// names above.
inline constexpr Message soluble_numbered{"порошок %u", "soluble %u", "Instantprodukt %u", "soluble %u"};

// Master / slave copy.
inline constexpr Message copy_title{"Копирование настроек: ведущая → ведомая секция", "Master / Slave copy", "Master/Slave kopieren",
                                    "Copie maître / esclave"};
inline constexpr Message copy_snack{"Копировать настройки снеков", "Copy snack settings", "Snack-Einstellungen kopieren",
                                    "Copier les paramètres snack"};
inline constexpr Message copy_coffee{"Копировать настройки кофе", "Copy coffee settings", "Kaffee-Einstellungen kopieren",
                                     "Copier les paramètres café"};
// Direction of the master / slave copy, by section number: 1 to 2 or 2 to 1.
inline constexpr Message copy_1_to_2{"Из 1 в 2", "From 1 to 2", "Von 1 nach 2", "De 1 vers 2"};
inline constexpr Message copy_2_to_1{"Из 2 в 1", "From 2 to 1", "Von 2 nach 1", "De 2 vers 1"};

// Shared editors.
inline constexpr Message dont_change{"Не изменять", "Don't change", "Nicht ändern", "Ne pas modifier"};
// The same words as dont_change, framed by dashes.
inline constexpr Message list_dont_change{"-- Не изменять --", "-- Don't change --", "-- Nicht ändern --",
                                          "-- Ne pas modifier --"};
inline constexpr Message choice_no{"Нет", "No", "Nein", "Non"};
inline constexpr Message choice_yes{"Да", "Yes", "Ja", "Oui"};
inline constexpr Message choice_disable{"Запретить", "Disable", "Deaktivieren", "Désactiver"};
inline constexpr Message choice_enable{"Разрешить", "Enable", "Aktivieren", "Activer"};
// Each money_* text starts with one %s before the error, so all four languages take one argument
// in the same place; in English it is followed directly by "error", in the others by a colon.
inline constexpr Message money_too_many_decimals{
    "%s: ошибка. Слишком много цифр после десятичной точки.", "%s error. Too many digits after the decimal point.",
    "%s: Fehler. Zu viele Ziffern nach dem Dezimalpunkt.", "%s\u00a0: erreur. Trop de chiffres après le point décimal."};
inline constexpr Message money_second_point{
    "%s: ошибка. Можно использовать только одну десятичную точку.", "%s error. Single decimal point can be used only.",
    "%s: Fehler. Es darf nur ein Dezimalpunkt verwendet werden.", "%s\u00a0: erreur. Un seul point décimal est autorisé."};
inline constexpr Message money_bad_character{
    "%s: ошибка. Можно использовать только цифры и десятичную точку.",
    "%s error. Numbers and decimal point can be used only.",
    "%s: Fehler. Es dürfen nur Ziffern und der Dezimalpunkt verwendet werden.",
    "%s\u00a0: erreur. Seuls les chiffres et le point décimal sont autorisés."};
// The last of the money_* checks; like the others it names the field through the leading %s.
inline constexpr Message money_too_big{"%s: ошибка. Введена слишком большая сумма.", "%s error. Too big credit entered.",
                                       "%s: Fehler. Der eingegebene Betrag ist zu groß.",
                                       "%s\u00a0: erreur. Le montant saisi est trop élevé."};

// Pointers to the messages above in the order they are declared, so code can walk the whole set
// without naming each one; a message left out of this list is not reached by such a walk.
inline constexpr const Message* shell_messages[] = {
    &caption_error, &caption_shell_warning, &caption_ok, &caption_attention, &caption_first_start,
    &menu_file, &menu_settings, &menu_language, &menu_new_defaults,
    &menu_new_empty, &menu_copy, &menu_open, &menu_merge, &menu_save, &menu_save_as, &menu_soluble_names,
    &menu_russian, &menu_english, &menu_french, &menu_german, &unsaved_lose, &unsaved_merge, &unsaved_copy,
    &unsaved_exit, &cannot_open_file, &read_failed, &file_loaded, &file_merged, &settings_copied, &open_title, &merge_title,
    &save_title, &filter_eva_dts, &filter_all_files, &filter_for_vm, &filter_specific_vm, &filter_all_vms,
    &button_ok, &button_cancel, &button_yes, &button_no, &save_dialog_title, &saving_at_name, &name_for_all_vms,
    &name_for_one_vm, &name_unsupported, &keep_file_name, &save_for_vm, &save_for_all_vms, &all_vms_question,
    &vm_number_letters_only, &vm_number_required, &file_exists, &cannot_create_file, &saving_error, &file_saved,
    &store_access_load, &store_first_start, &store_open_error, &store_access_save, &store_create_error,
    &store_save_error, &hotcont_title, &hotcont_label, &hotcont_absent, &soluble_milk, &soluble_tea,
    &soluble_chocolate, &soluble_broth, &soluble_numbered, &copy_title, &copy_snack,
    &copy_coffee, &copy_1_to_2, &copy_2_to_1, &dont_change, &list_dont_change, &choice_no, &choice_yes,
    &choice_disable, &choice_enable, &money_too_many_decimals, &money_second_point, &money_bad_character,
    &money_too_big,
};

}  // namespace mervik::msg::shell
