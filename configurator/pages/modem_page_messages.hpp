/*
 * Holds the GPRS page's texts as constant Message values, each in four languages in the order
 * Russian, English, German and French. The rows file and ModemPage refer to these messages by
 * name, and modem_page_messages lists every one of them. A message added here should also be added
 * to that list so that it stays complete.
 */
#pragma once
// Texts of the GPRS page: the modem, its access texts and the collection menu.
#include "common/message.hpp"

namespace mervik::msg::modem_page {

inline constexpr Message modem_enabling{"Модем", "Modem enabling", "Modem", "Modem"};
inline constexpr Message set_sms_code{"Код доступа по SMS:", "Set SMS access code:", "SMS-Zugangscode setzen:",
                                      "Code d'accès par SMS\u00a0:"};
inline constexpr Message set_sim_pin{"PIN-код SIM-карты:", "Set SIM-card PIN-code:", "PIN der SIM-Karte setzen:",
                                     "Code PIN de la carte SIM\u00a0:"};
// These are the labels of the two server check boxes, which ModemPage picks by index.
inline constexpr Message set_server_1{"Адрес сервера 1:", "Set server address 1:", "Serveradresse 1 setzen:",
                                      "Adresse du serveur 1\u00a0:"};
inline constexpr Message set_server_2{"Адрес сервера 2:", "Set server address 2:", "Serveradresse 2 setzen:",
                                      "Adresse du serveur 2\u00a0:"};
// This label sits between each server's address and port edits and is the buddy of the port edit.
inline constexpr Message port{"Порт:", "Port:", "Port:", "Port\u00a0:"};
inline constexpr Message setup_access_point{"Точка доступа:", "Setup access point:", "Zugangspunkt einrichten:",
                                            "Point d'accès\u00a0:"};
inline constexpr Message login{"Логин:", "Login:", "Benutzername:", "Identifiant\u00a0:"};
inline constexpr Message password{"Пароль:", "Password:", "Passwort:", "Mot de passe\u00a0:"};
// This is the title of the menu collection list, whose three choices follow and are stored as 0, 1
// and 2 in that order.
inline constexpr Message menu_collection{"Тип инкассации из меню (кнопкой):", "Menu (button) collection type:",
                                         "Inkassoart über Menü (Taste):", "Type de collecte par menu (bouton)\u00a0:"};
inline constexpr Message collection_inhibited{"Запрещена (не Mervik)", "Inhibited (non-Mervik)",
                                              "Gesperrt (nicht Mervik)", "Interdite (hors Mervik)"};
inline constexpr Message collection_stacker{"Имитация стекера", "Stacker simulation", "Stacker-Simulation",
                                            "Simulation du empileur"};
inline constexpr Message collection_virtual{"Виртуальная", "Virtual", "Virtuell", "Virtuelle"};
// This is the length refusal of the SMS code row, whose bounds are 8 to 8, so any other length
// gives this text.
inline constexpr Message sms_code_length{"Код доступа по SMS должен состоять ровно из 8 символов.",
                                         "SMS-access code can be 8 symbols in length only.",
                                         "Der SMS-Zugangscode muss genau 8 Zeichen lang sein.",
                                         "Le code d'accès par SMS doit compter exactement 8 caractères."};
// This text is given when the SMS code holds a symbol that the text check rejects.
inline constexpr Message sms_code_symbols{"В коде доступа по SMS использованы недопустимые символы.",
                                          "Impossible symbols are used in the SMS access code.",
                                          "Der SMS-Zugangscode enthält unzulässige Zeichen.",
                                          "Le code d'accès par SMS contient des caractères non autorisés."};
// This is the length refusal of the PIN row, whose bounds are 1 to 8, and its wording speaks of
// the empty case.
inline constexpr Message sim_pin_absent{"Не задан PIN-код SIM-карты.", "SIM card PIN code is absent.",
                                        "Die PIN der SIM-Karte fehlt.", "Le code PIN de la carte SIM est absent."};
inline constexpr Message sim_pin_symbols{"В PIN-коде SIM-карты использованы недопустимые символы.",
                                         "Impossible symbols are used in the SIM-card PIN-code.",
                                         "Die PIN der SIM-Karte enthält unzulässige Zeichen.",
                                         "Le code PIN de la carte SIM contient des caractères non autorisés."};
// This text is given when the list is left with no type chosen.
inline constexpr Message collection_not_selected{"Не выбран тип инкассации из меню.",
                                                 "Menu collection type is not selected.",
                                                 "Die Inkassoart über Menü ist nicht ausgewählt.",
                                                 "Le type de collecte par menu n'est pas sélectionné."};

// Lists all eighteen messages defined above, in the order they are defined.
inline constexpr const Message* modem_page_messages[] = {
    &modem_enabling, &set_sms_code,      &set_sim_pin,         &set_server_1,       &set_server_2,
    &port,           &setup_access_point, &login,              &password,           &menu_collection,
    &collection_inhibited, &collection_stacker, &collection_virtual, &sms_code_length, &sms_code_symbols,
    &sim_pin_absent, &sim_pin_symbols,   &collection_not_selected,
};

}  // namespace mervik::msg::modem_page
