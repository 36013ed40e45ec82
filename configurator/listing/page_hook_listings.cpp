/*
 * Lists the settings a page shows through hook rows rather than bound fields. describe_page_hook
 * recognises the page by comparing the form's address with each page's form, then hands over to a
 * describer that reads the record and appends lines through add. Each describer returns without a
 * line when the record leaves its value unset or at "don't change", so the listing holds only what
 * a file would set. The machine, card, KIVO, printer and snack describers pick the setting by the
 * hook's number; the time-range, collection, modem, Ethernet and daylight-saving describers do not
 * consult it.
 */
#include "configurator/listing/page_hook_listings.hpp"

#include <cstring>

#include "common/display_charset.hpp"
#include "configurator/pages/autocollections_page_messages.hpp"
#include "configurator/pages/autocollections_page_rows.hpp"
#include "configurator/pages/daylight_saving_page_messages.hpp"
#include "configurator/pages/daylight_saving_page_rows.hpp"
#include "configurator/pages/daylight_saving_page_texts.hpp"
#include "configurator/pages/ethernet_page_messages.hpp"
#include "configurator/pages/ethernet_page_rows.hpp"
#include "configurator/pages/ext_card_page_messages.hpp"
#include "configurator/pages/ext_card_page_rows.hpp"
#include "configurator/pages/hook_values.hpp"
#include "configurator/pages/kivo_page_messages.hpp"
#include "configurator/pages/kivo_page_rows.hpp"
#include "configurator/pages/machine_page_messages.hpp"
#include "configurator/pages/machine_page_rows.hpp"
#include "configurator/pages/modem_page_messages.hpp"
#include "configurator/pages/modem_page_rows.hpp"
#include "configurator/pages/printer_page_codes.hpp"
#include "configurator/pages/printer_page_messages.hpp"
#include "configurator/pages/printer_page_rows.hpp"
#include "configurator/pages/snack_section_page_messages.hpp"
#include "configurator/pages/snack_section_page_rows.hpp"
#include "configurator/pages/time_ranges_page_messages.hpp"
#include "configurator/pages/time_ranges_page_rows.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik::listing {

