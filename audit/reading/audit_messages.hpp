/*
 * Defines the audit file reader's prompt texts as compile-time Message constants, and collects
 * their addresses in reader_messages at the end. Each constant takes four positional strings in
 * the order Russian, English, German, French. By their wording the texts fall into a few kinds:
 * faults in how the file is framed by its DXS, ST, G85, SE and DXE records; invalid values, each
 * naming one field code; notices that fields from a given number onward are unsupported; and a few
 * texts with %S or %u placeholders. Because the constants are inline constexpr, every translation
 * unit that includes this header shares one object per name, so an address stored in
 * reader_messages equals the address of that name taken anywhere else.
 */
#pragma once
// Messages of the audit file reader. The English texts are the ones the machines'
// service staff know, word for word (typos included).
#include "common/message.hpp"

namespace mervik::msg::audit {

inline constexpr Message no_st{
    "В начале файла нет записи ST. Продолжить загрузку файла?",
    "ST record is absent in the start of file. Do you want to continue file loading?",
    "Am Dateianfang fehlt der Datensatz ST. Mit dem Laden der Datei fortfahren?",
    "L'enregistrement ST est absent au début du fichier. Continuer le chargement du fichier\u00a0?"};
// With g85_repeated, se_repeated and dxe_repeated, this text sets out the closing order the
// reader's texts describe: G85 once, then SE once, then DXE as the last record. This one covers
// any record other than SE or DXE that comes after G85. Like the other framing faults, it asks
// whether to continue loading, not whether to keep showing the warning.
inline constexpr Message data_after_g85{
    "После записи G85 могут идти только записи SE и DXE. Продолжить загрузку файла?",
    "SE and DXE records only can be after G85 record. Do you want continue file loading?",
    "Nach dem Datensatz G85 dürfen nur die Datensätze SE und DXE folgen. Mit dem Laden der Datei fortfahren?",
    "Seuls les enregistrements SE et DXE peuvent suivre l'enregistrement G85. Continuer le chargement du fichier\u00a0?"};
// Unlike the other framing prompts, this one asks whether to accept the file rather than whether
// to continue loading. The missing record is the one expected at the very end, so by the time it
// is found missing there is nothing left to load.
inline constexpr Message no_dxe{
    "В конце файла нет записи DXE. Принять файл?",
    "DXE record is absent at the end of file. Do you want to Accept the file?",
    "Am Dateiende fehlt der Datensatz DXE. Die Datei annehmen?",
    "L'enregistrement DXE est absent à la fin du fichier. Accepter le fichier\u00a0?"};
// The %S placeholder stands where the offending line goes, in all four languages. A caller that
// passes one string argument therefore fills whichever translation is chosen correctly. A
// translation that dropped %S or used it twice would no longer match that single argument.
inline constexpr Message no_star{
    "В строке %S нет символа *. Строка будет пропущена. Показывать такие предупреждения в дальнейшем?",
    "No * symbol in the line %S. Line will be ignored. Do you want to show the same warnings in the future?",
    "In der Zeile %S fehlt das Zeichen *. Die Zeile wird übersprungen. Solche Warnungen weiterhin anzeigen?",
    "La ligne %S ne contient pas de symbole *. La ligne sera ignorée. Continuer à afficher ces avertissements\u00a0?"};
// This text covers only the position of DXS. The rule that ST comes straight after DXS is carried
// by st_repeated. Changing the required order at the head of the file therefore means editing both
// texts, in all four languages.
inline constexpr Message dxs_repeated{
    "Запись DXS может стоять только в начале файла. Показывать такие предупреждения в дальнейшем?",
    "DXS identifier can be at the beginning of the file only. Do you want to show the same warnings in the future?",
    "Der Datensatz DXS darf nur am Dateianfang stehen. Solche Warnungen weiterhin anzeigen?",
    "L'enregistrement DXS ne peut figurer qu'au début du fichier. Continuer à afficher ces avertissements\u00a0?"};
// By these texts, a file opens with DXS and then ST. The two absence texts, no_dxs and no_st, ask
// whether to keep loading. The two repetition texts, dxs_repeated and this one, ask whether to
// keep showing the warning, which fits a fault that can turn up more than once in one file.
inline constexpr Message st_repeated{
    "Запись ST может стоять только в начале файла, сразу после DXS. Показывать такие предупреждения в дальнейшем?",
    "ST identifier can be at the beginning of the file only just after DXS. Do you want to show the same warnings in the future?",
    "Der Datensatz ST darf nur am Dateianfang direkt nach DXS stehen. Solche Warnungen weiterhin anzeigen?",
    "L'enregistrement ST ne peut figurer qu'au début du fichier, juste après DXS. Continuer à afficher ces avertissements\u00a0?"};
// Record and field codes such as DXS stay in Latin letters in the Russian, German and French
// strings as well. So one search for a code finds all four translations of the text that names it.
inline constexpr Message no_dxs{
    "В начале файла нет записи DXS. Продолжить загрузку файла?",
    "DXS record is absent at the beginning of the file. Do you want to continue file loading?",
    "Am Dateianfang fehlt der Datensatz DXS. Mit dem Laden der Datei fortfahren?",
    "L'enregistrement DXS est absent au début du fichier. Continuer le chargement du fichier\u00a0?"};
// One text covers both halves of the G85 rule: G85 must come before SE, and it may appear only
// once per file. A G85 that is missing before SE altogether has its own prompt, no_g85_before_se,
// which asks whether to continue rather than whether to keep warning.
inline constexpr Message g85_repeated{
    "Запись G85 должна стоять перед строкой SE и только один раз в файле. Показывать такие предупреждения в дальнейшем?",
    "G85 record must be before SE line and can be once per file. Do you want to show the same warnings in the future?",
    "Der Datensatz G85 muss vor der Zeile SE stehen und darf nur einmal in der Datei vorkommen. Solche Warnungen weiterhin anzeigen?",
    "L'enregistrement G85 doit précéder la ligne SE et n'apparaître qu'une fois dans le fichier. Continuer à afficher ces avertissements\u00a0?"};
// The G85 texts split into three cases. This one is for a control sum that cannot be read as a sum
// at all. g85_mismatch is for a sum that reads but differs. g85_extra is for fields after the
// first one.
inline constexpr Message g85_bad_format{
    "Неверный формат контрольной суммы файла. Продолжить загрузку файла?",
    "Incorrect file control sum format. Do you want to continue file loading?",
    "Falsches Format der Prüfsumme der Datei. Mit dem Laden der Datei fortfahren?",
    "Format de la somme de contrôle du fichier incorrect. Continuer le chargement du fichier\u00a0?"};
// This text is for a control sum that is well formed but does not match. A sum that cannot even be
// read gets g85_bad_format instead, so the two prompts tell the user whether the record or the
// file content is at odds.
inline constexpr Message g85_mismatch{
    "Контрольная сумма файла не совпадает. Продолжить загрузку файла?",
    "File control sum did not match. Do you want to continue file loading?",
    "Die Prüfsumme der Datei stimmt nicht überein. Mit dem Laden der Datei fortfahren?",
    "La somme de contrôle du fichier ne correspond pas. Continuer le chargement du fichier\u00a0?"};
// By the numbering in the text, only the first field of G85, which holds the sum, is expected.
// G8502 is named as the first unsupported field. This is a continue-loading question, unlike the
// show-again notices that other records use for unsupported fields.
inline constexpr Message g85_extra{
    "Запись G85 содержит только контрольную сумму. Поля G8502 и далее не поддерживаются. Продолжить загрузку файла?",
    "Only control sum can be in the G85 record. Fields G8502 and larger are not supported. Do you want to continue file loading?",
    "Der Datensatz G85 enthält nur die Prüfsumme. Die Felder ab G8502 werden nicht unterstützt. Mit dem Laden der Datei fortfahren?",
    "L'enregistrement G85 ne contient que la somme de contrôle. Les champs G8502 et suivants ne sont pas pris en charge. Continuer le chargement du fichier\u00a0?"};
// This follows g85_repeated one step later: SE must come before DXE and may appear only once. Its
// show-again question makes it a warning the user can silence. no_se_before_dxe, for an SE that is
// missing before DXE, asks whether to continue instead.
inline constexpr Message se_repeated{
    "Запись SE должна стоять перед строкой DXE и только один раз в файле. Показывать такие предупреждения в дальнейшем?",
    "SE must be before DXE line and can be once per file. Do you want to show the same warnings in the future?",
    "Der Datensatz SE muss vor der Zeile DXE stehen und darf nur einmal in der Datei vorkommen. Solche Warnungen weiterhin anzeigen?",
    "L'enregistrement SE doit précéder la ligne DXE et n'apparaître qu'une fois dans le fichier. Continuer à afficher ces avertissements\u00a0?"};
// G85 holds the file control sum, which g85_bad_format and g85_mismatch check. This text is for
// the case where there is no sum to check at all, rather than a wrong one.
inline constexpr Message no_g85_before_se{
    "Перед SE нет записи G85. Продолжить загрузку файла?",
    "G85 before SE is absent. Do you want to continue file loading?",
    "Vor SE fehlt der Datensatz G85. Mit dem Laden der Datei fortfahren?",
    "L'enregistrement G85 manque avant SE. Continuer le chargement du fichier\u00a0?"};
// SE01 gets the same two-way split as G85. This text covers a field that cannot be read, and
// se01_mismatch covers one that reads but disagrees with the number of lines.
inline constexpr Message se01_bad_format{
    "Неверное поле SE01. Продолжить загрузку файла?",
    "SE01 is incorrect. Do you want to continue file loading?",
    "Das Feld SE01 ist ungültig. Mit dem Laden der Datei fortfahren?",
    "Le champ SE01 est incorrect. Continuer le chargement du fichier\u00a0?"};
// Worked case: if SE01 reads 120 but the number of lines differs, this mismatch text applies. If
// SE01 is not a readable number at all, se01_bad_format applies instead.
inline constexpr Message se01_mismatch{
    "Поле SE01 не совпадает с числом строк. Продолжить загрузку файла?",
    "SE01 field does not match with lines number. Do you want to continue file loading?",
    "Das Feld SE01 stimmt nicht mit der Zeilenzahl überein. Mit dem Laden der Datei fortfahren?",
    "Le champ SE01 ne correspond pas au nombre de lignes. Continuer le chargement du fichier\u00a0?"};
// DXE is the only record whose texts speak of the end of the file. no_dxe covers its absence with
// an accept question. This text covers a DXE that is not last, or that appears more than once.
inline constexpr Message dxe_repeated{
    "Запись DXE должна стоять в конце файла и только один раз. Показывать такие предупреждения в дальнейшем?",
    "DXE must be at the end of file and can be once per file only. Do you want to show the same warnings in the future?",
    "Der Datensatz DXE muss am Dateiende stehen und darf nur einmal vorkommen. Solche Warnungen weiterhin anzeigen?",
    "L'enregistrement DXE doit se trouver à la fin du fichier et n'apparaître qu'une fois. Continuer à afficher ces avertissements\u00a0?"};
// This is the counterpart of no_g85_before_se for the next step of the closing order. The question
// is whether to continue loading, so this is treated as a framing fault and not as a warning the
// user can silence.
inline constexpr Message no_se_before_dxe{
    "Перед DXE должна стоять строка SE. Продолжить загрузку файла?",
    "SE line must be before DXE. Do you want to continue file loading?",
    "Vor DXE muss die Zeile SE stehen. Mit dem Laden der Datei fortfahren?",
    "La ligne SE doit précéder DXE. Continuer le chargement du fichier\u00a0?"};
// The invalid-value texts begin here. Each names one field code in parentheses, in every language,
// and most end by asking whether to continue loading. Texts with similar wording differ only by
// that code, so it has to be identical in all four strings of an entry.
inline constexpr Message e_id101{
    "Неверное значение ID101 (серийный номер автомата). Продолжить загрузку файла?",
    "VM serial number error (ID101). Do you want to continue file loading?",
    "Ungültiger Wert ID101 (Seriennummer des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur ID101 incorrecte (numéro de série du distributeur). Continuer le chargement du fichier\u00a0?"};
// In this group the English texts open with their subject, such as "VM FW version error", while
// the other three languages open with "invalid value". The field code in parentheses is the anchor
// that lines the four translations up.
inline constexpr Message e_id103{
    "Неверное значение ID103 (версия ПО автомата). Продолжить загрузку файла?",
    "VM FW version error (ID103). Do you want to continue file loading?",
    "Ungültiger Wert ID103 (Firmwareversion des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur ID103 incorrecte (version du micrologiciel du distributeur). Continuer le chargement du fichier\u00a0?"};
// ID105 and ID103 both concern the machine's firmware. Their texts differ only by the code and by
// "control sum" versus "version", so the code is what tells the two prompts apart in every
// language.
inline constexpr Message e_id105{
    "Неверное значение ID105 (контрольная сумма ПО автомата). Продолжить загрузку файла?",
    "VM FW control sum error (ID105). Do you want to continue file loading?",
    "Ungültiger Wert ID105 (Firmware-Prüfsumme des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur ID105 incorrecte (somme de contrôle du micrologiciel du distributeur). Continuer le chargement du fichier\u00a0?"};
// ID106, the programmed number, is a second number for the same machine next to the serial number
// in ID101. The two have separate texts, so the prompt names which of them failed.
inline constexpr Message e_id106{
    "Неверное значение ID106 (запрограммированный номер автомата). Продолжить загрузку файла?",
    "VM programmed number error (ID106). Do you want to continue file loading?",
    "Ungültiger Wert ID106 (programmierte Nummer des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur ID106 incorrecte (numéro programmé du distributeur). Continuer le chargement du fichier\u00a0?"};
// ID4 has two texts here: decimal places (ID401) and currency code (ID402). This file has no
// unsupported-field notice for ID1 or ID4, unlike most of the records that follow.
inline constexpr Message e_id401{
    "Неверное значение ID401 (положение десятичной точки). Продолжить загрузку файла?",
    "Decimal point error (ID401). Do you want to continue file loading?",
    "Ungültiger Wert ID401 (Nachkommastellen). Mit dem Laden der Datei fortfahren?",
    "Valeur ID401 incorrecte (nombre de décimales). Continuer le chargement du fichier\u00a0?"};
// The Russian and French texts name the currency code where English says only "Currency code". All
// four texts keep ID402 in parentheses, and that code is what ties them together.
inline constexpr Message e_id402{
    "Неверное значение ID402 (код валюты). Продолжить загрузку файла?",
    "Currency code error (ID402). Do you want to continue file loading?",
    "Ungültiger Wert ID402 (Währungscode). Mit dem Laden der Datei fortfahren?",
    "Valeur ID402 incorrecte (code devise). Continuer le chargement du fichier\u00a0?"};
// VA1 fields come in pairs of value and count, total before resettable. 101 and 102 are the total
// value and count, and 103 and 104 the resettable ones. The same pattern repeats for discounts in
// 105 to 108 and for surcharges in 109 to 112.
inline constexpr Message e_va101{
    "Неверное значение VA101 (сумма продаж, всего). Продолжить загрузку файла?",
    "Total vends value error (VA101). Do you want to continue file loading?",
    "Ungültiger Wert VA101 (Wert der Verkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA101 incorrecte (montant des ventes, total). Continuer le chargement du fichier\u00a0?"};
// VA102 is the count half of the VA101 pair. Across the file, Russian "число", German "Anzahl" and
// French "nombre" mark counts, while "сумма", "Wert" and "montant" mark amounts. This helps when
// checking a translation against its English text.
inline constexpr Message e_va102{
    "Неверное значение VA102 (число продаж, всего). Продолжить загрузку файла?",
    "Total vends count error (VA102). Do you want to continue file loading?",
    "Ungültiger Wert VA102 (Anzahl der Verkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA102 incorrecte (nombre de ventes, total). Continuer le chargement du fichier\u00a0?"};
// VA103 and VA104 repeat VA101 and VA102 for the counter that is cleared on reset. The texts mark
// this with "Resettable", "со сброса", "seit Rücksetzung" and "depuis RAZ", and the same four
// phrases recur for resettable fields further down.
inline constexpr Message e_va103{
    "Неверное значение VA103 (сумма продаж, со сброса). Продолжить загрузку файла?",
    "Resettable vends value error (VA103). Do you want to continue file loading?",
    "Ungültiger Wert VA103 (Wert der Verkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA103 incorrecte (montant des ventes, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the count of the resettable pair, ending the vends part of VA1. The discount fields
// follow in the same order: total value, total count, resettable value, resettable count.
inline constexpr Message e_va104{
    "Неверное значение VA104 (число продаж, со сброса). Продолжить загрузку файла?",
    "Resettable vends count error (VA104). Do you want to continue file loading?",
    "Ungültiger Wert VA104 (Anzahl der Verkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA104 incorrecte (nombre de ventes, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// Worked mapping for the discount block: 105 is the total value, 106 the total count, 107 the
// resettable value and 108 the resettable count. These are exactly the positions of VA101 to
// VA104, moved up by four.
inline constexpr Message e_va105{
    "Неверное значение VA105 (сумма скидок, всего). Продолжить загрузку файла?",
    "Total discounts value error (VA105). Do you want to continue file loading?",
    "Ungültiger Wert VA105 (Wert der Rabatte, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA105 incorrecte (montant des remises, total). Continuer le chargement du fichier\u00a0?"};
// This is the count partner of VA105. Keeping the "total" wording matched between the two helps a
// reader spot which half of the pair was rejected.
inline constexpr Message e_va106{
    "Неверное значение VA106 (число скидок, всего). Продолжить загрузку файла?",
    "Total discounts count error (VA106). Do you want to continue file loading?",
    "Ungültiger Wert VA106 (Anzahl der Rabatte, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA106 incorrecte (nombre de remises, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable discount amount. It pairs with VA105 as VA103 pairs with VA101, four
// field numbers apart from the vends.
inline constexpr Message e_va107{
    "Неверное значение VA107 (сумма скидок, со сброса). Продолжить загрузку файла?",
    "Resettable discounts value error (VA107). Do you want to continue file loading?",
    "Ungültiger Wert VA107 (Wert der Rabatte, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA107 incorrecte (montant des remises, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last discount text in VA1. The surcharge block begins at VA109 with the same
// four-field shape.
inline constexpr Message e_va108{
    "Неверное значение VA108 (число скидок, со сброса). Продолжить загрузку файла?",
    "Resettable discounts count error (VA108). Do you want to continue file loading?",
    "Ungültiger Wert VA108 (Anzahl der Rabatte, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA108 incorrecte (nombre de remises, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// Surcharges take VA109 to VA112 in the order total value, total count, resettable value,
// resettable count. That is the vends layout moved up by eight.
inline constexpr Message e_va109{
    "Неверное значение VA109 (сумма наценок, всего). Продолжить загрузку файла?",
    "Total surcharges value error (VA109). Do you want to continue file loading?",
    "Ungültiger Wert VA109 (Wert der Aufschläge, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA109 incorrecte (montant des majorations, total). Continuer le chargement du fichier\u00a0?"};
// This is the count partner of VA109. The Russian word "наценок" and the German "Aufschläge" stand
// for surcharges throughout the file.
inline constexpr Message e_va110{
    "Неверное значение VA110 (число наценок, всего). Продолжить загрузку файла?",
    "Total surcharges count error (VA110). Do you want to continue file loading?",
    "Ungültiger Wert VA110 (Anzahl der Aufschläge, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA110 incorrecte (nombre de majorations, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable surcharge amount. It is the surcharge counterpart of VA103, eight field
// numbers further on.
inline constexpr Message e_va111{
    "Неверное значение VA111 (сумма наценок, со сброса). Продолжить загрузку файла?",
    "Resettable surcharges value error (VA111). Do you want to continue file loading?",
    "Ungültiger Wert VA111 (Wert der Aufschläge, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA111 incorrecte (montant des majorations, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// VA112 is the last VA1 field with its own invalid-value text. That is why the notice that follows
// starts at VA113.
inline constexpr Message e_va112{
    "Неверное значение VA112 (число наценок, со сброса). Продолжить загрузку файла?",
    "Resettable surcharges count error (VA112). Do you want to continue file loading?",
    "Ungültiger Wert VA112 (Anzahl der Aufschläge, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA112 incorrecte (nombre de majorations, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// Each unsupported-field notice names the first field after the last one that has an invalid-value
// text: VA112 has e_va112, so this notice starts at VA113. If a later field gains support, its own
// text is added before this one, and the number in all four strings of this notice moves up to
// match.
inline constexpr Message ns_va113{
    "Поля VA113 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "VA113 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab VA113 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs VA113 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// VA2 repeats the VA1 vends shape for test vends in 201 to 204: total value, total count,
// resettable value, resettable count. Its last two fields, 205 and 206, are cashbox coin amounts
// and not test vends.
inline constexpr Message e_va201{
    "Неверное значение VA201 (сумма тестовых продаж, всего). Продолжить загрузку файла?",
    "Total test vends value error (VA201). Do you want to continue file loading?",
    "Ungültiger Wert VA201 (Wert der Testverkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA201 incorrecte (montant des ventes de test, total). Continuer le chargement du fichier\u00a0?"};
// This is the count half of the total test-vend pair. The word "test" appears in all four
// languages ("тестовых", "Testverkäufe", "de test"), which tells these texts apart from the VA1
// texts.
inline constexpr Message e_va202{
    "Неверное значение VA202 (число тестовых продаж, всего). Продолжить загрузку файла?",
    "Total test vends count error (VA202). Do you want to continue file loading?",
    "Ungültiger Wert VA202 (Anzahl der Testverkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA202 incorrecte (nombre de ventes de test, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable test-vend amount, in the same position as VA103 within its record.
inline constexpr Message e_va203{
    "Неверное значение VA203 (сумма тестовых продаж, со сброса). Продолжить загрузку файла?",
    "Resettable test vends value error (VA203). Do you want to continue file loading?",
    "Ungültiger Wert VA203 (Wert der Testverkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA203 incorrecte (montant des ventes de test, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last test-vend field. After it, VA2 changes topic to cashbox coin amounts.
inline constexpr Message e_va204{
    "Неверное значение VA204 (число тестовых продаж, со сброса). Продолжить загрузку файла?",
    "Resettable test vends count error (VA204). Do you want to continue file loading?",
    "Ungültiger Wert VA204 (Anzahl der Testverkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA204 incorrecte (nombre de ventes de test, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// VA205 and VA206 are cashbox coin amounts, total and then resettable. There are amount texts
// only, with no counts. CA306 and CA302 further down carry the same English wording, so the code
// in parentheses is what tells these prompts apart.
inline constexpr Message e_va205{
    "Неверное значение VA205 (сумма монет в кассу, всего). Продолжить загрузку файла?",
    "Total cashbox coins value error (VA205). Do you want to continue file loading?",
    "Ungültiger Wert VA205 (Wert der Münzen in die Kasse, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA205 incorrecte (montant des pièces vers la caisse, total). Continuer le chargement du fichier\u00a0?"};
// This text and e_ca302 read the same in English apart from the code. A user can tell which record
// failed only by VA206 versus CA302.
inline constexpr Message e_va206{
    "Неверное значение VA206 (сумма монет в кассу, со сброса). Продолжить загрузку файла?",
    "Resettable cashbox coins value error (VA206). Do you want to continue file loading?",
    "Ungültiger Wert VA206 (Wert der Münzen in die Kasse, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA206 incorrecte (montant des pièces vers la caisse, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// VA206 is the last VA2 field with a text, so the notice starts at VA207.
inline constexpr Message ns_va207{
    "Поля VA207 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "VA207 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab VA207 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs VA207 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// VA3 uses the VA2 test-vend layout for free vends: 301 total value, 302 total count, 303
// resettable value, 304 resettable count.
inline constexpr Message e_va301{
    "Неверное значение VA301 (сумма бесплатных продаж, всего). Продолжить загрузку файла?",
    "Total free vends value error (VA301). Do you want to continue file loading?",
    "Ungültiger Wert VA301 (Wert der Gratisverkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA301 incorrecte (montant des ventes gratuites, total). Continuer le chargement du fichier\u00a0?"};
// This is the count partner of VA301. "Free" is rendered as "бесплатных", "Gratisverkäufe" and
// "gratuites" in the other three languages.
inline constexpr Message e_va302{
    "Неверное значение VA302 (число бесплатных продаж, всего). Продолжить загрузку файла?",
    "Total free vends count error (VA302). Do you want to continue file loading?",
    "Ungültiger Wert VA302 (Anzahl der Gratisverkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur VA302 incorrecte (nombre de ventes gratuites, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable free-vend amount, in the same position as VA203 for test vends.
inline constexpr Message e_va303{
    "Неверное значение VA303 (сумма бесплатных продаж, со сброса). Продолжить загрузку файла?",
    "Resettable free vends value error (VA303). Do you want to continue file loading?",
    "Ungültiger Wert VA303 (Wert der Gratisverkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA303 incorrecte (montant des ventes gratuites, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last VA3 field with its own text. Nothing beyond it is checked, as the notice after
// this one shows.
inline constexpr Message e_va304{
    "Неверное значение VA304 (число бесплатных продаж, со сброса). Продолжить загрузку файла?",
    "Resettable free vends count error (VA304). Do you want to continue file loadingg?",
    "Ungültiger Wert VA304 (Anzahl der Gratisverkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur VA304 incorrecte (nombre de ventes gratuites, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// The free-vend record ends at VA304, so this notice names VA305 as the first unsupported field.
inline constexpr Message ns_va305{
    "Поля VA305 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "VA305 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab VA305 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs VA305 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA1 identifies the coin changer by serial number, model and firmware version in 101 to 103. BA1,
// DA1 and DB1 further down repeat this same three-field identity shape for the other devices.
inline constexpr Message e_ca101{
    "Неверное значение CA101 (серийный номер монетоприёмника). Продолжить загрузку файла?",
    "Coin changer serial number error (CA101). Do you want to continue file loading?",
    "Ungültiger Wert CA101 (Seriennummer des Münzwechslers). Mit dem Laden der Datei fortfahren?",
    "Valeur CA101 incorrecte (numéro de série du monnayeur). Continuer le chargement du fichier\u00a0?"};
// This is the model of the coin changer. The Russian "монетоприёмника", German "Münzwechslers" and
// French "monnayeur" are the coin changer's names throughout the CA texts.
inline constexpr Message e_ca102{
    "Неверное значение CA102 (модель монетоприёмника). Продолжить загрузку файла?",
    "Coin changer model error (CA102). Do you want to continue file loading?",
    "Ungültiger Wert CA102 (Modell des Münzwechslers). Mit dem Laden der Datei fortfahren?",
    "Valeur CA102 incorrecte (modèle du monnayeur). Continuer le chargement du fichier\u00a0?"};
// This is the firmware version of the coin changer. It matches ID103 for the machine itself, one
// level down.
inline constexpr Message e_ca103{
    "Неверное значение CA103 (версия ПО монетоприёмника). Продолжить загрузку файла?",
    "Coin changer FW version error (CA103). Do you want to continue file loading?",
    "Ungültiger Wert CA103 (Firmwareversion des Münzwechslers). Mit dem Laden der Datei fortfahren?",
    "Valeur CA103 incorrecte (version du micrologiciel du monnayeur). Continuer le chargement du fichier\u00a0?"};
// The changer's identity ends at CA103, so the notice starts at CA104.
inline constexpr Message ns_ca104{
    "Поля CA104 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA104 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA104 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA104 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA2 follows the VA1 vends pattern for cash vends: 201 total value, 202 total count, 203
// resettable value, 204 resettable count.
inline constexpr Message e_ca201{
    "Неверное значение CA201 (сумма продаж за наличные, всего). Продолжить загрузку файла?",
    "Total cash vends value error (CA201). Do you want to continue file loading?",
    "Ungültiger Wert CA201 (Wert der Barverkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA201 incorrecte (montant des ventes en espèces, total). Continuer le chargement du fichier\u00a0?"};
// This is the count partner of CA201. The texts put the cash wording as "за наличные",
// "Barverkäufe" and "en espèces".
inline constexpr Message e_ca202{
    "Неверное значение CA202 (число продаж за наличные, всего). Продолжить загрузку файла?",
    "Total cash vends count error (CA202). Do you want to continue file loading?",
    "Ungültiger Wert CA202 (Anzahl der Barverkäufe, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA202 incorrecte (nombre de ventes en espèces, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable cash-vend amount. It is to CA201 what VA103 is to VA101.
inline constexpr Message e_ca203{
    "Неверное значение CA203 (сумма продаж за наличные, со сброса). Продолжить загрузку файла?",
    "Resettable cash vends value error (CA203). Do you want to continue file loading?",
    "Ungültiger Wert CA203 (Wert der Barverkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA203 incorrecte (montant des ventes en espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last CA2 field with a text. The four-field cash-vend record then gives way to its
// notice.
inline constexpr Message e_ca204{
    "Неверное значение CA204 (число продаж за наличные, со сброса). Продолжить загрузку файла?",
    "Resettable cash vends count error (CA204). Do you want to continue file loading?",
    "Ungültiger Wert CA204 (Anzahl der Barverkäufe, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA204 incorrecte (nombre de ventes en espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// CA2 is covered up to CA204, so this notice names CA205.
inline constexpr Message ns_ca205{
    "Поля CA205 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA205 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA205 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA205 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA3 follows no single order. 301 to 304 are resettable, 305 to 308 are totals, and then 309/310
// and 311/312 alternate resettable and total. The word in each text is therefore the guide, not
// the parity or place of the field number.
inline constexpr Message e_ca301{
    "Неверное значение CA301 (сумма наличных, со сброса). Продолжить загрузку файла?",
    "Resettable cash value error (CA301). Do you want to continue file loading?",
    "Ungültiger Wert CA301 (Wert des Bargelds, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA301 incorrecte (montant des espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// CA302 is the resettable cashbox coin amount. Its English wording matches e_va206, and only the
// code in parentheses tells the two prompts apart.
inline constexpr Message e_ca302{
    "Неверное значение CA302 (сумма монет в кассу, со сброса). Продолжить загрузку файла?",
    "Resettable cashbox coins value error (CA302). Do you want to continue file loading?",
    "Ungültiger Wert CA302 (Wert der Münzen in die Kasse, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA302 incorrecte (montant des pièces vers la caisse, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// "Tubes" in the English texts corresponds to "тубы", "Röhren" and "tubes". CA303 and CA307 are
// its resettable and total amounts.
inline constexpr Message e_ca303{
    "Неверное значение CA303 (сумма монет в тубы, со сброса). Продолжить загрузку файла?",
    "Resettable tubes coins value error (CA303). Do you want to continue file loading?",
    "Ungültiger Wert CA303 (Wert der Münzen in die Röhren, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA303 incorrecte (montant des pièces vers les tubes, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// CA304 is the resettable bill amount. CA309 below has the same English wording, so the field code
// alone separates these two prompts.
inline constexpr Message e_ca304{
    "Неверное значение CA304 (сумма купюр, со сброса). Продолжить загрузку файла?",
    "Resettable bills value error (CA304). Do you want to continue file loading?",
    "Ungültiger Wert CA304 (Wert der Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA304 incorrecte (montant des billets, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// CA305 to CA308 are the totals for CA301 to CA304, one for one: cash, cashbox coins, tube coins
// and bills. Worked pairing: CA303 (resettable tube coins) and CA307 (total tube coins) differ
// only by "Resettable" versus "Total".
inline constexpr Message e_ca305{
    "Неверное значение CA305 (сумма наличных, всего). Продолжить загрузку файла?",
    "Total cash value error (CA305). Do you want to continue file loading?",
    "Ungültiger Wert CA305 (Wert des Bargelds, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA305 incorrecte (montant des espèces, total). Continuer le chargement du fichier\u00a0?"};
// This is the total cashbox coin amount, in the same position in the totals block as CA302 in the
// resettable block, four numbers apart.
inline constexpr Message e_ca306{
    "Неверное значение CA306 (сумма монет в кассу, всего). Продолжить загрузку файла?",
    "Total cashbox coins value error (CA306). Do you want to continue file loading?",
    "Ungültiger Wert CA306 (Wert der Münzen in die Kasse, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA306 incorrecte (montant des pièces vers la caisse, total). Continuer le chargement du fichier\u00a0?"};
// This is the total tube coin amount. It pairs with CA303 across the four-field gap between the
// two blocks.
inline constexpr Message e_ca307{
    "Неверное значение CA307 (сумма монет в тубы, всего). Продолжить загрузку файла?",
    "Total tubes coins value error (CA307). Do you want to continue file loading?",
    "Ungültiger Wert CA307 (Wert der Münzen in die Röhren, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA307 incorrecte (montant des pièces vers les tubes, total). Continuer le chargement du fichier\u00a0?"};
// CA308 is the total bill amount. CA310 below carries the same English wording, so once again only
// the code tells these texts apart.
inline constexpr Message e_ca308{
    "Неверное значение CA308 (сумма купюр, всего). Продолжить загрузку файла?",
    "Total bills value error (CA308). Do you want to continue file loading?",
    "Ungültiger Wert CA308 (Wert der Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA308 incorrecte (montant des billets, total). Continuer le chargement du fichier\u00a0?"};
// CA309 and CA310 repeat the English wording of CA304 and CA308, the resettable and total bill
// amounts. Per language, two prompts therefore read alike except for the code.
inline constexpr Message e_ca309{
    "Неверное значение CA309 (сумма купюр, со сброса). Продолжить загрузку файла?",
    "Resettable bills value error (CA309). Do you want to continue file loading?",
    "Ungültiger Wert CA309 (Wert der Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA309 incorrecte (montant des billets, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total bill amount a second time in the record, at 310 and not only at 308. The texts
// separate the two only by the field code.
inline constexpr Message e_ca310{
    "Неверное значение CA310 (сумма купюр, всего). Продолжить загрузку файла?",
    "Total bills value error (CA310). Do you want to continue file loading?",
    "Ungültiger Wert CA310 (Wert der Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA310 incorrecte (montant des billets, total). Continuer le chargement du fichier\u00a0?"};
// CA311 and CA312 end CA3 with the recycler bill amounts, resettable then total. "Recycler" is
// kept as a loanword in all four languages.
inline constexpr Message e_ca311{
    "Неверное значение CA311 (сумма купюр в ресайклер, со сброса). Продолжить загрузку файла?",
    "Resettable recycler bills value error (CA311). Do you want to continue file loading?",
    "Ungültiger Wert CA311 (Wert der Banknoten in den Recycler, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA311 incorrecte (montant des billets vers le recycleur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total of recycler bills, the last CA3 field that has its own invalid-value text.
inline constexpr Message e_ca312{
    "Неверное значение CA312 (сумма купюр в ресайклер, всего). Продолжить загрузку файла?",
    "Total recycler bills value error (CA312). Do you want to continue file loading?",
    "Ungültiger Wert CA312 (Wert der Banknoten in den Recycler, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA312 incorrecte (montant des billets vers le recycleur, total). Continuer le chargement du fichier\u00a0?"};
// CA312 is the last CA3 field with a text, so this notice names CA313.
inline constexpr Message ns_ca313{
    "Поля CA313 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA313 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA313 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA313 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA4 lists coins first, in 401 to 404: resettable dispensed, resettable manual, total dispensed,
// total manual. Bills follow in 405 to 410, with a third kind, transfer to the stacker, added to
// each half.
inline constexpr Message e_ca401{
    "Неверное значение CA401 (сумма выданных монет, со сброса). Продолжить загрузку файла?",
    "Resettable dispensed coins value error (CA401). Do you want to continue file loading?",
    "Ungültiger Wert CA401 (Wert der ausgegebenen Münzen, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA401 incorrecte (montant des pièces rendues, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// "Manual dispensed" corresponds to "выданных вручную", "manuell ausgegebenen" and "distribuées
// manuellement". The same phrases recur in CA12, CA20 and CA17.
inline constexpr Message e_ca402{
    "Неверное значение CA402 (сумма монет, выданных вручную, со сброса). Продолжить загрузку файла?",
    "Resettable manual dispensed coins value error (CA402). Do you want to continue file loading?",
    "Ungültiger Wert CA402 (Wert der manuell ausgegebenen Münzen, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA402 incorrecte (montant des pièces distribuées manuellement, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total partner of CA401. The two are two field numbers apart, and the manual pair
// CA402/CA404 has the same gap.
inline constexpr Message e_ca403{
    "Неверное значение CA403 (сумма выданных монет, всего). Продолжить загрузку файла?",
    "Total dispensed coins value error (CA403). Do you want to continue file loading?",
    "Ungültiger Wert CA403 (Wert der ausgegebenen Münzen, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA403 incorrecte (montant des pièces rendues, total). Continuer le chargement du fichier\u00a0?"};
// This is the last coin field of CA4. The bill fields that follow have three kinds per half
// instead of two.
inline constexpr Message e_ca404{
    "Неверное значение CA404 (сумма монет, выданных вручную, всего). Продолжить загрузку файла?",
    "Total manual dispensed coins value error (CA404). Do you want to continue file loading?",
    "Ungültiger Wert CA404 (Wert der manuell ausgegebenen Münzen, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA404 incorrecte (montant des pièces distribuées manuellement, total). Continuer le chargement du fichier\u00a0?"};
// Bills take 405 to 410 in this order: resettable dispensed, manual and transferred to the
// stacker, then the same three as totals. So 405 pairs with 408, 406 with 409 and 407 with 410,
// three numbers apart.
inline constexpr Message e_ca405{
    "Неверное значение CA405 (сумма выданных купюр, со сброса). Продолжить загрузку файла?",
    "Resettable dispensed bills value error (CA405). Do you want to continue file loading?",
    "Ungültiger Wert CA405 (Wert der ausgegebenen Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA405 incorrecte (montant des billets rendus, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable manual bill amount. Its total partner is CA409, three fields further on.
inline constexpr Message e_ca406{
    "Неверное значение CA406 (сумма купюр, выданных вручную, со сброса). Продолжить загрузку файла?",
    "Resettable manual dispensed bills value error (CA406). Do you want to continue file loading?",
    "Ungültiger Wert CA406 (Wert der manuell ausgegebenen Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA406 incorrecte (montant des billets distribués manuellement, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// "Stacker" appears as "стекер", "Stacker" and "empileur". Transfers to it are counted only for
// bills, not for coins.
inline constexpr Message e_ca407{
    "Неверное значение CA407 (сумма купюр, переложенных в стекер, со сброса). Продолжить загрузку файла?",
    "Resettable transferred to stacker bills value error (CA407). Do you want to continue file loading?",
    "Ungültiger Wert CA407 (Wert der in den Stacker übertragenen Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA407 incorrecte (montant des billets transférés vers l'empileur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// The bill totals start here. CA408 to CA410 mirror CA405 to CA407 in the same order.
inline constexpr Message e_ca408{
    "Неверное значение CA408 (сумма выданных купюр, всего). Продолжить загрузку файла?",
    "Total dispensed bills value error (CA408). Do you want to continue file loading?",
    "Ungültiger Wert CA408 (Wert der ausgegebenen Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA408 incorrecte (montant des billets rendus, total). Continuer le chargement du fichier\u00a0?"};
// This is the total manual bill amount, three numbers after its resettable partner CA406.
inline constexpr Message e_ca409{
    "Неверное значение CA409 (сумма купюр, выданных вручную, всего). Продолжить загрузку файла?",
    "Total manual dispensed bills value error (CA409). Do you want to continue file loading?",
    "Ungültiger Wert CA409 (Wert der manuell ausgegebenen Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA409 incorrecte (montant des billets distribués manuellement, total). Continuer le chargement du fichier\u00a0?"};
// ns_ca411, the notice that follows CA410, is not declared here beside the CA4 texts. It is
// declared near the end of the file and listed near the end of reader_messages.
inline constexpr Message e_ca410{
    "Неверное значение CA410 (сумма купюр, переложенных в стекер, всего). Продолжить загрузку файла?",
    "Total transferred to stacker bills value error (CA410). Do you want to continue file loading?",
    "Ungültiger Wert CA410 (Wert der in den Stacker übertragenen Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA410 incorrecte (montant des billets transférés vers l'empileur, total). Continuer le chargement du fichier\u00a0?"};
// CA7 covers cash discounts in 701 to 704 and cash surcharges in 705 to 708. Each block runs
// resettable value, total value, resettable count, total count, which groups by amount and count
// rather than by total and resettable as VA1 does.
inline constexpr Message e_ca701{
    "Неверное значение CA701 (сумма скидок при оплате наличными, со сброса). Продолжить загрузку файла?",
    "Resettable cash discounts value error (CA701). Do you want to continue file loading?",
    "Ungültiger Wert CA701 (Wert der Barzahlungsrabatte, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA701 incorrecte (montant des remises en espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total partner of CA701, in the position right after it, because CA7 pairs by amount
// before count.
inline constexpr Message e_ca702{
    "Неверное значение CA702 (сумма скидок при оплате наличными, всего). Продолжить загрузку файла?",
    "Total cash discounts value error (CA702). Do you want to continue file loading?",
    "Ungültiger Wert CA702 (Wert der Barzahlungsrabatte, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA702 incorrecte (montant des remises en espèces, total). Continuer le chargement du fichier\u00a0?"};
// This is the first count field of CA7. It comes two numbers after the amount with the same scope,
// CA701.
inline constexpr Message e_ca703{
    "Неверное значение CA703 (число скидок при оплате наличными, со сброса). Продолжить загрузку файла?",
    "Resettable cash discounts count error (CA703).Do you want to continue file loading?",
    "Ungültiger Wert CA703 (Anzahl der Barzahlungsrabatte, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA703 incorrecte (nombre de remises en espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total discount count, the last of the four discount fields.
inline constexpr Message e_ca704{
    "Неверное значение CA704 (число скидок при оплате наличными, всего). Продолжить загрузку файла?",
    "Total cash discounts count error (CA704). Do you want to continue file loading?",
    "Ungültiger Wert CA704 (Anzahl der Barzahlungsrabatte, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA704 incorrecte (nombre de remises en espèces, total). Continuer le chargement du fichier\u00a0?"};
// The surcharge block, 705 to 708, repeats the discount layout exactly, four numbers higher.
inline constexpr Message e_ca705{
    "Неверное значение CA705 (сумма наценок при оплате наличными, со сброса). Продолжить загрузку файла?",
    "Resettable cash surcharges value error (CA705). Do you want to continue file loading?",
    "Ungültiger Wert CA705 (Wert der Barzahlungsaufschläge, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA705 incorrecte (montant des majorations en espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total cash surcharge amount, four numbers after its discount counterpart CA702.
inline constexpr Message e_ca706{
    "Неверное значение CA706 (сумма наценок при оплате наличными, всего). Продолжить загрузку файла?",
    "Total cash surcharges value error (CA706). Do you want to continue file loading?",
    "Ungültiger Wert CA706 (Wert der Barzahlungsaufschläge, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA706 incorrecte (montant des majorations en espèces, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable surcharge count, in the same position as CA703 in the discount block.
inline constexpr Message e_ca707{
    "Неверное значение CA707 (число наценок при оплате наличными, со сброса). Продолжить загрузку файла?",
    "Resettable cash surcharges count error (CA707). Do you want to continue file loading?",
    "Ungültiger Wert CA707 (Anzahl der Barzahlungsaufschläge, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA707 incorrecte (nombre de majorations en espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last CA7 field with a text. The notice that follows starts one number later.
inline constexpr Message e_ca708{
    "Неверное значение CA708 (число наценок при оплате наличными, всего). Продолжить загрузку файла?",
    "Total cash surcharges count error (CA708). Do you want to continue file loading?",
    "Ungültiger Wert CA708 (Anzahl der Barzahlungsaufschläge, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA708 incorrecte (nombre de majorations en espèces, total). Continuer le chargement du fichier\u00a0?"};
// CA7 is covered up to CA708, so this notice names CA709.
inline constexpr Message ns_ca709{
    "Поля CA709 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA709 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA709 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA709 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA8 has two amounts for cash overpay, resettable then total. "Overpay" corresponds to
// "переплаты", "Überzahlung" and "trop-perçu".
inline constexpr Message e_ca801{
    "Неверное значение CA801 (сумма переплаты наличными, со сброса). Продолжить загрузку файла?",
    "Resettable cash overpay value error (CA801). Do you want to continue file loading?",
    "Ungültiger Wert CA801 (Wert der Barüberzahlung, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA801 incorrecte (montant du trop-perçu en espèces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total partner of CA801. DA9 and DB9 below give the same overpay pair for the
// cashless systems.
inline constexpr Message e_ca802{
    "Неверное значение CA802 (сумма переплаты наличными, всего). Продолжить загрузку файла?",
    "Total cash overpay value error (CA802). Do you want to continue file loading?",
    "Ungültiger Wert CA802 (Wert der Barüberzahlung, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA802 incorrecte (montant du trop-perçu en espèces, total). Continuer le chargement du fichier\u00a0?"};
// CA8 ends at CA802 here, so the notice names CA803.
inline constexpr Message ns_ca803{
    "Поля CA803 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA803 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA803 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA803 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA10 has four filling amounts: the coin changer in 1001 and 1002, then the bill validator in
// 1003 and 1004. Each pair runs resettable before total.
inline constexpr Message e_ca1001{
    "Неверное значение CA1001 (сумма загрузки монетоприёмника, со сброса). Продолжить загрузку файла?",
    "Resettable changer filling value error (CA1001). Do you want to continue file loading?",
    "Ungültiger Wert CA1001 (Wert der Befüllung des Münzwechslers, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1001 incorrecte (montant du remplissage du monnayeur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total changer filling amount. "Filling" corresponds to "загрузки", "Befüllung" and
// "remplissage".
inline constexpr Message e_ca1002{
    "Неверное значение CA1002 (сумма загрузки монетоприёмника, всего). Продолжить загрузку файла?",
    "Total changer filling value error (CA1002). Do you want to continue file loading?",
    "Ungültiger Wert CA1002 (Wert der Befüllung des Münzwechslers, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1002 incorrecte (montant du remplissage du monnayeur, total). Continuer le chargement du fichier\u00a0?"};
// The bill validator half of CA10 starts here, with the same resettable/total order as CA1001 and
// CA1002.
inline constexpr Message e_ca1003{
    "Неверное значение CA1003 (сумма загрузки купюроприёмника, со сброса). Продолжить загрузку файла?",
    "Resettable bill validator filling value error (CA1003). Do you want to continue file loading?",
    "Ungültiger Wert CA1003 (Wert der Befüllung des Banknotenprüfers, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1003 incorrecte (montant du remplissage du lecteur de billets, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last CA10 field with a text, the total for the bill validator.
inline constexpr Message e_ca1004{
    "Неверное значение CA1004 (сумма загрузки купюроприёмника, всего). Продолжить загрузку файла?",
    "Total bill validator filling value error (CA1004). Do you want to continue file loading?",
    "Ungültiger Wert CA1004 (Wert der Befüllung des Banknotenprüfers, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1004 incorrecte (montant du remplissage du lecteur de billets, total). Continuer le chargement du fichier\u00a0?"};
// CA10 is covered to CA1004, so the notice starts at CA1005.
inline constexpr Message ns_ca1005{
    "Поля CA1005 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1005 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1005 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1005 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA11 describes one coin denomination per line, and CA1101 gives the coin value. A denomination
// that is not readable gets this text, while too_many_ca1101 covers one more denomination than the
// limit stated in the texts.
inline constexpr Message e_ca1101{
    "Неверное значение CA1101 (номинал монеты). Продолжить загрузку файла?",
    "Coin value error (CA1101). Do you want to continue file loading?",
    "Ungültiger Wert CA1101 (Münzwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1101 incorrecte (valeur de la pièce). Continuer le chargement du fichier\u00a0?"};
// The limit of 16 exists here only as a digit inside the texts, and it is repeated in each
// too_many message for coins and bills. A limit enforced in code would have to be kept equal to it
// by hand, in all four strings of every such message.
inline constexpr Message too_many_ca1101{
    "Программа поддерживает не более 16 разных номиналов монет (CA1101). Продолжить загрузку файла?",
    "The program does not support more than 16 different coins (CA1101). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Münzwerte (CA1101). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de pièces différentes (CA1101). Continuer le chargement du fichier\u00a0?"};
// CA1102 to CA1104 are resettable counts of coins taken in, sent to the cashbox and sent to the
// tubes. CA1105 to CA1107 are the same three as totals. So 1102 pairs with 1105, 1103 with 1106
// and 1104 with 1107, three numbers apart.
inline constexpr Message e_ca1102{
    "Неверное значение CA1102 (число монет, со сброса). Продолжить загрузку файла?",
    "Resettable coins count error (CA1102). Do you want to continue file loading?",
    "Ungültiger Wert CA1102 (Anzahl der Münzen, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1102 incorrecte (nombre de pièces, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable cashbox count for one coin value. Its total partner is CA1106.
inline constexpr Message e_ca1103{
    "Неверное значение CA1103 (число монет в кассу, со сброса). Продолжить загрузку файла?",
    "Resettable cashbox coins count error (CA1103). Do you want to continue file loading?",
    "Ungültiger Wert CA1103 (Anzahl der Münzen in die Kasse, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1103 incorrecte (nombre de pièces vers la caisse, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable tube count for one coin value. Its total partner is CA1107.
inline constexpr Message e_ca1104{
    "Неверное значение CA1104 (число монет в тубы, со сброса). Продолжить загрузку файла?",
    "Resettable tube coins count error (CA1104). Do you want to continue file loading?",
    "Ungültiger Wert CA1104 (Anzahl der Münzen in die Röhren, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1104 incorrecte (nombre de pièces vers les tubes, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// The CA11 totals start here, three numbers after the matching resettable count CA1102.
inline constexpr Message e_ca1105{
    "Неверное значение CA1105 (число монет, всего). Продолжить загрузку файла?",
    "Total coins count error (CA1105). Do you want to continue file loading?",
    "Ungültiger Wert CA1105 (Anzahl der Münzen, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1105 incorrecte (nombre de pièces, total). Continuer le chargement du fichier\u00a0?"};
// This is the total cashbox count, pairing with CA1103.
inline constexpr Message e_ca1106{
    "Неверное значение CA1106 (число монет в кассу, всего). Продолжить загрузку файла?",
    "Total cashbox coins count error (CA1106). Do you want to continue file loading?",
    "Ungültiger Wert CA1106 (Anzahl der Münzen in die Kasse, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1106 incorrecte (nombre de pièces vers la caisse, total). Continuer le chargement du fichier\u00a0?"};
// This is the total tube count, the last CA11 field with its own text.
inline constexpr Message e_ca1107{
    "Неверное значение CA1107 (число монет в тубы, всего). Продолжить загрузку файла?",
    "Total tube coins count error (CA1107). Do you want to continue file loading?",
    "Ungültiger Wert CA1107 (Anzahl der Münzen in die Röhren, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1107 incorrecte (nombre de pièces vers les tubes, total). Continuer le chargement du fichier\u00a0?"};
// CA11 is covered up to CA1107, so this notice names CA1108.
inline constexpr Message ns_ca1108{
    "Поля CA1108 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1108 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1108 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1108 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA12 is another per-denomination record, for coins paid out. Its value text and its
// over-the-limit text follow the CA11 pair exactly.
inline constexpr Message e_ca1201{
    "Неверное значение CA1201 (номинал монеты). Продолжить загрузку файла?",
    "Coin value error (CA1201). Do you want to continue file loading?",
    "Ungültiger Wert CA1201 (Münzwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1201 incorrecte (valeur de la pièce). Continuer le chargement du fichier\u00a0?"};
// This is the same limit text as too_many_ca1101, but tied to CA1201. Keeping one text per record
// means the prompt names the record whose extra denomination was met.
inline constexpr Message too_many_ca1201{
    "Программа поддерживает не более 16 разных номиналов монет (CA1201). Продолжить загрузку файла?",
    "The program does not support more than 16 different coins (CA1201). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Münzwerte (CA1201). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de pièces différentes (CA1201). Continuer le chargement du fichier\u00a0?"};
// CA1202 to CA1205 run resettable dispensed, resettable manual, total dispensed, total manual. So
// 1202 pairs with 1204 and 1203 with 1205, two numbers apart, as in the coin half of CA4.
inline constexpr Message e_ca1202{
    "Неверное значение CA1202 (число выданных монет, со сброса). Продолжить загрузку файла?",
    "Resettable dispensed coins count error (CA1202). Do you want to continue file loading?",
    "Ungültiger Wert CA1202 (Anzahl der ausgegebenen Münzen, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1202 incorrecte (nombre de pièces rendues, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable manual count for one coin value. Its total partner is CA1205.
inline constexpr Message e_ca1203{
    "Неверное значение CA1203 (число монет, выданных вручную, со сброса). Продолжить загрузку файла?",
    "Resettable manual dispensed coins count error (CA1203). Do you want to continue file loading?",
    "Ungültiger Wert CA1203 (Anzahl der manuell ausgegebenen Münzen, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1203 incorrecte (nombre de pièces distribuées manuellement, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total dispensed count, two numbers after CA1202.
inline constexpr Message e_ca1204{
    "Неверное значение CA1204 (число выданных монет, всего). Продолжить загрузку файла?",
    "Total dispensed coins count error (CA1204). Do you want to continue file loading?",
    "Ungültiger Wert CA1204 (Anzahl der ausgegebenen Münzen, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1204 incorrecte (nombre de pièces rendues, total). Continuer le chargement du fichier\u00a0?"};
// CA1205 is the last CA12 text here. ns_ca1206, the notice for CA1206 onward, is declared near the
// end of the file.
inline constexpr Message e_ca1205{
    "Неверное значение CA1205 (число монет, выданных вручную, всего). Продолжить загрузку файла?",
    "Total manual dispensed coins count error (CA1205). Do you want to continue file loading?",
    "Ungültiger Wert CA1205 (Anzahl der manuell ausgegebenen Münzen, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1205 incorrecte (nombre de pièces distribuées manuellement, total). Continuer le chargement du fichier\u00a0?"};
// CA13 counts the coins filled in per denomination. It has the same value and over-the-limit texts
// as CA11 and CA12, followed by one resettable/total pair.
inline constexpr Message e_ca1301{
    "Неверное значение CA1301 (номинал монеты). Продолжить загрузку файла?",
    "Coin value error (CA1301). Do you want to continue file loading?",
    "Ungültiger Wert CA1301 (Münzwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1301 incorrecte (valeur de la pièce). Continuer le chargement du fichier\u00a0?"};
// This is the over-the-limit text for coin denominations in CA13. It matches the other coin
// records word for word apart from the code.
inline constexpr Message too_many_ca1301{
    "Программа поддерживает не более 16 разных номиналов монет (CA1301). Продолжить загрузку файла?",
    "The program does not support more than 16 different coins (CA1301). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Münzwerte (CA1301). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de pièces différentes (CA1301). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of coins filled in. "Filled" corresponds to "загруженных",
// "befüllten" and "chargées".
inline constexpr Message e_ca1302{
    "Неверное значение CA1302 (число загруженных монет, со сброса). Продолжить загрузку файла?",
    "Resettable filled coins count error (CA1302). Do you want to continue file loading?",
    "Ungültiger Wert CA1302 (Anzahl der befüllten Münzen, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1302 incorrecte (nombre de pièces chargées, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total count of coins filled in, the last CA13 field with a text.
inline constexpr Message e_ca1303{
    "Неверное значение CA1303 (число загруженных монет, всего). Продолжить загрузку файла?",
    "Total filled coins count error (CA1303). Do you want to continue file loading?",
    "Ungültiger Wert CA1303 (Anzahl der befüllten Münzen, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1303 incorrecte (nombre de pièces chargées, total). Continuer le chargement du fichier\u00a0?"};
// CA13 ends at CA1303, so the notice names CA1304.
inline constexpr Message ns_ca1304{
    "Поля CA1304 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1304 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1304 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1304 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA14 is the per-denomination record for bills taken in. The limit text speaks of bills, not
// coins, in all four languages.
inline constexpr Message e_ca1401{
    "Неверное значение CA1401 (номинал купюры). Продолжить загрузку файла?",
    "Bill value error (CA1401). Do you want to continue file loading?",
    "Ungültiger Wert CA1401 (Banknotenwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1401 incorrecte (valeur du billet). Continuer le chargement du fichier\u00a0?"};
// The limit text for bills, like the one for coins, states 16 in every language. The two kinds of
// denomination are described with the same number.
inline constexpr Message too_many_ca1401{
    "Программа поддерживает не более 16 разных номиналов купюр (CA1401). Продолжить загрузку файла?",
    "The program does not support more than 16 different bills (CA1401). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Banknotenwerte (CA1401). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de billets différentes (CA1401). Continuer le chargement du fichier\u00a0?"};
// CA1402 and CA1403 are the resettable counts of bills in total and of bills to the stacker.
// CA1404 and CA1405 are the same two as totals, two numbers apart.
inline constexpr Message e_ca1402{
    "Неверное значение CA1402 (число купюр, со сброса). Продолжить загрузку файла?",
    "Resettable bills count error (CA1402). Do you want to continue file loading?",
    "Ungültiger Wert CA1402 (Anzahl der Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1402 incorrecte (nombre de billets, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable stacker count for one bill value. It pairs with CA1405.
inline constexpr Message e_ca1403{
    "Неверное значение CA1403 (число купюр в стекер, со сброса). Продолжить загрузку файла?",
    "Resettable stacker bills count error (CA1403). Do you want to continue file loading?",
    "Ungültiger Wert CA1403 (Anzahl der Banknoten in den Stacker, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1403 incorrecte (nombre de billets vers l'empileur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total bill count, two numbers after CA1402.
inline constexpr Message e_ca1404{
    "Неверное значение CA1404 (число купюр, всего). Продолжить загрузку файла?",
    "Total bills count error (CA1404). Do you want to continue file loading?",
    "Ungültiger Wert CA1404 (Anzahl der Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1404 incorrecte (nombre de billets, total). Continuer le chargement du fichier\u00a0?"};
// This is the total stacker count, the last CA14 field with a text.
inline constexpr Message e_ca1405{
    "Неверное значение CA1405 (число купюр в стекер, всего). Продолжить загрузку файла?",
    "Total stacker bills count error (CA1405). Do you want to continue file loading?",
    "Ungültiger Wert CA1405 (Anzahl der Banknoten in den Stacker, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1405 incorrecte (nombre de billets vers l'empileur, total). Continuer le chargement du fichier\u00a0?"};
// CA14 is covered up to CA1405, so the notice names CA1406.
inline constexpr Message ns_ca1406{
    "Поля CA1406 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1406 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1406 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1406 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA15 describes the tubes as a block: 1501 holds the amount in the tubes, 1502 a block number,
// and 1503 to 1510 the coin counts. CA22 below has the same layout for the bill recycler.
inline constexpr Message e_ca1501{
    "Неверное значение CA1501 (сумма монет в тубах). Продолжить загрузку файла?",
    "Tubes value error (CA1501). Do you want to continue file loading?",
    "Ungültiger Wert CA1501 (Wert der Münzen in den Röhren). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1501 incorrecte (montant des pièces dans les tubes). Continuer le chargement du fichier\u00a0?"};
// This is the block number of the tube state. It is separate from the counts, so a bad number has
// its own prompt, distinct from a bad count.
inline constexpr Message e_ca1502{
    "Неверное значение CA1502 (номер блока состояния туб). Продолжить загрузку файла?",
    "Tubes state block number error (CA1502). Do you want to continue file loading?",
    "Ungültiger Wert CA1502 (Blocknummer des Röhrenzustands). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1502 incorrecte (numéro de bloc d'état des tubes). Continuer le chargement du fichier\u00a0?"};
// One text covers eight fields. 1510 − 1503 + 1 = 8, so a fault in any of the eight counts gives
// this same prompt, and the prompt does not say which count it was.
inline constexpr Message e_ca1503_ca1510{
    "Неверное значение CA1503-CA1510 (число монет в тубах). Продолжить загрузку файла?",
    "Tube coins number error (CA1503-CA1510). Do you want to continue file loading?",
    "Ungültiger Wert CA1503-CA1510 (Anzahl der Münzen in den Röhren). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1503-CA1510 incorrecte (nombre de pièces dans les tubes). Continuer le chargement du fichier\u00a0?"};
// The notice starts at CA1511, right after the last field of the count range.
inline constexpr Message ns_ca1511{
    "Поля CA1511 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1511 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1511 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1511 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA16 holds the credit from a server as two amounts, resettable then total. The word "server" is
// kept as-is, or nearly so, in every language.
inline constexpr Message e_ca1601{
    "Неверное значение CA1601 (сумма кредита с сервера, со сброса). Продолжить загрузку файла?",
    "Resettable server value error (CA1601). Do you want to continue file loading?",
    "Ungültiger Wert CA1601 (Wert des Serverguthabens, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1601 incorrecte (montant du crédit serveur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total server credit amount, the last CA16 field with a text.
inline constexpr Message e_ca1602{
    "Неверное значение CA1602 (сумма кредита с сервера, всего). Продолжить загрузку файла?",
    "Total server value error (CA1602). Do you want to continue file loading?",
    "Ungültiger Wert CA1602 (Wert des Serverguthabens, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1602 incorrecte (montant du crédit serveur, total). Continuer le chargement du fichier\u00a0?"};
// CA16 is covered to CA1602, so this notice names CA1603.
inline constexpr Message ns_ca1603{
    "Поля CA1603 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1603 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1603 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1603 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA17 describes one tube per line: its number (1701), coin value (1702), coin count (1703), coins
// filled (1704), coins paid out by hand (1705) and a full flag (1706). Its count in 1703 is the
// one that tube_counts_differ sets against CA15.
inline constexpr Message e_ca1701{
    "Неверное значение CA1701 (номер монеты). Продолжить загрузку файла?",
    "Coin number error (CA1701). Do you want to continue file loading?",
    "Ungültiger Wert CA1701 (Münznummer). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1701 incorrecte (numéro de pièce). Continuer le chargement du fichier\u00a0?"};
// This is the coin value of a single tube. It uses the same "Coin value error" English wording as
// CA1101, CA1201 and CA1301, so the code separates these prompts.
inline constexpr Message e_ca1702{
    "Неверное значение CA1702 (номинал монеты). Продолжить загрузку файла?",
    "Coin value error (CA1702). Do you want to continue file loading?",
    "Ungültiger Wert CA1702 (Münzwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1702 incorrecte (valeur de la pièce). Continuer le chargement du fichier\u00a0?"};
// This is the number of coins in one tube. When it differs from the CA15 count for the same tube,
// the tube_counts_differ text states that the CA17 value is the one shown.
inline constexpr Message e_ca1703{
    "Неверное значение CA1703 (число монет в тубе). Продолжить загрузку файла?",
    "Tube coins count error (CA1703). Do you want to continue file loading?",
    "Ungültiger Wert CA1703 (Anzahl der Münzen in der Röhre). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1703 incorrecte (nombre de pièces dans le tube). Continuer le chargement du fichier\u00a0?"};
// This is the number of coins filled into this tube, the per-tube counterpart of the CA13 counts.
inline constexpr Message e_ca1704{
    "Неверное значение CA1704 (число монет, загруженных в тубу). Продолжить загрузку файла?",
    "Tube filled coins count error (CA1704). Do you want to continue file loading?",
    "Ungültiger Wert CA1704 (Anzahl der in die Röhre gefüllten Münzen). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1704 incorrecte (nombre de pièces chargées dans le tube). Continuer le chargement du fichier\u00a0?"};
// This is the number of coins paid out by hand from this tube. It uses the same "manual dispensed"
// phrases as CA4 and CA12.
inline constexpr Message e_ca1705{
    "Неверное значение CA1705 (число монет, выданных из тубы вручную). Продолжить загрузку файла?",
    "Tube manual dispensed coins count error (CA1705). Do you want to continue file loading?",
    "Ungültiger Wert CA1705 (Anzahl der manuell aus der Röhre ausgegebenen Münzen). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1705 incorrecte (nombre de pièces distribuées manuellement du tube). Continuer le chargement du fichier\u00a0?"};
// CA1706 is the tube full flag. CA2306 is the full flag in the same position of the per-bill
// recycler record, so both flags sit at field 06 of their records.
inline constexpr Message e_ca1706{
    "Неверное значение CA1706 (признак заполнения тубы). Продолжить загрузку файла?",
    "Tube full flag error (CA1706). Do you want to continue file loading?",
    "Ungültiger Wert CA1706 (Voll-Kennzeichen der Röhre). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1706 incorrecte (indicateur de tube plein). Continuer le chargement du fichier\u00a0?"};
// The declaration right after this notice, tube_counts_differ, is the one text with three %u
// placeholders. In all four languages they appear in the order tube number, CA15 count, CA17
// count, so a formatter given those three unsigned values fills every translation correctly. Its
// English and French strings are split into adjacent literals, which the compiler joins into one.
inline constexpr Message ns_ca1707{
    "Поля CA1707 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1707 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1707 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1707 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA15 and CA17 count the coins of one tube differently: the load report says so.
inline constexpr Message tube_counts_differ{
    "Туба %u: в CA15 %u монет, в CA17 %u. Показано значение CA17. Показывать это предупреждение в дальнейшем?",
    "Tube %u: %u coins in CA15, %u in CA17. The count of CA17 is shown. Do you want to show this warning in the "
    "future?",
    "Röhre %u: %u Münzen in CA15, %u in CA17. Angezeigt wird der Wert aus CA17. Diese Warnung weiterhin anzeigen?",
    "Tube %u\u00a0: %u pièces dans CA15, %u dans CA17. La valeur de CA17 est affichée. Continuer à afficher cet "
    "avertissement\u00a0?"};
// CA18 marks whether a coin value goes to a tube or to the cashbox (1801) and gives the coin value
// (1802). CA24 has the same shape for the recycler and the stacker.
inline constexpr Message e_ca1801{
    "Неверное значение CA1801 (признак «туба / касса»). Продолжить загрузку файла?",
    "Tube / cashbox flag error (CA1801). Do you want to continue file loading?",
    "Ungültiger Wert CA1801 (Kennzeichen Röhre / Kasse). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1801 incorrecte (indicateur tube / caisse). Continuer le chargement du fichier\u00a0?"};
// This is the coin value in CA18. It shares the "Coin value error" English wording with the CA11
// to CA17 value texts, and only the code differs.
inline constexpr Message e_ca1802{
    "Неверное значение CA1802 (номинал монеты). Продолжить загрузку файла?",
    "Coin value error (CA1802). Do you want to continue file loading?",
    "Ungültiger Wert CA1802 (Münzwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1802 incorrecte (valeur de la pièce). Continuer le chargement du fichier\u00a0?"};
// This is the coin limit text once more, tied to CA1802. Like the other too_many texts, it asks
// whether to continue rather than whether to keep warning.
inline constexpr Message too_many_ca1802{
    "Программа поддерживает не более 16 разных номиналов монет (CA1802). Продолжить загрузку файла?",
    "The program does not support more than 16 different coins (CA1802).Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Münzwerte (CA1802). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de pièces différentes (CA1802). Continuer le chargement du fichier\u00a0?"};
// CA18 has only two fields with texts, so the notice starts at CA1803.
inline constexpr Message ns_ca1803{
    "Поля CA1803 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1803 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1803 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1803 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA19 is a per-denomination record for bills. Its resettable counts in 1902 to 1904 (taken in, to
// the stacker, to the recycler) pair with the totals in 1905 to 1907, three numbers apart.
inline constexpr Message e_ca1901{
    "Неверное значение CA1901 (номинал купюры). Продолжить загрузку файла?",
    "Bill value error (CA1901). Do you want to continue file loading?",
    "Ungültiger Wert CA1901 (Banknotenwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1901 incorrecte (valeur du billet). Continuer le chargement du fichier\u00a0?"};
// This is the bill limit text, tied to CA1901. It has the same 16 as the other too_many texts.
inline constexpr Message too_many_ca1901{
    "Программа поддерживает не более 16 разных номиналов купюр (CA1901). Продолжить загрузку файла?",
    "The program does not support more than 16 different bills (CA1901). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Banknotenwerte (CA1901). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de billets différentes (CA1901). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of bills, paired with the total in CA1905.
inline constexpr Message e_ca1902{
    "Неверное значение CA1902 (число купюр, со сброса). Продолжить загрузку файла?",
    "Resettable bills count error (CA1902). Do you want to continue file loading?",
    "Ungültiger Wert CA1902 (Anzahl der Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1902 incorrecte (nombre de billets, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// "Stacked" here corresponds to "в стекер", "in den Stacker" and "vers l'empileur". It pairs with
// CA1906.
inline constexpr Message e_ca1903{
    "Неверное значение CA1903 (число купюр в стекер, со сброса). Продолжить загрузку файла?",
    "Resettable stacked bills count error (CA1903). Do you want to continue file loading?",
    "Ungültiger Wert CA1903 (Anzahl der Banknoten in den Stacker, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1903 incorrecte (nombre de billets vers l'empileur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of bills to the recycler, paired with CA1907.
inline constexpr Message e_ca1904{
    "Неверное значение CA1904 (число купюр в ресайклер, со сброса). Продолжить загрузку файла?",
    "Resettable recycler bills count error (CA1904). Do you want to continue file loading?",
    "Ungültiger Wert CA1904 (Anzahl der Banknoten in den Recycler, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1904 incorrecte (nombre de billets vers le recycleur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// The CA19 totals start here, three numbers after CA1902.
inline constexpr Message e_ca1905{
    "Неверное значение CA1905 (число купюр, всего). Продолжить загрузку файла?",
    "Total bills count error (CA1905). Do you want to continue file loading?",
    "Ungültiger Wert CA1905 (Anzahl der Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1905 incorrecte (nombre de billets, total). Continuer le chargement du fichier\u00a0?"};
// This is the total stacked bill count, three numbers after CA1903.
inline constexpr Message e_ca1906{
    "Неверное значение CA1906 (число купюр в стекер, всего). Продолжить загрузку файла?",
    "Total stacked bills count error (CA1906). Do you want to continue file loading?",
    "Ungültiger Wert CA1906 (Anzahl der Banknoten in den Stacker, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1906 incorrecte (nombre de billets vers l'empileur, total). Continuer le chargement du fichier\u00a0?"};
// This is the total recycler count, the last CA19 field with a text.
inline constexpr Message e_ca1907{
    "Неверное значение CA1907 (число купюр в ресайклер, всего). Продолжить загрузку файла?",
    "Total recycler bills count error (CA1907). Do you want to continue file loading?",
    "Ungültiger Wert CA1907 (Anzahl der Banknoten in den Recycler, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA1907 incorrecte (nombre de billets vers le recycleur, total). Continuer le chargement du fichier\u00a0?"};
// CA19 is covered up to CA1907, so this notice names CA1908.
inline constexpr Message ns_ca1908{
    "Поля CA1908 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1908 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1908 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1908 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA20 counts bills paid out per denomination. Its resettable dispensed, manual and
// transferred-to-stacker counts in 2002 to 2004 pair with the totals in 2005 to 2007, three
// numbers apart. The amounts for the same three kinds are in CA405 to CA410.
inline constexpr Message e_ca2001{
    "Неверное значение CA2001 (номинал купюры). Продолжить загрузку файла?",
    "Bill value error (CA2001). Do you want to continue file loading?",
    "Ungültiger Wert CA2001 (Banknotenwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2001 incorrecte (valeur du billet). Continuer le chargement du fichier\u00a0?"};
// This is the bill limit text for CA2001, matching the CA1401 and CA1901 texts apart from the
// code.
inline constexpr Message too_many_ca2001{
    "Программа поддерживает не более 16 разных номиналов купюр (CA2001). Продолжить загрузку файла?",
    "The program does not support more than 16 different bills (CA2001). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Banknotenwerte (CA2001). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de billets différentes (CA2001). Continuer le chargement du fichier\u00a0?"};
// This is the resettable dispensed bill count. Its total partner is CA2005.
inline constexpr Message e_ca2002{
    "Неверное значение CA2002 (число выданных купюр, со сброса). Продолжить загрузку файла?",
    "Resettable dispensed bills count error (CA2002). Do you want to continue file loading?",
    "Ungültiger Wert CA2002 (Anzahl der ausgegebenen Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2002 incorrecte (nombre de billets rendus, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable manual bill count. Its total partner is CA2006.
inline constexpr Message e_ca2003{
    "Неверное значение CA2003 (число купюр, выданных вручную, со сброса). Продолжить загрузку файла?",
    "Resettable manual dispensed bills count error (CA2003). Do you want to continue file loading?",
    "Ungültiger Wert CA2003 (Anzahl der manuell ausgegebenen Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2003 incorrecte (nombre de billets distribués manuellement, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of bills moved to the stacker. Its total partner is CA2007.
inline constexpr Message e_ca2004{
    "Неверное значение CA2004 (число купюр, переложенных в стекер, со сброса). Продолжить загрузку файла?",
    "Resettable transferred to stacker bills count error (CA2004). Do you want to continue file loading?",
    "Ungültiger Wert CA2004 (Anzahl der in den Stacker übertragenen Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2004 incorrecte (nombre de billets transférés vers l'empileur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// The CA20 totals start here, three numbers after CA2002.
inline constexpr Message e_ca2005{
    "Неверное значение CA2005 (число выданных купюр, всего). Продолжить загрузку файла?",
    "Total dispensed bills count error (CA2005). Do you want to continue file loading?",
    "Ungültiger Wert CA2005 (Anzahl der ausgegebenen Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2005 incorrecte (nombre de billets rendus, total). Continuer le chargement du fichier\u00a0?"};
// This is the total manual bill count, three numbers after CA2003.
inline constexpr Message e_ca2006{
    "Неверное значение CA2006 (число купюр, выданных вручную, всего). Продолжить загрузку файла?",
    "Total manual dispensed bills count error (CA2006). Do you want to continue file loading?",
    "Ungültiger Wert CA2006 (Anzahl der manuell ausgegebenen Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2006 incorrecte (nombre de billets distribués manuellement, total). Continuer le chargement du fichier\u00a0?"};
// This is the last CA20 field with a text, the total of bills moved to the stacker.
inline constexpr Message e_ca2007{
    "Неверное значение CA2007 (число купюр, переложенных в стекер, всего). Продолжить загрузку файла?",
    "Total transferred to stacker bills count error (CA2007). Do you want to continue file loading?",
    "Ungültiger Wert CA2007 (Anzahl der in den Stacker übertragenen Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2007 incorrecte (nombre de billets transférés vers l'empileur, total). Continuer le chargement du fichier\u00a0?"};
// CA20 is covered up to CA2007, so the notice names CA2008.
inline constexpr Message ns_ca2008{
    "Поля CA2008 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA2008 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA2008 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA2008 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA21 counts the bills filled in per denomination. It has a value text and a limit text, then one
// resettable/total pair, the same shape as CA13 for coins.
inline constexpr Message e_ca2101{
    "Неверное значение CA2101 (номинал купюры). Продолжить загрузку файла?",
    "Bill value error (CA2101). Do you want to continue file loading?",
    "Ungültiger Wert CA2101 (Banknotenwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2101 incorrecte (valeur du billet). Continuer le chargement du fichier\u00a0?"};
// This is the bill limit text for CA2101. Its wording is shared with the other bill records apart
// from the code.
inline constexpr Message too_many_ca2101{
    "Программа поддерживает не более 16 разных номиналов купюр (CA2101). Продолжить загрузку файла?",
    "The program does not support more than 16 different bills (CA2101). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Banknotenwerte (CA2101). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de billets différentes (CA2101). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of bills filled in. "Filled" uses the same words as in CA13.
inline constexpr Message e_ca2102{
    "Неверное значение CA2102 (число загруженных купюр, со сброса). Продолжить загрузку файла?",
    "Resettable filled bills count error (CA2102). Do you want to continue file loading?",
    "Ungültiger Wert CA2102 (Anzahl der befüllten Banknoten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2102 incorrecte (nombre de billets chargés, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total count of bills filled in, the last CA21 field with a text.
inline constexpr Message e_ca2103{
    "Неверное значение CA2103 (число загруженных купюр, всего). Продолжить загрузку файла?",
    "Total filled bills count error (CA2103). Do you want to continue file loading?",
    "Ungültiger Wert CA2103 (Anzahl der befüllten Banknoten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2103 incorrecte (nombre de billets chargés, total). Continuer le chargement du fichier\u00a0?"};
// CA21 ends at CA2103, so this notice names CA2104.
inline constexpr Message ns_ca2104{
    "Поля CA2104 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA2104 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA2104 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA2104 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA22 follows CA15 for the bill recycler: 2201 holds the amount, 2202 a block number, and 2203 to
// 2210 the bill counts, with the notice from 2211.
inline constexpr Message e_ca2201{
    "Неверное значение CA2201 (сумма купюр в ресайклере). Продолжить загрузку файла?",
    "Recycler bills value error (CA2201). Do you want to continue file loading?",
    "Ungültiger Wert CA2201 (Wert der Banknoten im Recycler). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2201 incorrecte (montant des billets dans le recycleur). Continuer le chargement du fichier\u00a0?"};
// This is the block number of the recycler state, the counterpart of CA1502.
inline constexpr Message e_ca2202{
    "Неверное значение CA2202 (номер блока состояния ресайклера). Продолжить загрузку файла?",
    "Recycler state block number error (CA2202). Do you want to continue file loading?",
    "Ungültiger Wert CA2202 (Blocknummer des Recyclerzustands). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2202 incorrecte (numéro de bloc d'état du recycleur). Continuer le chargement du fichier\u00a0?"};
// One text covers eight fields, 2210 − 2203 + 1 = 8, the same count as the tube range CA1503 to
// CA1510. The prompt does not say which of the eight failed.
inline constexpr Message e_ca2203_ca2210{
    "Неверное значение CA2203-CA2210 (число купюр в ресайклере). Продолжить загрузку файла?",
    "Recycler bills count error (CA2203-CA2210). Do you want to continue file loading?",
    "Ungültiger Wert CA2203-CA2210 (Anzahl der Banknoten im Recycler). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2203-CA2210 incorrecte (nombre de billets dans le recycleur). Continuer le chargement du fichier\u00a0?"};
// The notice starts at CA2211, right after the last field of the count range.
inline constexpr Message ns_ca2211{
    "Поля CA2211 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA2211 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA2211 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA2211 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA23 describes one recycler bill per line, in the manner of CA17 for tubes: number, value, count
// and, at field 06, a full flag.
inline constexpr Message e_ca2301{
    "Неверное значение CA2301 (номер купюры). Продолжить загрузку файла?",
    "Bill number error (CA2301). Do you want to continue file loading?",
    "Ungültiger Wert CA2301 (Banknotennummer). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2301 incorrecte (numéro de billet). Continuer le chargement du fichier\u00a0?"};
// This is the bill value in the per-bill recycler record. It shares the "Bill value error" English
// wording with CA1401, CA1901, CA2001, CA2101 and CA2402.
inline constexpr Message e_ca2302{
    "Неверное значение CA2302 (номинал купюры). Продолжить загрузку файла?",
    "Bill value error (CA2302). Do you want to continue file loading?",
    "Ungültiger Wert CA2302 (Banknotenwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2302 incorrecte (valeur du billet). Continuer le chargement du fichier\u00a0?"};
// This is the number of bills of this kind in the recycler. It has the same English wording as
// e_ca2203_ca2210, so the code tells the two apart.
inline constexpr Message e_ca2303{
    "Неверное значение CA2303 (число купюр в ресайклере). Продолжить загрузку файла?",
    "Recycler bills count error (CA2303). Do you want to continue file loading?",
    "Ungültiger Wert CA2303 (Anzahl der Banknoten im Recycler). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2303 incorrecte (nombre de billets dans le recycleur). Continuer le chargement du fichier\u00a0?"};
// This is the recycler full flag. It is at position 06 as CA1706 is for a tube.
inline constexpr Message e_ca2306{
    "Неверное значение CA2306 (признак заполнения ресайклера). Продолжить загрузку файла?",
    "Recycler full flag error (CA2306). Do you want to continue file loading?",
    "Ungültiger Wert CA2306 (Voll-Kennzeichen des Recyclers). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2306 incorrecte (indicateur de recycleur plein). Continuer le chargement du fichier\u00a0?"};
// The last CA23 field with a text is CA2306, so this notice names CA2307.
inline constexpr Message ns_ca2307{
    "Поля CA2307 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA2307 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA2307 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA2307 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// CA24 marks whether a bill value goes to the recycler or to the stacker (2401) and gives its
// value (2402). It parallels the tube/cashbox flag of CA18.
inline constexpr Message e_ca2401{
    "Неверное значение CA2401 (признак «ресайклер / стекер»). Продолжить загрузку файла?",
    "Recycler / stacker flag error (CA2401). Do you want to continue file loading?",
    "Ungültiger Wert CA2401 (Kennzeichen Recycler / Stacker). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2401 incorrecte (indicateur recycleur / empileur). Continuer le chargement du fichier\u00a0?"};
// This is the bill value in CA24. The limit text right after it covers one denomination more than
// the limit.
inline constexpr Message e_ca2402{
    "Неверное значение CA2402 (номинал купюры). Продолжить загрузку файла?",
    "Bill value error (CA2402). Do you want to continue file loading?",
    "Ungültiger Wert CA2402 (Banknotenwert). Mit dem Laden der Datei fortfahren?",
    "Valeur CA2402 incorrecte (valeur du billet). Continuer le chargement du fichier\u00a0?"};
// This is the bill limit text tied to CA2402, the last of the too_many texts declared in this
// file.
inline constexpr Message too_many_ca2402{
    "Программа поддерживает не более 16 разных номиналов купюр (CA2402). Продолжить загрузку файла?",
    "The program does not support more than 16 different bills (CA2402). Do you want to continue file loading?",
    "Das Programm unterstützt höchstens 16 verschiedene Banknotenwerte (CA2402). Mit dem Laden der Datei fortfahren?",
    "Le programme ne prend pas en charge plus de 16 valeurs de billets différentes (CA2402). Continuer le chargement du fichier\u00a0?"};
// CA24 is covered to CA2402, so the notice names CA2403.
inline constexpr Message ns_ca2403{
    "Поля CA2403 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA2403 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA2403 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA2403 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// BA1 identifies the bill validator with serial number, model and firmware version in 101 to 103.
// This is the same shape as CA1 for the coin changer.
inline constexpr Message e_ba101{
    "Неверное значение BA101 (серийный номер купюроприёмника). Продолжить загрузку файла?",
    "Bill validator serial number error (BA101). Do you want to continue file loading?",
    "Ungültiger Wert BA101 (Seriennummer des Banknotenprüfers). Mit dem Laden der Datei fortfahren?",
    "Valeur BA101 incorrecte (numéro de série du lecteur de billets). Continuer le chargement du fichier\u00a0?"};
// This is the bill validator model. "Bill validator" corresponds to "купюроприёмника",
// "Banknotenprüfers" and "lecteur de billets".
inline constexpr Message e_ba102{
    "Неверное значение BA102 (модель купюроприёмника). Продолжить загрузку файла?",
    "Bill validator model error (BA102). Do you want to continue file loading?",
    "Ungültiger Wert BA102 (Modell des Banknotenprüfers). Mit dem Laden der Datei fortfahren?",
    "Valeur BA102 incorrecte (modèle du lecteur de billets). Continuer le chargement du fichier\u00a0?"};
// This is the firmware version of the bill validator, the counterpart of CA103.
inline constexpr Message e_ba103{
    "Неверное значение BA103 (версия ПО купюроприёмника). Продолжить загрузку файла?",
    "Bill validator FW version error (BA103). Do you want to continue file loading?",
    "Ungültiger Wert BA103 (Firmwareversion des Banknotenprüfers). Mit dem Laden der Datei fortfahren?",
    "Valeur BA103 incorrecte (version du micrologiciel du lecteur de billets). Continuer le chargement du fichier\u00a0?"};
// BA1 ends at BA103, so this notice names BA104.
inline constexpr Message ns_ba104{
    "Поля BA104 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "BA104 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab BA104 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs BA104 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA records belong to cashless system 1 and DB records to cashless system 2, as the texts number
// them. Each DA text has a DB twin with the system number changed in all four languages, so an
// edit to one usually has a counterpart in the other.
inline constexpr Message e_da101{
    "Неверное значение DA101 (серийный номер безналичной системы 1). Продолжить загрузку файла?",
    "Cashless 1 serial number error (DA101). Do you want to continue file loading?",
    "Ungültiger Wert DA101 (Seriennummer des bargeldlosen Systems 1). Mit dem Laden der Datei fortfahren?",
    "Valeur DA101 incorrecte (numéro de série du système cashless 1). Continuer le chargement du fichier\u00a0?"};
// This is the model of cashless system 1. "Cashless" is kept in French and rendered as
// "безналичной" and "bargeldlosen" in the other languages.
inline constexpr Message e_da102{
    "Неверное значение DA102 (модель безналичной системы 1). Продолжить загрузку файла?",
    "Cashless 1 model error (DA102). Do you want to continue file loading?",
    "Ungültiger Wert DA102 (Modell des bargeldlosen Systems 1). Mit dem Laden der Datei fortfahren?",
    "Valeur DA102 incorrecte (modèle du système cashless 1). Continuer le chargement du fichier\u00a0?"};
// This is the firmware version of cashless system 1, the third field of the same identity shape as
// CA1 and BA1.
inline constexpr Message e_da103{
    "Неверное значение DA103 (версия ПО безналичной системы 1). Продолжить загрузку файла?",
    "Cashless 1 FW version error (DA103). Do you want to continue file loading?",
    "Ungültiger Wert DA103 (Firmwareversion des bargeldlosen Systems 1). Mit dem Laden der Datei fortfahren?",
    "Valeur DA103 incorrecte (version du micrologiciel du système cashless 1). Continuer le chargement du fichier\u00a0?"};
// DA1 ends at DA103, so the notice names DA104.
inline constexpr Message ns_da104{
    "Поля DA104 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA104 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA104 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA104 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// The DB1 texts repeat DA101 to DA103 for cashless system 2. Only the number 2 and the record code
// change.
inline constexpr Message e_db101{
    "Неверное значение DB101 (серийный номер безналичной системы 2). Продолжить загрузку файла?",
    "Cashless 2 serial number error (DB101). Do you want to continue file loading?",
    "Ungültiger Wert DB101 (Seriennummer des bargeldlosen Systems 2). Mit dem Laden der Datei fortfahren?",
    "Valeur DB101 incorrecte (numéro de série du système cashless 2). Continuer le chargement du fichier\u00a0?"};
// This is the model of cashless system 2, the twin of e_da102.
inline constexpr Message e_db102{
    "Неверное значение DB102 (модель безналичной системы 2). Продолжить загрузку файла?",
    "Cashless 2 model error (DB102). Do you want to continue file loading?",
    "Ungültiger Wert DB102 (Modell des bargeldlosen Systems 2). Mit dem Laden der Datei fortfahren?",
    "Valeur DB102 incorrecte (modèle du système cashless 2). Continuer le chargement du fichier\u00a0?"};
// This is the firmware version of cashless system 2, the twin of e_da103.
inline constexpr Message e_db103{
    "Неверное значение DB103 (версия ПО безналичной системы 2). Продолжить загрузку файла?",
    "Cashless 2 FW version error (DB103). Do you want to continue file loading?",
    "Ungültiger Wert DB103 (Firmwareversion des bargeldlosen Systems 2). Mit dem Laden der Datei fortfahren?",
    "Valeur DB103 incorrecte (version du micrologiciel du système cashless 2). Continuer le chargement du fichier\u00a0?"};
// This is the DB1 notice, matching ns_da104 for the second system.
inline constexpr Message ns_db104{
    "Поля DB104 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB104 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB104 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB104 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA2 takes the VA1 vends order for cashless system 1: 201 total value, 202 total count, 203
// resettable value, 204 resettable count.
inline constexpr Message e_da201{
    "Неверное значение DA201 (сумма продаж безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 vends value error (DA201). Do you want to continue file loading?",
    "Ungültiger Wert DA201 (Wert der Verkäufe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA201 incorrecte (montant des ventes du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the total count partner of DA201.
inline constexpr Message e_da202{
    "Неверное значение DA202 (число продаж безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 vends count error (DA202). Do you want to continue file loading?",
    "Ungültiger Wert DA202 (Anzahl der Verkäufe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA202 incorrecte (nombre de ventes du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable amount of cashless-1 vends, in the same position as VA103.
inline constexpr Message e_da203{
    "Неверное значение DA203 (сумма продаж безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 vends value error (DA203).Do you want to continue file loading?",
    "Ungültiger Wert DA203 (Wert der Verkäufe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA203 incorrecte (montant des ventes du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last DA2 field with a text, the resettable count.
inline constexpr Message e_da204{
    "Неверное значение DA204 (число продаж безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 vends count error (DA204). Do you want to continue file loading?",
    "Ungültiger Wert DA204 (Anzahl der Verkäufe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA204 incorrecte (nombre de ventes du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// DA2 is covered to DA204, so this notice names DA205.
inline constexpr Message ns_da205{
    "Поля DA205 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA205 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA205 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA205 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DB2 repeats DA201 to DA204 for cashless system 2, in the same order.
inline constexpr Message e_db201{
    "Неверное значение DB201 (сумма продаж безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 vends value error (DB201). Do you want to continue file loading?",
    "Ungültiger Wert DB201 (Wert der Verkäufe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB201 incorrecte (montant des ventes du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the total count for cashless system 2, the twin of e_da202.
inline constexpr Message e_db202{
    "Неверное значение DB202 (число продаж безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 vends count error (DB202). Do you want to continue file loading?",
    "Ungültiger Wert DB202 (Anzahl der Verkäufe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB202 incorrecte (nombre de ventes du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable amount for cashless system 2, the twin of e_da203.
inline constexpr Message e_db203{
    "Неверное значение DB203 (сумма продаж безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 vends value error (DB203). Do you want to continue file loading?",
    "Ungültiger Wert DB203 (Wert der Verkäufe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB203 incorrecte (montant des ventes du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count for cashless system 2, the last DB2 field with a text.
inline constexpr Message e_db204{
    "Неверное значение DB204 (число продаж безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 vends count error (DB204). Do you want to continue file loading?",
    "Ungültiger Wert DB204 (Anzahl der Verkäufe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB204 incorrecte (nombre de ventes du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the DB2 notice, the twin of ns_da205.
inline constexpr Message ns_db205{
    "Поля DB205 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB205 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB205 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB205 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA3 holds card debits for cashless system 1 as total then resettable. "Cardout" corresponds to
// "списаний с карт", "Kartenabbuchungen" and "débits de cartes".
inline constexpr Message e_da301{
    "Неверное значение DA301 (сумма списаний с карт безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 cardout value error (DA301). Do you want to continue file loading?",
    "Ungültiger Wert DA301 (Wert der Kartenabbuchungen des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA301 incorrecte (montant des débits de cartes du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable card-debit amount, the second and last DA3 field with a text.
inline constexpr Message e_da302{
    "Неверное значение DA302 (сумма списаний с карт безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 cardout value error (DA302). Do you want to continue file loading?",
    "Ungültiger Wert DA302 (Wert der Kartenabbuchungen des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA302 incorrecte (montant des débits de cartes du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// DA3 has two fields with texts, so the notice starts at DA303.
inline constexpr Message ns_da303{
    "Поля DA303 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA303 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA303 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA303 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DB3 repeats DA3 for cashless system 2: total first, then resettable.
inline constexpr Message e_db301{
    "Неверное значение DB301 (сумма списаний с карт безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 cardout value error (DB301). Do you want to continue file loading?",
    "Ungültiger Wert DB301 (Wert der Kartenabbuchungen des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB301 incorrecte (montant des débits de cartes du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable card-debit amount for system 2, the twin of e_da302.
inline constexpr Message e_db302{
    "Неверное значение DB302 (сумма списаний с карт безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 cardout value error (DB302). Do you want to continue file loading?",
    "Ungültiger Wert DB302 (Wert der Kartenabbuchungen des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB302 incorrecte (montant des débits de cartes du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the DB3 notice, the twin of ns_da303.
inline constexpr Message ns_db303{
    "Поля DB303 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB303 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB303 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB303 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA4 holds card credits as total then resettable, the same order as DA3. "Cardin" corresponds to
// "зачислений на карты", "Kartenaufladungen" and "crédits de cartes".
inline constexpr Message e_da401{
    "Неверное значение DA401 (сумма зачислений на карты безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 cardin value error (DA401). Do you want to continue file loading?",
    "Ungültiger Wert DA401 (Wert der Kartenaufladungen des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA401 incorrecte (montant des crédits de cartes du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable card-credit amount for system 1, the last DA4 field with a text.
inline constexpr Message e_da402{
    "Неверное значение DA402 (сумма зачислений на карты безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 cardin value error (DA402). Do you want to continue file loading?",
    "Ungültiger Wert DA402 (Wert der Kartenaufladungen des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA402 incorrecte (montant des crédits de cartes du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// DA4 ends at DA402, so this notice names DA403.
inline constexpr Message ns_da403{
    "Поля DA403 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA403 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA403 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA403 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DB4 repeats DA4 for cashless system 2.
inline constexpr Message e_db401{
    "Неверное значение DB401 (сумма зачислений на карты безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 cardin value error (DB401). Do you want to continue file loading?",
    "Ungültiger Wert DB401 (Wert der Kartenaufladungen des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB401 incorrecte (montant des crédits de cartes du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable card-credit amount for system 2, the twin of e_da402.
inline constexpr Message e_db402{
    "Неверное значение DB402 (сумма зачислений на карты безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 cardin value error (DB402). Do you want to continue file loading?",
    "Ungültiger Wert DB402 (Wert der Kartenaufladungen des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB402 incorrecte (montant des crédits de cartes du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the DB4 notice, the twin of ns_da403.
inline constexpr Message ns_db403{
    "Поля DB403 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB403 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB403 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB403 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA5 puts resettable before total, unlike DA2 to DA4: 501 resettable discount amount, 502
// resettable count, 503 total amount, 504 total count. Surcharges then take 505 to 508 in the same
// order.
inline constexpr Message e_da501{
    "Неверное значение DA501 (сумма скидок безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 discounts value error (DA501). Do you want to continue file loading",
    "Ungültiger Wert DA501 (Wert der Rabatte des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA501 incorrecte (montant des remises du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable discount count, right after the amount with the same scope.
inline constexpr Message e_da502{
    "Неверное значение DA502 (число скидок безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 discounts count error (DA502). Do you want to continue file loading?",
    "Ungültiger Wert DA502 (Anzahl der Rabatte des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA502 incorrecte (nombre de remises du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// The DA5 discount totals start here, two numbers after their resettable partners.
inline constexpr Message e_da503{
    "Неверное значение DA503 (сумма скидок безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 discounts value error (DA503). Do you want to continue file loading?",
    "Ungültiger Wert DA503 (Wert der Rabatte des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA503 incorrecte (montant des remises du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the total discount count, the last of the four discount fields of DA5.
inline constexpr Message e_da504{
    "Неверное значение DA504 (число скидок безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 discounts count error (DA504). Do you want to continue file loading?",
    "Ungültiger Wert DA504 (Anzahl der Rabatte des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA504 incorrecte (nombre de remises du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// Surcharges take DA505 to DA508 in the discount order, four numbers higher: 505 pairs with 501,
// 506 with 502, and so on.
inline constexpr Message e_da505{
    "Неверное значение DA505 (сумма наценок безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 surcharges value error (DA505). Do you want to continue file loading?",
    "Ungültiger Wert DA505 (Wert der Aufschläge des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA505 incorrecte (montant des majorations du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable surcharge count, four numbers after DA502.
inline constexpr Message e_da506{
    "Неверное значение DA506 (число наценок безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 surcharges count error (DA506). Do you want to continue file loading?",
    "Ungültiger Wert DA506 (Anzahl der Aufschläge des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA506 incorrecte (nombre de majorations du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total surcharge amount, in the same position as DA503 in the discount half.
inline constexpr Message e_da507{
    "Неверное значение DA507 (сумма наценок безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 surcharges value error (DA507). Do you want to continue file loading?",
    "Ungültiger Wert DA507 (Wert der Aufschläge des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA507 incorrecte (montant des majorations du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the last DA5 field with a text, the total surcharge count.
inline constexpr Message e_da508{
    "Неверное значение DA508 (число наценок безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 surcharges count error (DA508). Do you want to continue file loading?",
    "Ungültiger Wert DA508 (Anzahl der Aufschläge des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA508 incorrecte (nombre de majorations du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// DA5 is covered to DA508, so this notice names DA509.
inline constexpr Message ns_da509{
    "Поля DA509 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA509 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA509 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA509 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// The DB5 texts declared here start at DB502. The text for DB501 is declared near the end of the
// file and listed near the end of reader_messages.
inline constexpr Message e_db502{
    "Неверное значение DB502 (число скидок безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 discounts count error (DB502). Do you want to continue file loading?",
    "Ungültiger Wert DB502 (Anzahl der Rabatte des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB502 incorrecte (nombre de remises du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total discount amount for system 2, the twin of e_da503.
inline constexpr Message e_db503{
    "Неверное значение DB503 (сумма скидок безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 discounts value error (DB503). Do you want to continue file loading?",
    "Ungültiger Wert DB503 (Wert der Rabatte des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB503 incorrecte (montant des remises du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the total discount count for system 2, the twin of e_da504.
inline constexpr Message e_db504{
    "Неверное значение DB504 (число скидок безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 discounts count error (DB504). Do you want to continue file loading?",
    "Ungültiger Wert DB504 (Anzahl der Rabatte des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB504 incorrecte (nombre de remises du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// The DB5 surcharge half starts here, in the same order as DA505 to DA508.
inline constexpr Message e_db505{
    "Неверное значение DB505 (сумма наценок безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 surcharges value error (DB505). Do you want to continue file loading?",
    "Ungültiger Wert DB505 (Wert der Aufschläge des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB505 incorrecte (montant des majorations du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable surcharge count for system 2, the twin of e_da506.
inline constexpr Message e_db506{
    "Неверное значение DB506 (число наценок безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 surcharges count error (DB506). Do you want to continue file loading?",
    "Ungültiger Wert DB506 (Anzahl der Aufschläge des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB506 incorrecte (nombre de majorations du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total surcharge amount for system 2, the twin of e_da507.
inline constexpr Message e_db507{
    "Неверное значение DB507 (сумма наценок безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 surcharges value error (DB507). Do you want to continue file loading?",
    "Ungültiger Wert DB507 (Wert der Aufschläge des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB507 incorrecte (montant des majorations du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the total surcharge count for system 2, the last DB5 field with a text.
inline constexpr Message e_db508{
    "Неверное значение DB508 (число наценок безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 surcharges count error (DB508). Do you want to continue file loading?",
    "Ungültiger Wert DB508 (Anzahl der Aufschläge des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB508 incorrecte (nombre de majorations du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the DB5 notice, the twin of ns_da509.
inline constexpr Message ns_db509{
    "Поля DB509 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB509 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB509 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB509 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA6 holds bonus amounts for system 1 as total then resettable. "Bonuses" corresponds to
// "бонусов", "Boni" and "bonus".
inline constexpr Message e_da601{
    "Неверное значение DA601 (сумма бонусов безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 bonuses value error (DA601). Do you want to continue file loading?",
    "Ungültiger Wert DA601 (Wert der Boni des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA601 incorrecte (montant des bonus du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable bonus amount, the last DA6 field with a text.
inline constexpr Message e_da602{
    "Неверное значение DA602 (сумма бонусов безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 bonuses value error (DA602). Do you want to continue file loading?",
    "Ungültiger Wert DA602 (Wert der Boni des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA602 incorrecte (montant des bonus du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// DA6 ends at DA602, so the notice names DA603.
inline constexpr Message ns_da603{
    "Поля DA603 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA603 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA603 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA603 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DB6 repeats DA6 for cashless system 2.
inline constexpr Message e_db601{
    "Неверное значение DB601 (сумма бонусов безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 bonuses value error (DB601). Do you want to continue file loading?",
    "Ungültiger Wert DB601 (Wert der Boni des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB601 incorrecte (montant des bonus du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable bonus amount for system 2, the twin of e_da602.
inline constexpr Message e_db602{
    "Неверное значение DB602 (сумма бонусов безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 bonuses value error (DB602). Do you want to continue file loading?",
    "Ungültiger Wert DB602 (Wert der Boni des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB602 incorrecte (montant des bonus du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the DB6 notice, the twin of ns_da603.
inline constexpr Message ns_db603{
    "Поля DB603 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB603 and larger are not supported. Do you want to showhow this warning in the future?",
    "Die Felder ab DB603 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB603 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA7 describes one user group of system 1. 701 is the group number, 702 to 704 are resettable
// amounts (vends, card credits, discounts), 705 and 706 are vend counts (total, resettable), and
// 707 to 709 are the totals of the 702 to 704 amounts.
inline constexpr Message e_da701{
    "Неверное значение DA701 (номер группы пользователей безналичной системы 1). Продолжить загрузку файла?",
    "Cashless 1 user group number error (DA701).Do you want to continue file loading?",
    "Ungültiger Wert DA701 (Benutzergruppennummer des bargeldlosen Systems 1). Mit dem Laden der Datei fortfahren?",
    "Valeur DA701 incorrecte (numéro de groupe d'utilisateurs du système cashless 1). Continuer le chargement du fichier\u00a0?"};
// This is the resettable vend amount for one group. Its total partner is DA707, five numbers
// later.
inline constexpr Message e_da702{
    "Неверное значение DA702 (сумма продаж группы пользователей безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 user group vends value error (DA702). Do you want to continue file loading?",
    "Ungültiger Wert DA702 (Wert der Verkäufe der Benutzergruppe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA702 incorrecte (montant des ventes du groupe d'utilisateurs du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable card-credit amount for a group. Its total partner is DA708, five numbers
// later.
inline constexpr Message e_da703{
    "Неверное значение DA703 (сумма зачислений на карты группы пользователей безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 user group cardin value error (DA703). Do you want to continue file loading?",
    "Ungültiger Wert DA703 (Wert der Kartenaufladungen der Benutzergruppe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA703 incorrecte (montant des crédits de cartes du groupe d'utilisateurs du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable discount amount for a group. Its total partner is DA709, five numbers
// later.
inline constexpr Message e_da704{
    "Неверное значение DA704 (сумма скидок группы пользователей безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 user group discounts value error (DA704). Do you want to continue file loading?",
    "Ungültiger Wert DA704 (Wert der Rabatte der Benutzergruppe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA704 incorrecte (montant des remises du groupe d'utilisateurs du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// DA705 and DA706 are the only counts in DA7, and they run total before resettable, the reverse of
// the amounts around them.
inline constexpr Message e_da705{
    "Неверное значение DA705 (число продаж группы пользователей безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 user group vends count error (DA705). Do you want to continue file loading?",
    "Ungültiger Wert DA705 (Anzahl der Verkäufe der Benutzergruppe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA705 incorrecte (nombre de ventes du groupe d'utilisateurs du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable vend count for a group, right after its total.
inline constexpr Message e_da706{
    "Неверное значение DA706 (число продаж группы пользователей безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 user group vends count error (DA706). Do you want to continue file loading?",
    "Ungültiger Wert DA706 (Anzahl der Verkäufe der Benutzergruppe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA706 incorrecte (nombre de ventes du groupe d'utilisateurs du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// DA707 to DA709 hold the totals for DA702 to DA704, five numbers apart. Worked: 702 → 707 for
// vend amounts, 703 → 708 for card credits, 704 → 709 for discounts.
inline constexpr Message e_da707{
    "Неверное значение DA707 (сумма продаж группы пользователей безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 user group vends value error (DA707). Do you want to continue file loading?",
    "Ungültiger Wert DA707 (Wert der Verkäufe der Benutzergruppe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA707 incorrecte (montant des ventes du groupe d'utilisateurs du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the total card-credit amount for a group, pairing with DA703.
inline constexpr Message e_da708{
    "Неверное значение DA708 (сумма зачислений на карты группы пользователей безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 user group cardin value error (DA708). Do you want to continue file loading?",
    "Ungültiger Wert DA708 (Wert der Kartenaufladungen der Benutzergruppe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA708 incorrecte (montant des crédits de cartes du groupe d'utilisateurs du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the total discount amount for a group, pairing with DA704, and the last DA7 field with a
// text.
inline constexpr Message e_da709{
    "Неверное значение DA709 (сумма скидок группы пользователей безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 user group discounts value error (DA709). Do you want to continue file loading?",
    "Ungültiger Wert DA709 (Wert der Rabatte der Benutzergruppe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA709 incorrecte (montant des remises du groupe d'utilisateurs du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// DA7 is covered up to DA709, so the notice names DA710.
inline constexpr Message ns_da710{
    "Поля DA710 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA710 and larger are not supported. Do you want to showhow this warning in the future?",
    "Die Felder ab DA710 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA710 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DB7 repeats the DA7 layout for user groups of cashless system 2, field for field.
inline constexpr Message e_db701{
    "Неверное значение DB701 (номер группы пользователей безналичной системы 2). Продолжить загрузку файла?",
    "Cashless 2 user group number error (DB701). Do you want to continue file loading?",
    "Ungültiger Wert DB701 (Benutzergruppennummer des bargeldlosen Systems 2). Mit dem Laden der Datei fortfahren?",
    "Valeur DB701 incorrecte (numéro de groupe d'utilisateurs du système cashless 2). Continuer le chargement du fichier\u00a0?"};
// This is the resettable vend amount for a group of system 2. Its total partner is DB707.
inline constexpr Message e_db702{
    "Неверное значение DB702 (сумма продаж группы пользователей безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 user group vends value error (DB702). Do you want to continue file loading?",
    "Ungültiger Wert DB702 (Wert der Verkäufe der Benutzergruppe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB702 incorrecte (montant des ventes du groupe d'utilisateurs du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable card-credit amount for a group of system 2. Its total partner is DB708.
inline constexpr Message e_db703{
    "Неверное значение DB703 (сумма зачислений на карты группы пользователей безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 user group cardin value error (DB703). Do you want to continue file loading?",
    "Ungültiger Wert DB703 (Wert der Kartenaufladungen der Benutzergruppe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB703 incorrecte (montant des crédits de cartes du groupe d'utilisateurs du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable discount amount for a group of system 2. Its total partner is DB709.
inline constexpr Message e_db704{
    "Неверное значение DB704 (сумма скидок группы пользователей безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 user group discounts value error (DB704). Do you want to continue file loading?",
    "Ungültiger Wert DB704 (Wert der Rabatte der Benutzergruppe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB704 incorrecte (montant des remises du groupe d'utilisateurs du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total vend count for a group of system 2. As in DA7, it comes before the resettable
// count.
inline constexpr Message e_db705{
    "Неверное значение DB705 (число продаж группы пользователей безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 user group vends count error (DB705). Do you want to continue file loading?",
    "Ungültiger Wert DB705 (Anzahl der Verkäufe der Benutzergruppe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB705 incorrecte (nombre de ventes du groupe d'utilisateurs du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable vend count for a group of system 2, the twin of e_da706.
inline constexpr Message e_db706{
    "Неверное значение DB706 (число продаж группы пользователей безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 user group vends count error (DB706). Do you want to continue file loading?",
    "Ungültiger Wert DB706 (Anzahl der Verkäufe der Benutzergruppe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB706 incorrecte (nombre de ventes du groupe d'utilisateurs du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// The DB7 totals start here, five numbers after DB702.
inline constexpr Message e_db707{
    "Неверное значение DB707 (сумма продаж группы пользователей безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 user group vends value error (DB707). Do you want to continue file loading?",
    "Ungültiger Wert DB707 (Wert der Verkäufe der Benutzergruppe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB707 incorrecte (montant des ventes du groupe d'utilisateurs du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the total card-credit amount for a group of system 2, pairing with DB703.
inline constexpr Message e_db708{
    "Неверное значение DB708 (сумма зачислений на карты группы пользователей безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 user group cardin value error (DB708). Do you want to continue file loading?",
    "Ungültiger Wert DB708 (Wert der Kartenaufladungen der Benutzergruppe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB708 incorrecte (montant des crédits de cartes du groupe d'utilisateurs du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the total discount amount for a group of system 2, the last DB7 field with a text.
inline constexpr Message e_db709{
    "Неверное значение DB709 (сумма скидок группы пользователей безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 user group discounts value error (DB709). Do you want to continue file loading?",
    "Ungültiger Wert DB709 (Wert der Rabatte der Benutzergruppe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB709 incorrecte (montant des remises du groupe d'utilisateurs du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the DB7 notice, matching ns_da710 for the second system.
inline constexpr Message ns_db710{
    "Поля DB710 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB710 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB710 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB710 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA9 holds the overpay amount for system 1 as resettable then total, the same order as CA801 and
// CA802 for cash.
inline constexpr Message e_da901{
    "Неверное значение DA901 (сумма переплаты безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 overpay value error (DA901). Do you want to continue file loading?",
    "Ungültiger Wert DA901 (Wert der Überzahlung des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA901 incorrecte (montant du trop-perçu du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total overpay amount for system 1, the last DA9 field with a text.
inline constexpr Message e_da902{
    "Неверное значение DA902 (сумма переплаты безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 overpay value error (DA902). Do you want to continue file loading?",
    "Ungültiger Wert DA902 (Wert der Überzahlung des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA902 incorrecte (montant du trop-perçu du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// DA9 ends at DA902, so the notice names DA903.
inline constexpr Message ns_da903{
    "Поля DA903 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA903 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA903 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA903 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DB9 repeats DA9 for cashless system 2.
inline constexpr Message e_db901{
    "Неверное значение DB901 (сумма переплаты безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 overpay value error (DB901). Do you want to continue file loading?",
    "Ungültiger Wert DB901 (Wert der Überzahlung des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB901 incorrecte (montant du trop-perçu du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total overpay amount for system 2, the twin of e_da902.
inline constexpr Message e_db902{
    "Неверное значение DB902 (сумма переплаты безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 overpay value error (DB902). Do you want to continue file loading?",
    "Ungültiger Wert DB902 (Wert der Überzahlung des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB902 incorrecte (montant du trop-perçu du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the DB9 notice, the twin of ns_da903.
inline constexpr Message ns_db903{
    "Поля DB903 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB903 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB903 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB903 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DA10 covers mixed vends for system 1 with count before amount: 1001 total count, 1002 total
// amount, 1003 resettable count, 1004 resettable amount. This is the reverse of the amount-first
// order of DA2.
inline constexpr Message e_da1001{
    "Неверное значение DA1001 (число смешанных продаж безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 mixed vends count error (DA1001). Do you want to continue file loading?",
    "Ungültiger Wert DA1001 (Anzahl der gemischten Verkäufe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA1001 incorrecte (nombre de ventes mixtes du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the total amount of mixed vends. "Mixed" corresponds to "смешанных", "gemischten" and
// "mixtes".
inline constexpr Message e_da1002{
    "Неверное значение DA1002 (сумма смешанных продаж безналичной системы 1, всего). Продолжить загрузку файла?",
    "Total cashless 1 mixed vends value error (DA1002). Do you want to continue file loading?",
    "Ungültiger Wert DA1002 (Wert der gemischten Verkäufe des bargeldlosen Systems 1, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DA1002 incorrecte (montant des ventes mixtes du système cashless 1, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable mixed-vend count, two numbers after the total count.
inline constexpr Message e_da1003{
    "Неверное значение DA1003 (число смешанных продаж безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 mixed vends count error (DA1003). Do you want to continue file loading?",
    "Ungültiger Wert DA1003 (Anzahl der gemischten Verkäufe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA1003 incorrecte (nombre de ventes mixtes du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable mixed-vend amount, the last DA10 field with a text.
inline constexpr Message e_da1004{
    "Неверное значение DA1004 (сумма смешанных продаж безналичной системы 1, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 1 mixed vends value error (DA1004). Do you want to continue file loading?",
    "Ungültiger Wert DA1004 (Wert der gemischten Verkäufe des bargeldlosen Systems 1, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DA1004 incorrecte (montant des ventes mixtes du système cashless 1, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// DA10 is covered to DA1004, so the notice names DA1005.
inline constexpr Message ns_da1005{
    "Поля DA1005 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DA1005 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DA1005 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DA1005 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// DB10 repeats DA10 for cashless system 2, count before amount.
inline constexpr Message e_db1001{
    "Неверное значение DB1001 (число смешанных продаж безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 mixed vends count error (DB1001). Do you want to continue file loading?",
    "Ungültiger Wert DB1001 (Anzahl der gemischten Verkäufe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB1001 incorrecte (nombre de ventes mixtes du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the total mixed-vend amount for system 2, the twin of e_da1002.
inline constexpr Message e_db1002{
    "Неверное значение DB1002 (сумма смешанных продаж безналичной системы 2, всего). Продолжить загрузку файла?",
    "Total cashless 2 mixed vends value error (DB1002). Do you want to continue file loading?",
    "Ungültiger Wert DB1002 (Wert der gemischten Verkäufe des bargeldlosen Systems 2, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur DB1002 incorrecte (montant des ventes mixtes du système cashless 2, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable mixed-vend count for system 2, the twin of e_da1003.
inline constexpr Message e_db1003{
    "Неверное значение DB1003 (число смешанных продаж безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 mixed vends count error (DB1003). Do you want to continue file loading?",
    "Ungültiger Wert DB1003 (Anzahl der gemischten Verkäufe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB1003 incorrecte (nombre de ventes mixtes du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable mixed-vend amount for system 2, the last DB10 field with a text.
inline constexpr Message e_db1004{
    "Неверное значение DB1004 (сумма смешанных продаж безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 mixed vends value error (DB1004). Do you want to continue file loading?",
    "Ungültiger Wert DB1004 (Wert der gemischten Verkäufe des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB1004 incorrecte (montant des ventes mixtes du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the DB10 notice, the twin of ns_da1005.
inline constexpr Message ns_db1005{
    "Поля DB1005 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "DB1005 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab DB1005 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs DB1005 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// PA1 opens a product. 101 is its number, 103 its name and 107 a block flag. PA2, PA3, PA4, PA5
// and PA8 each have a text saying that no product was set before them.
inline constexpr Message e_pa101{
    "Неверное значение PA101 (номер товара). Продолжить загрузку файла?",
    "Product number error (PA101). Do you want to continue file loading?",
    "Ungültiger Wert PA101 (Produktnummer). Mit dem Laden der Datei fortfahren?",
    "Valeur PA101 incorrecte (numéro de produit). Continuer le chargement du fichier\u00a0?"};
// For PA101, an empty field and an unreadable one are separate texts, so the prompt can say the
// field is mandatory. PA703, LA101 and LA102 get the same pair. pa701_empty has no "mandatory"
// sentence.
inline constexpr Message pa101_empty{
    "Номер товара (PA101) пуст. Это поле обязательно. Продолжить загрузку файла?",
    "Product number (PA101) is empty. This field is mandatory. Do you want to continue file loading?",
    "Die Produktnummer (PA101) ist leer. Dieses Feld ist Pflicht. Mit dem Laden der Datei fortfahren?",
    "Le numéro de produit (PA101) est vide. Ce champ est obligatoire. Continuer le chargement du fichier\u00a0?"};
// This is the product name. "Product" is rendered as "товара", "Produkt" and "produit" throughout
// the PA texts.
inline constexpr Message e_pa103{
    "Неверное значение PA103 (название товара). Продолжить загрузку файла?",
    "Product name error (PA103). Do you want to continue file loading?",
    "Ungültiger Wert PA103 (Produktname). Mit dem Laden der Datei fortfahren?",
    "Valeur PA103 incorrecte (nom du produit). Continuer le chargement du fichier\u00a0?"};
// PA107 is the product block flag, the last PA1 field with a text. No PA1 unsupported-field notice
// is declared in this file.
inline constexpr Message e_pa107{
    "Неверное значение PA107 (признак блокировки товара). Продолжить загрузку файла?",
    "Product block flag error (PA107). Do you want to continue file loading?",
    "Ungültiger Wert PA107 (Sperrkennzeichen des Produkts). Mit dem Laden der Datei fortfahren?",
    "Valeur PA107 incorrecte (indicateur de blocage du produit). Continuer le chargement du fichier\u00a0?"};
// The texts for PA2, PA3, PA4, PA5 and PA8 say that no product is set before that line, which ties
// these records to a preceding PA1. PA7 has no such text, because its own field PA701 carries a
// product number.
inline constexpr Message pa2_no_product{
    "Перед строкой PA2 не задан товар. Продолжить загрузку файла?",
    "Product is not defined before PA2 line. Do you want to continue file loading?",
    "Vor der Zeile PA2 ist kein Produkt angegeben. Mit dem Laden der Datei fortfahren?",
    "Aucun produit n'est défini avant la ligne PA2. Continuer le chargement du fichier\u00a0?"};
// PA2 pairs count before amount: 201 total count, 202 total amount, 203 resettable count, 204
// resettable amount. Discounts then take 205 to 208 and surcharges 209 to 212 in the same order,
// which is the reverse of VA1's amount-first order.
inline constexpr Message e_pa201{
    "Неверное значение PA201 (число продаж товара, всего). Продолжить загрузку файла?",
    "Total product vends count error (PA201). Do you want to continue file loading?",
    "Ungültiger Wert PA201 (Anzahl der Verkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA201 incorrecte (nombre de ventes du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the total vend amount for the product, right after its count.
inline constexpr Message e_pa202{
    "Неверное значение PA202 (сумма продаж товара, всего). Продолжить загрузку файла?",
    "Total product vends value error (PA202). Do you want to continue file loading?",
    "Ungültiger Wert PA202 (Wert der Verkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA202 incorrecte (montant des ventes du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable vend count, two numbers after the total count.
inline constexpr Message e_pa203{
    "Неверное значение PA203 (число продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product vends count error (PA203). Do you want to continue file loading?",
    "Ungültiger Wert PA203 (Anzahl der Verkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA203 incorrecte (nombre de ventes du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable vend amount for the product, the last of the four vend fields of PA2.
inline constexpr Message e_pa204{
    "Неверное значение PA204 (сумма продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product vends value error (PA204). Do you want to continue file loading?",
    "Ungültiger Wert PA204 (Wert der Verkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA204 incorrecte (montant des ventes du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// Product discounts take PA205 to PA208, the vend layout moved up by four: total count, total
// amount, resettable count, resettable amount.
inline constexpr Message e_pa205{
    "Неверное значение PA205 (число скидок на товар, всего). Продолжить загрузку файла?",
    "Total product discounts count error (PA205). Do you want to continue file loading?",
    "Ungültiger Wert PA205 (Anzahl der Rabatte des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA205 incorrecte (nombre de remises sur le produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the total discount amount for the product, four numbers after PA202.
inline constexpr Message e_pa206{
    "Неверное значение PA206 (сумма скидок на товар, всего). Продолжить загрузку файла?",
    "Total product discounts value error (PA206). Do you want to continue file loading?",
    "Ungültiger Wert PA206 (Wert der Rabatte des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA206 incorrecte (montant des remises sur le produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable discount count, pairing with the total count two numbers before it.
inline constexpr Message e_pa207{
    "Неверное значение PA207 (число скидок на товар, со сброса). Продолжить загрузку файла?",
    "Resettable product discounts count error (PA207). Do you want to continue file loading?",
    "Ungültiger Wert PA207 (Anzahl der Rabatte des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA207 incorrecte (nombre de remises sur le produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable discount amount, the last of the four discount fields of PA2.
inline constexpr Message e_pa208{
    "Неверное значение PA208 (сумма скидок на товар, со сброса). Продолжить загрузку файла?",
    "Resettable product discounts value error (PA208). Do you want to continue file loading?",
    "Ungültiger Wert PA208 (Wert der Rabatte des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA208 incorrecte (montant des remises sur le produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// Product surcharges take PA209 to PA212, eight numbers after the matching vend fields.
inline constexpr Message e_pa209{
    "Неверное значение PA209 (число наценок на товар, всего). Продолжить загрузку файла?",
    "Total product surcharges count error (PA209). Do you want to continue file loading?",
    "Ungültiger Wert PA209 (Anzahl der Aufschläge des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA209 incorrecte (nombre de majorations sur le produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the total surcharge amount for the product, eight numbers after PA202.
inline constexpr Message e_pa210{
    "Неверное значение PA210 (сумма наценок на товар, всего). Продолжить загрузку файла?",
    "Total product surcharges value error (PA210). Do you want to continue file loading?",
    "Ungültiger Wert PA210 (Wert der Aufschläge des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA210 incorrecte (montant des majorations sur le produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable surcharge count, eight numbers after PA203.
inline constexpr Message e_pa211{
    "Неверное значение PA211 (число наценок на товар, со сброса). Продолжить загрузку файла?",
    "Resettable product surcharges count error (PA211). Do you want to continue file loading?",
    "Ungültiger Wert PA211 (Anzahl der Aufschläge des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA211 incorrecte (nombre de majorations sur le produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable surcharge amount, the last PA2 field with a text.
inline constexpr Message e_pa212{
    "Неверное значение PA212 (сумма наценок на товар, со сброса). Продолжить загрузку файла?",
    "Resettable product surcharges value error (PA212). Do you want to continue file loading?",
    "Ungültiger Wert PA212 (Wert der Aufschläge des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA212 incorrecte (montant des majorations sur le produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// PA2 is covered up to PA212, so this notice names PA213.
inline constexpr Message ns_pa213{
    "Поля PA213 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "PA213 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab PA213 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs PA213 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// PA3 needs a product set before it, like PA2. Its first field has a text too: e_pa301 is declared
// near the end of the file.
inline constexpr Message pa3_no_product{
    "Перед строкой PA3 не задан товар. Продолжить загрузку файла?",
    "Product is not defined before PA3 line. Do you want to continue file loading?",
    "Vor der Zeile PA3 ist kein Produkt angegeben. Mit dem Laden der Datei fortfahren?",
    "Aucun produit n'est défini avant la ligne PA3. Continuer le chargement du fichier\u00a0?"};
// PA3 covers test vends of the product and uses "cost" where PA2 says "value": 301 total count,
// 302 total cost, 303 resettable count, 304 resettable cost.
inline constexpr Message e_pa302{
    "Неверное значение PA302 (стоимость тестовых продаж товара, всего). Продолжить загрузку файла?",
    "Total product test vends cost error (PA302). Do you want to continue file loading?",
    "Ungültiger Wert PA302 (Kosten der Testverkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA302 incorrecte (coût des ventes de test du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of test vends, two numbers after PA301.
inline constexpr Message e_pa303{
    "Неверное значение PA303 (число тестовых продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product test vends count error (PA303). Do you want to continue file loading?",
    "Ungültiger Wert PA303 (Anzahl der Testverkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA303 incorrecte (nombre de ventes de test du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable cost of test vends, the last PA3 field with a text.
inline constexpr Message e_pa304{
    "Неверное значение PA304 (стоимость тестовых продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product test vends cost error (PA304). Do you want to continue file loading?",
    "Ungültiger Wert PA304 (Kosten der Testverkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA304 incorrecte (coût des ventes de test du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// PA3 ends at PA304, so the notice names PA305.
inline constexpr Message ns_pa305{
    "Поля PA305 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "PA305 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab PA305 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs PA305 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// PA4 needs a product set before it. The wording matches the PA2 and PA3 texts apart from the
// record code.
inline constexpr Message pa4_no_product{
    "Перед строкой PA4 не задан товар. Продолжить загрузку файла?",
    "Product is not defined before PA4 line. Do you want to continue file loading?",
    "Vor der Zeile PA4 ist kein Produkt angegeben. Mit dem Laden der Datei fortfahren?",
    "Aucun produit n'est défini avant la ligne PA4. Continuer le chargement du fichier\u00a0?"};
// PA4 covers free vends of the product in the PA3 order: 401 total count, 402 total cost, 403
// resettable count, 404 resettable cost.
inline constexpr Message e_pa401{
    "Неверное значение PA401 (число бесплатных продаж товара, всего). Продолжить загрузку файла?",
    "Total product free vends count error (PA401). Do you want to continue file loading?",
    "Ungültiger Wert PA401 (Anzahl der Gratisverkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA401 incorrecte (nombre de ventes gratuites du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the total cost of free vends. The word "cost" ("стоимость", "Kosten", "coût") is shared
// with PA3.
inline constexpr Message e_pa402{
    "Неверное значение PA402 (стоимость бесплатных продаж товара, всего). Продолжить загрузку файла?",
    "Total product free vends cost error (PA402). Do you want to continue file loading?",
    "Ungültiger Wert PA402 (Kosten der Gratisverkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA402 incorrecte (coût des ventes gratuites du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of free vends, pairing with PA401.
inline constexpr Message e_pa403{
    "Неверное значение PA403 (число бесплатных продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product free vends count error (PA403). Do you want to continue file loading?",
    "Ungültiger Wert PA403 (Anzahl der Gratisverkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA403 incorrecte (nombre de ventes gratuites du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable cost of free vends, the last PA4 field with a text.
inline constexpr Message e_pa404{
    "Неверное значение PA404 (стоимость бесплатных продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product free vends cost error (PA404). Do you want to continue file loading?",
    "Ungültiger Wert PA404 (Kosten der Gratisverkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA404 incorrecte (coût des ventes gratuites du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// PA4 ends at PA404, so this notice names PA405.
inline constexpr Message ns_pa405{
    "Поля PA405 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "PA405 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab PA405 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs PA405 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// PA5 needs a product set before it. Its only checked content is the date of the product's last
// vend.
inline constexpr Message pa5_no_product{
    "Перед строкой PA5 не задан товар. Продолжить загрузку файла?",
    "Product is not defined before PA5 line. Do you want to continue file loading?",
    "Vor der Zeile PA5 ist kein Produkt angegeben. Mit dem Laden der Datei fortfahren?",
    "Aucun produit n'est défini avant la ligne PA5. Continuer le chargement du fichier\u00a0?"};
// One text covers two fields, PA501 and PA502, which together give the last vend date of the
// product. A fault in either gives this same prompt.
inline constexpr Message e_pa501_pa502{
    "Неверное значение PA501-PA502 (дата последней продажи товара). Продолжить загрузку файла?",
    "Product last vend date error (PA501-PA502). Do you want to continue file loading?",
    "Ungültiger Wert PA501-PA502 (Datum des letzten Verkaufs des Produkts). Mit dem Laden der Datei fortfahren?",
    "Valeur PA501-PA502 incorrecte (date de la dernière vente du produit). Continuer le chargement du fichier\u00a0?"};
// The date pair ends at PA502, so the notice names PA503.
inline constexpr Message ns_pa503{
    "Поля PA503 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "PA503 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab PA503 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs PA503 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// PA7 carries its own product number (701), then payment type (702), price list number (703) and
// price (704). Counts and amounts follow in 705 to 708: total count, total amount, resettable
// count, resettable amount.
inline constexpr Message e_pa701{
    "Неверное значение PA701 (номер товара). Продолжить загрузку файла?",
    "Product number error (PA701). Do you want to continue file loading?",
    "Ungültiger Wert PA701 (Produktnummer). Mit dem Laden der Datei fortfahren?",
    "Valeur PA701 incorrecte (numéro de produit). Continuer le chargement du fichier\u00a0?"};
// Unlike pa101_empty and pa703_empty, this empty text has no sentence calling the field mandatory.
// That is the one wording difference among the empty-field texts.
inline constexpr Message pa701_empty{
    "Номер товара (PA701) пуст. Продолжить загрузку файла?",
    "Product number (PA701) is empty. Do you want to continue file loading?",
    "Die Produktnummer (PA701) ist leer. Mit dem Laden der Datei fortfahren?",
    "Le numéro de produit (PA701) est vide. Continuer le chargement du fichier\u00a0?"};
// This is the payment type of the PA7 line. It is the only field in the file whose text names a
// payment type.
inline constexpr Message e_pa702{
    "Неверное значение PA702 (тип оплаты). Продолжить загрузку файла?",
    "Payment type error (PA702). Do you want to continue file loading?",
    "Ungültiger Wert PA702 (Zahlungsart). Mit dem Laden der Datei fortfahren?",
    "Valeur PA702 incorrecte (type de paiement). Continuer le chargement du fichier\u00a0?"};
// The price list number in PA703 is the same kind of value as LA101. The two have separate texts
// so the prompt names the record it came from.
inline constexpr Message e_pa703{
    "Неверное значение PA703 (номер прайс-листа). Продолжить загрузку файла?",
    "Pricelist number error (PA703). Do you want to continue file loading?",
    "Ungültiger Wert PA703 (Preislistennummer). Mit dem Laden der Datei fortfahren?",
    "Valeur PA703 incorrecte (numéro de liste de prix). Continuer le chargement du fichier\u00a0?"};
// This text calls the field mandatory, like pa101_empty, la101_empty and la102_empty.
inline constexpr Message pa703_empty{
    "Номер прайс-листа (PA703) пуст. Это поле обязательно. Продолжить загрузку файла?",
    "Pricelist number (PA703) is empty. This field is mandatory. Do you want to continue file loading?",
    "Die Preislistennummer (PA703) ist leer. Dieses Feld ist Pflicht. Mit dem Laden der Datei fortfahren?",
    "Le numéro de liste de prix (PA703) est vide. Ce champ est obligatoire. Continuer le chargement du fichier\u00a0?"};
// This is the product price. LA103 below is the same kind of value in the price list record.
inline constexpr Message e_pa704{
    "Неверное значение PA704 (цена товара). Продолжить загрузку файла?",
    "Product price error (PA704). Do you want to continue file loading?",
    "Ungültiger Wert PA704 (Produktpreis). Mit dem Laden der Datei fortfahren?",
    "Valeur PA704 incorrecte (prix du produit). Continuer le chargement du fichier\u00a0?"};
// PA705 to PA708 run total count, total amount, resettable count, resettable amount, the order of
// PA201 to PA204.
inline constexpr Message e_pa705{
    "Неверное значение PA705 (число продаж товара, всего). Продолжить загрузку файла?",
    "Totals product vends count error (PA705). Do you want to continue file loading?",
    "Ungültiger Wert PA705 (Anzahl der Verkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA705 incorrecte (nombre de ventes du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the total vend amount within PA7. Its English wording begins with "Totals" where the
// other totals say "Total".
inline constexpr Message e_pa706{
    "Неверное значение PA706 (сумма продаж товара, всего). Продолжить загрузку файла?",
    "Totals product vends value error (PA706). Do you want to continue file loading?",
    "Ungültiger Wert PA706 (Wert der Verkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA706 incorrecte (montant des ventes du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable vend count in PA7, two numbers after PA705.
inline constexpr Message e_pa707{
    "Неверное значение PA707 (число продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product vends count error (PA707). Do you want to continue file loading?",
    "Ungültiger Wert PA707 (Anzahl der Verkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA707 incorrecte (nombre de ventes du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the last PA7 field with a text, the resettable vend amount.
inline constexpr Message e_pa708{
    "Неверное значение PA708 (сумма продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product vends value error (PA708). Do you want to continue file loading?",
    "Ungültiger Wert PA708 (Wert der Verkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA708 incorrecte (montant des ventes du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// PA7 is covered up to PA708, so the notice names PA709.
inline constexpr Message ns_pa709{
    "Поля PA709 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "PA709 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab PA709 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs PA709 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// PA8 needs a product set before it, like PA2 to PA5.
inline constexpr Message pa8_no_product{
    "Перед строкой PA8 не задан товар. Продолжить загрузку файла?",
    "Product is not defined before PA8 line. Do you want to continue file loading?",
    "Vor der Zeile PA8 ist kein Produkt angegeben. Mit dem Laden der Datei fortfahren?",
    "Aucun produit n'est défini avant la ligne PA8. Continuer le chargement du fichier\u00a0?"};
// PA8 covers mixed vends of the product: 801 total count, 802 total cash amount, 803 resettable
// count, 804 resettable cash amount.
inline constexpr Message e_pa801{
    "Неверное значение PA801 (число смешанных продаж товара, всего). Продолжить загрузку файла?",
    "Total product mixed vends count error (PA801). Do you want to continue file loading?",
    "Ungültiger Wert PA801 (Anzahl der gemischten Verkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA801 incorrecte (nombre de ventes mixtes du produit, total). Continuer le chargement du fichier\u00a0?"};
// PA802 is described as the cash part of mixed vends: "наличных", "Baranteils" and "espèces" all
// stress cash. This sets it apart from the plain amounts of DA1002.
inline constexpr Message e_pa802{
    "Неверное значение PA802 (сумма наличных в смешанных продажах товара, всего). Продолжить загрузку файла?",
    "Total product mixed vends cash value error (PA802). Do you want to continue file loading?",
    "Ungültiger Wert PA802 (Wert des Baranteils der gemischten Verkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA802 incorrecte (montant des espèces des ventes mixtes du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable count of mixed vends, pairing with PA801.
inline constexpr Message e_pa803{
    "Неверное значение PA803 (число смешанных продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product mixed vends count error (PA803). Do you want to continue file loading?",
    "Ungültiger Wert PA803 (Anzahl der gemischten Verkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA803 incorrecte (nombre de ventes mixtes du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the resettable cash amount of mixed vends, the last PA8 field with a text.
inline constexpr Message e_pa804{
    "Неверное значение PA804 (сумма наличных в смешанных продажах товара, со сброса). Продолжить загрузку файла?",
    "Resettable product mixed vends cash value error (PA804). Do you want to continue file loading?",
    "Ungültiger Wert PA804 (Wert des Baranteils der gemischten Verkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur PA804 incorrecte (montant des espèces des ventes mixtes du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// PA8 ends at PA804, so this notice names PA805.
inline constexpr Message ns_pa805{
    "Поля PA805 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "PA805 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab PA805 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs PA805 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// LA1 ties a price list (101) to a product (102) with a price (103) and two vend counts. Both of
// the first two fields have separate empty texts that call them mandatory.
inline constexpr Message e_la101{
    "Неверное значение LA101 (номер прайс-листа). Продолжить загрузку файла?",
    "Pricelist number error (LA101). Do you want to continue file loading?",
    "Ungültiger Wert LA101 (Preislistennummer). Mit dem Laden der Datei fortfahren?",
    "Valeur LA101 incorrecte (numéro de liste de prix). Continuer le chargement du fichier\u00a0?"};
// This is the empty-field text for the price list number. It carries the "mandatory" sentence,
// like pa703_empty.
inline constexpr Message la101_empty{
    "Номер прайс-листа (LA101) пуст. Это поле обязательно. Продолжить загрузку файла?",
    "Pricelist number (LA101) is empty. This field is mandatory. Do you want to continue file loading?",
    "Die Preislistennummer (LA101) ist leer. Dieses Feld ist Pflicht. Mit dem Laden der Datei fortfahren?",
    "Le numéro de liste de prix (LA101) est vide. Ce champ est obligatoire. Continuer le chargement du fichier\u00a0?"};
// This is the product number in LA1, the same kind of value as PA101 and PA701.
inline constexpr Message e_la102{
    "Неверное значение LA102 (номер товара). Продолжить загрузку файла?",
    "Product number error (LA102). Do you want to continue file loading?",
    "Ungültiger Wert LA102 (Produktnummer). Mit dem Laden der Datei fortfahren?",
    "Valeur LA102 incorrecte (numéro de produit). Continuer le chargement du fichier\u00a0?"};
// This is the empty-field text for the product number of LA1. It carries the "mandatory" sentence.
inline constexpr Message la102_empty{
    "Номер товара (LA102) пуст. Это поле обязательно. Продолжить загрузку файла?",
    "Product number (LA102) is empty. This field is mandatory. Do you want to continue file loading?",
    "Die Produktnummer (LA102) ist leer. Dieses Feld ist Pflicht. Mit dem Laden der Datei fortfahren?",
    "Le numéro de produit (LA102) est vide. Ce champ est obligatoire. Continuer le chargement du fichier\u00a0?"};
// This is the price in LA1, the price-list counterpart of PA704.
inline constexpr Message e_la103{
    "Неверное значение LA103 (цена товара). Продолжить загрузку файла?",
    "Product price error (LA103). Do you want to continue file loading?",
    "Ungültiger Wert LA103 (Produktpreis). Mit dem Laden der Datei fortfahren?",
    "Valeur LA103 incorrecte (prix du produit). Continuer le chargement du fichier\u00a0?"};
// LA1 puts the resettable vend count (104) before the total (105), the reverse of the total-first
// counts of PA2 and PA7.
inline constexpr Message e_la104{
    "Неверное значение LA104 (число продаж товара, со сброса). Продолжить загрузку файла?",
    "Resettable product vends count error (LA104). Do you want to continue file loading?",
    "Ungültiger Wert LA104 (Anzahl der Verkäufe des Produkts, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur LA104 incorrecte (nombre de ventes du produit, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total vend count, the last LA1 field with a text.
inline constexpr Message e_la105{
    "Неверное значение LA105 (число продаж товара, всего). Продолжить загрузку файла?",
    "Total product vends count error (LA105). Do you want to continue file loading?",
    "Ungültiger Wert LA105 (Anzahl der Verkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur LA105 incorrecte (nombre de ventes du produit, total). Continuer le chargement du fichier\u00a0?"};
// LA1 is covered up to LA105, so the notice names LA106.
inline constexpr Message ns_la106{
    "Поля LA106 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "LA106 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab LA106 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs LA106 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// EA1 has three texts for its event identifier: one that cannot be read (this one), one with
// nothing after it (ea101_no_data) and one not recognised (ea101_unknown). All three say the line
// will be ignored and ask whether to continue.
inline constexpr Message ea101_error{
    "Неверный идентификатор события (EA101). Строка будет пропущена. Продолжить загрузку файла?",
    "Event identifiyer error (EA101). The line will be ignored. Do you want to continue file loading?",
    "Ungültige Ereigniskennung (EA101). Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Identifiant d'événement incorrect (EA101). La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// This is for an identifier that is present but has no data after it. The texts say the line is
// skipped, not just the field.
inline constexpr Message ea101_no_data{
    "После идентификатора события EA101 нет данных. Строка будет пропущена. Продолжить загрузку файла?",
    "No any data after event identifiyer EA101. The line will be ignored. Do you want to continue file loading?",
    "Nach der Ereigniskennung EA101 folgen keine Daten. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Aucune donnée après l'identifiant d'événement EA101. La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
inline constexpr Message ea101_unknown{
    "Неизвестный идентификатор события «%S» в поле EA101. Строка будет пропущена. Продолжить загрузку файла?",
    "Unknown event identifiyer \"%S\" in the EA101 field. The line will be ignored. Do you want to continue file loading?",
    "Unbekannte Ereigniskennung „%S“ im Feld EA101. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Identifiant d'événement inconnu «\u00a0%S\u00a0» dans le champ EA101. La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// One text covers EA102 and EA103, which together give the event date, so a fault in either gives
// the same prompt. ea102_no_date, which follows, is for the date being absent rather than
// unreadable.
inline constexpr Message e_ea102_ea103{
    "Неверное значение EA102-EA103 (дата события). Продолжить загрузку файла?",
    "Event date error (EA102-EA103). Do you want to continue file loading?",
    "Ungültiger Wert EA102-EA103 (Ereignisdatum). Mit dem Laden der Datei fortfahren?",
    "Valeur EA102-EA103 incorrecte (date de l'événement). Continuer le chargement du fichier\u00a0?"};
// This is for an event without a date, as opposed to e_ea102_ea103 for a date that is present but
// invalid. Both texts name the same two fields.
inline constexpr Message ea102_no_date{
    "Нет даты события (EA102-EA103). Продолжить загрузку файла?",
    "No event date (EA102-EA103). Do you want to continue file loading?",
    "Das Ereignisdatum fehlt (EA102-EA103). Mit dem Laden der Datei fortfahren?",
    "La date de l'événement manque (EA102-EA103). Continuer le chargement du fichier\u00a0?"};
// EA1 ends at the EA102 and EA103 date pair, so this notice names EA104.
inline constexpr Message ns_ea104{
    "Поля EA104 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "EA104 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab EA104 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs EA104 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// EA2 uses the same three-way split for its identifier as EA1: unreadable, nothing after it, or
// not recognised. The texts differ only by the field code.
inline constexpr Message ea201_error{
    "Неверный идентификатор события (EA201). Строка будет пропущена. Продолжить загрузку файла?",
    "Event identifiyer error (EA201). The line will be ignored. Do you want to continue file loading?",
    "Ungültige Ereigniskennung (EA201). Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Identifiant d'événement incorrect (EA201). La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// This is the EA2 text for an identifier with no data after it. Like ea101_no_data, it says the
// line will be skipped.
inline constexpr Message ea201_no_data{
    "После идентификатора события EA201 нет данных. Строка будет пропущена. Продолжить загрузку файла?",
    "No any data after event identifiyer EA201. The line will be ignored. Do you want to continue file loading?",
    "Nach der Ereigniskennung EA201 folgen keine Daten. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Aucune donnée après l'identifiant d'événement EA201. La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// This text has the same %S quoting scheme as ea101_unknown. The caller passes the unknown
// identifier, as it does for EA1.
inline constexpr Message ea201_unknown{
    "Неизвестный идентификатор события «%S» в поле EA201. Строка будет пропущена. Продолжить загрузку файла?",
    "Unknown event identifiyer \"%S\" in the EA201 field. The line will be ignored. Do you want to continue file loading?",
    "Unbekannte Ereigniskennung „%S“ im Feld EA201. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Identifiant d'événement inconnu «\u00a0%S\u00a0» dans le champ EA201. La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// EA202 is the count of occurrences of the event. The French text spells this out as "nombre
// d'occurrences".
inline constexpr Message e_ea202{
    "Неверное значение EA202 (число событий). Продолжить загрузку файла?",
    "Event count error (EA202). Do you want to continue file loading?",
    "Ungültiger Wert EA202 (Anzahl der Ereignisse). Mit dem Laden der Datei fortfahren?",
    "Valeur EA202 incorrecte (nombre d'occurrences de l'événement). Continuer le chargement du fichier\u00a0?"};
// EA205 is the event status flag ("actuality" in English). There is no text for the EA2 fields
// between 202 and 205.
inline constexpr Message e_ea205{
    "Неверное значение EA205 (признак актуальности события). Продолжить загрузку файла?",
    "Event actuality flag error (EA205). Do you want to continue file loading?",
    "Ungültiger Wert EA205 (Statuskennzeichen des Ereignisses). Mit dem Laden der Datei fortfahren?",
    "Valeur EA205 incorrecte (indicateur de statut de l'événement). Continuer le chargement du fichier\u00a0?"};
// EA2 is covered up to EA205, so this notice names EA206.
inline constexpr Message ns_ea206{
    "Поля EA206 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "EA206 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab EA206 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs EA206 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// EA3 holds audit-read data: 301 reads with reset, 302–303 the file date, 305–306 the date of the
// previous audit file, 309 reads and 310 resets.
inline constexpr Message e_ea301{
    "Неверное значение EA301 (число считываний аудита со сбросом). Продолжить загрузку файла?",
    "Audit readings with reset count error (EA301). Do you want to continue file loading?",
    "Ungültiger Wert EA301 (Anzahl der Auditauslesungen mit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur EA301 incorrecte (nombre de lectures d'audit avec remise à zéro). Continuer le chargement du fichier\u00a0?"};
// One text covers EA302 and EA303, the date of the file itself.
inline constexpr Message e_ea302_ea303{
    "Неверное значение EA302-EA303 (дата файла). Продолжить загрузку файла?",
    "The file date error (EA302-EA303). Do you want to continue file loading?",
    "Ungültiger Wert EA302-EA303 (Datum der Datei). Mit dem Laden der Datei fortfahren?",
    "Valeur EA302-EA303 incorrecte (date du fichier). Continuer le chargement du fichier\u00a0?"};
// One text covers EA305 and EA306, the date of the previous audit file. It is set apart from
// EA302–EA303 by "previous" in every language.
inline constexpr Message e_ea305_ea306{
    "Неверное значение EA305-EA306 (дата предыдущего файла аудита). Продолжить загрузку файла?",
    "Previouse audit file date error (EA305-EA306). Do you want to continue file loading?",
    "Ungültiger Wert EA305-EA306 (Datum der vorherigen Auditdatei). Mit dem Laden der Datei fortfahren?",
    "Valeur EA305-EA306 incorrecte (date du fichier d'audit précédent). Continuer le chargement du fichier\u00a0?"};
// EA309 counts all audit reads, while EA301 counts only the reads that came with a reset.
inline constexpr Message e_ea309{
    "Неверное значение EA309 (число считываний аудита). Продолжить загрузку файла?",
    "Audit readings count error (EA309). Do you want to continue file loading?",
    "Ungültiger Wert EA309 (Anzahl der Auditauslesungen). Mit dem Laden der Datei fortfahren?",
    "Valeur EA309 incorrecte (nombre de lectures d'audit). Continuer le chargement du fichier\u00a0?"};
// This is the count of audit resets, the last EA3 field with a text.
inline constexpr Message e_ea310{
    "Неверное значение EA310 (число сбросов аудита). Продолжить загрузку файла?",
    "Audit resets count error (EA310). Do you want to continue file loading?",
    "Ungültiger Wert EA310 (Anzahl der Audit-Rücksetzungen). Mit dem Laden der Datei fortfahren?",
    "Valeur EA310 incorrecte (nombre de remises à zéro de l'audit). Continuer le chargement du fichier\u00a0?"};
// EA3 is covered up to EA310, so the notice names EA311.
inline constexpr Message ns_ea311{
    "Поля EA311 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "EA311 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab EA311 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs EA311 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// EA4 has one date pair, EA401 and EA402, for the installation date of the machine.
inline constexpr Message e_ea401_ea402{
    "Неверное значение EA401-EA402 (дата установки автомата). Продолжить загрузку файла?",
    "VM installation date error (EA401-EA402). Do you want to continue file loading?",
    "Ungültiger Wert EA401-EA402 (Aufstelldatum des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur EA401-EA402 incorrecte (date d'installation du distributeur). Continuer le chargement du fichier\u00a0?"};
// EA4 ends after its date pair, so this notice names EA403.
inline constexpr Message ns_ea403{
    "Поля EA403 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "EA403 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab EA403 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs EA403 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// EA5 has one date pair, EA501 and EA502, for the last price change.
inline constexpr Message e_ea501_ea502{
    "Неверное значение EA501-EA502 (дата последнего изменения цен). Продолжить загрузку файла?",
    "Last price changing date error (EA501-EA502). Do you want to continue file loading?",
    "Ungültiger Wert EA501-EA502 (Datum der letzten Preisänderung). Mit dem Laden der Datei fortfahren?",
    "Valeur EA501-EA502 incorrecte (date du dernier changement de prix). Continuer le chargement du fichier\u00a0?"};
// EA5 ends after its date pair, so this notice names EA503.
inline constexpr Message ns_ea503{
    "Поля EA503 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "EA503 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab EA503 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs EA503 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// EA6 has one date pair, EA601 and EA602, for the last maintenance of the machine.
inline constexpr Message e_ea601_ea602{
    "Неверное значение EA601-EA602 (дата последнего обслуживания автомата). Продолжить загрузку файла?",
    "Last VM maintenance date error (EA601-EA602). Do you want to continue file loading?",
    "Ungültiger Wert EA601-EA602 (Datum der letzten Wartung des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur EA601-EA602 incorrecte (date du dernier entretien du distributeur). Continuer le chargement du fichier\u00a0?"};
// EA6 ends after its date pair, so the notice names EA603.
inline constexpr Message ns_ea603{
    "Поля EA603 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "EA603 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab EA603 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs EA603 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// EA7 counts machine restarts as resettable (701) then total (702), the order of the CA7 amounts.
inline constexpr Message e_ea701{
    "Неверное значение EA701 (число перезагрузок автомата, со сброса). Продолжить загрузку файла?",
    "Resettable VM rebootings count error (EA701). Do you want to continue file loading?",
    "Ungültiger Wert EA701 (Anzahl der Neustarts des Automaten, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur EA701 incorrecte (nombre de redémarrages du distributeur, depuis RAZ). Continuer le chargement du fichier\u00a0?"};
// This is the total restart count, the last EA7 field with a text.
inline constexpr Message e_ea702{
    "Неверное значение EA702 (число перезагрузок автомата, всего). Продолжить загрузку файла?",
    "Total VM rebootings count error (EA702). Do you want to continue file loading?",
    "Ungültiger Wert EA702 (Anzahl der Neustarts des Automaten, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur EA702 incorrecte (nombre de redémarrages du distributeur, total). Continuer le chargement du fichier\u00a0?"};
// EA7 ends at EA702, so the notice names EA703.
inline constexpr Message ns_ea703{
    "Поля EA703 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "EA703 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab EA703 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs EA703 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// MA5 lines carry a block number in MA501 and a kind in MA502, such as LIFT, BOARDS or LASTCONF,
// which decides what MA503 onward mean. The two MA501 texts ask whether to keep showing the
// warning, not whether to continue.
inline constexpr Message ma501_error{
    "Неверный номер блока MA5 (MA501). Показывать это предупреждение в дальнейшем?",
    "MA5 block number error (MA501). Do you want to show this warning in the future?",
    "Ungültige MA5-Blocknummer (MA501). Diese Warnung weiterhin anzeigen?",
    "Numéro de bloc MA5 incorrect (MA501). Continuer à afficher cet avertissement\u00a0?"};
// This text alone suggests a cause to the user: the file may have been changed. Unlike
// ma501_error, which is for a number that cannot be read, it is for a block number that reads but
// does not match.
inline constexpr Message ma501_mismatch{
    "Номер блока MA5 не совпадает (MA501). Возможно, файл был изменён. Показывать это предупреждение в дальнейшем?",
    "MA5 block number does not match (MA501). Maybe the file was modified. Do you want to show this warning in the future?",
    "Die MA5-Blocknummer stimmt nicht (MA501). Die Datei wurde möglicherweise verändert. Diese Warnung weiterhin anzeigen?",
    "Le numéro de bloc MA5 ne correspond pas (MA501). Le fichier a peut-être été modifié. Continuer à afficher cet avertissement\u00a0?"};
// An empty MA502 leaves no way to tell what the rest of the line means, which is why this text
// says the line is skipped.
inline constexpr Message ma502_empty{
    "Идентификатор MA5 (MA502) пуст. Строка будет пропущена. Продолжить загрузку файла?",
    "MA5 identifiyer (MA502) is empty. The line will be ignored. Do you want to continue file loading?",
    "Die MA5-Kennung (MA502) ist leer. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "L'identifiant MA5 (MA502) est vide. La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// This %S text speaks of identifiers in general, not of one field, and asks whether to keep
// warning. ma502_unsupported below is for an MA502 value that is not supported.
inline constexpr Message unknown_id{
    "Идентификатор «%S» не поддерживается и будет пропущен. Показывать это предупреждение в дальнейшем?",
    "Identifiyer \"%S\" is not supported and will be ignored. Do you want to show this warning in the future?",
    "Die Kennung „%S“ wird nicht unterstützt und übersprungen. Diese Warnung weiterhin anzeigen?",
    "L'identifiant «\u00a0%S\u00a0» n'est pas pris en charge et sera ignoré. Continuer à afficher cet avertissement\u00a0?"};
// The meaning of an MA5 field depends on MA502. For example, MA505 is the lift board's firmware
// version under LIFT, the power board's firmware version under BOARDS, and the first unsupported
// field under LASTCONF.
inline constexpr Message e_ma505_lift{
    "Неверное значение MA505-LIFT (версия ПО платы лифта). Продолжить загрузку файла?",
    "Lift board FW version error (MA505-LIFT). Do you want to continue file loading?",
    "Ungültiger Wert MA505-LIFT (Firmwareversion der Liftplatine). Mit dem Laden der Datei fortfahren?",
    "Valeur MA505-LIFT incorrecte (version du micrologiciel de la carte d'ascenseur). Continuer le chargement du fichier\u00a0?"};
// For MA5-BOARDS-LIFT the notice starts at MA506, right after the lift firmware version in MA505.
inline constexpr Message ns_ma506_boards_lift{
    "Поля MA506 и далее не поддерживаются в записи MA5-BOARDS-LIFT. Показывать это предупреждение в дальнейшем?",
    "MA506 and larger in MA5-BOARDS-LIFT are not supported. Do you want to show this warning in the future?",
    "Die Felder ab MA506 im Datensatz MA5-BOARDS-LIFT werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs MA506 et suivants de l'enregistrement MA5-BOARDS-LIFT ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// Under BOARDS, MA503 gives the power board type, and MA504 to MA506 give its serial number,
// firmware version and firmware checksum.
inline constexpr Message e_ma504_boards{
    "Неверное значение MA504-BOARDS (серийный номер силовой платы). Продолжить загрузку файла?",
    "Power board serial number error (MA504-BOARDS). Do you want to continue file loading?",
    "Ungültiger Wert MA504-BOARDS (Seriennummer der Leistungsplatine). Mit dem Laden der Datei fortfahren?",
    "Valeur MA504-BOARDS incorrecte (numéro de série de la carte de puissance). Continuer le chargement du fichier\u00a0?"};
// This is the firmware version under BOARDS. MA505 means this here, while under LIFT it is
// e_ma505_lift.
inline constexpr Message e_ma505_boards{
    "Неверное значение MA505-BOARDS (номер версии ПО силовой платы). Продолжить загрузку файла?",
    "Power board FW version number error (MA505-BOARDS). Do you want to continue file loading?",
    "Ungültiger Wert MA505-BOARDS (Firmwareversion der Leistungsplatine). Mit dem Laden der Datei fortfahren?",
    "Valeur MA505-BOARDS incorrecte (numéro de version du micrologiciel de la carte de puissance). Continuer le chargement du fichier\u00a0?"};
// MA506 is the firmware checksum under BOARDS, while under BOARDS-LIFT it is the first unsupported
// field (see ns_ma506_boards_lift). The same field number therefore maps to different texts
// depending on MA502.
inline constexpr Message e_ma506_boards{
    "Неверное значение MA506-BOARDS (контрольная сумма ПО силовой платы). Продолжить загрузку файла?",
    "Power board FW checksum error (MA506-BOARDS). Do you want to continue file loading?",
    "Ungültiger Wert MA506-BOARDS (Firmware-Prüfsumme der Leistungsplatine). Mit dem Laden der Datei fortfahren?",
    "Valeur MA506-BOARDS incorrecte (somme de contrôle du micrologiciel de la carte de puissance). Continuer le chargement du fichier\u00a0?"};
// For MA5-BOARDS the notice starts at MA507, one field later than for BOARDS-LIFT.
inline constexpr Message ns_ma507_boards{
    "Поля MA507 и далее не поддерживаются в записи MA5-BOARDS. Показывать это предупреждение в дальнейшем?",
    "MA507 and larger in MA5-BOARDS are not supported. Do you want to show this warning in the future?",
    "Die Felder ab MA507 im Datensatz MA5-BOARDS werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs MA507 et suivants de l'enregistrement MA5-BOARDS ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// The board type decides how the following BOARDS fields read, which is why a bad type means the
// whole line is skipped.
inline constexpr Message ma503_boards_error{
    "Неверный тип силовой платы (MA503-BOARDS). Строка будет пропущена. Продолжить загрузку файла?",
    "Power board type error (MA503-BOARDS). The line will be ignored. Do you want to continue file loading?",
    "Ungültiger Typ der Leistungsplatine (MA503-BOARDS). Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Type de carte de puissance incorrect (MA503-BOARDS). La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// This is for a board type with nothing after it. As with ea101_no_data, the line is skipped.
inline constexpr Message ma503_boards_no_data{
    "После типа силовой платы (MA503-BOARDS) нет данных. Строка будет пропущена. Продолжить загрузку файла?",
    "No any data after power board type (MA503-BOARDS). The line will be ignored. Do you want to continue file loading?",
    "Nach dem Typ der Leistungsplatine (MA503-BOARDS) folgen keine Daten. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Aucune donnée après le type de carte de puissance (MA503-BOARDS). La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// Here %S is the MA502 value. This text asks whether to keep warning, while ma502_error and
// ma502_no_data say the line will be skipped.
inline constexpr Message ma502_unsupported{
    "Ошибка MA502. Значение «%S» не поддерживается. Показывать это предупреждение в дальнейшем?",
    "MA502 error. Value \"%S\" is not supported. Do you want to show this warning in the future?",
    "Fehler in MA502. Der Wert „%S“ wird nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Erreur MA502. La valeur «\u00a0%S\u00a0» n'est pas prise en charge. Continuer à afficher cet avertissement\u00a0?"};
// This is the general MA502 fault. It carries no placeholder, so it cannot show which value was
// met.
inline constexpr Message ma502_error{
    "Ошибка MA502. Строка будет пропущена. Продолжить загрузку файла?",
    "MA502 error. The line will be ignored. Do you want to continue file loading?",
    "Fehler in MA502. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Erreur MA502. La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// This is for an MA502 with nothing after it, the MA5 counterpart of ea101_no_data.
inline constexpr Message ma502_no_data{
    "После идентификатора MA502 нет данных. Строка будет пропущена. Продолжить загрузку файла?",
    "No any data after MA502 identifiyer. The line will be ignored. Do you want to continue file loading?",
    "Nach der Kennung MA502 folgen keine Daten. Die Zeile wird übersprungen. Mit dem Laden der Datei fortfahren?",
    "Aucune donnée après l'identifiant MA502. La ligne sera ignorée. Continuer le chargement du fichier\u00a0?"};
// CB101 and CB103 repeat the wording of ID101 and ID103, the machine serial number and firmware
// version. Only the code tells the CB prompts from the ID prompts.
inline constexpr Message e_cb101{
    "Неверное значение CB101 (серийный номер автомата). Продолжить загрузку файла?",
    "VM serial number error (CB101). Do you want to continue file loading?",
    "Ungültiger Wert CB101 (Seriennummer des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur CB101 incorrecte (numéro de série du distributeur). Continuer le chargement du fichier\u00a0?"};
// This is the firmware version in CB1, the twin of e_id103.
inline constexpr Message e_cb103{
    "Неверное значение CB103 (версия ПО автомата). Продолжить загрузку файла?",
    "VM FW version error (CB103). Do you want to continue file loading?",
    "Ungültiger Wert CB103 (Firmwareversion des Automaten). Mit dem Laden der Datei fortfahren?",
    "Valeur CB103 incorrecte (version du micrologiciel du distributeur). Continuer le chargement du fichier\u00a0?"};
// Under LASTCONF, MA503 is a flag for a changed configuration and MA504 is the name of the last
// configuration file.
inline constexpr Message e_ma503_lastconf{
    "Неверное значение MA503-LASTCONF (признак изменения конфигурации). Продолжить загрузку файла?",
    "Configuration changed flag error (MA503-LASTCONF). Do you want to continue file loading?",
    "Ungültiger Wert MA503-LASTCONF (Kennzeichen für geänderte Konfiguration). Mit dem Laden der Datei fortfahren?",
    "Valeur MA503-LASTCONF incorrecte (indicateur de configuration modifiée). Continuer le chargement du fichier\u00a0?"};
// This is the file name of the last configuration, the last LASTCONF field with a text.
inline constexpr Message e_ma504_lastconf{
    "Неверное значение MA504-LASTCONF (имя файла последней конфигурации). Продолжить загрузку файла?",
    "Last configuration file name error (MA504-LASTCONF). Do you want to continue file loading?",
    "Ungültiger Wert MA504-LASTCONF (Dateiname der letzten Konfiguration). Mit dem Laden der Datei fortfahren?",
    "Valeur MA504-LASTCONF incorrecte (nom du fichier de la dernière configuration). Continuer le chargement du fichier\u00a0?"};
// For MA5-LASTCONF the notice starts at MA505, the field that holds the lift firmware version
// under LIFT.
inline constexpr Message ns_ma505_lastconf{
    "Поля MA505 и далее не поддерживаются в записи MA5-LASTCONF. Показывать это предупреждение в дальнейшем?",
    "MA505 and larger in MA5-LASTCONF are not supported. Do you want to show this warning in the future?",
    "Die Felder ab MA505 im Datensatz MA5-LASTCONF werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs MA505 et suivants de l'enregistrement MA5-LASTCONF ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// This notice belongs with the CA4 texts, which end at CA410. It is declared here, after the MA5
// and CB texts.
inline constexpr Message ns_ca411{
    "Поля CA411 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA411 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA411 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA411 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// This notice belongs with the CA12 texts, which end at CA1205.
inline constexpr Message ns_ca1206{
    "Поля CA1206 и далее не поддерживаются. Показывать это предупреждение в дальнейшем?",
    "CA1206 and larger are not supported. Do you want to show this warning in the future?",
    "Die Felder ab CA1206 werden nicht unterstützt. Diese Warnung weiterhin anzeigen?",
    "Les champs CA1206 et suivants ne sont pas pris en charge. Continuer à afficher cet avertissement\u00a0?"};
// This is the total test-vend count of the product, the first PA3 field. It belongs before e_pa302
// in field order.
inline constexpr Message e_pa301{
    "Неверное значение PA301 (число тестовых продаж товара, всего). Продолжить загрузку файла?",
    "Total product test vends count error (PA301). Do you want to continue file loading?",
    "Ungültiger Wert PA301 (Anzahl der Testverkäufe des Produkts, gesamt). Mit dem Laden der Datei fortfahren?",
    "Valeur PA301 incorrecte (nombre de ventes de test du produit, total). Continuer le chargement du fichier\u00a0?"};
// This is the resettable discount amount for cashless system 2, the twin of e_da501 and the first
// DB5 field.
inline constexpr Message e_db501{
    "Неверное значение DB501 (сумма скидок безналичной системы 2, со сброса). Продолжить загрузку файла?",
    "Resettable cashless 2 discounts value error (DB501). Do you want to continue file loading?",
    "Ungültiger Wert DB501 (Wert der Rabatte des bargeldlosen Systems 2, seit Rücksetzung). Mit dem Laden der Datei fortfahren?",
    "Valeur DB501 incorrecte (montant des remises du système cashless 2, depuis RAZ). Continuer le chargement du fichier\u00a0?"};

// The size of the array is deduced from its initializer. Entries are listed in declaration order,
// except that tube_counts_differ, declared after ns_ca1707, comes last, after ns_ca411, ns_ca1206,
// e_pa301 and e_db501. Any code that relies on an entry's position would see positions shift if
// new entries were inserted rather than appended.
inline constexpr const Message* reader_messages[] = {
    &no_st,
    &data_after_g85,
    &no_dxe,
    &no_star,
    &dxs_repeated,
    &st_repeated,
    &no_dxs,
    &g85_repeated,
    &g85_bad_format,
    &g85_mismatch,
    &g85_extra,
    &se_repeated,
    &no_g85_before_se,
    &se01_bad_format,
    &se01_mismatch,
    &dxe_repeated,
    &no_se_before_dxe,
    &e_id101,
    &e_id103,
    &e_id105,
    &e_id106,
    &e_id401,
    &e_id402,
    &e_va101,
    &e_va102,
    &e_va103,
    &e_va104,
    &e_va105,
    &e_va106,
    &e_va107,
    &e_va108,
    &e_va109,
    &e_va110,
    &e_va111,
    &e_va112,
    &ns_va113,
    &e_va201,
    &e_va202,
    &e_va203,
    &e_va204,
    &e_va205,
    &e_va206,
    &ns_va207,
    &e_va301,
    &e_va302,
    &e_va303,
    &e_va304,
    &ns_va305,
    &e_ca101,
    &e_ca102,
    &e_ca103,
    &ns_ca104,
    &e_ca201,
    &e_ca202,
    &e_ca203,
    &e_ca204,
    &ns_ca205,
    &e_ca301,
    &e_ca302,
    &e_ca303,
    &e_ca304,
    &e_ca305,
    &e_ca306,
    &e_ca307,
    &e_ca308,
    &e_ca309,
    &e_ca310,
    &e_ca311,
    &e_ca312,
    &ns_ca313,
    &e_ca401,
    &e_ca402,
    &e_ca403,
    &e_ca404,
    &e_ca405,
    &e_ca406,
    &e_ca407,
    &e_ca408,
    &e_ca409,
    &e_ca410,
    &e_ca701,
    &e_ca702,
    &e_ca703,
    &e_ca704,
    &e_ca705,
    &e_ca706,
    &e_ca707,
    &e_ca708,
    &ns_ca709,
    &e_ca801,
    &e_ca802,
    &ns_ca803,
    &e_ca1001,
    &e_ca1002,
    &e_ca1003,
    &e_ca1004,
    &ns_ca1005,
    &e_ca1101,
    &too_many_ca1101,
    &e_ca1102,
    &e_ca1103,
    &e_ca1104,
    &e_ca1105,
    &e_ca1106,
    &e_ca1107,
    &ns_ca1108,
    &e_ca1201,
    &too_many_ca1201,
    &e_ca1202,
    &e_ca1203,
    &e_ca1204,
    &e_ca1205,
    &e_ca1301,
    &too_many_ca1301,
    &e_ca1302,
    &e_ca1303,
    &ns_ca1304,
    &e_ca1401,
    &too_many_ca1401,
    &e_ca1402,
    &e_ca1403,
    &e_ca1404,
    &e_ca1405,
    &ns_ca1406,
    &e_ca1501,
    &e_ca1502,
    &e_ca1503_ca1510,
    &ns_ca1511,
    &e_ca1601,
    &e_ca1602,
    &ns_ca1603,
    &e_ca1701,
    &e_ca1702,
    &e_ca1703,
    &e_ca1704,
    &e_ca1705,
    &e_ca1706,
    &ns_ca1707,
    &e_ca1801,
    &e_ca1802,
    &too_many_ca1802,
    &ns_ca1803,
    &e_ca1901,
    &too_many_ca1901,
    &e_ca1902,
    &e_ca1903,
    &e_ca1904,
    &e_ca1905,
    &e_ca1906,
    &e_ca1907,
    &ns_ca1908,
    &e_ca2001,
    &too_many_ca2001,
    &e_ca2002,
    &e_ca2003,
    &e_ca2004,
    &e_ca2005,
    &e_ca2006,
    &e_ca2007,
    &ns_ca2008,
    &e_ca2101,
    &too_many_ca2101,
    &e_ca2102,
    &e_ca2103,
    &ns_ca2104,
    &e_ca2201,
    &e_ca2202,
    &e_ca2203_ca2210,
    &ns_ca2211,
    &e_ca2301,
    &e_ca2302,
    &e_ca2303,
    &e_ca2306,
    &ns_ca2307,
    &e_ca2401,
    &e_ca2402,
    &too_many_ca2402,
    &ns_ca2403,
    &e_ba101,
    &e_ba102,
    &e_ba103,
    &ns_ba104,
    &e_da101,
    &e_da102,
    &e_da103,
    &ns_da104,
    &e_db101,
    &e_db102,
    &e_db103,
    &ns_db104,
    &e_da201,
    &e_da202,
    &e_da203,
    &e_da204,
    &ns_da205,
    &e_db201,
    &e_db202,
    &e_db203,
    &e_db204,
    &ns_db205,
    &e_da301,
    &e_da302,
    &ns_da303,
    &e_db301,
    &e_db302,
    &ns_db303,
    &e_da401,
    &e_da402,
    &ns_da403,
    &e_db401,
    &e_db402,
    &ns_db403,
    &e_da501,
    &e_da502,
    &e_da503,
    &e_da504,
    &e_da505,
    &e_da506,
    &e_da507,
    &e_da508,
    &ns_da509,
    &e_db502,
    &e_db503,
    &e_db504,
    &e_db505,
    &e_db506,
    &e_db507,
    &e_db508,
    &ns_db509,
    &e_da601,
    &e_da602,
    &ns_da603,
    &e_db601,
    &e_db602,
    &ns_db603,
    &e_da701,
    &e_da702,
    &e_da703,
    &e_da704,
    &e_da705,
    &e_da706,
    &e_da707,
    &e_da708,
    &e_da709,
    &ns_da710,
    &e_db701,
    &e_db702,
    &e_db703,
    &e_db704,
    &e_db705,
    &e_db706,
    &e_db707,
    &e_db708,
    &e_db709,
    &ns_db710,
    &e_da901,
    &e_da902,
    &ns_da903,
    &e_db901,
    &e_db902,
    &ns_db903,
    &e_da1001,
    &e_da1002,
    &e_da1003,
    &e_da1004,
    &ns_da1005,
    &e_db1001,
    &e_db1002,
    &e_db1003,
    &e_db1004,
    &ns_db1005,
    &e_pa101,
    &pa101_empty,
    &e_pa103,
    &e_pa107,
    &pa2_no_product,
    &e_pa201,
    &e_pa202,
    &e_pa203,
    &e_pa204,
    &e_pa205,
    &e_pa206,
    &e_pa207,
    &e_pa208,
    &e_pa209,
    &e_pa210,
    &e_pa211,
    &e_pa212,
    &ns_pa213,
    &pa3_no_product,
    &e_pa302,
    &e_pa303,
    &e_pa304,
    &ns_pa305,
    &pa4_no_product,
    &e_pa401,
    &e_pa402,
    &e_pa403,
    &e_pa404,
    &ns_pa405,
    &pa5_no_product,
    &e_pa501_pa502,
    &ns_pa503,
    &e_pa701,
    &pa701_empty,
    &e_pa702,
    &e_pa703,
    &pa703_empty,
    &e_pa704,
    &e_pa705,
    &e_pa706,
    &e_pa707,
    &e_pa708,
    &ns_pa709,
    &pa8_no_product,
    &e_pa801,
    &e_pa802,
    &e_pa803,
    &e_pa804,
    &ns_pa805,
    &e_la101,
    &la101_empty,
    &e_la102,
    &la102_empty,
    &e_la103,
    &e_la104,
    &e_la105,
    &ns_la106,
    &ea101_error,
    &ea101_no_data,
    &ea101_unknown,
    &e_ea102_ea103,
    &ea102_no_date,
    &ns_ea104,
    &ea201_error,
    &ea201_no_data,
    &ea201_unknown,
    &e_ea202,
    &e_ea205,
    &ns_ea206,
    &e_ea301,
    &e_ea302_ea303,
    &e_ea305_ea306,
    &e_ea309,
    &e_ea310,
    &ns_ea311,
    &e_ea401_ea402,
    &ns_ea403,
    &e_ea501_ea502,
    &ns_ea503,
    &e_ea601_ea602,
    &ns_ea603,
    &e_ea701,
    &e_ea702,
    &ns_ea703,
    &ma501_error,
    &ma501_mismatch,
    &ma502_empty,
    &unknown_id,
    &e_ma505_lift,
    &ns_ma506_boards_lift,
    &e_ma504_boards,
    &e_ma505_boards,
    &e_ma506_boards,
    &ns_ma507_boards,
    &ma503_boards_error,
    &ma503_boards_no_data,
    &ma502_unsupported,
    &ma502_error,
    &ma502_no_data,
    &e_cb101,
    &e_cb103,
    &e_ma503_lastconf,
    &e_ma504_lastconf,
    &ns_ma505_lastconf,
    &ns_ca411,
    &ns_ca1206,
    &e_pa301,
    &e_db501,
    &tube_counts_differ,
};

}  // namespace mervik::msg::audit
