/*
 * Describes the GPRS page as a constant row table: modem enabling, the SMS code, the SIM PIN, the
 * hook where ModemPage places its server block, and the collection list. modem_page_form hands the
 * table to ModemPage.
 */
#include "configurator/pages/modem_page_rows.hpp"

#include "configurator/pages/modem_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::modem_page;
namespace s = msg::shell;
using namespace form;

#define FIELD MERVIK_BOUND

// The choices are "Don't change" first, then disable and enable.
constexpr std::span<const Item> kEnabling = kDontChangeThenTwo<s::choice_disable, s::choice_enable>;
// The stored values 0 to 2 follow the list order, and "Don't change" stores 0xFF.
constexpr Item kCollectionTypes[] = {pick(m::collection_inhibited, 0), pick(m::collection_stacker, 1),
                                     pick(m::collection_virtual, 2), dont_change_item(s::list_dont_change, 0xFF)};

// Every refusal of this page comes without an icon.
constexpr Row kRows[] = {
    choice(m::modem_enabling, FIELD(communication.gprs_modem_enabled), kEnabling).no_icon(),
    plain_text(m::set_sms_code, FIELD(communication.sms_access_code), 8, 8, m::sms_code_length, m::sms_code_symbols)
        .no_icon(),
    plain_text(m::set_sim_pin, FIELD(communication.sim_pin), 1, 8, m::sim_pin_absent, m::sim_pin_symbols).no_icon(),
    hook(kGprsServersHook),
    list(m::menu_collection, FIELD(communication.menu_collection_type), kCollectionTypes, m::collection_not_selected)
        .no_icon(),
};

// The form serves only the GPRS page.
constexpr int kPages[] = {kGprsPage};
constexpr PageForm kForm{kRows, kPages};

}  // namespace

const form::PageForm& modem_page_form() { return kForm; }

}  // namespace mervik
