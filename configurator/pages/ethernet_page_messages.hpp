/*
 * Holds the Ethernet page's texts as constant Message values in Russian, English, German and
 * French. The page's rows and server step take their labels, option texts and refusals from here,
 * and ethernet_page_messages lists all 25 of them.
 */
#pragma once
// Texts of the Ethernet page: the controller, its addresses, the Ethernet server and
// the secrets of the network protocols.
#include "common/message.hpp"

namespace mervik::msg::ethernet_page {

// Label of the controller's enable or disable choice, stored at step 2.
inline constexpr Message controller{"Ethernet-контроллер", "Ethernet controller", "Ethernet-Controller",
                                    "Contrôleur Ethernet"};
// Label of the fixed-MAC choice, stored at step 3.
inline constexpr Message use_fixed_mac{"Использование заданного MAC-адреса", "Using of settled MAC-address",
                                       "Festgelegte MAC-Adresse verwenden", "Utilisation de l'adresse MAC définie"};
// Label of the 12-digit MAC hex row, stored at step 4; the page widens its field to 13 digits.
inline constexpr Message set_mac{"MAC-адрес:", "Set MAC-address:", "MAC-Adresse setzen:", "Adresse MAC\u00a0:"};
// Label of the static-or-dynamic choice. It is shown after the MAC but stored last, at step 10.
inline constexpr Message dhcp{"Автоматическое получение настроек из сети (DHCP)",
                              "Automatic settings loading from network (DHCP)",
                              "Einstellungen automatisch aus dem Netz beziehen (DHCP)",
                              "Obtention automatique des paramètres réseau (DHCP)"};
// The first of the two options of the DHCP choice; dynamic_address is the second.
inline constexpr Message static_address{"Статический адрес", "Static address", "Statische Adresse", "Adresse statique"};
inline constexpr Message dynamic_address{"Динамический адрес", "Dynamic address", "Dynamische Adresse",
                                         "Adresse dynamique"};
// Together with set_mask and set_gateway, this labels the three address rows. Each row is present
// by its own bit (1, 2 or 4) of lan_address_flags, and all three are stored at step 5.
inline constexpr Message set_vm_ip{"IP-адрес автомата:", "Set VM IP-address:", "IP-Adresse des Automaten setzen:",
                                   "Adresse IP du distributeur\u00a0:"};
inline constexpr Message set_mask{"Маска подсети:", "Set subnetwork mask:", "Subnetzmaske setzen:",
                                  "Masque de sous-réseau\u00a0:"};
inline constexpr Message set_gateway{"Адрес шлюза:", "Set gateway address:", "Gateway-Adresse setzen:",
                                     "Adresse de la passerelle\u00a0:"};
// Text of the server step's checkbox; it is also the start of the accessible names of the address
// and port fields.
inline constexpr Message set_server{"Адрес сервера:", "Set server address:", "Serveradresse setzen:",
                                    "Adresse du serveur\u00a0:"};
// Label placed before the server port spin box, which is set as its buddy.
inline constexpr Message port{"Порт:", "Port:", "Port:", "Port\u00a0:"};
// Label of the 16-digit card key row, present by kExtCardKeySet and stored at step 7 with the
// vector.
inline constexpr Message set_key{"Ключ шифрования:", "Set encryption key:", "Verschlüsselungsschlüssel setzen:",
                                 "Clé de chiffrement\u00a0:"};
// Label of the 16-digit card vector row, present by kExtCardVectorSet.
inline constexpr Message set_vector{"Вектор шифрования:", "Set encryption vector:", "Verschlüsselungsvektor setzen:",
                                    "Vecteur de chiffrement\u00a0:"};
// Stored first, at step 1, although it sits in the second column.
inline constexpr Message touch_screen{"Сенсорный экран", "Enabling of touch screen", "Touchscreen",
                                      "Écran tactile"};
// Label of the credit-control choice, stored at step 8; the secret code follows at step 9.
inline constexpr Message credit_control{"Протокол управления кредитом", "Credit control protocol",
                                        "Guthabensteuerungsprotokoll", "Protocole de contrôle du crédit"};
// Label of the 16-digit secret code row, present by kCreditControlCodeGiven.
inline constexpr Message set_secret_code{"Секретный код управления кредитом:", "Set credit control secret code:",
                                         "Geheimcode der Guthabensteuerung setzen:",
                                         "Code secret du contrôle du crédit\u00a0:"};
// Refusal of the MAC row, shown without an icon like every refusal on this page.
inline constexpr Message bad_mac{"Неверный MAC-адрес. Введите 12 цифр 0..9 или A..F",
                                 "Incorrect MAC-address entered. You must specify 12 digits 0..9 or A..F",
                                 "Falsche MAC-Adresse. Geben Sie 12 Ziffern 0..9 oder A..F ein",
                                 "Adresse MAC incorrecte. Saisissez 12 chiffres 0..9 ou A..F"};
// The three "absent" texts belong to the three address rows, in the same order as their labels.
inline constexpr Message vm_ip_absent{"Не задан IP-адрес автомата.", "Vending machine IP is absent.",
                                      "Die IP-Adresse des Automaten fehlt.", "L'adresse IP du distributeur est absente."};
inline constexpr Message mask_absent{"Не задана маска подсети.", "Subnetwork mask is absent.",
                                     "Die Subnetzmaske fehlt.", "Le masque de sous-réseau est absent."};
inline constexpr Message gateway_absent{"Не задан адрес шлюза.", "Gateway address is absent.",
                                        "Die Gateway-Adresse fehlt.", "L'adresse de la passerelle est absente."};
// store_hook shows this with the allowed range 0 to 65535 added.
inline constexpr Message bad_server_port{"Неверный порт сервера.", "Incorrect server port.", "Falscher Serverport.",
                                         "Port du serveur incorrect."};
// store_hook shows this when any of the four server address parts is empty.
inline constexpr Message server_ip_absent{"Не задан IP-адрес сервера.", "Server IP in address is absent.",
                                          "Die IP-Adresse des Servers fehlt.", "L'adresse IP du serveur est absente."};
// The three "16 digits" refusals belong to the key, vector and secret code rows, each of which
// takes 16 hex digits.
inline constexpr Message bad_key{"Неверный ключ шифрования. Введите 16 цифр 0..9 или A..F",
                                 "Incorrect encrypt key entered. You must specify 16 digits 0..9 or A..F",
                                 "Falscher Verschlüsselungsschlüssel. Geben Sie 16 Ziffern 0..9 oder A..F ein",
                                 "Clé de chiffrement incorrecte. Saisissez 16 chiffres 0..9 ou A..F"};
inline constexpr Message bad_vector{"Неверный вектор шифрования. Введите 16 цифр 0..9 или A..F",
                                    "Incorrect encrypt vector entered. You must specify 16 digits 0..9 or A..F",
                                    "Falscher Verschlüsselungsvektor. Geben Sie 16 Ziffern 0..9 oder A..F ein",
                                    "Vecteur de chiffrement incorrect. Saisissez 16 chiffres 0..9 ou A..F"};
inline constexpr Message bad_secret_code{"Неверный секретный код. Введите 16 цифр 0..9 или A..F",
                                         "Incorrect secret code entered. You must specify 16 digits 0..9 or A..F",
                                         "Falscher Geheimcode. Geben Sie 16 Ziffern 0..9 oder A..F ein",
                                         "Code secret incorrect. Saisissez 16 chiffres 0..9 ou A..F"};

// Lists every Message above once, in declaration order, 25 entries.
inline constexpr const Message* ethernet_page_messages[] = {
    &controller,  &use_fixed_mac, &set_mac,        &dhcp,           &static_address, &dynamic_address,
    &set_vm_ip,   &set_mask,      &set_gateway,    &set_server,     &port,           &set_key,
    &set_vector,  &touch_screen,  &credit_control, &set_secret_code, &bad_mac,       &vm_ip_absent,
    &mask_absent, &gateway_absent, &bad_server_port, &server_ip_absent, &bad_key,    &bad_vector,
    &bad_secret_code,
};

}  // namespace mervik::msg::ethernet_page
