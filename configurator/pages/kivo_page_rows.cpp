/*
 * Describes the KIVO page as a constant table of rows that the shell's row-page code turns into
 * widgets, and through which it shows and stores document values. The first column holds four
 * number-or-no choices and two yes/no choices. A column break then starts the second column, which
 * holds four hooks the page handles itself, five seconds fields and three more yes/no choices.
 * FIELD binds each row to a member of the document's communication record, and kivo_page_form
 * hands the table out together with the one page id it serves.
 */
#include "configurator/pages/kivo_page_rows.hpp"

#include "configurator/pages/kivo_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::kivo_page;
namespace s = msg::shell;
using namespace form;

// FIELD is a short alias for MERVIK_BOUND, so every row in kRows names its document member the
// same way.
#define FIELD MERVIK_BOUND

// Yes/no rows: "Don't change" comes first, then the no and yes choices, built by the shared
// kDontChangeThenTwo template.
constexpr std::span<const Item> kNoYes = kDontChangeThenTwo<s::choice_no, s::choice_yes>;
// "Don't change" stores 0xFF and "No" stores 0; the third item lets the user type a number, so
// those two values stay outside the typed range set by no_or_set.
constexpr Item kNoOrSet[] = {dont_change_item(s::dont_change, 0xFF), pick(s::choice_no, 0), set_item(m::set_colon)};
// Same as kNoOrSet, but the number item is labelled with m::set_x instead of m::set_colon; only
// the buy_x row uses it.
constexpr Item kNoOrSetX[] = {dont_change_item(s::dont_change, 0xFF), pick(s::choice_no, 0), set_item(m::set_x)};

// Builds a no-or-set row whose typed number runs from min to 254, so the 0 of "No" and the 0xFF of
// "Don't change" are never typed values. When the field is unset, the number box shows min. For
// example, buy_x passes min 2, so it accepts 2 to 254 and refuses 1 with m::bad_buy_x.
constexpr Row no_or_set(const Message& title, Bound b, std::span<const Item> items, int64_t min,
                        const Message& error) {
  return choice_set(title, b, items, Kind::Number, min, 254, error).unset_shows(min).no_icon();
}
// Builds a plain number row for a time field, with a range of 1 to 254; 0xFF is passed as the
// extra argument of number.
constexpr Row seconds(const Message& label, Bound b, const Message& error) {
  // no_icon matches the header comment above kRows: only the messages of the two texts carry an
  // icon.
  return number(label, b, 1, 254, 0xFF, error).no_icon();
}

// Stored in layout order (the 18 steps of the page). Only the messages of the two
// texts carry an icon.
constexpr Row kRows[] = {
    no_or_set(m::override_table, FIELD(communication.change_override_table), kNoOrSet, 1, m::bad_override_table),
    no_or_set(m::buy_x, FIELD(communication.buy_x_get_cheapest_free), kNoOrSetX, 2, m::bad_buy_x),
    no_or_set(m::receptacle_volume, FIELD(communication.receptacle_volume), kNoOrSet, 1, m::bad_volume),
    no_or_set(m::max_cart_items, FIELD(communication.max_cart_items), kNoOrSet, 1, m::bad_cart_items),
    choice(m::auto_vend, FIELD(communication.auto_vend), kNoYes),
    choice(m::mobile_payment_screen, FIELD(communication.mobile_payment_screen), kNoYes),

    column(),
    hook(kMachineCodeHook),
    hook(kMachineSerialHook),
    hook(kCurrencyHook),
    hook(kLanguageHook),
    seconds(m::set_idle_timeout, FIELD(communication.idle_timeout), m::bad_idle_timeout),
    seconds(m::set_cart_flash, FIELD(communication.cart_flash_timeout), m::bad_cart_flash),
    seconds(m::set_popup_delay, FIELD(communication.cart_popup_delay), m::bad_popup_delay),
    seconds(m::set_popup_timeout, FIELD(communication.cart_popup_timeout), m::bad_popup_timeout),
    seconds(m::set_attract_timeout, FIELD(communication.attract_timeout), m::bad_attract_timeout),
    choice(m::show_version, FIELD(communication.show_version), kNoYes),
    choice(m::combo_suggestion, FIELD(communication.combo_suggestion), kNoYes),
    choice(m::swap_buttons, FIELD(communication.swap_change_receptacle_buttons), kNoYes),
};

// The form serves only kKivoPage.
constexpr int kPages[] = {kKivoPage};
// Pairs the row table with its page list; both arrays are constexpr in this unit, so kForm can
// refer to them for the whole run.
constexpr PageForm kForm{kRows, kPages};

}  // namespace

// Returns a reference to a constexpr object with static storage, so callers may keep it.
const form::PageForm& kivo_page_form() { return kForm; }

}  // namespace mervik
