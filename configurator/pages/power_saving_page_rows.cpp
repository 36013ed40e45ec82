/*
 * Binds the machine record's power-saving settings to four rows on one page: the on/off choice,
 * the start and finish times of day, and the wake-by-button choice.
 */
#include "configurator/pages/power_saving_page_rows.hpp"

#include "configurator/pages/power_saving_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::power_saving_page;
namespace s = msg::shell;
using namespace form;

#define FIELD MERVIK_BOUND

// "Don't change" first, then No storing 0 and Yes storing 1, shared by both choices.
constexpr std::span<const Item> kNoYes = kDontChangeThenTwo<s::choice_no, s::choice_yes>;

constexpr Row kRows[] = {
    choice(m::power_saving, FIELD(machine.power_saving), kNoYes),
    time_of_day(m::set_start, FIELD(machine.power_saving_start), 0xFFFFFFFF, m::bad_start),
    time_of_day(m::set_finish, FIELD(machine.power_saving_end), 0xFFFFFFFF, m::bad_finish),
    choice(m::wake_by_button, FIELD(machine.wake_by_button), kNoYes),
};

constexpr int kPages[] = {kPowerSavingPage};
constexpr PageForm kForm{kRows, kPages};

}  // namespace

const form::PageForm& power_saving_page_form() { return kForm; }

}  // namespace mervik
