// Communication and peripheral records: EVA, PERIPH, LAN 0..5, GPRS 0..3, SBERCARD,
// SBERCARDMES 0..3, PRINTER 0 and 1, UI_KV_SYSTEM and UI_KV_UI.
#include <string>

#include "common/element_readers.hpp"
#include "configurator/dts/communication_record_messages.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_messages.hpp"
#include "configurator/dts/record_table.hpp"

namespace mervik::config {

namespace {

// Shorthand for MERVIK_FIELD over SettingsRecord members, used by the tables below. The #undef
// after kKvUi keeps it out of the hand-written parsers.
#define F(member) MERVIK_FIELD(SettingsRecord, member)

// EVA elements in file order. Each element's message identifies it when it is rejected.
constexpr Element kEvaElements[] = {
    flag(F(communication.vm_number_exchange), msg::eva_exchange_bad),
    flag(F(communication.reset_counters_after_audit), msg::eva_reset_bad),
    flag(F(communication.inhibit_individual_usb_files), msg::eva_usb_files_bad),
    flag(F(communication.usb_price_access), msg::eva_usb_prices_bad),
    // Version 2 is accepted from newer files but never written.
    number(F(communication.audit_file_version), 0, 1, msg::eva_version_bad).reading(0, 2),
};
// Parsed through parse_eva, which wraps this table, and written by write_eva_record.
constexpr Record kEva{.name = "EVA", .elements = kEvaElements};

// PERIPH elements: five enabling flags, then the lid timeout.
constexpr Element kPeriphElements[] = {
    flag(F(communication.gprs_modem_enabled), msg::periph_gprs_bad),
    flag(F(communication.printer_enabled), msg::periph_printer_bad),
    flag(F(communication.network_controller_enabled), msg::periph_network_bad),
    flag(F(communication.external_card_enabled), msg::periph_ext_card_bad),
    flag(F(communication.lids_dispenser), msg::periph_lids_bad),
    number(F(communication.lid_takeout_timeout), 10, 255, msg::periph_lid_timeout_bad),
};
constexpr Record kPeriph{.name = "PERIPH", .elements = kPeriphElements};

// LAN-0 holds whether a fixed MAC is used and the MAC itself. It is reached through slot 0 of
// kLanParsers.
constexpr Element kLan0Elements[] = {
    flag(F(communication.use_fixed_mac), msg::lan_fixed_mac_bad),
    hex(F(communication.mac_address), 12, kMacAddressMax, msg::lan_mac_bad),
};
constexpr Record kLan0{.name = "LAN", .subtype = 0, .elements = kLan0Elements, .label = "LAN-0"};

// Through present_by, whether the credit code was given is kept as the kCreditControlCodeGiven bit
// of credit_control_flags rather than inferred from the code's value.
constexpr Element kLan5Elements[] = {
    flag(F(communication.touch_screen), msg::lan_touch_screen_bad),
    flag(F(communication.credit_control), msg::lan_credit_control_bad),
    hex_value(F(communication.credit_control_code), 16, msg::lan_credit_code_bad)
        .present_by(F(communication.credit_control_flags), kCreditControlCodeGiven),
    flag(F(communication.dhcp), msg::lan_dhcp_bad),
};
constexpr Record kLan5{.name = "LAN", .subtype = 5, .elements = kLan5Elements, .label = "LAN-5"};

// MC506 and MC507 are kept empty by this version.
constexpr Element kGprs0Elements[] = {
    text(F(communication.sms_access_code), msg::gprs_sms_code_bad).length(8, true),
    text(F(communication.sim_pin), msg::gprs_pin_bad).length(1, true),
    skipped(),
    skipped(),
    number(F(communication.menu_collection_type), 0, 2, msg::gprs_menu_collection_bad),
};
// Elements beyond this table on a GPRS-0 line are reported with beyond_version_higher.
constexpr Record kGprs0{.name = "GPRS", .subtype = 0, .elements = kGprs0Elements, .label = "GPRS-0",
                        .beyond = &msg::beyond_version_higher};

// Read and kept, never written by this version.
constexpr Element kGprs3Elements[] = {
    text(F(communication.access_point), msg::gprs_access_point_bad).length(1, true),
    text(F(communication.gprs_login), msg::gprs_login_bad).length(1, true),
    text(F(communication.gprs_password), msg::gprs_password_bad).length(1, true),
};
// Reached through slot 3 of kGprsParsers. It is absent from kTables and from every writer.
constexpr Record kGprs3{.name = "GPRS", .subtype = 3, .elements = kGprs3Elements, .label = "GPRS-3"};

// Each of the three numbers may be absent and is then stored as its own None constant. The
// merchant constant is cast to int64_t to match the parameter.
constexpr Element kSbercardElements[] = {
    number_or_none(F(communication.terminal_number), 8, kTerminalNumberNone, msg::terminal_number_bad),
    number_or_none(F(communication.merchant_number), 12, static_cast<int64_t>(kMerchantNumberNone),
                   msg::merchant_number_bad),
    number_or_none(F(communication.terminal_port), 0, kTerminalPortNone, msg::terminal_port_bad),
    flag(F(communication.terminal_transport), msg::terminal_transport_bad),
};
constexpr Record kSbercard{.name = "SBERCARD", .elements = kSbercardElements};

// A text longer than 20 characters is kept cut, after the prompt.
constexpr Element kCardMessageElements[4][1] = {
    {display_text(F(communication.card_messages[0]), msg::card_message_bad)},
    {display_text(F(communication.card_messages[1]), msg::card_message_bad)},
    {display_text(F(communication.card_messages[2]), msg::card_message_bad)},
    {display_text(F(communication.card_messages[3]), msg::card_message_bad)},
};
// Four records sharing name and label, told apart only by subtype. Each binds its own
// card_messages slot, so SBERCARDMES 2 fills card_messages[2].
constexpr Record kCardMessages[] = {
    {.name = "SBERCARDMES", .subtype = 0, .elements = kCardMessageElements[0], .label = "SBERCARDMES"},
    {.name = "SBERCARDMES", .subtype = 1, .elements = kCardMessageElements[1], .label = "SBERCARDMES"},
    {.name = "SBERCARDMES", .subtype = 2, .elements = kCardMessageElements[2], .label = "SBERCARDMES"},
    {.name = "SBERCARDMES", .subtype = 3, .elements = kCardMessageElements[3], .label = "SBERCARDMES"},
};
// Ties the four records to the messages for an unreadable subtype and for one past the family.
constexpr SubtypeFamily kCardMessagesFamily{kCardMessages, &msg::card_message_subtype_bad,
                                            &msg::card_message_subtype_unsupported};

// The access code is four decimal digits written as hexadecimal ones; any other
// 16-bit value means "not used" and travels as 00FF.
constexpr int64_t decimal_digits_or_not_used(int64_t code) {
  if (code < 0 || code > 0xFFFF) return code;  // "don't change" stays so
  // Tests each of the four nibbles. For example, 0x1234 passes unchanged, while 0x12A4 has A in
  // its second nibble and becomes kPrinterCodeNotUsed.
  for (int shift = 0; shift < 16; shift += 4)
    if (((code >> shift) & 0xF) > 9) return kPrinterCodeNotUsed;
  return code;
}
// Builds the PRINTER-1 access-code element: four hexadecimal digits up to FFFF, converted on
// writing by decimal_digits_or_not_used.
constexpr Element access_code(Field f, const Message& m) {
  Element e = hex(f, 4, 0xFFFF, m).written_as(decimal_digits_or_not_used);
  e.exact_digits = true;
  return e;
}

// PRINTER-1 elements in file order, reached through slot 1 of kPrinterParsers.
constexpr Element kPrinter1Elements[] = {
    access_code(F(communication.printer_access_code), msg::printer_access_code_bad),
    number(F(communication.printer_baud_rate), 0, 7, msg::printer_baud_bad),
    number(F(communication.printer_type), 0, 3, msg::printer_protocol_bad),
    number(F(communication.price_zeros), 0, 3, msg::printer_zeros_bad),
    flag(F(communication.auto_z_report), msg::printer_z_report_bad),
    flag(F(communication.auto_close_check), msg::printer_close_check_bad),
    number(F(communication.cashless1_type), 0, 3, msg::printer_cashless1_bad),
    number(F(communication.cashless2_type), 0, 3, msg::printer_cashless2_bad),
    number(F(communication.overpay_tax), 0, 5, msg::printer_overpay_tax_bad),
    number(F(communication.revalue_tax), 0, 5, msg::printer_revalue_tax_bad),
};
constexpr Record kPrinter1{.name = "PRINTER", .subtype = 1, .elements = kPrinter1Elements, .label = "PRINTER-1"};

// Four counts from 0 to 254, then flags and two old/new pairs. Both elements of a pair name the
// same two fields; the bool tells which element of the pair is meant.
constexpr Element kKvSystemElements[] = {
    number(F(communication.change_override_table), 0, 254, msg::kv_change_override_bad),
    number(F(communication.buy_x_get_cheapest_free), 0, 254, msg::kv_buy_x_bad),
    number(F(communication.receptacle_volume), 0, 254, msg::kv_receptacle_volume_bad),
    number(F(communication.max_cart_items), 0, 254, msg::kv_max_cart_items_bad),
    flag(F(communication.auto_vend), msg::kv_auto_vend_bad),
    quoted_text(F(communication.mobile_machine_id), F(communication.mobile_machine_id_new), false,
                msg::kv_machine_id_old_bad),
    quoted_text(F(communication.mobile_machine_id), F(communication.mobile_machine_id_new), true,
                msg::kv_machine_id_new_bad),
    flag(F(communication.mobile_payment_screen), msg::kv_mobile_screen_bad),
    quoted_text(F(communication.machine_serial), F(communication.machine_serial_new), false, msg::kv_serial_old_bad),
    quoted_text(F(communication.machine_serial), F(communication.machine_serial_new), true, msg::kv_serial_new_bad),
};
constexpr Record kKvSystem{.name = "UI_KV_SYSTEM", .elements = kKvSystemElements};

// Codes checked by the ui_currency element of UI_KV_UI.
constexpr std::string_view kCurrencies[] = {"EUR", "CHF", "RUB"};
// Codes checked by the ui_language element of UI_KV_UI.
constexpr std::string_view kLanguages[] = {"EN", "FR", "DE", "ES", "IT", "RU"};
constexpr Element kKvUiElements[] = {
    code(F(communication.ui_currency), kCurrencies, msg::kv_currency_bad),
    code(F(communication.ui_language), kLanguages, msg::kv_language_bad),
    number(F(communication.idle_timeout), 1, 254, msg::kv_idle_timeout_bad),
    number(F(communication.cart_flash_timeout), 1, 254, msg::kv_cart_flash_bad),
    number(F(communication.cart_popup_delay), 1, 254, msg::kv_popup_delay_bad),
    number(F(communication.cart_popup_timeout), 1, 254, msg::kv_popup_timeout_bad),
    flag(F(communication.show_version), msg::kv_show_version_bad),
    flag(F(communication.combo_suggestion), msg::kv_combo_suggestion_bad),
    number(F(communication.attract_timeout), 1, 254, msg::kv_attract_timeout_bad),
    flag(F(communication.swap_change_receptacle_buttons), msg::kv_swap_buttons_bad),
};
constexpr Record kKvUi{.name = "UI_KV_UI", .elements = kKvUiElements};

#undef F

// Binding the table as a template argument turns each record into a plain function usable as a
// Parser and as a RecordHandler. Values land in ctx.record.
template <const Record& R>
bool parse_record(LoadContext& ctx) {
  return parse_table_record(ctx, R, &ctx.record);
}

// EVA: the first MC503 the file carries also decides which IC1 element holds the VM
// number. The field is marked beforehand to see whether the element was taken.
bool parse_eva(LoadContext& ctx) {
  // Sentinel stored in the field before parsing. If the element is not taken, the sentinel
  // survives and the previous value is put back, so a record without that element changes nothing.
  constexpr uint8_t kNotTaken = 0xFE;
  uint8_t& exchange = ctx.record.communication.vm_number_exchange;
  const uint8_t before = exchange;
  exchange = kNotTaken;
  const bool go_on = parse_table_record(ctx, kEva, &ctx.record);
  // This relies on the flag element never storing 0xFE itself.
  if (exchange == kNotTaken)
    exchange = before;
  else if (ctx.first_eva_vm_exchange < 0)
    ctx.first_eva_vm_exchange = exchange;
  return go_on;
}

// Elements read as one group (an IPv4 address, a password): all of them or none.
enum class Group { Empty, Complete, Bad, FirstBad };

// Reads `count` elements of at most `max`, with exactly `digits` digits when
// non-zero. A mixture of given and empty elements, or a line ending inside a given
// group, is Bad; FirstBad when the first element itself is unreadable.
Group read_group(DtsReader& r, uint32_t* values, unsigned count, uint32_t max, int digits) {
  // `given` counts non-empty elements; `read` counts elements examined before the line ended.
  unsigned given = 0, read = 0;
  bool bad = false, first_bad = false;
  for (unsigned i = 0; i < count; ++i) {
    // read_decimal's result is negative for an unreadable element and zero for an empty one; any
    // other result is checked against `digits`.
    int n = read_decimal(r, values[i]);
    ++read;
    // For example, with max 99 and digits 2, "7" fails on its digit count, "07" passes, and "100"
    // fails on max.
    if (n < 0 || (n > 0 && (values[i] > max || (digits > 0 && n != digits)))) {
      bad = true;
      first_bad = first_bad || i == 0;
    }
    if (n != 0) ++given;
    // Stopping at the end of the line leaves `read` below `count`. With some elements given, a
    // line ending after "12*34" is Bad; a line ending with nothing given is still Empty.
    if (r.line_ended) break;
  }
  // FirstBad outranks Bad, which lets parse_server choose its first-byte message.
  if (first_bad) return Group::FirstBad;
  if (bad || (given > 0 && (given < count || read < count))) return Group::Bad;
  return given == 0 ? Group::Empty : Group::Complete;
}

// Called only after a Complete group read with max 255, so each value fits a byte.
void store_address(uint8_t (&address)[4], const uint32_t (&bytes)[4]) {
  for (unsigned i = 0; i < 4; ++i) address[i] = static_cast<uint8_t>(bytes[i]);
}

// LAN 1..3: the machine's address, subnet mask and gateway.
bool parse_lan_address(LoadContext& ctx, unsigned subtype) {
  uint32_t bytes[4];
  const Group g = read_group(ctx.reader, bytes, 4, 255, 0);
  // The rest of the line is skipped, and the subtype (1 to 3) fills the %u of lan_address_bad.
  if (g == Group::Bad || g == Group::FirstBad) {
    skip_line(ctx.reader);
    return ctx.ask(msg::lan_address_bad, {{MessageArg(subtype)}});
  }
  CommunicationSettings& c = ctx.record.communication;
  // An Empty group keeps the stored address and its flag as they were.
  if (g == Group::Complete) {
    store_address(c.lan_addresses[subtype - 1], bytes);
    // Subtypes 1 to 3 map to bits 0 to 2; subtype 3, for example, sets 0b100, which
    // write_lan_addresses tests before writing LAN 3.
    c.lan_address_flags = static_cast<uint8_t>(c.lan_address_flags | (1u << (subtype - 1)));
  }
  // Elements after the fourth byte go to beyond_version.
  if (!ctx.reader.line_ended) return ctx.beyond_version(8, "LAN-1-3");
  return true;
}

// Lets LAN-4 and GPRS 1/2 share parse_server while using their own texts and label.
struct ServerMessages {
  const Message& address_bad;
  const Message& first_byte_bad;
  const Message& port_bad;
  std::string_view label;
};
// LAN-4 has no separate first-byte text, so the same message fills both address slots.
constexpr ServerMessages kLanServer{msg::lan_server_address_bad, msg::lan_server_address_bad, msg::lan_server_port_bad,
                                    "LAN-4"};
constexpr ServerMessages kGprsServer{msg::gprs_server_address_bad, msg::gprs_server_first_byte_bad,
                                     msg::gprs_server_port_bad, "GPRS-1/2"};

// A server: four address bytes and the port, stored together or not at all.
bool parse_server(LoadContext& ctx, unsigned server, const ServerMessages& m) {
  DtsReader& r = ctx.reader;
  uint32_t bytes[4];
  const Group g = read_group(r, bytes, 4, 255, 0);
  if (g == Group::Bad || g == Group::FirstBad) {
    skip_line(r);
    return ctx.ask(g == Group::FirstBad ? m.first_byte_bad : m.address_bad);
  }
  uint32_t port = 0;
  int n = 0;
  // The port is read only when the line goes on past the address, so a line ending after four
  // bytes gives n equal to 0.
  if (!r.line_ended) n = read_decimal(r, port);
  const bool port_ok = n > 0 && port <= 65535;
  // The port is required with an address and refused without one.
  if (n < 0 || (n > 0 && !port_ok) || (g == Group::Complete) != (n > 0)) {
    skip_line(r);
    return ctx.ask(m.port_bad);
  }
  if (g == Group::Complete) {
    CommunicationSettings& c = ctx.record.communication;
    store_address(c.server_addresses[server], bytes);
    c.server_ports[server] = port;
  }
  // Elements after the port go to beyond_version with the record's label.
  if (!r.line_ended) return ctx.beyond_version(9, m.label);
  return true;
}

// PRINTER 0: the cashier's and the administrator's passwords, four two-digit parts each.
bool parse_printer_passwords(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  CommunicationSettings& c = ctx.record.communication;
  // Pairs each password field with its message so that one loop handles both groups.
  struct Password {
    uint8_t (&field)[4];
    const Message& bad;
  };
  const Password passwords[] = {{c.cashier_password, msg::printer_cashier_password_bad},
                                {c.admin_password, msg::printer_admin_password_bad}};
  for (const Password& p : passwords) {
    uint32_t parts[4];
    const Group g = read_group(r, parts, 4, 99, 2);
    if (g == Group::Complete)
      for (unsigned i = 0; i < 4; ++i) p.field[i] = static_cast<uint8_t>(parts[i]);
    else if (g != Group::Empty && !ctx.ask(p.bad))
      return false;
    // A line ending after the cashier group leaves the administrator password untouched.
    if (r.line_ended) return true;
  }
  return ctx.beyond_version(12, "PRINTER-0", &msg::beyond_version_higher);
}

// A complete group never stores a part above 99, so any such part marks the password as not given.
bool password_given(const uint8_t (&password)[4]) {
  for (uint8_t part : password)
    if (part > 99) return false;
  return true;
}

bool write_printer_passwords(RecordWriter& w, const CommunicationSettings& c) {
  const bool cashier = password_given(c.cashier_password), admin = password_given(c.admin_password);
  // When neither password is given, no PRINTER 0 line is written.
  if (!cashier && !admin) return true;
  LineBuilder& line = w.scratch;
  w.begin_mc5(line, "PRINTER");
  line.append("*0");
  auto append_password = [&](const uint8_t (&password)[4]) {
    for (uint8_t part : password) {
      line.append('*');
      line.append_unsigned(part, 2);
    }
  };
  // When only the administrator password is given, four empty elements hold the cashier's place,
  // so the administrator password stays in the second group.
  if (cashier)
    append_password(c.cashier_password);
  else
    line.append("****");
  // Without an administrator password, the line ends after the cashier's parts.
  if (admin) append_password(c.admin_password);
  return w.mc5_line(line);
}

bool write_lan_addresses(RecordWriter& w, const CommunicationSettings& c) {
  LineBuilder& line = w.scratch;
  // Only subtypes whose bit is set are written; k of 0 writes LAN subtype 1.
  for (unsigned k = 0; k < 3; ++k) {
    if (!(c.lan_address_flags & (1u << k))) continue;
    w.begin_mc5(line, "LAN");
    line.append('*');
    line.append_unsigned(k + 1);
    for (uint8_t b : c.lan_addresses[k]) {
      line.append('*');
      line.append_unsigned(b);
    }
    if (!w.mc5_line(line)) return false;
  }
  const uint32_t port = c.server_ports[kEthernetServer];
  if (port > 65535) return true;
  w.begin_mc5(line, "LAN");
  line.append("*4");
  for (uint8_t b : c.server_addresses[kEthernetServer]) {
    line.append('*');
    line.append_unsigned(b);
  }
  line.append('*');
  line.append_unsigned(port);
  return w.mc5_line(line);
}

// Records whose MC503 picks one of several parsers.
using Parser = bool (*)(LoadContext&);
// Reads the subtype element and hands the rest of the line to parsers[subtype]. For example, LAN 4
// runs parse_server.
bool parse_subtype(LoadContext& ctx, std::span<const Parser> parsers, const Message& bad,
                   const Message& unsupported) {
  uint32_t subtype = 0;
  int n = read_decimal(ctx.reader, subtype);
  // A readable but too-large subtype is a once-only warning and is checked before the unreadable
  // case.
  if (n > 0 && subtype >= parsers.size()) {
    skip_line(ctx.reader);
    return ctx.warn_once(ctx.reader.beyond_version_warning, unsupported);
  }
  if (n <= 0) {
    skip_line(ctx.reader);
    return ctx.ask(bad);
  }
  // A line carrying only its subtype is accepted with nothing stored.
  if (ctx.reader.line_ended) return true;
  return parsers[subtype](ctx);
}

// Indexed by subtype; these six entries set the limit behind lan_subtype_unsupported.
constexpr Parser kLanParsers[] = {
    parse_record<kLan0>,
    [](LoadContext& ctx) { return parse_lan_address(ctx, 1); },
    [](LoadContext& ctx) { return parse_lan_address(ctx, 2); },
    [](LoadContext& ctx) { return parse_lan_address(ctx, 3); },
    [](LoadContext& ctx) { return parse_server(ctx, kEthernetServer, kLanServer); },
    parse_record<kLan5>,
};
// GPRS 1 and 2 store into server slots kGprsServer1 and kGprsServer2.
constexpr Parser kGprsParsers[] = {
    parse_record<kGprs0>,
    [](LoadContext& ctx) { return parse_server(ctx, kGprsServer1, kGprsServer); },
    [](LoadContext& ctx) { return parse_server(ctx, kGprsServer2, kGprsServer); },
    parse_record<kGprs3>,
};
// PRINTER 0 holds the passwords; PRINTER 1 is table-driven.
constexpr Parser kPrinterParsers[] = {parse_printer_passwords, parse_record<kPrinter1>};

// Maps record names to parsers. LAN, GPRS and PRINTER dispatch on their subtype; SBERCARDMES goes
// through its family.
constexpr RecordHandler kHandlers[] = {
    {"EVA", parse_eva},
    {"PERIPH", parse_record<kPeriph>},
    {"LAN", [](LoadContext& ctx) { return parse_subtype(ctx, kLanParsers, msg::lan_subtype_bad, msg::lan_subtype_unsupported); }},
    {"GPRS", [](LoadContext& ctx) { return parse_subtype(ctx, kGprsParsers, msg::gprs_subtype_bad, msg::gprs_subtype_unsupported); }},
    {"SBERCARD", parse_record<kSbercard>},
    {"SBERCARDMES", [](LoadContext& ctx) { return parse_subtyped_record(ctx, kCardMessagesFamily, &ctx.record); }},
    {"PRINTER", [](LoadContext& ctx) { return parse_subtype(ctx, kPrinterParsers, msg::printer_subtype_bad, msg::printer_subtype_unsupported); }},
    {"UI_KV_SYSTEM", parse_record<kKvSystem>},
    {"UI_KV_UI", parse_record<kKvUi>},
};

// Every Record table of this file except kGprs3, which is read but never written.
constexpr const Record* kTables[] = {
    &kEva, &kPeriph, &kLan0, &kLan5, &kSbercard, &kCardMessages[0], &kCardMessages[1],
    &kCardMessages[2], &kCardMessages[3], &kGprs0, &kPrinter1, &kKvSystem, &kKvUi,
};

}  // namespace

bool write_eva_record(RecordWriter& w, const SettingsRecord& r) { return write_record(w, kEva, &r); }

// Written in the order PERIPH, LAN-0, LAN 1 to 4, LAN-5. The && chain stops at the first failed
// write.
bool write_periph_lan_records(RecordWriter& w, const SettingsRecord& r) {
  return write_record(w, kPeriph, &r) && write_record(w, kLan0, &r) && write_lan_addresses(w, r.communication) &&
         write_record(w, kLan5, &r);
}

// GPRS 1 to 3 are read and kept but not written by this version.
bool write_terminal_modem_printer_records(RecordWriter& w, const SettingsRecord& r) {
  // The SBERCARD record comes first, then the four card-message records in subtype order.
  if (!write_record(w, kSbercard, &r)) return false;
  for (const Record& m : kCardMessages)
    if (!write_record(w, m, &r)) return false;
  // GPRS-0, then the PRINTER 0 passwords, then PRINTER-1.
  return write_record(w, kGprs0, &r) && write_printer_passwords(w, r.communication) && write_record(w, kPrinter1, &r);
}

bool write_mobile_payment_records(RecordWriter& w, const SettingsRecord& r) {
  return write_record(w, kKvSystem, &r) && write_record(w, kKvUi, &r);
}

// The span points at a static array, so it stays valid for the whole program.
std::span<const RecordHandler> communication_record_handlers() { return kHandlers; }

std::span<const Record* const> communication_record_tables() { return kTables; }

}  // namespace mervik::config
