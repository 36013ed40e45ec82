#include "configurator/pages/eva_dts_page_rows.hpp"

#include "configurator/pages/eva_dts_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::eva_dts_page;
using namespace form;

#define FIELD MERVIK_BOUND

template <const Message& First, const Message& Second>
constexpr std::span<const Item> kTwo = kDontChangeThenTwo<First, Second>;

// The buttons read "6.0", "6.1"; the machine counts 6.1 as 0 and 6.0 as 1. A version 2
// from a newer file matches no button and shows as "Don't change".
constexpr Item kVersions[] = {dont_change_item(msg::shell::dont_change, 0xFF), pick(m::version_6_0, 1),
                              pick(m::version_6_1, 0)};

constexpr Row kRows[] = {
    choice(m::vm_number_exchange, FIELD(communication.vm_number_exchange), kTwo<m::right_order, m::exchanged>),
    choice(m::reset_counters, FIELD(communication.reset_counters_after_audit), kTwo<m::reset, m::do_not_reset>),
    choice(m::individual_usb_files, FIELD(communication.inhibit_individual_usb_files),
           kTwo<m::enable_all, m::conf_gen_only>),
    choice(m::usb_prices, FIELD(communication.usb_price_access), kTwo<m::allow, m::disallow>),
    choice(m::audit_version, FIELD(communication.audit_file_version), kVersions),
};

constexpr int kPages[] = {kEvaDtsPage};
constexpr PageForm kForm{kRows, kPages};

}  // namespace

const form::PageForm& eva_dts_page_form() { return kForm; }

}  // namespace mervik
