#pragma once
// Communication and peripherals: EVA-DTS options, the peripherals fitted, the
// Ethernet controller, the GPRS modem, the bank-card terminal, the fiscal printer and
// the user interface of the cart-and-mobile-payment machines. All machine-wide.
#include <cstdint>
#include <cstring>

#include "configurator/model/split64.hpp"

namespace mervik {

inline constexpr uint64_t kMacAddressMax = 0xFFFFFFFFFFFFull;  // above: don't change
inline constexpr uint8_t kCreditControlCodeGiven = 1;          // in credit_control_flags
// The bank terminal's "N" (not used) values: one above each field's range.
inline constexpr uint32_t kTerminalNumberNone = 100000000u;
inline constexpr uint64_t kMerchantNumberNone = 1000000000000ull;
inline constexpr uint32_t kTerminalPortNone = 65536u;
// server_addresses / server_ports: GPRS servers 1 and 2, then the Ethernet server.
inline constexpr unsigned kGprsServer1 = 0, kGprsServer2 = 1, kEthernetServer = 2;
inline constexpr uint32_t kPrinterCodeNotUsed = 0x00FF;

struct CommunicationSettings {
  Split64 mac_address;              // LAN 0, 48-bit
  Split64 credit_control_code;      // LAN 5, kCreditControlCodeGiven
  Split64 merchant_number;          // SBERCARD, 0..10^12 (10^12 = "N")
  uint32_t server_ports[3];          // 0..65535, given together with the address
  uint32_t terminal_number;          // SBERCARD, 0..10^8 (10^8 = "N")
  uint32_t terminal_port;            // SBERCARD, 0..65536 (65536 = "N")
  uint32_t printer_access_code;      // PRINTER 1, 0..0xFFFF: four BCD digits, else not used
  char16_t card_messages[4][21];     // SBERCARDMES 0..3, display texts
  char16_t mobile_machine_id[6];     // UI_KV_SYSTEM, up to 5 characters
  char16_t machine_serial[21];       // UI_KV_SYSTEM, up to 20 characters
  uint16_t mobile_machine_id_new;    // 1: the text travels in the newer element too
  uint16_t machine_serial_new;
  uint8_t lan_addresses[3][4];       // LAN 1..3: address, subnet mask, gateway
  uint8_t server_addresses[3][4];
  uint8_t lan_address_flags;         // bit k: lan_addresses[k] given
  uint8_t credit_control_flags;
  // EVA, all 0/1 but the last
  uint8_t vm_number_exchange;
  uint8_t reset_counters_after_audit;
  uint8_t inhibit_individual_usb_files;
  uint8_t usb_price_access;
  uint8_t audit_file_version;        // 0..2, written 0..1
  // PERIPH, 0/1 but the last
  uint8_t gprs_modem_enabled;
  uint8_t printer_enabled;
  uint8_t network_controller_enabled;
  uint8_t external_card_enabled;
  uint8_t lids_dispenser;
  uint8_t lid_takeout_timeout;       // 10..255; below 10 = don't change
  // LAN 0 and 5, all 0/1
  uint8_t use_fixed_mac;
  uint8_t touch_screen;
  uint8_t credit_control;
  uint8_t dhcp;
  // GPRS 0 and 3: modem texts, 8-bit
  uint8_t menu_collection_type;      // 0..2
  char sms_access_code[9];           // exactly 8 characters
  char sim_pin[9];
  char access_point[41];
  char gprs_login[21];
  char gprs_password[21];
  // SBERCARD
  uint8_t terminal_transport;        // 0/1
  // PRINTER 0 and 1
  uint8_t cashier_password[4];       // 0..99 each; given when the first is below 100
  uint8_t admin_password[4];
  uint8_t printer_baud_rate;         // 0..7
  uint8_t printer_type;              // 0..3
  uint8_t price_zeros;               // 0..3
  uint8_t auto_z_report;             // 0/1
  uint8_t auto_close_check;          // 0/1
  uint8_t cashless1_type;            // 0..3
  uint8_t cashless2_type;            // 0..3
  uint8_t overpay_tax;               // 0..5
  uint8_t revalue_tax;               // 0..5
  // UI_KV_SYSTEM
  uint8_t change_override_table;     // 0..254
  uint8_t buy_x_get_cheapest_free;   // 0..254
  uint8_t receptacle_volume;         // 0..254
  uint8_t max_cart_items;            // 0..254
  uint8_t auto_vend;                 // 0/1
  uint8_t mobile_payment_screen;     // 0/1
  // UI_KV_UI
  uint8_t ui_currency;               // 0 EUR, 1 CHF, 2 RUB
  uint8_t ui_language;               // 0 EN, 1 FR, 2 DE, 3 ES, 4 IT, 5 RU
  uint8_t idle_timeout;              // 1..254 each; 0 and 255 = don't change
  uint8_t cart_flash_timeout;
  uint8_t cart_popup_delay;
  uint8_t cart_popup_timeout;
  uint8_t show_version;              // 0/1
  uint8_t combo_suggestion;          // 0/1
  uint8_t attract_timeout;           // 1..254
  uint8_t swap_change_receptacle_buttons;  // 0/1
  uint8_t reserved_[5];
};

// Every field to its "don't change" value; texts empty, nothing given.
inline void clear_to_dont_change(CommunicationSettings& s) {
  std::memset(&s, 0xFF, sizeof s);
  std::memset(s.card_messages, 0, sizeof s.card_messages);
  std::memset(s.mobile_machine_id, 0, sizeof s.mobile_machine_id);
  std::memset(s.machine_serial, 0, sizeof s.machine_serial);
  // The texts travel in the older element only: an empty text stays unwritten.
  s.mobile_machine_id_new = 0;
  s.machine_serial_new = 0;
  s.lid_takeout_timeout = 0;  // 255 is a valid timeout
  s.lan_address_flags = 0;
  s.credit_control_flags = 0;
  std::memset(s.sms_access_code, 0, sizeof s.sms_access_code);
  std::memset(s.sim_pin, 0, sizeof s.sim_pin);
  std::memset(s.access_point, 0, sizeof s.access_point);
  std::memset(s.gprs_login, 0, sizeof s.gprs_login);
  std::memset(s.gprs_password, 0, sizeof s.gprs_password);
  std::memset(s.reserved_, 0, sizeof s.reserved_);
}

}  // namespace mervik
