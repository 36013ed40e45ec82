#pragma once
// Texts of the external card page: the external card system and the bank-card
// terminal with its four texts.
#include "common/message.hpp"

namespace mervik::msg::ext_card_page {

// Heading of the drop-down built from kCardTypes: ethernet_based stores 0, nfc stores 1, bank
// stores 2, and "Don't change" 0xFF is listed last.
inline constexpr Message card_system_type{"Тип карточной системы:", "Card system type:", "Art des Kartensystems:",
                                          "Type de système de cartes\u00a0:"};
inline constexpr Message ethernet_based{"на основе Ethernet", "ethernet based", "über Ethernet", "via Ethernet"};
// The same word in all four languages, kept as a Message so the page can treat it like every other
// label.
inline constexpr Message nfc{"NFC", "NFC", "NFC", "NFC"};
inline constexpr Message bank{"Банковская", "Bank", "Bank", "Bancaire"};
// Heading of kHolding, which offers "Don't change" first and then dont_hold and hold.
inline constexpr Message hold_nfc_phone{"Удержание NFC-телефона", "Holding of NFC phone", "Halten des NFC-Telefons",
                                        "Maintien du téléphone NFC"};
inline constexpr Message dont_hold{"Не удерживать", "Don't hold", "Nicht halten", "Ne pas maintenir"};
inline constexpr Message hold{"Удерживать", "Hold", "Halten", "Maintenir"};
// Label of the timeout row, which offers "Don't change", disable (stored 0) or minutes plus
// seconds.
inline constexpr Message nfc_timeout{"Тайм-аут NFC-кредита:", "NFC-credit timeout:", "Zeitlimit des NFC-Guthabens:",
                                     "Délai du crédit NFC\u00a0:"};
// Shared by the timeout and port "Set:" choices and by the Set button of both digit groups. Same
// text as msg::hot_pages::set_colon, which lives in its own namespace.
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir\u00a0:"};
// Abbreviated "mins.", unlike the hot pages' spelled-out minutes. This is the unit beside the
// timeout's minutes field.
inline constexpr Message minutes{"мин.", "mins.", "Min.", "min"};
// Unit beside the seconds field, whose errors use bad_seconds.
inline constexpr Message seconds{"сек.", "secs", "Sek.", "s"};
// Label of the number row that refuses with bad_pricelist.
inline constexpr Message set_pricelist{"Номер прайс-листа:", "Set pricelist number:", "Preislistennummer setzen:",
                                       "Numéro de la liste de prix\u00a0:"};
// Group title of the eight-digit terminal number; build_digits also makes it the field's
// accessible name.
inline constexpr Message terminal_number{"Номер банковского терминала", "Bank terminal number", "Nummer des Bankterminals",
                                         "Numéro du terminal bancaire"};
// Middle button of both digit groups. In the port list it stores kTerminalPortNone.
inline constexpr Message dont_update{"Не обновлять", "Don't update", "Nicht aktualisieren", "Ne pas mettre à jour"};
// Group title of the twelve-digit merchant number; its field's accessible name too.
inline constexpr Message merchant_number{"ID торговой точки банковского терминала", "Bank terminal merchant number",
                                         "Händlernummer des Bankterminals", "Numéro de commerçant du terminal bancaire"};
// Label of the port row, whose "Set:" field accepts 0 to 65535.
inline constexpr Message server_port{"Номер порта банковского сервера", "Bank server port number",
                                     "Portnummer des Bankservers", "Numéro de port du serveur bancaire"};
// Label of card_messages[0]; checked by kGreetingFilledHook.
inline constexpr Message greeting{"Приветствие терминала:", "Terminal greeting:", "Begrüßung des Terminals:",
                                  "Message d'accueil du terminal\u00a0:"};
// Label of card_messages[2]; checked by kSecondGreetingFilledHook.
inline constexpr Message second_greeting{"Второе приветствие терминала:", "The second terminal greeting:",
                                         "Zweite Begrüßung des Terminals:", "Second message d'accueil du terminal\u00a0:"};
// Label of card_messages[1]. Its too-long, bad-character and empty texts are the "Remove card"
// ones.
inline constexpr Message make_selection{"Строка «Сделайте выбор»:", "\"Make selection\" string:",
                                        "Text „Auswahl treffen“:", "Texte «\u00a0Faites votre choix\u00a0»\u00a0:"};
// Label of card_messages[3]; same "Remove card" messages as make_selection.
inline constexpr Message second_make_selection{"Вторая строка «Сделайте выбор»:",
                                               "The second \"Make selection\" string:",
                                               "Zweiter Text „Auswahl treffen“:",
                                               "Second texte «\u00a0Faites votre choix\u00a0»\u00a0:"};
// Heading of kTransports: telemetry_modem stores 0, ethernet stores 1, and "Don't change" 0xFF is
// last.
inline constexpr Message transport{"Транспорт Сбербанка:", "Sberbank transport:", "Sberbank-Verbindung:",
                                   "Transport Sberbank\u00a0:"};
inline constexpr Message telemetry_modem{"Модем телеметрии", "Telemetry modem", "Telemetriemodem",
                                         "Modem de télémétrie"};
inline constexpr Message ethernet{"Ethernet", "Ethernet", "Ethernet", "Ethernet"};
// Heading of kReaders: matrix_reader stores 0, virtual_reader stores 1, and "Don't change" 0xFF is
// last.
inline constexpr Message reader_type{"Тип считывателя на основе Ethernet:", "Ethernet based reader type:",
                                     "Art des Ethernet-Lesers:", "Type de lecteur via Ethernet\u00a0:"};
inline constexpr Message matrix_reader{"Matrix III RD-All", "Matrix III RD-All", "Matrix III RD-All",
                                       "Matrix III RD-All"};
inline constexpr Message virtual_reader{"Виртуальный (TCP-клиент)", "Virtual (TCP-client)", "Virtuell (TCP-Client)",
                                        "Virtuel (client TCP)"};

// Refusal of the card-type list, given with no_icon.
inline constexpr Message type_not_selected{"Не выбран тип карточной системы.", "Card system type is not selected.",
                                           "Die Art des Kartensystems ist nicht ausgewählt.",
                                           "Le type de système de cartes n'est pas sélectionné."};
// Error of the timeout's first (minutes) field, range 0 to 1092.
inline constexpr Message bad_minutes{"Неверное число минут тайм-аута кредита.", "Incorrect credit timeout minutes.",
                                     "Falsche Minuten des Guthaben-Zeitlimits.",
                                     "Minutes du délai du crédit incorrectes."};
// Set as error2 of the timeout row, for the seconds field.
inline constexpr Message bad_seconds{"Неверное число секунд тайм-аута кредита.", "Incorrect credit timeout seconds.",
                                     "Falsche Sekunden des Guthaben-Zeitlimits.",
                                     "Secondes du délai du crédit incorrectes."};
inline constexpr Message bad_pricelist{"Неверный номер прайс-листа.", "Incorrect pricelist number entered.",
                                       "Falsche Preislistennummer.", "Numéro de liste de prix incorrect."};
// Returned by store_hook when the terminal's Set field is empty, longer than eight characters or
// not all digits.
inline constexpr Message bad_terminal_number{"Неверный номер банковского терминала. Номер должен состоять из 8 цифр.",
                                             "Incorrect Bank terminal number. The code must be 8 digits.",
                                             "Falsche Nummer des Bankterminals. Die Nummer muss aus 8 Ziffern bestehen.",
                                             "Numéro du terminal bancaire incorrect. Il doit compter 8 chiffres."};
// Also shown for twelve digits at or above kMerchantNumberNone, which store_hook refuses.
inline constexpr Message bad_merchant_number{
    "Неверный ID торговой точки банковского терминала. Он должен состоять из 12 цифр.",
    "Incorrect Bank terminal merchant number. The code must be 12 digits.",
    "Falsche Händlernummer des Bankterminals. Die Nummer muss aus 12 Ziffern bestehen.",
    "Numéro de commerçant du terminal bancaire incorrect. Il doit compter 12 chiffres."};
// The range in the text matches the port row's bounds of 0 and 65535.
inline constexpr Message bad_server_port{
    "Неверный номер порта банковского сервера. Допустимы числа от 0 до 65535.",
    "Incorrect Bank server port number. Must be a number in range 0..65535.",
    "Falsche Portnummer des Bankservers. Zulässig sind Zahlen von 0 bis 65535.",
    "Numéro de port du serveur bancaire incorrect. Il doit être compris entre 0 et 65535."};
// The 20 matches the length that terminal_text gives display_text; used by both greeting rows.
inline constexpr Message greeting_too_long{"Приветствие не должно быть длиннее 20 символов.",
                                           "The greeting message must not be longer than 20 symbols.",
                                           "Die Begrüßung darf nicht länger als 20 Zeichen sein.",
                                           "Le message d'accueil ne doit pas dépasser 20 caractères."};
// Same 20-character limit; used by both "Make selection" rows.
inline constexpr Message remove_card_too_long{"Строка «Извлеките карту» не должна быть длиннее 20 символов.",
                                              "The \"Remove card\" string must not be longer than 20 symbols.",
                                              "Der Text „Karte entnehmen“ darf nicht länger als 20 Zeichen sein.",
                                              "Le texte «\u00a0Retirez la carte\u00a0» ne doit pas dépasser 20 caractères."};
// Ø is U+00D8, the character terminal_text passes to replaced_by.
inline constexpr Message greeting_symbols{
    "В приветствии использованы недопустимые символы. Все недопустимые символы заменены на Ø",
    "Incorrect symbols are used inside greeting. All incorrect symbols was replaced with Ø",
    "Die Begrüßung enthält unzulässige Zeichen. Alle unzulässigen Zeichen wurden durch Ø ersetzt",
    "Le message d'accueil contient des caractères non autorisés. Ils ont tous été remplacés par Ø"};
// The same replacement text for the two "Make selection" rows.
inline constexpr Message remove_card_symbols{
    "В строке «Извлеките карту» использованы недопустимые символы. Все недопустимые символы заменены на Ø",
    "Incorrect symbols are used inside \"Remove card\" string. All incorrect symbols was replaced with Ø",
    "Der Text „Karte entnehmen“ enthält unzulässige Zeichen. Alle unzulässigen Zeichen wurden durch Ø ersetzt",
    "Le texte «\u00a0Retirez la carte\u00a0» contient des caractères non autorisés. Ils ont tous été remplacés par Ø"};
// Refusal for a ticked greeting box with an empty field, from kFilledChecks.
inline constexpr Message enter_greeting{"Введите, пожалуйста, приветствие", "Please, enter greeting string",
                                        "Bitte geben Sie die Begrüßung ein", "Veuillez saisir le message d'accueil"};
// Refusal for a ticked "Make selection" box with an empty field.
inline constexpr Message enter_remove_card{"Введите, пожалуйста, строку «Извлеките карту»",
                                           "Please, enter \"Remove card\" string",
                                           "Bitte geben Sie den Text „Karte entnehmen“ ein",
                                           "Veuillez saisir le texte «\u00a0Retirez la carte\u00a0»"};
// Refusal of the reader-type list, given with no_icon.
inline constexpr Message reader_not_selected{"Не выбран тип считывателя карточной системы.",
                                             "Card system reader type is not selected.",
                                             "Die Art des Kartenlesers ist nicht ausgewählt.",
                                             "Le type de lecteur de cartes n'est pas sélectionné."};
// Refusal of the transport list, given with no_icon.
inline constexpr Message transport_not_selected{"Не выбран транспорт Сбербанка.", "Sberbank transport is not selected.",
                                                "Die Sberbank-Verbindung ist nicht ausgewählt.",
                                                "Le transport Sberbank n'est pas sélectionné."};

// Each message above, once and in the order defined; a new message must be added here too to be
// part of this list.
inline constexpr const Message* ext_card_page_messages[] = {
    &card_system_type,    &ethernet_based,      &nfc,               &bank,              &hold_nfc_phone,
    &dont_hold,           &hold,                &nfc_timeout,       &set_colon,         &minutes,
    &seconds,             &set_pricelist,       &terminal_number,   &dont_update,       &merchant_number,
    &server_port,         &greeting,            &second_greeting,   &make_selection,    &second_make_selection,
    &transport,           &telemetry_modem,     &ethernet,          &reader_type,       &matrix_reader,
    &virtual_reader,      &type_not_selected,   &bad_minutes,       &bad_seconds,       &bad_pricelist,
    &bad_terminal_number, &bad_merchant_number, &bad_server_port,   &greeting_too_long, &remove_card_too_long,
    &greeting_symbols,    &remove_card_symbols, &enter_greeting,    &enter_remove_card, &reader_not_selected,
    &transport_not_selected,
};

}  // namespace mervik::msg::ext_card_page
