/*
 * Defines the printer page as one constant form. The first column holds the hooks that PrinterPage
 * handles itself, plus the bound enabling choice. The second column holds bound rows for price
 * zeros, the two printing options, the cashless types and two taxes. Each row carries the step at
 * which it is stored, so the table order sets only the layout, not the storing order.
 */
#include "configurator/pages/printer_page_rows.hpp"

#include "configurator/pages/printer_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::printer_page;
namespace s = msg::shell;
using namespace form;

// Shorthand used by the rows below to bind each one to a communication field of the document.
#define FIELD MERVIK_BOUND

// Its don't change entry stores 0xFF and comes last, while in kTaxes the don't change entry comes
// first.
constexpr Item kCashlessTypes[] = {pick(m::prepayment, 0), pick_numbered(m::e_money, 1, 1),
                                   pick_numbered(m::e_money, 2, 2), pick_numbered(m::e_money, 3, 3),
                                   dont_change_item(s::list_dont_change, 0xFF)};
// Tax n is stored as n minus 1, so tax 1 stores 0 and tax 6 stores 5.
constexpr Item kTaxes[] = {dont_change_item(m::tax_dont_change, 0xFF), pick(m::tax_1, 0), pick(m::tax_2, 1),
                           pick(m::tax_3, 2), pick(m::tax_4, 3), pick(m::tax_5, 4), pick(m::tax_6, 5)};

// Stored in steps 1 to 12: a type chosen, terminal tax, enabling, the two passwords,
// access code, baud rate, type, zeros, the two options, the cashless types, the taxes.
// No refusal of this page carries an icon.
constexpr Row kRows[] = {
    hook(kPrinterTypeSelectedHook).at_step(1),
    hook(kPrinterTypeHook).at_step(8),
    hook(kBaudRateHook).at_step(7),
    choice(m::printer_enabling, FIELD(communication.printer_enabled),
           kDontChangeThenTwo<s::choice_disable, s::choice_enable>)
        .at_step(3),
    hook(kCashierPasswordHook).at_step(4),
    hook(kAdminPasswordHook).at_step(5),
    hook(kAccessCodeHook).at_step(6),

    column(),
    number(m::set_zeros, FIELD(communication.price_zeros), 0, 3, 0xFF, m::bad_zeros).no_icon().at_step(9),
    choice(m::auto_z_report, FIELD(communication.auto_z_report), kDontChangeThenTwo<m::dont_print, m::print>)
        .at_step(10),
    choice(m::auto_close_check, FIELD(communication.auto_close_check), kDontChangeThenTwo<m::do_not_close, m::close>)
        .at_step(10),
    list(m::cashless1_type, FIELD(communication.cashless1_type), kCashlessTypes, m::cashless1_not_selected)
        .no_icon()
        .at_step(11),
    list(m::cashless2_type, FIELD(communication.cashless2_type), kCashlessTypes, m::cashless2_not_selected)
        .no_icon()
        .at_step(11),
    list(m::overpay_tax, FIELD(communication.overpay_tax), kTaxes, m::overpay_not_selected).no_icon().at_step(12),
    list(m::revalue_tax, FIELD(communication.revalue_tax), kTaxes, m::revalue_not_selected).no_icon().at_step(12),
    hook(kTerminalTaxHook).at_step(2),
};

// The form applies to the printer page alone.
constexpr int kPages[] = {kPrinterPage};
// Pairs the rows with the page numbers they are laid out on.
constexpr PageForm kForm{kRows, kPages};

}  // namespace

// Returns a reference to the file's static constant, which stays valid for the whole run.
const form::PageForm& printer_page_form() { return kForm; }

}  // namespace mervik
