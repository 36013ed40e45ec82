/*
 * Describes the machine page as a constant table of rows that the shared form code builds, shows
 * and stores. Each row binds a message to a settings field through FIELD, and at_step sets the
 * order in which rows are stored, which need not match the order they are listed in. For example,
 * the decimal point number is listed before its hook, but the hook at step 4 is stored before the
 * number at step 5. Hooks mark the places where the page supplies its own widgets for section
 * layout, VM number and decimal point. machine_page_form hands out the table together with the one
 * page it serves, and vm_number_shown turns the fixed VM number field into text.
 */
#include "configurator/pages/machine_page_rows.hpp"

#include <cstring>

#include "configurator/pages/machine_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::machine_page;
namespace s = msg::shell;
using namespace form;

// FIELD is a short local name for MERVIK_BOUND, which names the settings member a row reads and
// writes.
#define FIELD MERVIK_BOUND

// kTwo lists the two choices followed by a "Don't change" item, while kDontChangeTwo puts "Don't
// change" first, so the alias picked decides how a row's choices are ordered.
template <const Message& First, const Message& Second>
constexpr std::span<const Item> kTwo = kTwoThenDontChange<First, Second>;
template <const Message& First, const Message& Second>
constexpr std::span<const Item> kDontChangeTwo = kDontChangeThenTwo<First, Second>;

// Selecting "Don't change" stores 0xFFFFFFFF, disable stores 0, and the set item lets a code be
// typed in. The currency row checks a typed code as hexadecimal from 1 to 0xFFFF, shown with four
// digits.
constexpr Item kCurrency[] = {dont_change_item(s::dont_change, 0xFFFFFFFF), pick(s::choice_disable, 0),
                              set_item(m::set_colon)};
// Primary language codes start at 0 for English and run to 8 for Spanish, and "Don't change"
// stores 0xFF.
constexpr Item kPrimaryLanguages[] = {
    pick(m::lang_english, 0), pick(m::lang_russian, 1),   pick(m::lang_italian, 2),
    pick(m::lang_french, 3),  pick(m::lang_german, 4),    pick(m::lang_swedish, 5),
    pick(m::lang_norwegian, 6), pick(m::lang_turkish, 7), pick(m::lang_spanish, 8),
    dont_change_item(m::lang_dont_change, 0xFF)};
// Secondary codes are shifted by one because 0 means no second language, so Italian stores 2 as
// the primary language but 3 as the secondary.
constexpr Item kSecondaryLanguages[] = {
    pick(m::lang_none, 0),      pick(m::lang_english, 1), pick(m::lang_russian, 2),
    pick(m::lang_italian, 3),   pick(m::lang_french, 4),  pick(m::lang_german, 5),
    pick(m::lang_swedish, 6),   pick(m::lang_norwegian, 7), pick(m::lang_turkish, 8),
    pick(m::lang_spanish, 9),   dont_change_item(m::lang_dont_change, 0xFF)};
// The three lighting modes store 0 to 2, and "Don't change" stores 0xFF.
constexpr Item kKeyboardLighting[] = {dont_change_item(s::dont_change, 0xFF), pick(m::by_availability, 0),
                                      pick(m::by_price, 1), pick(m::by_price_credit, 2)};
// Each distance item shows its number in centimetres and stores its step, so 30 cm stores 3 and 80
// cm stores 8, while 0 means react to any change.
constexpr Item kProximity[] = {
    dont_change_item(s::dont_change, 0xFF), pick(m::by_any_change, 0),  pick_numbered(m::distance_cm, 10, 1),
    pick_numbered(m::distance_cm, 20, 2),   pick_numbered(m::distance_cm, 30, 3), pick_numbered(m::distance_cm, 40, 4),
    pick_numbered(m::distance_cm, 50, 5),   pick_numbered(m::distance_cm, 60, 6), pick_numbered(m::distance_cm, 70, 7),
    pick_numbered(m::distance_cm, 80, 8)};

