/*
 * Holds the texts of the viewer's shell as Message values with four translations each, in the
 * order Russian, English, German and French; a language index picks one. Some texts carry %s
 * placeholders that the message formatter fills, and an ampersand marks a Qt mnemonic letter in
 * menus and labels. viewer_messages gathers every message defined here into one array.
 */
#pragma once
// Texts of the audit viewer's shell: menus, file dialogs, message boxes and the
// settings store. Russian, English, German, French.
#include "common/message.hpp"

namespace mervik::msg::viewer {

// Captions and buttons.
inline constexpr Message caption_error{"Ошибка", "Error", "Fehler", "Erreur"};
// The caption ViewerPrompter puts on the audit reader's prompts.
inline constexpr Message caption_warning{"Предупреждение", "Warning", "Warnung", "Avertissement"};
// The dialogs' OK buttons take button_ok, not this text.
inline constexpr Message caption_ok{"Ok", "Ok", "Ok", "Ok"};
// ask_yes_no_cancel hands these to run_box in the order Yes, No, Cancel, so a box closed without a
// button answers Cancel.
inline constexpr Message button_yes{"Да", "Yes", "Ja", "Oui"};
inline constexpr Message button_no{"Нет", "No", "Nein", "Non"};
inline constexpr Message button_cancel{"Отмена", "Cancel", "Abbrechen", "Annuler"};
inline constexpr Message button_ok{"OK", "OK", "OK", "OK"};

// Menus. Each language's menu offers the languages in its own words; only the German
// menu has the German item.
inline constexpr Message menu_file{"&Файл", "&File", "&Datei", "&Fichier"};
// Unlike the two menu titles around it, this item has no mnemonic marker.
inline constexpr Message menu_open{"Открыть", "Open", "Öffnen", "Ouvrir"};
inline constexpr Message menu_export{"Экспорт в Excel", "Export to Excel", "Nach Excel exportieren",
                                     "Exporter vers Excel"};
inline constexpr Message menu_language{"&Язык", "&Language", "&Sprache", "&Langue"};
// Each language item is worded in the current language, so one menu lists every language in a
// single tongue.
inline constexpr Message menu_russian{"Русский", "Russian", "Russisch", "Russe"};
inline constexpr Message menu_english{"Английский", "English", "Englisch", "Anglais"};
inline constexpr Message menu_french{"Французский", "French", "Französisch", "Français"};
// The English entry here is the German word itself, the same as the German entry.
inline constexpr Message menu_german{"Немецкий", "Deutsch", "Deutsch", "Allemand"};

// Open and export.
inline constexpr Message open_title{"Открыть файл аудита", "Open audit file", "Auditdatei öffnen",
                                    "Ouvrir un fichier d'audit"};
// The same in every language, being the name of a format.
inline constexpr Message filter_dts{"EVA-DTS", "EVA-DTS", "EVA-DTS", "EVA-DTS"};
inline constexpr Message filter_all{"Все файлы", "All files", "Alle Dateien", "Tous les fichiers"};
inline constexpr Message cannot_open{"Не удаётся открыть файл", "Cannot open file",
                                     "Die Datei kann nicht geöffnet werden", "Impossible d'ouvrir le fichier"};
// Two %s: the file name first, then the reason. The French text puts non-breaking spaces inside
// the guillemets and before the colon, as French typography does.
inline constexpr Message read_failed{
    "Не удаётся прочитать файл «%s»: %s. Файл не открыт.",
    "Cannot read the file \"%s\": %s. The file was not opened.",
    "Die Datei „%s“ kann nicht gelesen werden: %s. Die Datei wurde nicht geöffnet.",
    "Impossible de lire le fichier «\u00a0%s\u00a0»\u00a0: %s. Le fichier n'a pas été ouvert."};
inline constexpr Message opened{"Файл успешно открыт", "File opened successfully", "Datei erfolgreich geöffnet",
                                "Fichier ouvert avec succès"};
inline constexpr Message export_title{"Экспорт в Excel", "Exporting to Excel", "Export nach Excel",
                                      "Exportation vers Excel"};
// Names the XML spreadsheet format in the file type list.
inline constexpr Message filter_xml{"XML-таблица", "XML-table", "XML-Tabelle", "Tableau XML"};
inline constexpr Message cannot_create{"Не удаётся создать файл", "Cannot create file",
                                       "Die Datei kann nicht erstellt werden", "Impossible de créer le fichier"};
// States that a failed export leaves an existing file as it was; picture_failed makes the same
// statement for pictures.
inline constexpr Message export_failed{
    "Не удалось записать файл экспорта. Существующий файл не изменён.",
    "The export file could not be written. An existing file was left unchanged.",
    "Die Exportdatei konnte nicht geschrieben werden. Eine vorhandene Datei bleibt unverändert.",
    "Le fichier d'exportation n'a pas pu être écrit. Un fichier existant n'a pas été modifié."};

// The sales page: paid vends per product as a bar chart, saved as a picture on request.
inline constexpr Message sales_show{"&Показать:", "&Show:", "&Anzeigen:", "&Afficher\u00a0:"};
// Count and value are the two things the sales page can chart, each with its own title below.
inline constexpr Message sales_count{"Количество платных продаж", "Number of paid vends", "Anzahl bezahlter Verkäufe",
                                     "Nombre de ventes payées"};
inline constexpr Message sales_value{"Сумма платных продаж", "Value of paid vends", "Wert bezahlter Verkäufe",
                                     "Montant des ventes payées"};
// The two periods, since the last reset and overall, match the resettable and total counters of
// the audit data.
inline constexpr Message sales_since_reset{"Со сброса", "Since reset", "Seit Rücksetzung", "Depuis RAZ"};
inline constexpr Message sales_total{"Всего", "Total", "Gesamt", "Total"};
inline constexpr Message sales_title_count{"Платные продажи по товарам", "Paid vends per product",
                                           "Bezahlte Verkäufe je Produkt", "Ventes payées par produit"};
inline constexpr Message sales_title_value{"Сумма платных продаж по товарам", "Value of paid vends per product",
                                           "Wert bezahlter Verkäufe je Produkt", "Montant des ventes payées par produit"};
inline constexpr Message sales_no_products{"В файле нет товаров.", "The file holds no products.",
                                           "Die Datei enthält keine Produkte.", "Le fichier ne contient aucun produit."};
// The trailing dots mark an item that opens a further dialog; the ampersand picks the mnemonic
// letter.
inline constexpr Message sales_save{"Сохранить как &рисунок...", "Save as &picture...", "Als &Bild speichern...",
                                    "Enregistrer comme &image..."};
inline constexpr Message sales_save_title{"Сохранить диаграмму как рисунок", "Save chart as picture",
                                          "Diagramm als Bild speichern", "Enregistrer le graphique comme image"};
inline constexpr Message filter_png{"Рисунок PNG", "PNG image", "PNG-Bild", "Image PNG"};
// Worded like export_failed so both save failures read the same way.
inline constexpr Message picture_failed{
    "Не удалось записать рисунок. Существующий файл не изменён.",
    "The picture could not be written. An existing file was left unchanged.",
    "Das Bild konnte nicht geschrieben werden. Eine vorhandene Datei bleibt unverändert.",
    "L'image n'a pas pu être écrite. Un fichier existant n'a pas été modifié."};

// The settings store.
inline constexpr Message store_access_load{
    "Ошибка доступа к файлу настроек. Программа не может сохранять и загружать свои параметры.",
    "Error accessing registry. Program cannot save and load its parameters.",
    "Fehler beim Zugriff auf die Einstellungen. Das Programm kann seine Parameter weder speichern noch laden.",
    "Erreur d'accès au fichier de paramètres. Le programme ne peut ni enregistrer ni charger ses paramètres."};
// store_access_load and store_open_load are shown for the AccessError and OpenError results when
// the store is opened for reading at start.
inline constexpr Message store_open_load{
    "Ошибка открытия файла настроек. Невозможно загрузить настройки.",
    "Error opening registry key. Can not load settings.",
    "Fehler beim Öffnen der Einstellungsdatei. Die Einstellungen können nicht geladen werden.",
    "Erreur d'ouverture du fichier de paramètres. Impossible de charger les paramètres."};
// store_save_value, store_create_key and store_access_save answer the SaveError, CreateError and
// AccessError results of the write in store_viewer_language.
inline constexpr Message store_save_value{
    "Ошибка записи в файл настроек. Параметры не сохранены.", "Error saving to registry. Parameters are not saved.",
    "Fehler beim Speichern der Einstellungen. Die Parameter wurden nicht gespeichert.",
    "Erreur d'enregistrement dans le fichier de paramètres. Les paramètres ne sont pas enregistrés."};
// The English texts speak of the registry while the other languages speak of a settings file.
inline constexpr Message store_create_key{
    "Ошибка создания файла настроек. Параметры не сохранены.",
    "Error creating registry key. Parameters are not saved.",
    "Fehler beim Anlegen der Einstellungsdatei. Die Parameter wurden nicht gespeichert.",
    "Erreur de création du fichier de paramètres. Les paramètres ne sont pas enregistrés."};
inline constexpr Message store_access_save{
    "Ошибка доступа к файлу настроек. Параметры не сохранены.", "Error accessing registry. Parameters are not saved.",
    "Fehler beim Zugriff auf die Einstellungen. Die Parameter wurden nicht gespeichert.",
    "Erreur d'accès au fichier de paramètres. Les paramètres ne sont pas enregistrés."};

// Lists each of the 42 messages above exactly once; the store texts come before the sales page
// here, unlike in the definitions.
inline constexpr const Message* viewer_messages[] = {
    &caption_error,  &caption_warning, &caption_ok,       &button_yes,        &button_no,
    &button_cancel,  &button_ok,       &menu_file,        &menu_open,         &menu_export,
    &menu_language,  &menu_russian,    &menu_english,     &menu_french,       &menu_german,
    &open_title,     &filter_dts,      &filter_all,       &cannot_open,       &read_failed,       &opened,
    &export_title,   &filter_xml,      &cannot_create,    &export_failed,     &store_access_load,
    &store_open_load, &store_save_value, &store_create_key, &store_access_save,
    &sales_show,     &sales_count,     &sales_value,      &sales_since_reset, &sales_total,
    &sales_title_count, &sales_title_value, &sales_no_products, &sales_save, &sales_save_title,
    &filter_png,     &picture_failed,
};

}  // namespace mervik::msg::viewer
