/*
 * Describes the external card page as one constant table of rows. Each row binds a field of the
 * document's payment or communication record through FIELD, lists its choices and gives the step
 * that stores it. Six hook rows leave the terminal and merchant numbers and the four empty-text
 * checks to ExtCardPage's own code, and each check hook sits just above its text row at the same
 * step.
 */
#include "configurator/pages/ext_card_page_rows.hpp"

#include "configurator/pages/ext_card_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::ext_card_page;
namespace s = msg::shell;
using namespace form;

#define FIELD MERVIK_BOUND

// Stores 0, 1 and 2 for the three systems and 0xFF for "Don't change", listed last in this
// drop-down.
constexpr Item kCardTypes[] = {pick(m::ethernet_based, 0), pick(m::nfc, 1), pick(m::bank, 2),
                               dont_change_item(s::list_dont_change, 0xFF)};
constexpr std::span<const Item> kHolding = kDontChangeThenTwo<m::dont_hold, m::hold>;
// All 32 bits set means "Don't change", 0 turns the timeout off, and "Set:" takes minutes and
// seconds.
constexpr Item kTimeout[] = {dont_change_item(s::dont_change, 0xFFFFFFFF), pick(s::choice_disable, 0),
                             set_item(m::set_colon)};
// "Don't update" stores kTerminalPortNone, so a set port is always a plain number from 0 to 65535.
constexpr Item kPort[] = {dont_change_item(s::dont_change, 0xFFFFFFFF), pick(m::dont_update, kTerminalPortNone),
                          set_item(m::set_colon)};
constexpr Item kTransports[] = {pick(m::telemetry_modem, 0), pick(m::ethernet, 1),
                                dont_change_item(s::list_dont_change, 0xFF)};
constexpr Item kReaders[] = {pick(m::matrix_reader, 0), pick(m::virtual_reader, 1),
                             dont_change_item(s::list_dont_change, 0xFF)};

// "Set:" minutes and seconds: 1 to 65535 seconds, with a message for each field.
constexpr Row nfc_timeout_row() {
  // Minutes stop at 1092 because 1092 × 60 = 65520 s. spanning_1_to_65535 caps minutes plus
  // seconds at 65535 s, which is 1092 min 15 s.
  Row r = choice_set(m::nfc_timeout, FIELD(payment.nfc_credit_timeout), kTimeout, Kind::MinSec, 0, 1092,
                     m::bad_minutes)
              .units(m::minutes, m::seconds)
              .spanning_1_to_65535();
  // The seconds field gets its own error; bad_minutes serves the minutes field.
  r.error2 = &m::bad_seconds;
  return r;
}

// Each terminal text holds at most 20 characters, and characters it cannot show become Ø. greeting
// picks the greeting messages; otherwise the "Remove card" ones, which both "Make selection" rows
// use.
constexpr Row terminal_text(const Message& label, Bound b, bool greeting) {
  return display_text(label, b, 20, greeting ? m::greeting_too_long : m::remove_card_too_long,
                      greeting ? m::greeting_symbols : m::remove_card_symbols)
      .replaced_by(u'\u00D8')
      .edit_below();
}

// Top to bottom as the page shows them; stored in steps 1 to 13: type, holding,
// timeout, price list, terminal number, merchant number, port, the texts in entry
// order 0 to 3, reader type, transport. Only the text messages carry an icon.
constexpr Row kRows[] = {
    list(m::card_system_type, FIELD(payment.ext_card_type), kCardTypes, m::type_not_selected).no_icon().at_step(1),
    choice(m::hold_nfc_phone, FIELD(payment.hold_nfc_phone), kHolding).at_step(2),
    nfc_timeout_row().no_icon().at_step(3),
    number(m::set_pricelist, FIELD(payment.ext_card_pricelist), 1, 3, 0xFF, m::bad_pricelist)
        .unset_shows(2)
        .no_icon()
        .at_step(4),
    hook(kTerminalNumberHook).at_step(5),
    hook(kMerchantNumberHook).at_step(6),
    choice_set(m::server_port, FIELD(communication.terminal_port), kPort, Kind::Number, 0, 65535, m::bad_server_port)
        .unset_shows(670)
        .no_icon()
        .at_step(7),

    column(),
    hook(kGreetingFilledHook).at_step(8),
    terminal_text(m::greeting, FIELD(communication.card_messages[0]), true).at_step(8),
    hook(kSecondGreetingFilledHook).at_step(10),
    terminal_text(m::second_greeting, FIELD(communication.card_messages[2]), true).at_step(10),
    hook(kMakeSelectionFilledHook).at_step(9),
    terminal_text(m::make_selection, FIELD(communication.card_messages[1]), false).at_step(9),
    hook(kSecondMakeSelectionFilledHook).at_step(11),
    terminal_text(m::second_make_selection, FIELD(communication.card_messages[3]), false).at_step(11),
    list(m::transport, FIELD(communication.terminal_transport), kTransports, m::transport_not_selected)
        .no_icon()
        .at_step(13),
    list(m::reader_type, FIELD(payment.ext_reader_type), kReaders, m::reader_not_selected).no_icon().at_step(12),
};

constexpr int kPages[] = {kExtCardPage};
constexpr PageForm kForm{kRows, kPages};

}  // namespace

// The form is static, so the returned reference stays valid for the whole run.
const form::PageForm& ext_card_page_form() { return kForm; }

}  // namespace mervik