// Storing runs in steps 1 to 11: display text, section layout, VM number, the fallback
// decimal places, then the decimal point itself, currency code, the radio groups,
// timeout and buzzer, languages, receptacle times, takeout timeout.
constexpr Row kRows[] = {
    box(m::vm_configuration),
    hook(kSectionLayoutHook).at_step(2),
    box_end(),
    hook(kVmNumberHook).at_step(3),
    display_text(m::set_greeting, FIELD(machine.display_text), 20, m::hello_too_long, m::hello_wrong_symbols)
        .edit_below().at_step(1),
    number(m::set_decimal_point, FIELD(machine.decimal_point), 0, 3, 0xFF, m::incorrect_decimal_point).at_step(5),
    hook(kDecimalPointHook).at_step(4),
    choice_set(m::currency_code_control, FIELD(machine.currency_code), kCurrency, Kind::Hex, 1, 0xFFFF,
               m::bad_currency_code)
        .with_digits(4).at_step(6),
    list(m::primary_language, FIELD(machine.primary_language), kPrimaryLanguages, m::primary_not_selected).at_step(9),
    list(m::secondary_language, FIELD(machine.secondary_language), kSecondaryLanguages, m::secondary_not_selected)
        .at_step(9),
    number(m::set_product_timeout, FIELD(machine.product_display_timeout), 1, 99, 0xFF, m::incorrect_product_timeout)
        .with_unit(m::secs).unset_shows(5).zero_shows(5).at_step(8),
    number(m::set_buzzer_volume, FIELD(machine.buzzer_volume), 0, 4, 0xFF, m::incorrect_buzzer).unset_shows(4).at_step(8),
    box(m::receptacle_time),
    number(m::set_not_full, FIELD(machine.receptacle_empty_time), 1, 300, 0xFFFF, m::incorrect_empty_time)
        .with_unit(m::sec).unset_shows(7).zero_shows(7).at_step(10),
    number(m::set_full, FIELD(machine.receptacle_full_time), 1, 300, 0xFFFF, m::incorrect_full_time)
        .with_unit(m::sec).unset_shows(30).zero_shows(30).at_step(10),
    min_max(m::full_less_than_empty).at_step(10),
    box_end(),
    number(m::set_takeout_timeout, FIELD(communication.lid_takeout_timeout), 10, 255, 0, m::incorrect_takeout)
        .with_unit(m::sec).unset_shows(15).at_step(11),

    column(),
    choice(m::return_after_vend, FIELD(machine.return_credit_on_vend_failure), kTwo<m::do_not_return, m::do_return>)
        .at_step(7),
    choice(m::return_after_board, FIELD(machine.return_credit_on_board_failure), kTwo<m::do_not_return, m::do_return>)
        .at_step(7),
    choice(m::multivend, FIELD(payment.multivend), kTwo<s::choice_no, s::choice_yes>).at_step(7),
    choice(m::show_errors, FIELD(machine.show_errors), kTwo<s::choice_no, s::choice_yes>).at_step(7),
    choice(m::date_format, FIELD(machine.date_format), kTwo<m::date_ymd, m::date_dmy>).at_step(7),
    choice(m::lids_dispenser, FIELD(communication.lids_dispenser), kTwo<s::choice_no, s::choice_yes>).at_step(7),

    column(),
    choice(m::vend_button, FIELD(machine.vend_button), kDontChangeTwo<s::choice_no, s::choice_yes>).at_step(7),
    choice(m::snack_cell_digits, FIELD(machine.snack_sell_digits), kDontChangeTwo<m::two_alphanumeric, m::three_numeric>)
        .at_step(7),
    choice(m::coffee_confirmation, FIELD(machine.hot_confirmation), kDontChangeTwo<s::choice_no, s::choice_yes>)
        .at_step(7),
    choice(m::keyboard_lighting, FIELD(machine.keyboard_lighting), kKeyboardLighting).at_step(7),
    choice(m::proximity_sensor, FIELD(machine.proximity_sensitivity), kProximity).in_columns(2).at_step(7),
};

// The form serves only the machine page.
constexpr int kPages[] = {kMachinePage};
// kForm pairs the rows with their page, and machine_page_form returns it by reference, which is
// possible because it is a namespace-scope constant that lives for the whole program.
constexpr PageForm kForm{kRows, kPages};

}  // namespace

const form::PageForm& machine_page_form() { return kForm; }

// strnlen stops at the array size, so a field with no zero byte is shown whole and is never read
// past its end, and a field whose first byte is zero gives an empty view. The view points into the
// caller's array and is valid only while that array lives.
std::string_view vm_number_shown(const char (&vm_number)[sizeof(MachineSettings::vm_number)]) {
  return {vm_number, strnlen(vm_number, sizeof vm_number)};
}

}  // namespace mervik
