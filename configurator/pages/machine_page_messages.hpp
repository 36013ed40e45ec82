#pragma once
// Texts of the machine page ("VM"): labels, choices and the messages of storing.
#include "common/message.hpp"

namespace mervik::msg::machine_page {

// Page title text; it is not used by the page code shown.
inline constexpr Message vm_configuration{"Конфигурация автомата", "Vending machine configuration",
                                          "Automatenkonfiguration", "Configuration du distributeur"};
// Label of the snack count spin box. Its displayed text also becomes the spin box's spoken
// accessible name.
inline constexpr Message snacks_number{"Число снековых секций:", "Snacks number:", "Anzahl Snack-Bereiche:",
                                       "Nombre de sections snack\u00a0:"};
// Label of the hot count spin box, which accepts 0..1.
inline constexpr Message coffee_number{"Число кофейных секций:", "Coffee number:", "Anzahl Kaffee-Bereiche:",
                                       "Nombre de sections café\u00a0:"};
// Checkbox text for the VM number. It is also the accessible name of the line edit next to it.
inline constexpr Message set_vm_number{"Задать номер автомата:", "Set VM number:", "Automatennummer setzen:",
                                       "Numéro du distributeur\u00a0:"};
// Label for the decimal point setting, whose stored value must lie in 0..3.
inline constexpr Message set_decimal_point{"Задать положение десятичной точки:", "Set decimal point:",
                                           "Nachkommastellen:", "Nombre de décimales\u00a0:"};
inline constexpr Message currency_code_control{"Контроль кода валюты", "Currency code control", "Währungscode-Prüfung",
                                               "Contrôle du code devise"};
// Generic "Set:" prompt in the page's own namespace, separate from the KIVO page's set_colon.
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir\u00a0:"};
// The choices do_not_return and do_return below pair with this text and with return_after_board.
inline constexpr Message return_after_vend{"Возврат кредита после неудачной продажи",
                                           "Returning credit after vend failure",
                                           "Guthabenrückgabe nach fehlgeschlagenem Verkauf",
                                           "Crédit rendu après un échec de vente"};
inline constexpr Message return_after_board{"Возврат кредита после сбоя силовой платы",
                                            "Returning credit after Power board failure",
                                            "Guthabenrückgabe nach Ausfall der Leistungsplatine",
                                            "Crédit rendu après panne de la carte de puissance"};
inline constexpr Message do_not_return{"Не возвращать", "Do not return", "Nicht zurückgeben", "Ne pas restituer"};
inline constexpr Message do_return{"Возвращать", "Do return", "Zurückgeben", "Restituer"};
inline constexpr Message multivend{"Мультипродажа", "Multivend", "Mehrfachverkauf", "Multivente"};
inline constexpr Message show_errors{"Показ ошибок покупателю", "Errors displaying to consumer",
                                     "Fehleranzeige für den Kunden", "Affichage des erreurs au client"};
// date_ymd and date_dmy are the two choice texts of this setting; each language spells the pattern
// letters its own way.
inline constexpr Message date_format{"Формат даты", "Date format", "Datumsformat", "Format de date"};
inline constexpr Message date_ymd{"ГГГГ/ММ/ДД", "YYYY/MM/DD", "JJJJ/MM/TT", "AAAA/MM/JJ"};
inline constexpr Message date_dmy{"ДД/ММ/ГГГГ", "DD/MM/YYYY", "TT/MM/JJJJ", "JJ/MM/AAAA"};
inline constexpr Message set_product_timeout{"Время показа товара:", "Set product displaying timeout:",
                                             "Anzeigedauer des Produkts:", "Durée d'affichage du produit\u00a0:"};
// secs and sec differ only in English ("secs" and "sec."); the other three languages use the same
// abbreviation in both.
inline constexpr Message secs{"сек.", "secs", "Sek.", "s"};
inline constexpr Message sec{"сек.", "sec.", "Sek.", "s"};
// The limit in hello_too_long and the check in hello_wrong_symbols refer to the text entered here.
inline constexpr Message set_greeting{"Задать приветствие / номер телефона:", "Set greeting / phone number:",
                                      "Begrüßung / Telefonnummer setzen:", "Message d'accueil / téléphone\u00a0:"};
inline constexpr Message primary_language{"Основной язык:", "Primary language:", "Hauptsprache:", "Langue principale\u00a0:"};
inline constexpr Message secondary_language{"Второй язык:", "Secondary language:", "Zweitsprache:",
                                            "Langue secondaire\u00a0:"};
// The language names below are plain choice texts with no colon, so the French ones need no
// no-break space.
inline constexpr Message lang_english{"Английский", "English", "Englisch", "Anglais"};
inline constexpr Message lang_russian{"Русский", "Russian", "Russisch", "Russe"};
inline constexpr Message lang_italian{"Итальянский", "Italian", "Italienisch", "Italien"};
inline constexpr Message lang_french{"Французский", "French", "Französisch", "Français"};
inline constexpr Message lang_german{"Немецкий", "German", "Deutsch", "Allemand"};
inline constexpr Message lang_swedish{"Шведский", "Swedish", "Schwedisch", "Suédois"};
inline constexpr Message lang_norwegian{"Норвежский", "Norwegian", "Norwegisch", "Norvégien"};
inline constexpr Message lang_turkish{"Турецкий", "Turkish", "Türkisch", "Turc"};
inline constexpr Message lang_spanish{"Испанский", "Spanish", "Spanisch", "Espagnol"};
// lang_none and lang_dont_change are wrapped in dashes, which sets them apart from real language
// names in the same list.
inline constexpr Message lang_none{"-Нет-", "-No-", "-Keine-", "-Aucune-"};
inline constexpr Message lang_dont_change{"-Не изменять-", "-Don't change-", "-Nicht ändern-", "-Ne pas modifier-"};
// The French text places no-break spaces inside the guillemets, and the German text uses German
// quotation marks.
inline constexpr Message vend_button{"Кнопка «VEND»", "\"VEND\" button", "Taste „VEND“", "Bouton «\u00a0VEND\u00a0»"};
inline constexpr Message snack_cell_digits{"Номер снековой ячейки", "Snack cell digits", "Stellen der Snack-Fachnummer",
                                           "Chiffres des cellules snack"};
// two_alphanumeric and three_numeric are the two choices of snack_cell_digits.
inline constexpr Message two_alphanumeric{"2 буквенно-цифровых знака", "2 alphanumeric digits",
                                          "2 alphanumerische Zeichen", "2 caractères alphanumériques"};
inline constexpr Message three_numeric{"3 цифры", "3 numeric digits", "3 Ziffern", "3 chiffres"};
inline constexpr Message coffee_confirmation{"Подтверждение выбора кофе", "Coffee sel. confirmation",
                                             "Bestätigung der Kaffeewahl", "Confirmation du choix café"};
inline constexpr Message set_buzzer_volume{"Громкость зуммера:", "Set buzzer volume:", "Summerlautstärke setzen:",
                                           "Volume du buzzer\u00a0:"};
inline constexpr Message keyboard_lighting{"Подсветка клавиатуры Talvo", "Talvo keyboard lighting",
                                           "Tastaturbeleuchtung Talvo", "Éclairage du clavier Talvo"};
// Choice texts for the keyboard lighting setting above.
inline constexpr Message by_availability{"По наличию", "By availability", "Nach Verfügbarkeit", "Selon la disponibilité"};
inline constexpr Message by_price{"По цене", "By price", "Nach Preis", "Selon le prix"};
inline constexpr Message by_price_credit{"По цене при наличии кредита", "By price when credit",
                                         "Nach Preis bei Guthaben", "Selon le prix en cas de crédit"};
inline constexpr Message proximity_sensor{"Датчик приближения KIVO", "KIVO proximity sensor",
                                          "KIVO-Näherungssensor", "Capteur de proximité KIVO"};
inline constexpr Message by_any_change{"По любому изменению", "By any change", "Bei jeder Änderung",
                                       "À tout changement"};
// Format string with one %u placeholder, so it must be filled with an unsigned value. English
// joins the number to "cm", while the other languages put a no-break space in between.
inline constexpr Message distance_cm{"%u\u00a0см", "%ucm", "%u\u00a0cm", "%u\u00a0cm"};
inline constexpr Message receptacle_time{"Время удержания открытого лотка выдачи",
                                         "Time for holding receptacle opened", "Offenhaltezeit des Ausgabefachs",
                                         "Durée d'ouverture du bac de distribution"};
// set_not_full and set_full label the two times of receptacle_time; incorrect_empty_time,
// incorrect_full_time and full_less_than_empty are the matching refusals.
inline constexpr Message set_not_full{"Лоток не полон:", "Set for not full:", "Ausgabefach nicht voll:",
                                      "Bac non plein\u00a0:"};
inline constexpr Message set_full{"Лоток полон:", "Set for full:", "Ausgabefach voll:", "Bac plein\u00a0:"};
inline constexpr Message lids_dispenser{"Раздатчик крышек", "Lids dispenser", "Deckelspender",
                                        "Distributeur de couvercles"};
inline constexpr Message set_takeout_timeout{"Время на извлечение крышки:", "Set takeout timeout:",
                                             "Entnahmezeit für Deckel:", "Délai de retrait du couvercle\u00a0:"};

// Storing.
inline constexpr Message hello_too_long{"Приветствие не должно быть длиннее 20 символов.",
                                        "The hello message must not be longer than 20 symbols.",
                                        "Die Begrüßung darf nicht länger als 20 Zeichen sein.",
                                        "Le message d'accueil ne doit pas dépasser 20 caractères."};
// Shown when the greeting holds characters that cannot be stored, as opposed to hello_too_long,
// which is about length.
inline constexpr Message hello_wrong_symbols{"В приветствии использованы недопустимые символы.",
                                             "Wrong symbols are used in the hello message.",
                                             "Die Begrüßung enthält ungültige Zeichen.",
                                             "Le message d'accueil contient des caractères non valides."};
// store_hook appends the allowed range 0..2 to this text through form::with_allowed_range.
inline constexpr Message incorrect_snacks{"Неверное число снековых секций.", "Incorrect snacks number.",
                                          "Falsche Anzahl Snack-Bereiche.", "Nombre de sections snack incorrect."};
// Shown with the allowed range 0..1 appended when the hot count is empty or out of range.
inline constexpr Message incorrect_hots{"Неверное число кофейных секций.", "Incorrect hots number.",
                                        "Falsche Anzahl Kaffee-Bereiche.", "Nombre de sections café incorrect."};
// store_hook shows this both when normalize_vm_number refuses the text and when the text is over
// 20 characters.
inline constexpr Message vm_number_letters{"Номер автомата может содержать только цифры и латинские буквы (A–Z).",
                                           "VM number can contain numbers and english letters only.",
                                           "Die Automatennummer darf nur Ziffern und lateinische Buchstaben (A–Z) enthalten.",
                                           "Le numéro du distributeur ne peut contenir que des chiffres et des lettres latines (A–Z)."};
// Shown with the allowed range 0..3 appended when the decimal point spin box is empty or out of
// range.
inline constexpr Message incorrect_decimal_point{"Неверное положение десятичной точки.",
                                                 "Incorrect decimal point position.",
                                                 "Falsche Anzahl Nachkommastellen.",
                                                 "Nombre de décimales incorrect."};
// The text states the rule for the currency code: 4 characters, only digits and A–F, and not zero.
inline constexpr Message bad_currency_code{
    "Код валюты должен состоять из 4 символов: цифр и букв от A до F, и не может быть равен нулю.",
    "Currency code length must be equal to 4 symbols. Code must contain numbers not equal to zero, and letters from A to F.",
    "Der Währungscode muss 4 Zeichen lang sein: Ziffern und Buchstaben von A bis F, nicht gleich null.",
    "Le code de devise doit comporter 4 caractères\u00a0: des chiffres et des lettres de A à F, différent de zéro."};
inline constexpr Message incorrect_product_timeout{"Неверное время показа товара.",
                                                   "Incorrect product displaying timeout entered.",
                                                   "Falsche Anzeigedauer des Produkts eingegeben.",
                                                   "Durée d'affichage du produit incorrecte."};
inline constexpr Message incorrect_buzzer{"Неверная громкость зуммера.", "Incorrect buzzer volume entered.",
                                          "Falsche Summerlautstärke eingegeben.", "Volume du buzzer incorrect."};
// primary_not_selected and secondary_not_selected correspond to the primary_language and
// secondary_language labels.
inline constexpr Message primary_not_selected{"Не выбран основной язык.", "Primary language is not selected.",
                                              "Die Hauptsprache ist nicht ausgewählt.",
                                              "La langue principale n'est pas sélectionnée."};
inline constexpr Message secondary_not_selected{"Не выбран второй язык.", "Secondary language is not selected.",
                                                "Die Zweitsprache ist nicht ausgewählt.",
                                                "La langue secondaire n'est pas sélectionnée."};
inline constexpr Message incorrect_empty_time{"Неверное время для неполного лотка выдачи.",
                                              "Incorrect empty receptacle time specified.",
                                              "Falsche Zeit für das nicht volle Ausgabefach.",
                                              "Durée incorrecte pour le bac non plein."};
inline constexpr Message incorrect_full_time{"Неверное время для полного лотка выдачи.",
                                             "Incorrect full receptacle time specified.",
                                             "Falsche Zeit für das volle Ausgabefach.",
                                             "Durée incorrecte pour le bac plein."};
// Refusal shown when the full-receptacle time is below the not-full time, as its text states.
inline constexpr Message full_less_than_empty{"Время для полного лотка выдачи меньше, чем для неполного.",
                                              "Full receptacle time specified, less than empty.",
                                              "Die Zeit für das volle Ausgabefach ist kürzer als für das nicht volle.",
                                              "La durée pour le bac plein est inférieure à celle du bac non plein."};
inline constexpr Message incorrect_takeout{"Неверное время на извлечение крышки.", "Incorrect lid takeout timeout.",
                                           "Falsche Entnahmezeit für den Deckel.", "Délai de retrait du couvercle incorrect."};

// Declaration-order list of every Message in this header, for code that needs to walk all of the
// page's texts.
inline constexpr const Message* machine_page_messages[] = {
    &vm_configuration, &snacks_number, &coffee_number, &set_vm_number, &set_decimal_point, &currency_code_control,
    &set_colon, &return_after_vend, &return_after_board, &do_not_return, &do_return, &multivend, &show_errors,
    &date_format, &date_ymd, &date_dmy, &set_product_timeout, &secs, &sec, &set_greeting, &primary_language,
    &secondary_language, &lang_english, &lang_russian, &lang_italian, &lang_french, &lang_german, &lang_swedish,
    &lang_norwegian, &lang_turkish, &lang_spanish, &lang_none, &lang_dont_change, &vend_button, &snack_cell_digits,
    &two_alphanumeric, &three_numeric, &coffee_confirmation, &set_buzzer_volume, &keyboard_lighting,
    &by_availability, &by_price, &by_price_credit, &proximity_sensor, &by_any_change, &distance_cm,
    &receptacle_time, &set_not_full, &set_full, &lids_dispenser, &set_takeout_timeout, &hello_too_long,
    &hello_wrong_symbols, &incorrect_snacks, &incorrect_hots, &vm_number_letters, &incorrect_decimal_point,
    &bad_currency_code, &incorrect_product_timeout, &incorrect_buzzer, &primary_not_selected,
    &secondary_not_selected, &incorrect_empty_time, &incorrect_full_time, &full_less_than_empty, &incorrect_takeout,
};

}  // namespace mervik::msg::machine_page
