/*
 * Declares the Ethernet page as a constexpr table of rows: choice, hex and address rows bound to
 * document fields, the server hook, and a column break that splits them into two columns. Each row
 * names the store step it belongs to, so the order on screen differs from the order of storing.
 */
#include "configurator/pages/ethernet_page_rows.hpp"

#include "configurator/pages/ethernet_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::ethernet_page;
namespace s = msg::shell;
using namespace form;

// A short name for MERVIK_BOUND, used for every bound field below.
#define FIELD MERVIK_BOUND

// Shared by the controller, fixed-MAC, touch-screen and credit-control choices.
constexpr std::span<const Item> kEnabling = kDontChangeThenTwo<s::choice_disable, s::choice_enable>;
constexpr std::span<const Item> kDhcp = kDontChangeThenTwo<m::static_address, m::dynamic_address>;
// As an int64, -1 has all 64 bits set, so both 32-bit halves read 0xFFFFFFFF. Only the MAC row
// passes this; the other hex rows pass 0.
constexpr int64_t kBoth32DontChange = -1;  // both halves 0xFFFFFFFF

// Stored in steps 1 to 10: touch screen, controller, fixed MAC use, MAC address, the
// three addresses, the server, key and vector, credit control, secret code, DHCP.
// Every refusal of this page comes without an icon.
constexpr Row kRows[] = {
    choice(m::controller, FIELD(communication.network_controller_enabled), kEnabling).at_step(2),
    choice(m::use_fixed_mac, FIELD(communication.use_fixed_mac), kEnabling).at_step(3),
    hex(m::set_mac, FIELD(communication.mac_address), 12, 0, kMacAddressMax, kBoth32DontChange, m::bad_mac)
        .no_icon()
        .at_step(4),
    choice(m::dhcp, FIELD(communication.dhcp), kDhcp).at_step(10),
    address(m::set_vm_ip, FIELD(communication.lan_addresses[0]), m::vm_ip_absent)
        .present_by(FIELD(communication.lan_address_flags), 1)
        .no_icon()
        .at_step(5),
    address(m::set_mask, FIELD(communication.lan_addresses[1]), m::mask_absent)
        .present_by(FIELD(communication.lan_address_flags), 2)
        .no_icon()
        .at_step(5),
    address(m::set_gateway, FIELD(communication.lan_addresses[2]), m::gateway_absent)
        .present_by(FIELD(communication.lan_address_flags), 4)
        .no_icon()
        .at_step(5),
    hook(kEthernetServerHook).at_step(6),

    column(),
    hex(m::set_key, FIELD(payment.ext_card_key), 16, 0, -1, 0, m::bad_key)
        .present_by(FIELD(payment.ext_card_presence), kExtCardKeySet)
        .no_icon()
        .at_step(7),
    hex(m::set_vector, FIELD(payment.ext_card_vector), 16, 0, -1, 0, m::bad_vector)
        .present_by(FIELD(payment.ext_card_presence), kExtCardVectorSet)
        .no_icon()
        .at_step(7),
    choice(m::touch_screen, FIELD(communication.touch_screen), kEnabling).at_step(1),
    choice(m::credit_control, FIELD(communication.credit_control), kEnabling).at_step(8),
    hex(m::set_secret_code, FIELD(communication.credit_control_code), 16, 0, -1, 0, m::bad_secret_code)
        .present_by(FIELD(communication.credit_control_flags), kCreditControlCodeGiven)
        .no_icon()
        .at_step(9),
};

constexpr int kPages[] = {kEthernetPage};
// Pairs the rows with kEthernetPage, the only page they appear on.
constexpr PageForm kForm{kRows, kPages};

}  // namespace

// Returns a static constexpr form, so the reference stays valid for the whole program.
const form::PageForm& ethernet_page_form() { return kForm; }

}  // namespace mervik
