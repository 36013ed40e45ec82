/*
 * Defines the user texts of the configuration reader as constexpr Message values, each holding the
 * same text in Russian, English, German and French, in that order. All of them are also listed in
 * config_reader_messages. Apart from the caption, each text ends in a yes/no question. Most ask
 * whether to continue loading; some ask whether to keep showing a warning that can recur; one asks
 * whether to accept the file. Three carry a %S placeholder. The French texts put a no-break space
 * before the question mark and inside guillemets.
 */
#pragma once
// Messages of the configuration reader: envelope, MC5 dispatch and product lines.
// English texts are the ones our machines' users know, word for word.
#include "common/message.hpp"

namespace mervik::msg {

// A caption rather than a question: one word per language, with no placeholder and no question
// mark.
inline constexpr Message caption_warning{"Предупреждение", "Warning", "Achtung", "Attention"};

// Asks whether to continue loading. Its subject is the ST record, which st_repeated places right
// after DXS at the start of the file.
inline constexpr Message no_st_at_start{
    "В начале файла нет записи ST. Продолжить загрузку?",
    "There is no ST field in the file beginning. Do you wish to continue loading?",
    "Am Dateianfang fehlt der Datensatz ST. Möchten Sie mit dem Laden fortfahren?",
    "L'enregistrement ST est absent au début du fichier. Voulez-vous continuer le chargement\u00a0?"};
// Only SE and DXE may follow G85. The question is whether to continue loading, not whether to
// repeat the warning.
inline constexpr Message data_after_g85{
    "После записи G85 в файле могут идти только записи SE и DXE. Продолжить загрузку?",
    "SE or DXE fields can be used only after G85 field in the file. Do you wish to continue loading?",
    "Nach dem Datensatz G85 dürfen in der Datei nur die Datensätze SE und DXE stehen. Möchten Sie mit dem Laden fortfahren?",
    "Après l'enregistrement G85, seuls les enregistrements SE et DXE sont autorisés dans le fichier. Voulez-vous continuer le chargement\u00a0?"};
// One of the repeatable warnings: its question asks whether to keep showing it, not whether to
// continue loading.
inline constexpr Message dxs_not_at_start{
    "Запись DXS может стоять только в начале файла. Показывать это предупреждение дальше?",
    "DXS field can be in the begin of the file only. Do further display this warning?",
    "Der Datensatz DXS darf nur am Dateianfang stehen. Diese Warnung weiterhin anzeigen?",
    "L'enregistrement DXS ne peut figurer qu'au début du fichier. Continuer à afficher cet avertissement\u00a0?"};
// Counterpart of dxs_not_at_start for a file whose beginning has no DXS at all; it asks whether to
// continue loading.
inline constexpr Message no_dxs_at_start{
    "В начале файла нет записи DXS. Продолжить загрузку?",
    "There is no DXS field in the file beginning. Do you wish to continue loading?",
    "Am Dateianfang fehlt der Datensatz DXS. Möchten Sie mit dem Laden fortfahren?",
    "L'enregistrement DXS est absent au début du fichier. Voulez-vous continuer le chargement\u00a0?"};
// Repeatable warning: ST is expected only once, at the start and directly after DXS.
inline constexpr Message st_repeated{
    "Запись ST может стоять только в начале файла, сразу после DXS. Показывать это предупреждение дальше?",
    "ST field can be in the begin of the file just after DXS only. Do further display this warning?",
    "Der Datensatz ST darf nur am Dateianfang direkt nach DXS stehen. Diese Warnung weiterhin anzeigen?",
    "L'enregistrement ST ne peut figurer qu'au début du fichier, juste après DXS. Continuer à afficher cet avertissement\u00a0?"};
// Covers a G85 checksum that cannot be read as a checksum; g85_mismatch covers one that can be
// read but differs.
inline constexpr Message g85_bad_format{
    "Неверный формат контрольной суммы файла. Возможно, файл был сохранён с ошибками или изменён кем-то другим. Продолжить загрузку?",
    "Incorrect file control sum format. File might have been saved with errors or edited by someone else. Would you like to continue loading?",
    "Falsches Format der Prüfsumme. Die Datei wurde möglicherweise fehlerhaft gespeichert oder von jemand anderem bearbeitet. Möchten Sie mit dem Laden fortfahren?",
    "Format de la somme de contrôle incorrect. Le fichier a peut-être été enregistré avec des erreurs ou modifié par quelqu'un d'autre. Voulez-vous continuer le chargement\u00a0?"};
// Names G8501 as the stored checksum that the file's own sum is compared against; it asks whether
// to continue loading.
inline constexpr Message g85_mismatch{
    "Контрольная сумма файла не совпадает с полем G8501. Возможно, файл был сохранён с ошибками или изменён кем-то другим. Продолжить загрузку?",
    "File control sum doesn't equal to the G8501 field. File might have been saved with errors or edited by someone else. Would you like to continue loading?",
    "Die Prüfsumme der Datei stimmt nicht mit dem Feld G8501 überein. Die Datei wurde möglicherweise fehlerhaft gespeichert oder von jemand anderem bearbeitet. Möchten Sie mit dem Laden fortfahren?",
    "La somme de contrôle du fichier ne correspond pas au champ G8501. Le fichier a peut-être été enregistré avec des erreurs ou modifié par quelqu'un d'autre. Voulez-vous continuer le chargement\u00a0?"};
// G85 is expected to hold a single element, and this text refuses G8502 and anything after it.
inline constexpr Message g85_extra_elements{
    "Запись G85 содержит только контрольную сумму. G8502 и далее не поддерживаются. Продолжить загрузку?",
    "G85 field is for control sum only. G8502 and more are not supported. Would you like to continue loading?",
    "Der Datensatz G85 enthält nur die Prüfsumme. G8502 und weitere werden nicht unterstützt. Möchten Sie mit dem Laden fortfahren?",
    "L'enregistrement G85 ne contient que la somme de contrôle. G8502 et suivants ne sont pas pris en charge. Voulez-vous continuer le chargement\u00a0?"};
// Repeatable warning about both where G85 stands and how often: directly before SE, and once.
inline constexpr Message g85_repeated{
    "Запись G85 должна стоять непосредственно перед SE и только один раз в файле. Показывать это предупреждение дальше?",
    "G85 field must be just before SE field and inserted only once in the file. Do further display this warning?",
    "Der Datensatz G85 muss direkt vor SE und nur einmal in der Datei stehen. Diese Warnung weiterhin anzeigen?",
    "L'enregistrement G85 doit se trouver juste avant SE et une seule fois dans le fichier. Continuer à afficher cet avertissement\u00a0?"};
// Covers an SE reached with no G85 before it. The German and French texts say Datensatz or
// enregistrement where the English says field.
inline constexpr Message g85_missing_before_se{
    "Перед записью SE нет записи G85 с контрольной суммой. Возможно, файл был сохранён с ошибками или изменён кем-то другим. Продолжить загрузку?",
    "G85 field with file control sum is missing before SE field. File might have been saved with errors or edited by someone else. Would you like to continue loading?",
    "Vor dem Datensatz SE fehlt der Datensatz G85 mit der Prüfsumme. Die Datei wurde möglicherweise fehlerhaft gespeichert oder von jemand anderem bearbeitet. Möchten Sie mit dem Laden fortfahren?",
    "L'enregistrement G85 avec la somme de contrôle manque avant l'enregistrement SE. Le fichier a peut-être été enregistré avec des erreurs ou modifié par quelqu'un d'autre. Voulez-vous continuer le chargement\u00a0?"};
// SE01 holds a line count (see se01_mismatch); this text covers a value that cannot be read as a
// count.
inline constexpr Message se01_bad_format{
    "Неверный формат поля SE01 в файле. Продолжить загрузку?",
    "Incorrect SE01 format in the file. Would you like to continue loading?",
    "Falsches Format des Feldes SE01 in der Datei. Möchten Sie mit dem Laden fortfahren?",
    "Format du champ SE01 incorrect dans le fichier. Voulez-vous continuer le chargement\u00a0?"};
// Covers an SE01 that can be read but differs from the number of lines in the file.
inline constexpr Message se01_mismatch{
    "Поле SE01 не совпадает с числом строк файла. Возможно, файл был сохранён с ошибками. Продолжить загрузку?",
    "SE01 record in the file does equals to the file lines number. The file might have been saved with errors. Would you like to continue loading?",
    "Das Feld SE01 stimmt nicht mit der Zeilenzahl der Datei überein. Die Datei wurde möglicherweise fehlerhaft gespeichert. Möchten Sie mit dem Laden fortfahren?",
    "Le champ SE01 ne correspond pas au nombre de lignes du fichier. Le fichier a peut-être été enregistré avec des erreurs. Voulez-vous continuer le chargement\u00a0?"};
// Repeatable warning: SE is expected once, directly before DXE.
inline constexpr Message se_repeated{
    "Запись SE должна стоять непосредственно перед DXE и только один раз в файле. Показывать это предупреждение дальше?",
    "SE field must be just before DXE and inserted only once in the file. Do further display this warning?",
    "Der Datensatz SE muss direkt vor DXE und nur einmal in der Datei stehen. Diese Warnung weiterhin anzeigen?",
    "L'enregistrement SE doit se trouver juste avant DXE et une seule fois dans le fichier. Continuer à afficher cet avertissement\u00a0?"};
// Covers a DXE with no SE before it; all four texts add that G85 and its checksum may be missing
// too.
inline constexpr Message se_missing_before_dxe{
    "Перед записью DXE нет записи SE (возможно, нет и G85 с контрольной суммой). Возможно, файл был сохранён с ошибками или изменён кем-то другим. Продолжить загрузку?",
    "SE field is MC502 field is missing before DXE field (G85 and control sum might be missing as well). File might have been saved with errors or edited by someone else. Would you like to continue loading?",
    "Vor dem Datensatz DXE fehlt der Datensatz SE (G85 und die Prüfsumme fehlen möglicherweise ebenfalls). Die Datei wurde möglicherweise fehlerhaft gespeichert oder von jemand anderem bearbeitet. Möchten Sie mit dem Laden fortfahren?",
    "L'enregistrement SE manque avant l'enregistrement DXE (G85 et la somme de contrôle manquent peut-être aussi). Le fichier a peut-être été enregistré avec des erreurs ou modifié par quelqu'un d'autre. Voulez-vous continuer le chargement\u00a0?"};
// Repeatable warning: DXE is expected once, at the very end.
inline constexpr Message dxe_repeated{
    "Запись DXE должна стоять в конце файла и только один раз. Показывать это предупреждение дальше?",
    "DXE field must be at the end of the file and only once in the file. Do further display this warning?",
    "Der Datensatz DXE muss am Dateiende und nur einmal in der Datei stehen. Diese Warnung weiterhin anzeigen?",
    "L'enregistrement DXE doit se trouver à la fin du fichier et une seule fois. Continuer à afficher cet avertissement\u00a0?"};
// Concerns the machine serial number as held in IC101; ic106_error is the same text for IC106.
inline constexpr Message ic101_error{
    "Ошибка в номере автомата в файле (IC101). Продолжить загрузку?",
    "Error in the file of the VM serial number (IC101). Would you like to continue loading?",
    "Fehler in der Automatennummer in der Datei (IC101). Möchten Sie mit dem Laden fortfahren?",
    "Erreur dans le numéro du distributeur dans le fichier (IC101). Voulez-vous continuer le chargement\u00a0?"};
// Differs from ic101_error only in the element named in parentheses.
inline constexpr Message ic106_error{
    "Ошибка в номере автомата в файле (IC106). Продолжить загрузку?",
    "Error in the file of the VM serial number (IC106). Would you like to continue loading?",
    "Fehler in der Automatennummer in der Datei (IC106). Möchten Sie mit dem Laden fortfahren?",
    "Erreur dans le numéro du distributeur dans le fichier (IC106). Voulez-vous continuer le chargement\u00a0?"};
// The Russian and English texts speak of where the decimal point goes, the German and French of
// the number of decimals, all for IC401.
inline constexpr Message ic401_error{
    "Ошибка положения десятичной точки в файле (IC401). Продолжить загрузку?",
    "Error of decimal point place inside file (IC401). Would you like to continue loading?",
    "Fehler bei den Nachkommastellen in der Datei (IC401). Möchten Sie mit dem Laden fortfahren?",
    "Erreur du nombre de décimales dans le fichier (IC401). Voulez-vous continuer le chargement\u00a0?"};
// Covers the currency code in IC402; like the other IC texts it asks whether to continue loading.
inline constexpr Message ic402_error{
    "Ошибка кода валюты в файле (IC402). Продолжить загрузку?",
    "Error of currency code inside file (IC402). Would you like to continue loading?",
    "Fehler im Währungscode in der Datei (IC402). Möchten Sie mit dem Laden fortfahren?",
    "Erreur du code de devise dans le fichier (IC402). Voulez-vous continuer le chargement\u00a0?"};
// %S takes the name of the unsupported record. Each language wraps it in its own quotes (« », " ",
// „ “), so the inserted name needs no quotes of its own.
inline constexpr Message unknown_record{
    "Запись «%S» не поддерживается программой. Строка файла будет пропущена. Показывать это предупреждение дальше?",
    "Record \"%S\" is not supported by the program. File line will be ignored. Do further display this warning?",
    "Der Datensatz „%S“ wird vom Programm nicht unterstützt. Die Zeile wird übersprungen. Diese Warnung weiterhin anzeigen?",
    "L'enregistrement «\u00a0%S\u00a0» n'est pas pris en charge par le programme. La ligne sera ignorée. Continuer à afficher cet avertissement\u00a0?"};
// %S takes the line that lacks a '*'. The line is skipped, and the question is whether to keep
// showing this warning.
inline constexpr Message line_without_star{
    "В строке «%S» файла нет символа *. Строка будет пропущена. Показывать это предупреждение дальше?",
    "There is no * symbol in the line \"%S\" in the file. The line will be ignored. Do further display this warning?",
    "In der Zeile „%S“ der Datei fehlt das Zeichen *. Die Zeile wird übersprungen. Diese Warnung weiterhin anzeigen?",
    "La ligne «\u00a0%S\u00a0» du fichier ne contient pas de symbole *. La ligne sera ignorée. Continuer à afficher cet avertissement\u00a0?"};
// The only text here that asks whether to accept the file rather than whether to continue loading
// or keep warning.
inline constexpr Message no_dxe_at_end{
    "В конце файла нет поля DXE. Принять файл?",
    "There is no DXE field in the end of file. Do accept the file?",
    "Am Dateiende fehlt das Feld DXE. Datei trotzdem übernehmen?",
    "Le champ DXE est absent à la fin du fichier. Accepter le fichier\u00a0?"};

// Starts the MC5 texts. MC501 holds the block number, and this repeatable warning covers an MC501
// in error.
inline constexpr Message mc501_error{
    "Ошибка поля MC501 в файле (номер блока MC5). Показывать это предупреждение дальше?",
    "Error MC501 inside file (MC5 block number). Do further display this warning?",
    "Fehler im Feld MC501 der Datei (MC5-Blocknummer). Diese Warnung weiterhin anzeigen?",
    "Erreur du champ MC501 dans le fichier (numéro de bloc MC5). Continuer à afficher cet avertissement\u00a0?"};
// Covers an MC501 that does not equal the MC5 block number; like mc501_error, it asks whether to
// keep showing the warning.
inline constexpr Message mc501_mismatch{
    "Поле MC501 в файле не совпадает с номером блока MC5. Возможно, файл был сохранён с ошибками или изменён кем-то другим. Показывать это предупреждение дальше?",
    "MC501 field inside file doesn't equal to the MC5 block number. File might have been saved with errors or edited by someone else. Do further display this warning?",
    "Das Feld MC501 der Datei stimmt nicht mit der MC5-Blocknummer überein. Die Datei wurde möglicherweise fehlerhaft gespeichert oder von jemand anderem bearbeitet. Diese Warnung weiterhin anzeigen?",
    "Le champ MC501 du fichier ne correspond pas au numéro de bloc MC5. Le fichier a peut-être été enregistré avec des erreurs ou modifié par quelqu'un d'autre. Continuer à afficher cet avertissement\u00a0?"};
// Covers a missing MC502, the identifier type. The line is skipped, and the question is whether to
// continue loading.
inline constexpr Message mc502_missing{
    "Нет поля MC502 (тип идентификатора MC5). Строка будет пропущена. Продолжить загрузку?",
    "MC502 field is missing (MC5 identifier type). Line will be ignored. Would you like to continue loading?",
    "Das Feld MC502 fehlt (MC5-Kennungstyp). Die Zeile wird übersprungen. Möchten Sie mit dem Laden fortfahren?",
    "Le champ MC502 est absent (type d'identifiant MC5). La ligne sera ignorée. Voulez-vous continuer le chargement\u00a0?"};
// Covers an MC502 that is present but in error; the line is skipped here too.
inline constexpr Message mc502_error{
    "Ошибка в записи MC502 (идентификатор типа данных MC5). Строка будет пропущена. Продолжить загрузку?",
    "Error in the MC502 record (MC5 data type identifier). The line will be ignored. Would you like to continue loading?",
    "Fehler im Datensatz MC502 (MC5-Datentypkennung). Die Zeile wird übersprungen. Möchten Sie mit dem Laden fortfahren?",
    "Erreur dans l'enregistrement MC502 (identifiant de type de données MC5). La ligne sera ignorée. Voulez-vous continuer le chargement\u00a0?"};
// Covers an MC502 with nothing after it; the line is skipped.
inline constexpr Message mc502_no_data{
    "После записи MC502 нет никаких данных. Строка будет пропущена. Продолжить загрузку?",
    "There is no any data after MC502 record. The line will be ignored. Would you like to continue loading?",
    "Nach dem Datensatz MC502 folgen keine Daten. Die Zeile wird übersprungen. Möchten Sie mit dem Laden fortfahren?",
    "Aucune donnée ne suit l'enregistrement MC502. La ligne sera ignorée. Voulez-vous continuer le chargement\u00a0?"};
// %S takes the MC502 value that this version lacks. Unlike the three MC502 texts before it, this
// is a repeatable warning.
inline constexpr Message mc502_unsupported{
    "Ошибка в записи MC502. Значение «%S» не поддерживается этой версией. Показывать это предупреждение дальше?",
    "Error in the MC502 record. Value \"%S\" is not supported by this version. Do further display this warning?",
    "Fehler im Datensatz MC502. Der Wert „%S“ wird von dieser Version nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Erreur dans l'enregistrement MC502. La valeur «\u00a0%S\u00a0» n'est pas prise en charge par cette version. Continuer à afficher cet avertissement\u00a0?"};

// Starts the product texts: PC1 records carry a product's number (PC101), name (PC103) and
// blocking (PC107).
inline constexpr Message pc101_bad{
    "Неверный формат номера товара в записи PC101. Продолжить загрузку?",
    "Incorrect product number format in the PC101 record. Would you like to continue loading?",
    "Falsches Format der Produktnummer im Datensatz PC101. Möchten Sie mit dem Laden fortfahren?",
    "Format du numéro de produit incorrect dans l'enregistrement PC101. Voulez-vous continuer le chargement\u00a0?"};
// Covers a PC101 product number that is missing rather than malformed; all four texts call it
// required.
inline constexpr Message pc101_missing{
    "В записи PC101 нет номера товара. Эта запись обязательна. Продолжить загрузку?",
    "Product number in PC101 record is missing. This record must be present. Would you like to continue loading?",
    "Im Datensatz PC101 fehlt die Produktnummer. Diese Angabe ist Pflicht. Möchten Sie mit dem Laden fortfahren?",
    "Le numéro de produit manque dans l'enregistrement PC101. Cette donnée est obligatoire. Voulez-vous continuer le chargement\u00a0?"};
// Covers a malformed product name in PC103; it asks whether to continue loading.
inline constexpr Message pc103_bad{
    "Неверный формат названия товара в записи PC103. Продолжить загрузку?",
    "Incorrect product name format in the PC103 record. Would you like to continue loading?",
    "Falsches Format des Produktnamens im Datensatz PC103. Möchten Sie mit dem Laden fortfahren?",
    "Format du nom de produit incorrect dans l'enregistrement PC103. Voulez-vous continuer le chargement\u00a0?"};
// Covers a malformed product blocking value in PC107; it asks whether to continue loading.
inline constexpr Message pc107_bad{
    "Неверный формат признака блокировки товара (PC107). Продолжить загрузку?",
    "Incorrect product blocking record format (PC107). Would you like to continue loading?",
    "Falsches Format der Produktsperre (PC107). Möchten Sie mit dem Laden fortfahren?",
    "Format du blocage de produit incorrect (PC107). Voulez-vous continuer le chargement\u00a0?"};
// Starts the PC7 texts: product number (PC701), price list number (PC703) and price (PC704), each
// with a malformed text and a missing text.
inline constexpr Message pc701_bad{
    "Неверный формат номера товара в записи PC701. Продолжить загрузку?",
    "Incorrect product number format in the PC701 record. Do you wish to continue loading?",
    "Falsches Format der Produktnummer im Datensatz PC701. Möchten Sie mit dem Laden fortfahren?",
    "Format du numéro de produit incorrect dans l'enregistrement PC701. Voulez-vous continuer le chargement\u00a0?"};
// Covers a missing PC701 product number, which the texts call required.
inline constexpr Message pc701_missing{
    "В записи PC701 нет номера товара. Эта запись обязательна. Продолжить загрузку?",
    "Product number in PC701 record is missing. This record must be present. Would you like to continue loading?",
    "Im Datensatz PC701 fehlt die Produktnummer. Diese Angabe ist Pflicht. Möchten Sie mit dem Laden fortfahren?",
    "Le numéro de produit manque dans l'enregistrement PC701. Cette donnée est obligatoire. Voulez-vous continuer le chargement\u00a0?"};
// Covers a malformed price list number in PC703.
inline constexpr Message pc703_bad{
    "Неверный номер прайс-листа в записи PC703. Продолжить загрузку?",
    "Incorrect pricelist number in the PC703 record. Would you like to continue loading?",
    "Falsche Preislistennummer im Datensatz PC703. Möchten Sie mit dem Laden fortfahren?",
    "Numéro de liste de prix incorrect dans l'enregistrement PC703. Voulez-vous continuer le chargement\u00a0?"};
// Covers a missing PC703 price list number, which the texts call required.
inline constexpr Message pc703_missing{
    "В записи PC703 нет номера прайс-листа. Эта запись обязательна. Продолжить загрузку?",
    "Pricelist number in PC703 record is missing. This record must be present. Would you like to continue loading?",
    "Im Datensatz PC703 fehlt die Preislistennummer. Diese Angabe ist Pflicht. Möchten Sie mit dem Laden fortfahren?",
    "Le numéro de liste de prix manque dans l'enregistrement PC703. Cette donnée est obligatoire. Voulez-vous continuer le chargement\u00a0?"};
// The PC704 pair is declared missing-first, the reverse of the other pairs, and the array below
// keeps that order.
inline constexpr Message pc704_missing{
    "В записи PC704 нет цены. Эта запись обязательна. Продолжить загрузку?",
    "Price in PC704 record is missing. This record must be present. Would you like to continue loading?",
    "Im Datensatz PC704 fehlt der Preis. Diese Angabe ist Pflicht. Möchten Sie mit dem Laden fortfahren?",
    "Le prix manque dans l'enregistrement PC704. Cette donnée est obligatoire. Voulez-vous continuer le chargement\u00a0?"};
// Covers a malformed price in PC704; it asks whether to continue loading.
inline constexpr Message pc704_bad{
    "Неверная цена в записи PC704. Продолжить загрузку?",
    "Incorrect price in the PC704 record. Do you wish to continue loading?",
    "Falscher Preis im Datensatz PC704. Möchten Sie mit dem Laden fortfahren?",
    "Prix incorrect dans l'enregistrement PC704. Voulez-vous continuer le chargement\u00a0?"};

// Holds all 39 messages above, in declaration order; a message declared above but left out of this
// array cannot be reached through it.
inline constexpr const Message* config_reader_messages[] = {
    &caption_warning, &no_st_at_start, &data_after_g85, &dxs_not_at_start, &no_dxs_at_start,
    &st_repeated, &g85_bad_format, &g85_mismatch, &g85_extra_elements, &g85_repeated,
    &g85_missing_before_se, &se01_bad_format, &se01_mismatch, &se_repeated, &se_missing_before_dxe,
    &dxe_repeated, &ic101_error, &ic106_error, &ic401_error, &ic402_error, &unknown_record,
    &line_without_star, &no_dxe_at_end, &mc501_error, &mc501_mismatch, &mc502_missing,
    &mc502_error, &mc502_no_data, &mc502_unsupported, &pc101_bad, &pc101_missing, &pc103_bad,
    &pc107_bad, &pc701_bad, &pc701_missing, &pc703_bad, &pc703_missing, &pc704_missing, &pc704_bad,
};

}  // namespace mervik::msg