namespace {

using Type = SettingValue::Type;

// The section counts while the file names its layout (a MACHINE record); the VM number.
void machine(int hook, const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::machine_page;
  // Section counts come only on the layout hook and only when section_layout_set accepts
  // sections_seen.
  const MachineSettings& mach = scope.record.machine;
  if (hook == kSectionLayoutHook && section_layout_set(mach.sections_seen)) {
    // The low four bits hold the snack count and the high four the hot count: 0x21 gives 1 snack
    // and 2 hot sections.
    add(out, scope, "machine.snack_sections", scope.text(m::snacks_number), std::to_string(mach.section_layout & 0x0F),
        integer_value(mach.section_layout & 0x0F));
    add(out, scope, "machine.hot_sections", scope.text(m::coffee_number), std::to_string(mach.section_layout >> 4),
        integer_value(mach.section_layout >> 4));
  }
  const std::string_view shown = vm_number_shown(mach.vm_number);
  // The VM number is converted for display first; an empty result means no line on the VM number
  // hook.
  const std::string number = hook_values::latin1_text(shown.data(), shown.size());
  if (hook == kVmNumberHook && !number.empty())
    add(out, scope, "machine.vm_number", scope.text(m::set_vm_number), number, text_value(Type::Text, number));
}

// The six zone ends, while the first is a time.
void time_ranges(const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::time_ranges_page;
  const uint32_t* ranges = scope.record.time.time_ranges;
  // Until time_ranges_set accepts the record nothing is listed; otherwise all six zone ends are,
  // in the page's box.
  if (!time_ranges_set(ranges)) return;
  Scope in_box = scope;
  in_box.box = scope.text(m::set_time_zones);
  for (unsigned i = 0; i < 6; ++i) {
    // The zone number, 1 to 6, is formatted into the page's zone label.
    const MessageArg zone(i + 1);
    // The shown text stays unpadded while the Time value gets two hour digits: 73000 shows
    // "7:30:00" and stores "07:30:00".
    const std::string shown = time_text(ranges[i]);
    add(out, in_box, "time.time_ranges_" + std::to_string(i + 1),
        format_message(m::zone_label, scope.language, {&zone, 1}), shown,
        text_value(Type::Time, shown.size() == 7 ? "0" + shown : shown));
  }
}

// The weekdays ticked, Monday first, as the page's boxes stand.
void collection_days(const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::autocollections_page;
  const uint8_t days = scope.record.time.collection_days;
  if (!collection_days_set(days)) return;
  std::string shown;
  // Days are joined in the page's order from collection_days_shown; the value keeps the raw
  // bitmask.
  for (const CollectionDay& day : collection_days_shown())
    if (days & day.bit) shown += (shown.empty() ? "" : ", ") + scope.text(*day.label);
  // With no day ticked the line shows "-" while its value is 0.
  if (shown.empty()) shown = "-";
  add(out, scope, "time.collection_days", scope.text(m::collection_days), shown, integer_value(days));
}

// "192.168.0.10" and the port, while the port is one.
void server(const Scope& scope, unsigned which, const Message& label, const Message& port_label, std::string key,
            std::vector<ListedSetting>& out) {
  const hook_values::ServerState s = hook_values::show_server(scope.record.communication, which);
  // Nothing is listed until show_server marks the server set; then both address and port are.
  if (!s.set) return;
  const std::string address = hook_values::address_text(s.address);
  add(out, scope, key + ".address", scope.text(label), address, text_value(Type::Address, address));
  // The port line names the server's label before the port's own, so the modem page's two ports,
  // which share one port label, stay apart.
  add(out, scope, key + ".port", line_label(scope, scope.text(label)) + " / " + scope.text(port_label),
      std::to_string(s.port), integer_value(s.port));
}

void modem(const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::modem_page;
  const CommunicationSettings& c = scope.record.communication;
  // Both GPRS servers share the port label; only their labels and keys tell them apart.
  server(scope, kGprsServer1, m::set_server_1, m::port, "communication.gprs_server_1", out);
  server(scope, kGprsServer2, m::set_server_2, m::port, "communication.gprs_server_2", out);
  // The access point, login and password are fixed-size character fields converted for display; an
  // empty one gives no line.
  const struct {
    const Message* label;
    std::string text;
    const char* key;
  } texts[] = {
      {&m::setup_access_point, hook_values::latin1_text(c.access_point, sizeof c.access_point),
       "communication.access_point"},
      {&m::login, hook_values::latin1_text(c.gprs_login, sizeof c.gprs_login), "communication.gprs_login"},
      {&m::password, hook_values::latin1_text(c.gprs_password, sizeof c.gprs_password), "communication.gprs_password"}};
  for (const auto& t : texts)
    if (!t.text.empty()) add(out, scope, t.key, scope.text(*t.label), t.text, text_value(Type::Text, t.text));
}

// "Don't update" or the number with its leading zeros.
void digits(const Scope& scope, uint64_t value, uint64_t none, int count, const Message& title, const char* key,
            std::vector<ListedSetting>& out) {
  namespace m = msg::ext_card_page;
  // show_digits chooses: "don't change" gives no line, "don't update" shows the page's text with
  // an empty text value, and otherwise the digits are shown with their leading zeros.
  const hook_values::DigitsState s = hook_values::show_digits(value, none, count);
  if (s.choice == hook_values::DigitsChoice::DontChange) return;
  if (s.choice == hook_values::DigitsChoice::DontUpdate)
    add(out, scope, key, scope.text(title), scope.text(m::dont_update), text_value(Type::Text, ""));
  else
    add(out, scope, key, scope.text(title), s.text, text_value(Type::Text, s.text));
}

// The KIVO texts travel with the box ticked (newer element, even empty) and, when not
// empty, in the older element too; a text with the box clear is listed on its own key.
void kivo_text(const Scope& scope, const char16_t* field, size_t capacity, uint16_t flag, const Message& label,
               const std::string& key, std::vector<ListedSetting>& out) {
  const hook_values::BoxedText t = hook_values::show_boxed_text(field, capacity, flag);
  const std::string text = utf16_to_utf8(t.text);
  // A ticked box lists even an empty text; with the box clear only a non-empty text is listed,
  // under the key with ".older", e.g. "communication.machine_serial.older".
  if (!t.ticked && text.empty()) return;
  add(out, scope, t.ticked ? key : key + ".older", scope.text(label), text, text_value(Type::Text, text));
}

void kivo_list(const Scope& scope, uint8_t value, std::span<const Message* const> names, const Message& label,
               const char* key, std::vector<ListedSetting>& out) {
  // A line appears only when shown_entry finds the stored byte among the names; its value is the
  // entry's index.
  const std::optional<unsigned> entry = hook_values::shown_entry(value, names.size());
  if (entry) add(out, scope, key, scope.text(label), scope.text(*names[*entry]), choice_value(*entry));
}

void kivo(int hook, const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::kivo_page;
  const CommunicationSettings& c = scope.record.communication;
  switch (hook) {
    case kMachineCodeHook:
      return kivo_text(scope, c.mobile_machine_id, std::size(c.mobile_machine_id), c.mobile_machine_id_new,
                       m::set_machine_code, "communication.mobile_machine_id", out);
    case kMachineSerialHook:
      return kivo_text(scope, c.machine_serial, std::size(c.machine_serial), c.machine_serial_new, m::set_serial,
                       "communication.machine_serial", out);
    case kCurrencyHook:
      return kivo_list(scope, c.ui_currency, hook_values::kivo_currency_names(), m::set_currency,
                       "communication.ui_currency", out);
    case kLanguageHook:
      return kivo_list(scope, c.ui_language, hook_values::kivo_language_names(), m::set_language,
                       "communication.ui_language", out);
    default:
      return;
  }
}

void printer(int hook, const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::printer_page;
  const CommunicationSettings& c = scope.record.communication;
  // The type as shown picks the baud table and the DATECS case; the type line itself indexes the
  // names with the stored code, only up to kStarRys.
  const uint8_t type = printer::shown_printer_type(c.printer_type);
  switch (hook) {
    case kPrinterTypeHook:
      if (c.printer_type <= printer::kStarRys)
        add(out, scope, "communication.printer_type", scope.text(m::set_printer_type),
            scope.text(*printer::printer_type_names()[c.printer_type]), choice_value(c.printer_type));
      return;
    case kBaudRateHook: {
      // The baud code is read against the printer type; the line shows the rate formatted into the
      // page's text while the value keeps the code.
      const uint8_t code = printer::shown_baud(type, c.printer_baud_rate);
      if (code == printer::kBaudDontChange) return;
      const MessageArg rate(printer::baud_rate(type, code));
      add(out, scope, "communication.printer_baud_rate", scope.text(m::baud_rate),
          format_message(m::baud, scope.language, {&rate, 1}), choice_value(code));
      return;
    }
    case kCashierPasswordHook:
      // Passwords are listed only when password_given accepts the stored bytes.
      if (printer::password_given(c.cashier_password)) {
        const std::string text = printer::password_text(printer::pairs_of(c.cashier_password));
        add(out, scope, "communication.cashier_password", scope.text(m::set_cashier_password), text,
            text_value(Type::Text, text));
      }
      return;
    case kAdminPasswordHook:
      if (printer::password_given(c.admin_password)) {
        // DATECS printers take the sale point number in its place.
        const bool datecs = type == printer::kDatecs;
        // For DATECS both the label and the text switch to the sale point.
        const std::string text = datecs ? printer::sale_point_text(printer::pairs_of(c.admin_password))
                                        : printer::password_text(printer::pairs_of(c.admin_password));
        add(out, scope, "communication.admin_password", scope.text(datecs ? m::set_sale_point : m::set_admin_password),
            text, text_value(Type::Text, text));
      }
      return;
    case kAccessCodeHook:
      // "Not used" is listed with an empty text value, as "don't update" is for the card numbers.
      switch (printer::access_choice(c.printer_access_code)) {
        case printer::AccessChoice::DontChange:
          return;
        case printer::AccessChoice::NotUsed:
          add(out, scope, "communication.printer_access_code", scope.text(m::access_code), scope.text(m::not_used),
              text_value(Type::Text, ""));
          return;
        case printer::AccessChoice::Set: {
          const std::string text = *printer::access_code_text(c.printer_access_code);
          add(out, scope, "communication.printer_access_code", scope.text(m::access_code), text,
              text_value(Type::Text, text));
          return;
        }
      }
      return;
    case kTerminalTaxHook: {
      // The terminal tax lives on the token cell; codes 1 to 6 index the page's names and anything
      // else gives no line. The token product listing on the tokens page leaves its tax to this
      // line.
      const uint8_t tax = scope.record.products.token_cell.tax;
      if (tax >= 1 && tax <= 6)
        add(out, scope, "products.token_cell.tax", scope.text(m::terminal_tax),
            scope.text(*printer::terminal_tax_names()[tax]), choice_value(tax));
      return;
    }
    default:
      return;
  }
}

// The rule as the page's three texts say it.
void daylight_saving(const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::daylight_saving_page;
  const DlsRule& rule = scope.record.time.dls_rule;
  // Only a rule whose valid byte is exactly 1 is listed, as three lines under the page's zone box.
  if (rule.valid != 1) return;
  const DlsTexts texts = describe_dls_rule(&rule, scope.language);
  Scope in_box = scope;
  in_box.box = scope.text(m::set_zone);
  add(out, in_box, "time.dls_rule.offset", scope.text(m::summer_offset), texts.offset,
      text_value(Type::Text, texts.offset));
  add(out, in_box, "time.dls_rule.summer", scope.text(m::summer_day), texts.summer,
      text_value(Type::Text, texts.summer));
  add(out, in_box, "time.dls_rule.winter", scope.text(m::winter_day), texts.winter,
      text_value(Type::Text, texts.winter));
}

void snack_failures(int hook, const Scope& scope, std::vector<ListedSetting>& out) {
  const SnackSettings& s = scope.record.snack;
  // The VM and cell failure hooks share this describer; the hook picks which pair of arrays,
  // indexed by the page's section, is read.
  const bool vm = hook == kVmFailuresNumberHook;
  const uint8_t action = vm ? s.fail_action_vm[scope.section] : s.fail_action_cell[scope.section];
  // The limit is listed only while the failure action is one under which the page shows the
  // number.
  if (!failure_number_shown(action)) return;
  const uint32_t limit = vm ? s.fail_limit_vm[scope.section] : s.fail_limit_cell[scope.section];
  add(out, scope, vm ? "snack.fail_limit_vm" : "snack.fail_limit_cell", scope.text(msg::snack_pages::failures_number),
      std::to_string(limit), integer_value(limit));
}

}  // namespace

