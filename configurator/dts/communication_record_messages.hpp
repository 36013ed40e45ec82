/*
 * Declares the localized warning texts raised by the communication and peripheral record parsers
 * in communication_records.cpp. Each text has Russian, English, German and French wording, in that
 * order. Most use MERVIK_CONTINUE. The LAN, GPRS and SBERCARDMES unsupported-subtype texts use
 * MERVIK_ONCE_ONLY and reach the user through warn_once; the others are passed to ctx.ask. The tag
 * in parentheses names the record, and often the subtype, of the element a text belongs to, and
 * communication_record_messages gathers pointers to all of them.
 */
#pragma once
// Messages of the communication and peripheral records: EVA, PERIPH, LAN, GPRS,
// SBERCARD, SBERCARDMES, PRINTER, UI_KV_SYSTEM, UI_KV_UI.
#include "common/message.hpp"
#include "configurator/dts/prompt_text.hpp"

namespace mervik::msg {

// EVA
inline constexpr Message eva_exchange_bad = MERVIK_CONTINUE(
    "Неверный параметр обмена серийного номера и номера автомата (MC503-EVA).",
    "Incorrect VM serial / number exchanging option (MC503-EVA).",
    "Falsche Einstellung zum Tausch von Seriennummer und Automatennummer (MC503-EVA).",
    "Option d'échange du numéro de série et du numéro de distributeur incorrecte (MC503-EVA).");
// Tied to the reset_counters_after_audit flag, the second element of the EVA table.
inline constexpr Message eva_reset_bad = MERVIK_CONTINUE(
    "Неверный параметр сброса счётчиков после чтения аудита (MC504-EVA).",
    "Incorrect counters resetting option after audit reading (MC504-EVA).",
    "Falsche Einstellung zum Zurücksetzen der Zähler nach dem Auslesen des Audits (MC504-EVA).",
    "Option de remise à zéro des compteurs après lecture de l'audit incorrecte (MC504-EVA).");
// Tied to the inhibit_individual_usb_files flag, the third element of the EVA table.
inline constexpr Message eva_usb_files_bad = MERVIK_CONTINUE(
    "Неверный параметр запрета индивидуальных файлов настроек с USB (MC505-EVA).",
    "Incorrect inhibit individual USB conf. files option (MC505-EVA).",
    "Falsche Einstellung zur Sperre individueller Konfigurationsdateien vom USB-Stick (MC505-EVA).",
    "Option d'interdiction des fichiers de configuration individuels sur USB incorrecte (MC505-EVA).");
// Tied to the usb_price_access flag, the fourth element of the EVA table.
inline constexpr Message eva_usb_prices_bad = MERVIK_CONTINUE(
    "Неверный параметр доступа к ценам через USB (MC506-EVA).",
    "Incorrect prices access from USB option (MC506-EVA).",
    "Falsche Einstellung zum Preiszugriff über USB (MC506-EVA).",
    "Option d'accès aux prix par USB incorrecte (MC506-EVA).");
// Tied to audit_file_version, which is accepted from a file in the range 0 to 2 through reading(0,
// 2), so a 3 in a file falls outside what the reader allows.
inline constexpr Message eva_version_bad = MERVIK_CONTINUE(
    "Неверная версия файла аудита (MC507-EVA).",
    "Incorrect audit file version setting (MC507-EVA).",
    "Falsche Version der Auditdatei (MC507-EVA).",
    "Version du fichier d'audit incorrecte (MC507-EVA).");

// PERIPH
inline constexpr Message periph_gprs_bad = MERVIK_CONTINUE(
    "Неверный параметр включения GPRS-модема (MC503-PERIPH).",
    "Incorrect GPRS-modem enabling option (MC503-PERIPH).",
    "Falsche Einstellung zum Einschalten des GPRS-Modems (MC503-PERIPH).",
    "Option d'activation du modem GPRS incorrecte (MC503-PERIPH).");
// Tied to the printer_enabled flag, the second element of the PERIPH table.
inline constexpr Message periph_printer_bad = MERVIK_CONTINUE(
    "Неверный параметр включения принтера (MC504-PERIPH).",
    "Incorrect printer enabling option (MC504-PERIPH).",
    "Falsche Einstellung zum Einschalten des Druckers (MC504-PERIPH).",
    "Option d'activation de l'imprimante incorrecte (MC504-PERIPH).");
// Tied to the network_controller_enabled flag, the third element of the PERIPH table.
inline constexpr Message periph_network_bad = MERVIK_CONTINUE(
    "Неверный параметр включения сетевого контроллера (MC505-PERIPH).",
    "Incorrect network controller enabling option (MC505-PERIPH).",
    "Falsche Einstellung zum Einschalten des Netzwerkcontrollers (MC505-PERIPH).",
    "Option d'activation du contrôleur réseau incorrecte (MC505-PERIPH).");
// Tied to the external_card_enabled flag, the fourth element of the PERIPH table.
inline constexpr Message periph_ext_card_bad = MERVIK_CONTINUE(
    "Неверный параметр включения внешней карточной системы (MC506-PERIPH).",
    "Incorrect external card system enabling option (MC506-PERIPH).",
    "Falsche Einstellung zum Einschalten des externen Kartensystems (MC506-PERIPH).",
    "Option d'activation du système de cartes externe incorrecte (MC506-PERIPH).");
// Tied to the lids_dispenser flag, the fifth element of the PERIPH table.
inline constexpr Message periph_lids_bad = MERVIK_CONTINUE(
    "Неверный параметр раздатчика крышек (MC507-PERIPH).",
    "Incorrect lids dispenser option (MC507-PERIPH).",
    "Falsche Einstellung des Deckelspenders (MC507-PERIPH).",
    "Option du distributeur de couvercles incorrecte (MC507-PERIPH).");
// Tied to lid_takeout_timeout, whose table range is 10 to 255, so a 9 is outside the range.
inline constexpr Message periph_lid_timeout_bad = MERVIK_CONTINUE(
    "Неверное время ожидания извлечения крышки (MC508-PERIPH).",
    "Incorrect lid takeout timeout (MC508-PERIPH).",
    "Falsche Wartezeit für die Deckelentnahme (MC508-PERIPH).",
    "Délai de retrait du couvercle incorrect (MC508-PERIPH).");

// LAN
inline constexpr Message lan_subtype_bad = MERVIK_CONTINUE(
    "Неверный номер настройки сетевого контроллера (MC503-LAN).",
    "Incorrect ethernet controller setting number (MC503-LAN).",
    "Falsche Nummer der Einstellung des Ethernet-Controllers (MC503-LAN).",
    "Numéro de paramètre du contrôleur Ethernet incorrect (MC503-LAN).");
// parse_subtype passes this to warn_once for any readable LAN subtype of 6 or more, because
// kLanParsers has six entries (0 to 5). The rest of the line is skipped first, so the record's
// content is dropped.
inline constexpr Message lan_subtype_unsupported = MERVIK_ONCE_ONLY(
    "Настройки сетевого контроллера с номером 6 и выше программой не поддерживаются (MC503-LAN).",
    "Ethernet controller setting 6 and larger is not supported by the program (MC503-LAN).",
    "Einstellungen des Ethernet-Controllers ab Nummer 6 werden vom Programm nicht unterstützt (MC503-LAN).",
    "Les paramètres du contrôleur Ethernet à partir du numéro 6 ne sont pas pris en charge par le programme (MC503-LAN).");
// Tied to the use_fixed_mac flag, the first element of the LAN-0 table.
inline constexpr Message lan_fixed_mac_bad = MERVIK_CONTINUE(
    "Неверный параметр включения фиксированного MAC-адреса (MC504-LAN-0).",
    "Incorrect enabling MAC setting (MC504-LAN-0).",
    "Falsche Einstellung zum Einschalten der festen MAC-Adresse (MC504-LAN-0).",
    "Option d'activation de l'adresse MAC fixe incorrecte (MC504-LAN-0).");
// Tied to the LAN-0 MAC element, a hexadecimal value bounded by 12 digits and kMacAddressMax.
inline constexpr Message lan_mac_bad = MERVIK_CONTINUE(
    "Неверный MAC-адрес (MC505-LAN-0).",
    "Incorrect MAC-address (MC505-LAN-0).",
    "Falsche MAC-Adresse (MC505-LAN-0).",
    "Adresse MAC incorrecte (MC505-LAN-0).");
// %u: the LAN subtype 1..3
inline constexpr Message lan_address_bad = MERVIK_CONTINUE(
    "Неверный IP-адрес (MC504-MC507-LAN-%u).",
    "Incorrect IP address (MC504-MC507-LAN-%u).",
    "Falsche IP-Adresse (MC504-MC507-LAN-%u).",
    "Adresse IP incorrecte (MC504-MC507-LAN-%u).");
// kLanServer names this text for both address slots, so parse_server shows it for a Bad group and
// for a FirstBad one. A mixed address such as 10, 0, empty, 5 and an unreadable first byte
// therefore get the same wording.
inline constexpr Message lan_server_address_bad = MERVIK_CONTINUE(
    "Неверный IP-адрес сервера (MC504-MC507-LAN-4).",
    "Incorrect server IP address (MC504-MC507-LAN-4).",
    "Falsche IP-Adresse des Servers (MC504-MC507-LAN-4).",
    "Adresse IP du serveur incorrecte (MC504-MC507-LAN-4).");
// Raised by parse_server for LAN-4 in four cases: the port is unreadable, the port exceeds 65535,
// a port follows an empty address, or a complete address has no port.
inline constexpr Message lan_server_port_bad = MERVIK_CONTINUE(
    "Неверный порт сервера (MC508-LAN-4).",
    "Incorrect server port (MC508-LAN-4).",
    "Falscher Serverport (MC508-LAN-4).",
    "Port du serveur incorrect (MC508-LAN-4).");
// Tied to the touch_screen flag, the first element of the LAN-5 table.
inline constexpr Message lan_touch_screen_bad = MERVIK_CONTINUE(
    "Неверный параметр включения сенсорного экрана (MC504-LAN-5).",
    "Incorrect enabling touch-screen (MC504-LAN-5).",
    "Falsche Einstellung zum Einschalten des Touchscreens (MC504-LAN-5).",
    "Option d'activation de l'écran tactile incorrecte (MC504-LAN-5).");
// Tied to the credit_control flag, the second element of the LAN-5 table.
inline constexpr Message lan_credit_control_bad = MERVIK_CONTINUE(
    "Неверный параметр включения протокола контроля кредита через Ethernet (MC505-LAN-5).",
    "Incorrect credit control protocol over ethernet enabling (MC505-LAN-5).",
    "Falsche Einstellung zum Einschalten des Kreditkontrollprotokolls über Ethernet (MC505-LAN-5).",
    "Option d'activation du protocole de contrôle du crédit par Ethernet incorrecte (MC505-LAN-5).");
// Tied to the LAN-5 credit_control_code, a hexadecimal value bounded by 16 digits, whose presence
// is tracked separately in credit_control_flags.
inline constexpr Message lan_credit_code_bad = MERVIK_CONTINUE(
    "Неверный секретный код протокола контроля кредита через Ethernet (MC506-LAN-5).",
    "Incorrect credit control protocol over ethernet secret code (MC506-LAN-5).",
    "Falscher Geheimcode des Kreditkontrollprotokolls über Ethernet (MC506-LAN-5).",
    "Code secret du protocole de contrôle du crédit par Ethernet incorrect (MC506-LAN-5).");
// Tied to the dhcp flag, the fourth element of the LAN-5 table.
inline constexpr Message lan_dhcp_bad = MERVIK_CONTINUE(
    "Неверный параметр включения протокола DHCP для Ethernet (MC507-LAN-5).",
    "Incorrect DHCP protocol enabling for ethernet (MC507-LAN-5).",
    "Falsche Einstellung zum Einschalten von DHCP für Ethernet (MC507-LAN-5).",
    "Option d'activation du protocole DHCP pour Ethernet incorrecte (MC507-LAN-5).");

// GPRS
inline constexpr Message gprs_subtype_bad = MERVIK_CONTINUE(
    "Неверный номер настройки GPRS (MC503-GPRS).",
    "Incorrect GPRS setting number (MC503-GPRS).",
    "Falsche Nummer der GPRS-Einstellung (MC503-GPRS).",
    "Numéro de paramètre GPRS incorrect (MC503-GPRS).");
// Passed to warn_once for any readable GPRS subtype of 4 or more, because kGprsParsers has four
// entries (0 to 3).
inline constexpr Message gprs_subtype_unsupported = MERVIK_ONCE_ONLY(
    "Настройки GPRS с номером 4 и выше программой не поддерживаются (MC503-GRPS).",
    "GPRS setting 4 and larger is not supported by the program (MC503-GRPS).",
    "GPRS-Einstellungen ab Nummer 4 werden vom Programm nicht unterstützt (MC503-GRPS).",
    "Les paramètres GPRS à partir du numéro 4 ne sont pas pris en charge par le programme (MC503-GRPS).");
// Tied to the GPRS-0 sms_access_code text element.
inline constexpr Message gprs_sms_code_bad = MERVIK_CONTINUE(
    "Неверный код доступа по SMS (MC504-GPRS-0).",
    "Incorrect SMS-access code (MC504-GPRS-0).",
    "Falscher SMS-Zugangscode (MC504-GPRS-0).",
    "Code d'accès par SMS incorrect (MC504-GPRS-0).");
// Tied to the GPRS-0 sim_pin text element.
inline constexpr Message gprs_pin_bad = MERVIK_CONTINUE(
    "Неверный PIN-код SIM-карты (MC505-GPRS-0).",
    "Incorrect SIM-card PIN-code (MC505-GPRS-0).",
    "Falsche PIN der SIM-Karte (MC505-GPRS-0).",
    "Code PIN de la carte SIM incorrect (MC505-GPRS-0).");
// Tied to menu_collection_type, accepted from 0 to 2. It is the fifth GPRS-0 element and comes
// after two skipped elements.
inline constexpr Message gprs_menu_collection_bad = MERVIK_CONTINUE(
    "Неверный тип инкассации из меню (MC508-GPRS-0).",
    "Wrong menu encashment type (MC508-GPRS-0).",
    "Falsche Art der Kassenleerung über das Menü (MC508-GPRS-0).",
    "Type de collecte par le menu incorrect (MC508-GPRS-0).");
// Raised for GPRS 1 and 2 when read_group returns Bad. That happens when given and empty bytes are
// mixed, a byte exceeds 255, or the line ends inside the four bytes.
inline constexpr Message gprs_server_address_bad = MERVIK_CONTINUE(
    "Неверный IP-адрес сервера (MC504-MC507-GPRS-1/2).",
    "Incorrect server IP (MC504-MC507-GPRS-1/2).",
    "Falsche IP-Adresse des Servers (MC504-MC507-GPRS-1/2).",
    "Adresse IP du serveur incorrecte (MC504-MC507-GPRS-1/2).");
// Raised only when the first GPRS server address byte itself is unreadable. read_group reports
// that as FirstBad ahead of any later fault in the group.
inline constexpr Message gprs_server_first_byte_bad = MERVIK_CONTINUE(
    "Неверный IP-адрес сервера (MC504-GPRS-1/2).",
    "Incorrect server IP (MC504-GPRS-1/2).",
    "Falsche IP-Adresse des Servers (MC504-GPRS-1/2).",
    "Adresse IP du serveur incorrecte (MC504-GPRS-1/2).");
// Raised for a GPRS 1 or 2 port under the same rules as LAN-4: a port is required with a complete
// address, refused without one, and limited to 65535.
inline constexpr Message gprs_server_port_bad = MERVIK_CONTINUE(
    "Неверный порт сервера (MC508-GPRS-1/2).",
    "Incorrect server port (MC508-GPRS-1/2).",
    "Falscher Serverport (MC508-GPRS-1/2).",
    "Port du serveur incorrect (MC508-GPRS-1/2).");
// Tied to the GPRS-3 access_point text, which is read and kept but never written back.
inline constexpr Message gprs_access_point_bad = MERVIK_CONTINUE(
    "Неверное имя точки доступа GPRS (MC504-GPRS-3).",
    "Incorrect GPRS access point name (MC504-GPRS-3).",
    "Falscher Name des GPRS-Zugangspunkts (MC504-GPRS-3).",
    "Nom du point d'accès GPRS incorrect (MC504-GPRS-3).");
// Tied to the GPRS-3 gprs_login text, which is read and kept but never written back.
inline constexpr Message gprs_login_bad = MERVIK_CONTINUE(
    "Неверное имя пользователя GPRS (MC505-GPRS-3).",
    "Incorrect GPRS login (MC505-GPRS-3).",
    "Falscher GPRS-Benutzername (MC505-GPRS-3).",
    "Identifiant GPRS incorrect (MC505-GPRS-3).");
// Tied to the GPRS-3 gprs_password text, which is read and kept but never written back.
inline constexpr Message gprs_password_bad = MERVIK_CONTINUE(
    "Неверный пароль GPRS (MC506-GPRS-3).",
    "Incorrect GPRS password (MC506-GPRS-3).",
    "Falsches GPRS-Passwort (MC506-GPRS-3).",
    "Mot de passe GPRS incorrect (MC506-GPRS-3).");

// SBERCARD, SBERCARDMES
inline constexpr Message terminal_number_bad = MERVIK_CONTINUE(
    "Неверный номер банковского терминала (MC503-SBERCARD).",
    "Incorrect Bank terminal number (MC503-SBERCARD).",
    "Falsche Nummer des Bankterminals (MC503-SBERCARD).",
    "Numéro du terminal bancaire incorrect (MC503-SBERCARD).");
// Tied to merchant_number, which may be absent and is then stored as kMerchantNumberNone.
inline constexpr Message merchant_number_bad = MERVIK_CONTINUE(
    "Неверный ID торговой точки банковского терминала (MC504-SBERCARD).",
    "Incorrect Bank terminal merchant number (MC504-SBERCARD).",
    "Falsche Händlernummer des Bankterminals (MC504-SBERCARD).",
    "Numéro de commerçant du terminal bancaire incorrect (MC504-SBERCARD).");
// Tied to terminal_port, which may be absent and is then stored as kTerminalPortNone.
inline constexpr Message terminal_port_bad = MERVIK_CONTINUE(
    "Неверный номер порта сервера банковского терминала (MC505-SBERCARD).",
    "Incorrect Bank terminal server port number (MC505-SBERCARD).",
    "Falsche Serverportnummer des Bankterminals (MC505-SBERCARD).",
    "Numéro de port du serveur du terminal bancaire incorrect (MC505-SBERCARD).");
// Tied to the terminal_transport flag, the fourth element of the SBERCARD table.
inline constexpr Message terminal_transport_bad = MERVIK_CONTINUE(
    "Неверный транспорт банковского терминала (MC506-SBERCARD).",
    "Incorrect bank terminal transport (MC506-SBERCARD).",
    "Falsche Übertragungsart des Bankterminals (MC506-SBERCARD).",
    "Transport du terminal bancaire incorrect (MC506-SBERCARD).");
// kCardMessagesFamily pairs this text with the four SBERCARDMES records for subtypes 0 to 3.
inline constexpr Message card_message_subtype_bad = MERVIK_CONTINUE(
    "Неверный номер настройки банковского терминала (MC503-SBERCARDMES).",
    "Incorrect Bank terminal setting number (MC503-SBERCARDMES).",
    "Falsche Nummer der Einstellung des Bankterminals (MC503-SBERCARDMES).",
    "Numéro de paramètre du terminal bancaire incorrect (MC503-SBERCARDMES).");
// Second message of kCardMessagesFamily, meant for subtypes past the family's four records, that
// is 4 and above.
inline constexpr Message card_message_subtype_unsupported = MERVIK_ONCE_ONLY(
    "Настройки банковского терминала с номером 4 и выше программой не поддерживаются (MC503-SBERCARDMES).",
    "Bank terminal setting 4 and larger is not supported by the program (MC503-SBERCARDMES)S.",
    "Einstellungen des Bankterminals ab Nummer 4 werden vom Programm nicht unterstützt (MC503-SBERCARDMES).",
    "Les paramètres du terminal bancaire à partir du numéro 4 ne sont pas pris en charge par le programme (MC503-SBERCARDMES).");
// Shared by all four SBERCARDMES display_text elements, whatever their subtype.
inline constexpr Message card_message_bad = MERVIK_CONTINUE(
    "Неверная строка банковского терминала (MC504-SBERCARDMES).",
    "Incorrect Bank terminal string (MC504-SBERCARDMES).",
    "Falscher Text des Bankterminals (MC504-SBERCARDMES).",
    "Texte du terminal bancaire incorrect (MC504-SBERCARDMES).");

// PRINTER
inline constexpr Message printer_subtype_bad = MERVIK_CONTINUE(
    "Неверный номер настройки принтера (MC503-PRINTER).",
    "Incorrect printer setting number (MC503-PRINTER).",
    "Falsche Nummer der Druckereinstellung (MC503-PRINTER).",
    "Numéro de paramètre de l'imprimante incorrect (MC503-PRINTER).");
// Asked as a once-only warning, although it ends with the continue question.
inline constexpr Message printer_subtype_unsupported = MERVIK_CONTINUE(
    "Настройки принтера с номером 2 и выше программой не поддерживаются (MC503-PRINTER).",
    "Printer setting 2 and higher are not supported by program (MC503-PRINTER).",
    "Druckereinstellungen ab Nummer 2 werden vom Programm nicht unterstützt (MC503-PRINTER).",
    "Les paramètres de l'imprimante à partir du numéro 2 ne sont pas pris en charge par le programme (MC503-PRINTER).");
// parse_printer_passwords asks this for a cashier group that is neither Empty nor Complete: four
// parts, each exactly two digits and at most 99. A "no" answer ends the parse.
inline constexpr Message printer_cashier_password_bad = MERVIK_CONTINUE(
    "Неверный пароль кассира принтера (MC504-MC507-PRINTER-0).",
    "Incorrect printer cashier password (MC504-MC507-PRINTER-0).",
    "Falsches Kassiererpasswort des Druckers (MC504-MC507-PRINTER-0).",
    "Mot de passe caissier de l'imprimante incorrect (MC504-MC507-PRINTER-0).");
// Asked for the second group on a PRINTER 0 line, the administrator password, under the same
// two-digit, at-most-99 rule as the cashier group.
inline constexpr Message printer_admin_password_bad = MERVIK_CONTINUE(
    "Неверный пароль администратора принтера (MC508-MC511-PRINTER-0).",
    "Incorrect printer administrator password (MC508-MC511-PRINTER-0).",
    "Falsches Administratorpasswort des Druckers (MC508-MC511-PRINTER-0).",
    "Mot de passe administrateur de l'imprimante incorrect (MC508-MC511-PRINTER-0).");
// Tied to the PRINTER-1 access code built by access_code: four hexadecimal digits, at most FFFF.
inline constexpr Message printer_access_code_bad = MERVIK_CONTINUE(
    "Неверный код доступа принтера (MC504-PRINTER-1).",
    "Incorrect printer access code (MC504-PRINTER-1).",
    "Falscher Zugangscode des Druckers (MC504-PRINTER-1).",
    "Code d'accès de l'imprimante incorrect (MC504-PRINTER-1).");
// Tied to printer_baud_rate, accepted from 0 to 7.
inline constexpr Message printer_baud_bad = MERVIK_CONTINUE(
    "Неверная скорость обмена с принтером (MC505-PRINTER-1).",
    "Incorrect printer baud rate (MC505-PRINTER-1).",
    "Falsche Baudrate des Druckers (MC505-PRINTER-1).",
    "Débit de l'imprimante incorrect (MC505-PRINTER-1).");
// Tied to printer_type, accepted from 0 to 3.
inline constexpr Message printer_protocol_bad = MERVIK_CONTINUE(
    "Неверный протокол принтера (MC506-PRINTER-1).",
    "Incorrect printer protocol (MC506-PRINTER-1).",
    "Falsches Druckerprotokoll (MC506-PRINTER-1).",
    "Protocole de l'imprimante incorrect (MC506-PRINTER-1).");
// Tied to price_zeros, accepted from 0 to 3.
inline constexpr Message printer_zeros_bad = MERVIK_CONTINUE(
    "Неверное число дополнительных нулей в ценах принтера (MC507-PRINTER-1).",
    "Incorrect additional zeros in printer prices (MC507-PRINTER-1).",
    "Falsche Anzahl zusätzlicher Nullen in den Druckerpreisen (MC507-PRINTER-1).",
    "Nombre de zéros supplémentaires dans les prix de l'imprimante incorrect (MC507-PRINTER-1).");
// Tied to the auto_z_report flag of PRINTER-1.
inline constexpr Message printer_z_report_bad = MERVIK_CONTINUE(
    "Неверный параметр автоматической печати Z-отчётов (MC508-PRINTER-1).",
    "Incorrect automatical Z-reports printing setting (MC508-PRINTER-1).",
    "Falsche Einstellung zum automatischen Drucken der Z-Berichte (MC508-PRINTER-1).",
    "Option d'impression automatique des rapports Z incorrecte (MC508-PRINTER-1).");
// Tied to the auto_close_check flag of PRINTER-1.
inline constexpr Message printer_close_check_bad = MERVIK_CONTINUE(
    "Неверный параметр автоматического закрытия чека после каждой продажи (MC509-PRINTER-1).",
    "Incorrect automatic check closing after each vend option (MC509-PRINTER-1).",
    "Falsche Einstellung zum automatischen Schließen des Belegs nach jedem Verkauf (MC509-PRINTER-1).",
    "Option de clôture automatique du ticket après chaque vente incorrecte (MC509-PRINTER-1).");
// Tied to cashless1_type, accepted from 0 to 3.
inline constexpr Message printer_cashless1_bad = MERVIK_CONTINUE(
    "Неверный тип безналичной системы 1 для принтера (MC510-PRINTER-1).",
    "Incorrect cashless 1 type for printer (MC510-PRINTER-1).",
    "Falscher Typ des bargeldlosen Systems 1 für den Drucker (MC510-PRINTER-1).",
    "Type du système cashless 1 pour l'imprimante incorrect (MC510-PRINTER-1).");
// Tied to cashless2_type, accepted from 0 to 3.
inline constexpr Message printer_cashless2_bad = MERVIK_CONTINUE(
    "Неверный тип безналичной системы 2 для принтера (MC511-PRINTER-1).",
    "Incorrect cashless 2 type for printer (MC511-PRINTER-1).",
    "Falscher Typ des bargeldlosen Systems 2 für den Drucker (MC511-PRINTER-1).",
    "Type du système cashless 2 pour l'imprimante incorrect (MC511-PRINTER-1).");
// Tied to overpay_tax, accepted from 0 to 5.
inline constexpr Message printer_overpay_tax_bad = MERVIK_CONTINUE(
    "Неверный налог на переплату для принтера (MC512-PRINTER-1).",
    "Incorrect overpay tax for printer (MC512-PRINTER-1).",
    "Falscher Steuersatz für Überzahlungen für den Drucker (MC512-PRINTER-1).",
    "Taxe sur le trop-perçu pour l'imprimante incorrecte (MC512-PRINTER-1).");
// Tied to revalue_tax, accepted from 0 to 5.
inline constexpr Message printer_revalue_tax_bad = MERVIK_CONTINUE(
    "Неверный налог на пополнение безналичного счёта для принтера (MC513-PRINTER-1).",
    "Incorrect cashless revalue tax for printer (MC513-PRINTER-1).",
    "Falscher Steuersatz für bargeldloses Aufladen für den Drucker (MC513-PRINTER-1).",
    "Taxe sur le rechargement cashless pour l'imprimante incorrecte (MC513-PRINTER-1).");

// UI_KV_SYSTEM
inline constexpr Message kv_change_override_bad = MERVIK_CONTINUE(
    "Неверная таблица замены сдачи (MC503-UI_KV_SYSTEM).",
    "Incorrect changer override table (MC503-UI_KV_SYSTEM).",
    "Falsche Ersetzungstabelle des Wechslers (MC503-UI_KV_SYSTEM).",
    "Table de substitution du rendeur incorrecte (MC503-UI_KV_SYSTEM).");
// Tied to buy_x_get_cheapest_free, accepted from 0 to 254, so 255 is rejected.
inline constexpr Message kv_buy_x_bad = MERVIK_CONTINUE(
    "Неверная настройка «Купи X и получи самый дешёвый бесплатно» (MC504-UI_KV_SYSTEM).",
    "Incorrect setting for Buy X and get cheapest for free (MC504-UI_KV_SYSTEM).",
    "Falsche Einstellung für „X kaufen, den günstigsten gratis“ (MC504-UI_KV_SYSTEM).",
    "Réglage «\u00a0X achetés, le moins cher offert\u00a0» incorrect (MC504-UI_KV_SYSTEM).");
// Tied to receptacle_volume, accepted from 0 to 254.
inline constexpr Message kv_receptacle_volume_bad = MERVIK_CONTINUE(
    "Неверный объём лотка выдачи (MC505-UI_KV_SYSTEM).",
    "Incorrect receptacle volume (MC505-UI_KV_SYSTEM).",
    "Falsches Volumen des Ausgabefachs (MC505-UI_KV_SYSTEM).",
    "Volume du bac de distribution incorrect (MC505-UI_KV_SYSTEM).");
// Tied to max_cart_items, accepted from 0 to 254.
inline constexpr Message kv_max_cart_items_bad = MERVIK_CONTINUE(
    "Неверное максимальное число товаров в корзине (MC506-UI_KV_SYSTEM).",
    "Incorrect max. cart items count (MC506-UI_KV_SYSTEM).",
    "Falsche Höchstzahl der Artikel im Warenkorb (MC506-UI_KV_SYSTEM).",
    "Nombre maximal d'articles dans le panier incorrect (MC506-UI_KV_SYSTEM).");
// Tied to the auto_vend flag of UI_KV_SYSTEM.
inline constexpr Message kv_auto_vend_bad = MERVIK_CONTINUE(
    "Неверный параметр автоматической продажи (MC507-UI_KV_SYSTEM).",
    "Incorrect automatic vend option (MC507-UI_KV_SYSTEM).",
    "Falsche Einstellung des automatischen Verkaufs (MC507-UI_KV_SYSTEM).",
    "Option de vente automatique incorrecte (MC507-UI_KV_SYSTEM).");
// Tied to the first of the two quoted_text elements over mobile_machine_id and
// mobile_machine_id_new, the one built with false.
inline constexpr Message kv_machine_id_old_bad = MERVIK_CONTINUE(
    "Неверный идентификатор автомата для мобильной оплаты (MC508-UI_KV_SYSTEM).",
    "Incorrect machine ID for mobile payment (MC508-UI_KV_SYSTEM).",
    "Falsche Automatenkennung für mobiles Bezahlen (MC508-UI_KV_SYSTEM).",
    "Identifiant du distributeur pour le paiement mobile incorrect (MC508-UI_KV_SYSTEM).");
// Same wording as the previous text; only the tag differs. It belongs to the quoted_text element
// built with true over the same two fields.
inline constexpr Message kv_machine_id_new_bad = MERVIK_CONTINUE(
    "Неверный идентификатор автомата для мобильной оплаты (MC509-UI_KV_SYSTEM).",
    "Incorrect machine ID for mobile payment (MC509-UI_KV_SYSTEM).",
    "Falsche Automatenkennung für mobiles Bezahlen (MC509-UI_KV_SYSTEM).",
    "Identifiant du distributeur pour le paiement mobile incorrect (MC509-UI_KV_SYSTEM).");
// Tied to the mobile_payment_screen flag of UI_KV_SYSTEM.
inline constexpr Message kv_mobile_screen_bad = MERVIK_CONTINUE(
    "Неверный параметр экрана мобильной оплаты (MC510-UI_KV_SYSTEM).",
    "Incorrect mobile payment screen option (MC510-UI_KV_SYSTEM).",
    "Falsche Einstellung des Bildschirms für mobiles Bezahlen (MC510-UI_KV_SYSTEM).",
    "Option de l'écran de paiement mobile incorrecte (MC510-UI_KV_SYSTEM).");
// Tied to the quoted_text element built with false over machine_serial and machine_serial_new.
inline constexpr Message kv_serial_old_bad = MERVIK_CONTINUE(
    "Неверный серийный номер автомата (MC511-UI_KV_SYSTEM).",
    "Incorrect machine serial number (MC511-UI_KV_SYSTEM).",
    "Falsche Seriennummer des Automaten (MC511-UI_KV_SYSTEM).",
    "Numéro de série du distributeur incorrect (MC511-UI_KV_SYSTEM).");
// Tied to the quoted_text element built with true over machine_serial and machine_serial_new.
inline constexpr Message kv_serial_new_bad = MERVIK_CONTINUE(
    "Неверный серийный номер автомата (MC512-UI_KV_SYSTEM).",
    "Incorrect machine serial number (MC512-UI_KV_SYSTEM).",
    "Falsche Seriennummer des Automaten (MC512-UI_KV_SYSTEM).",
    "Numéro de série du distributeur incorrect (MC512-UI_KV_SYSTEM).");

// UI_KV_UI
inline constexpr Message kv_currency_bad = MERVIK_CONTINUE(
    "Неверный код валюты (MC503-UI_KV_UI).",
    "Incorrect currency code (MC503-UI_KV_UI).",
    "Falscher Währungscode (MC503-UI_KV_UI).",
    "Code de devise incorrect (MC503-UI_KV_UI).");
// Tied to ui_language, which is checked against kLanguages (EN, FR, DE, ES, IT and RU).
inline constexpr Message kv_language_bad = MERVIK_CONTINUE(
    "Неверный язык по умолчанию (MC504-UI_KV_UI).",
    "Incorrect default language (MC504-UI_KV_UI).",
    "Falsche Standardsprache (MC504-UI_KV_UI).",
    "Langue par défaut incorrecte (MC504-UI_KV_UI).");
// Tied to idle_timeout, accepted from 1 to 254, so 0 is rejected.
inline constexpr Message kv_idle_timeout_bad = MERVIK_CONTINUE(
    "Неверное время бездействия пользователя (MC505-UI_KV_UI).",
    "Incorrect user idle timeout (MC505-UI_KV_UI).",
    "Falsche Wartezeit bei Untätigkeit des Benutzers (MC505-UI_KV_UI).",
    "Délai d'inactivité de l'utilisateur incorrect (MC505-UI_KV_UI).");
// Tied to cart_flash_timeout, accepted from 1 to 254.
inline constexpr Message kv_cart_flash_bad = MERVIK_CONTINUE(
    "Неверное время мигания корзины (MC506-UI_KV_UI).",
    "Incorrect cart flashing timeout (MC506-UI_KV_UI).",
    "Falsche Blinkdauer des Warenkorbs (MC506-UI_KV_UI).",
    "Durée de clignotement du panier incorrecte (MC506-UI_KV_UI).");
// Tied to cart_popup_delay, accepted from 1 to 254.
inline constexpr Message kv_popup_delay_bad = MERVIK_CONTINUE(
    "Неверное время до показа окна очистки корзины (MC507-UI_KV_UI).",
    "Incorrect timeout before cart cleanup popup displaying (MC507-UI_KV_UI).",
    "Falsche Wartezeit bis zur Anzeige des Fensters zum Leeren des Warenkorbs (MC507-UI_KV_UI).",
    "Délai avant l'affichage de la fenêtre de vidage du panier incorrect (MC507-UI_KV_UI).");
// Tied to cart_popup_timeout, accepted from 1 to 254.
inline constexpr Message kv_popup_timeout_bad = MERVIK_CONTINUE(
    "Неверное время показа окна очистки корзины (MC508-UI_KV_UI).",
    "Incorrect cart cleanup popup timeout (MC508-UI_KV_UI).",
    "Falsche Anzeigedauer des Fensters zum Leeren des Warenkorbs (MC508-UI_KV_UI).",
    "Durée d'affichage de la fenêtre de vidage du panier incorrecte (MC508-UI_KV_UI).");
// Tied to the show_version flag of UI_KV_UI.
inline constexpr Message kv_show_version_bad = MERVIK_CONTINUE(
    "Неверный параметр отображения версии (MC509-UI_KV_UI).",
    "Incorrect version displaying option (MC509-UI_KV_UI).",
    "Falsche Einstellung zur Anzeige der Version (MC509-UI_KV_UI).",
    "Option d'affichage de la version incorrecte (MC509-UI_KV_UI).");
// Tied to the combo_suggestion flag of UI_KV_UI.
inline constexpr Message kv_combo_suggestion_bad = MERVIK_CONTINUE(
    "Неверный параметр предложения комбо (MC510-UI_KV_UI).",
    "Incorrect combo-suggestion option (MC510-UI_KV_UI).",
    "Falsche Einstellung des Kombi-Vorschlags (MC510-UI_KV_UI).",
    "Option de suggestion de combo incorrecte (MC510-UI_KV_UI).");
// Tied to attract_timeout, accepted from 1 to 254.
inline constexpr Message kv_attract_timeout_bad = MERVIK_CONTINUE(
    "Неверное время до экрана-заставки (MC511-UI_KV_UI).",
    "Incorrect attractive screen timeout (MC511-UI_KV_UI).",
    "Falsche Wartezeit bis zum Werbebildschirm (MC511-UI_KV_UI).",
    "Délai avant l'écran d'attraction incorrect (MC511-UI_KV_UI).");
// Tied to the swap_change_receptacle_buttons flag, the last UI_KV_UI element.
inline constexpr Message kv_swap_buttons_bad = MERVIK_CONTINUE(
    "Неверный параметр обмена кнопок сдачи и лотка (MC512-UI_KV_UI).",
    "Incorrect change and receptacle buttons exchange option (MC512-UI_KV_UI).",
    "Falsche Einstellung zum Tausch der Wechselgeld- und Ausgabefachtasten (MC512-UI_KV_UI).",
    "Option d'échange des boutons de monnaie et du bac incorrecte (MC512-UI_KV_UI).");

// Holds each message declared above exactly once, in declaration order. A new message must also be
// added here to be listed.
inline constexpr const Message* communication_record_messages[] = {
    &eva_exchange_bad, &eva_reset_bad, &eva_usb_files_bad, &eva_usb_prices_bad, &eva_version_bad,
    &periph_gprs_bad, &periph_printer_bad, &periph_network_bad, &periph_ext_card_bad, &periph_lids_bad,
    &periph_lid_timeout_bad, &lan_subtype_bad, &lan_subtype_unsupported, &lan_fixed_mac_bad, &lan_mac_bad,
    &lan_address_bad, &lan_server_address_bad, &lan_server_port_bad, &lan_touch_screen_bad,
    &lan_credit_control_bad, &lan_credit_code_bad, &lan_dhcp_bad, &gprs_subtype_bad, &gprs_subtype_unsupported,
    &gprs_sms_code_bad, &gprs_pin_bad, &gprs_menu_collection_bad, &gprs_server_address_bad,
    &gprs_server_first_byte_bad, &gprs_server_port_bad, &gprs_access_point_bad, &gprs_login_bad,
    &gprs_password_bad, &terminal_number_bad, &merchant_number_bad, &terminal_port_bad, &terminal_transport_bad,
    &card_message_subtype_bad, &card_message_subtype_unsupported, &card_message_bad, &printer_subtype_bad,
    &printer_subtype_unsupported, &printer_cashier_password_bad, &printer_admin_password_bad,
    &printer_access_code_bad, &printer_baud_bad, &printer_protocol_bad, &printer_zeros_bad, &printer_z_report_bad,
    &printer_close_check_bad, &printer_cashless1_bad, &printer_cashless2_bad, &printer_overpay_tax_bad,
    &printer_revalue_tax_bad, &kv_change_override_bad, &kv_buy_x_bad, &kv_receptacle_volume_bad,
    &kv_max_cart_items_bad, &kv_auto_vend_bad, &kv_machine_id_old_bad, &kv_machine_id_new_bad,
    &kv_mobile_screen_bad, &kv_serial_old_bad, &kv_serial_new_bad, &kv_currency_bad, &kv_language_bad,
    &kv_idle_timeout_bad, &kv_cart_flash_bad, &kv_popup_delay_bad, &kv_popup_timeout_bad, &kv_show_version_bad,
    &kv_combo_suggestion_bad, &kv_attract_timeout_bad, &kv_swap_buttons_bad,
};

}  // namespace mervik::msg