void describe_page_hook(const form::PageForm& form, const form::Row& hook, const Scope& scope,
                        std::vector<ListedSetting>& out) {
  // A form matching none of these pages lists nothing for its hooks.
  if (&form == &machine_page_form()) return machine(hook.hook, scope, out);
  if (&form == &time_ranges_page_form()) return time_ranges(scope, out);
  if (&form == &autocollections_page_form()) return collection_days(scope, out);
  if (&form == &modem_page_form()) return modem(scope, out);
  if (&form == &ethernet_page_form())
    return server(scope, kEthernetServer, msg::ethernet_page::set_server, msg::ethernet_page::port,
                  "communication.ethernet_server", out);
  if (&form == &ext_card_page_form()) {
    const CommunicationSettings& c = scope.record.communication;
    // The card page has two hooks, so the hook number picks the terminal or merchant number.
    if (hook.hook == kTerminalNumberHook)
      digits(scope, c.terminal_number, kTerminalNumberNone, hook_values::kTerminalDigits,
             msg::ext_card_page::terminal_number, "communication.terminal_number", out);
    if (hook.hook == kMerchantNumberHook)
      digits(scope, c.merchant_number.get(), kMerchantNumberNone, hook_values::kMerchantDigits,
             msg::ext_card_page::merchant_number, "communication.merchant_number", out);
    return;
  }
  if (&form == &kivo_page_form()) return kivo(hook.hook, scope, out);
  if (&form == &printer_page_form()) return printer(hook.hook, scope, out);
  if (&form == &daylight_saving_page_form()) return daylight_saving(scope, out);
  if (&form == &snack_form()) return snack_failures(hook.hook, scope, out);
}

}  // namespace mervik::listing
