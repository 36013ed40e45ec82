/*
 * Describes seven settings pages (payments, cards, cash, coiner, coins, bills and tokens) as
 * constant tables of rows. Each row binds a SettingsRecord field to a widget and to the values its
 * choices store. Item arrays map each button or list entry to a stored byte or word, with a "don't
 * change" entry whose value is what the record keeps when the user leaves the setting alone. Rows
 * are laid out in array order: column() starts a new column and box()/box_end() frame a group,
 * while on the Payments page at_step fixes the order in which rows are stored, whatever their
 * place. Hook rows hold only an id, and the page classes build those widgets; each table is paired
 * with its page number in a PageForm that the accessors at the end return.
 */
#include "configurator/pages/payment_page_rows.hpp"

#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

namespace {

namespace m = msg::payment_pages;
namespace s = msg::shell;
using namespace form;

// A short alias; macros ignore namespaces, so it and the other two macros are undefined after the
// tables.
#define FIELD MERVIK_BOUND
// Token t's element of a per-token array, named after the field and the token ("token_valued_2").
#define TOKEN_FIELD(member, t) \
  ::mervik::form::Bound { MERVIK_FIELD(::mervik::SettingsRecord, payment.member[t - 1]), #member "_" #t }

// "Don't change" first, then the choices storing 0 and 1.
template <const Message& First, const Message& Second>
constexpr std::span<const Item> kTwo = kDontChangeThenTwo<First, Second>;

// An amount row tied to `bit` of payment.payment_presence, the flag word that the maximum change,
// over-change, unrecognized coin, card and cash amounts share, each with its own bit constant.
constexpr Row money_present(const Message& label, Bound b, uint32_t bit, const Message& name) {
  return money(label, b, name).present_by(FIELD(payment.payment_presence), bit);
}
// A group of radio buttons side by side: "Don't change" and the two choices on one line.
constexpr Row pair(const Message& title, Bound b, std::span<const Item> items) {
  // Three columns hold exactly the three items kTwo gives, so the whole group sits on one line.
  return choice(title, b, items).in_columns(3);
}

// ---- Payments ----

// An MDB device: "Installed" 0, "Not installed" 1, two buttons to a line.
constexpr Row presence(const Message& title, Bound b) {
  return choice(title, b, kTwo<m::installed, m::not_installed>).in_columns(2);
}

// Lists store 0xFF for "don't change" and put it last, after the codes 0 to 3; the radio groups
// below use the dont_change label and put it first.
constexpr Item kProtocols[] = {pick(m::protocol_none, 0), pick(m::protocol_mdb, 1), pick(m::protocol_executive, 2),
                               pick(m::protocol_price_holding, 3), dont_change_item(s::list_dont_change, 0xFF)};
constexpr Item kAccept[] = {pick(m::accept_everything, 0), pick(m::accept_tubes_only, 1),
                            pick(m::accept_smaller_than_change, 2), dont_change_item(s::list_dont_change, 0xFF)};
constexpr Item kCondition[] = {pick(m::fewer_than_10_coins, 0), pick(m::total_below_max_change, 1), pick(m::chf2, 2),
                               dont_change_item(s::list_dont_change, 0xFF)};
// "Don't change" comes first here because this is a radio group, not a list; the stored codes 0 to
// 3 follow in order.
constexpr Item kPayoutAlgorithm[] = {dont_change_item(s::dont_change, 0xFF), pick(m::by_coin_value, 0),
                                     pick(m::by_coins_quantity, 1), pick(m::with_division_check, 2),
                                     pick(m::changer_algorithm, 3)};
// Seconds: 0xFFFFFFFF is "don't change", 0 "Disable".
constexpr Item kDisableOrSet[] = {dont_change_item(s::dont_change, 0xFFFFFFFF), pick(s::choice_disable, 0),
                                  set_item(m::set_colon)};
// On screen "Enable" (stored 1) precedes "Disable" (stored 0), so screen order does not follow the
// stored value.
constexpr Item kExternalCard[] = {dont_change_item(s::dont_change, 0xFF), pick(s::choice_enable, 1),
                                  pick(s::choice_disable, 0)};

// "Set:" a span of minutes and seconds, 1 s to 65535 s.
constexpr Row credit_timeout_row() {
  // Minutes run 0 to 1092 because 1092 × 60 = 65520 s; spanning_1_to_65535 then limits the total,
  // so 1092 min 15 s (65535 s) passes and 1092 min 16 s does not.
  Row r = choice_set(m::credit_timeout, FIELD(payment.credit_timeout), kDisableOrSet, Kind::MinSec, 0, 1092,
                     m::bad_timeout_minutes)
              .units(m::minutes, m::seconds)
              .spanning_1_to_65535();
  // The second error text, named for the seconds, beside the first one passed to choice_set.
  r.error2 = &m::bad_timeout_seconds;
  return r;
}
// "By value": "Disable" is the amount 0, present; "Don't change" clears the presence bit.
constexpr Row lift_value_row() {
  // Kind::Money with the whole 32-bit range; presence lives in the kLiftLimitValueSet bit of the
  // same flag word the money_present rows use.
  Row r = choice_set(m::by_value, FIELD(payment.lift_limit_value), kDisableOrSet, Kind::Money, 0, 0xFFFFFFFF,
                     m::bad_lift_count)
              .present_by(FIELD(payment.payment_presence), kLiftLimitValueSet);
  // choice_set takes no name, so the name that money_present rows pass to money() is set here
  // afterwards.
  r.field_name = &m::lift_value_name;
  return r;
}

// Stored in this order (the steps), whatever the layout: the three lists, max. change,
// credit timeout, the radio groups of payout and of the MDB devices, value over change,
// immediate change, the external card system, lift by count, lift by value,
// unrecognized coin, auto-return.
enum PaymentStep : uint8_t {
  // Steps start at 1 and each following one is one higher; the four MDB device rows all share
  // kMdbDevicesStep, so they are stored in one step.
  kProtocolStep = 1, kAcceptStep, kConditionStep, kMaxChangeStep, kCreditTimeoutStep, kPayoutAlgorithmStep,
  kChangeSpeedStep, kChangeEnablingStep, kChangeWithoutVendStep, kChangeMotorStep, kChangeMotorModeStep,
  kMdbDevicesStep, kOverChangeStep, kImmediateChangeStep, kExternalCardStep, kLiftCountStep, kLiftValueStep,
  kUnrecognizedCoinStep, kRejectedCoinStep,
};

// Three columns: protocol, the no-change box, the amounts, credit timeout and two yes/no pairs;
// then the lift limitation box, payout, change speed and enabling; then change options, the four
// MDB devices and the external card system. Layout and step order differ: over change sits right
// after max change in its column but is the thirteenth step.
constexpr Row kPaymentRows[] = {
    list(m::payment_protocol, FIELD(machine.payment_protocol), kProtocols, m::protocol_not_selected)
        .at_step(kProtocolStep),
    box(m::no_change),
    list(m::accept, FIELD(payment.no_change_accept), kAccept, m::accept_not_selected).at_step(kAcceptStep),
    list(m::no_change_condition, FIELD(payment.no_change_condition), kCondition, m::condition_not_selected)
        .edit_below()
        .at_step(kConditionStep),
    box_end(),
    money_present(m::set_max_change, FIELD(payment.max_change), kMaxChangeSet, m::max_change_name)
        .edit_below()
        .at_step(kMaxChangeStep),
    money_present(m::set_over_change, FIELD(payment.credit_over_change), kCreditOverChangeSet, m::over_change_name)
        .edit_below()
        .at_step(kOverChangeStep),
    credit_timeout_row().at_step(kCreditTimeoutStep),
    money_present(m::set_unrecognized_coin, FIELD(payment.unrecognized_coin_value), kUnrecognizedCoinSet,
                  m::unrecognized_coin_name)
        .edit_below()
        .at_step(kUnrecognizedCoinStep),
    pair(m::immediate_change, FIELD(payment.immediate_change), kTwo<s::choice_no, s::choice_yes>)
        .at_step(kImmediateChangeStep),
    pair(m::rejected_coin_return, FIELD(payment.rejected_coin_return), kTwo<s::choice_no, s::choice_yes>)
        .at_step(kRejectedCoinStep),

    column(),
    box(m::lift_limitation),
    choice_set(m::by_count, FIELD(payment.lift_limit_count), kDisableOrSet, Kind::Number, 1, 65535, m::bad_lift_count)
        .with_unit(m::coins_unit)
        .at_step(kLiftCountStep),
    lift_value_row().at_step(kLiftValueStep),
    box_end(),
    choice(m::payout_algorithm, FIELD(payment.payout_algorithm), kPayoutAlgorithm).at_step(kPayoutAlgorithmStep),
    choice(m::change_speed, FIELD(payment.change_speed), kTwo<m::fast, m::by_coin_checked>).at_step(kChangeSpeedStep),
    pair(m::change_enabling, FIELD(payment.change_off), kTwo<s::choice_enable, s::choice_disable>)
        .at_step(kChangeEnablingStep),

    column(),
    choice(m::change_without_vend, FIELD(payment.commit_to_vend), kTwo<s::choice_enable, m::commit_to_vend>)
        .at_step(kChangeWithoutVendStep),
    pair(m::change_motor, FIELD(payment.change_motor), kTwo<s::choice_no, s::choice_yes>).at_step(kChangeMotorStep),
    choice(m::change_motor_mode, FIELD(payment.change_motor_always), kTwo<m::when_change_back_only, m::allways>)
        .at_step(kChangeMotorModeStep),
    presence(m::mdb_changer, FIELD(payment.mdb_changer_off)).at_step(kMdbDevicesStep),
    presence(m::mdb_bill_acceptor, FIELD(payment.mdb_bill_acceptor_off)).at_step(kMdbDevicesStep),
    presence(m::mdb_cashless, FIELD(payment.mdb_cashless_off)).at_step(kMdbDevicesStep),
    presence(m::cashless2, FIELD(payment.mdb_cashless2_off)).at_step(kMdbDevicesStep),
    choice(m::external_card_system, FIELD(communication.external_card_enabled), kExternalCard)
        .in_columns(2)
        .at_step(kExternalCardStep),
};

// ---- Cards ----

// The machine's codes: 0 5 s, 1 1 min, 2 5 min, 3 15 s; shown shortest first.
constexpr Item kCashlessTimeout[] = {dont_change_item(s::dont_change, 0xFF), pick(m::five_seconds, 0),
                                     pick(m::fifteen_seconds, 3), pick(m::one_minute, 1), pick(m::five_minutes, 2)};

// No row here has a step. The hook keeps the place of the bonus box that CardsPage builds. With
// kTwo's 0-then-1 order, the _off fields listing "Yes" first store 0 for "Yes" in mixed_vends_off
// and always_idle_off.
constexpr Row kCardsRows[] = {
    money_present(m::set_card_charge_limit, FIELD(payment.card_charge_limit), kCardChargeLimitSet,
                  m::card_charge_limit_name),
    money_present(m::set_max_card_credit, FIELD(payment.max_card_credit), kMaxCardCreditSet, m::max_card_credit_name),
    pair(m::cards_charging, FIELD(payment.card_charging_off), kTwo<s::choice_enable, s::choice_disable>),
    hook(kCardBonusHook, &m::card_bonus),
    column(),
    choice(m::cashless_timeout, FIELD(payment.cashless_timeout), kCashlessTimeout),
    pair(m::single_transaction, FIELD(payment.single_transaction), kTwo<s::choice_no, s::choice_yes>),
    pair(m::mixed_vends, FIELD(payment.mixed_vends_off), kTwo<s::choice_yes, s::choice_no>),
    pair(m::always_idle, FIELD(payment.always_idle_off), kTwo<s::choice_yes, s::choice_no>),
};

// ---- Cash ----

constexpr Row kCashRows[] = {
    money_present(m::set_max_credit, FIELD(payment.max_cash_credit), kMaxCashCreditSet, m::max_credit_name),
    pair(m::bills_enabling, FIELD(payment.bills_with_card_only), kTwo<m::allways, m::with_card_only>),
    pair(m::coins_enabling, FIELD(payment.coins_with_card_only), kTwo<m::allways, m::with_card_only>),
    pair(m::nonvolatile_credit, FIELD(payment.nonvolatile_credit), kTwo<s::choice_no, s::choice_yes>),
};

// ---- Coiner ----

constexpr Row kCoinerRows[] = {
    hook(kChangerTypeHook, &m::coin_changer_type),
    hook(kChangerChannelsHook),
};

// ---- Coins and bills ----

// Entry 0: "Enable all" sets the entry and its enabled bit, "Enable individual coins"
// only the entry.
constexpr Item kEnablingAll[] = {dont_change_item(s::dont_change, 0), pick(m::enable_individual, kEntrySet),
                                 pick(m::enable_all, kEntrySet | kEntryEnabled)};
// Same stored values as kEnablingAll; only the label of the individual choice differs. "Don't
// change" stores 0, neither flag.
constexpr Item kEnablingAllBills[] = {dont_change_item(s::dont_change, 0), pick(m::enable_individual_bills, kEntrySet),
                                      pick(m::enable_all, kEntrySet | kEntryEnabled)};

// Entry 0 of the coin table is a radio group on its flags byte, bound explicitly because the field
// is a table element; the hook row carries the remaining entries.
constexpr Row kCoinsRows[] = {
    choice(m::enabling_all_coins, Bound{MERVIK_FIELD(SettingsRecord, payment.coin_table[0].flags), "coin_table_0"},
           kEnablingAll)
        .in_columns(3),
    hook(kTableEntriesHook),
};
// The bill table mirrors the coin table with the same hook id.
constexpr Row kBillsRows[] = {
    choice(m::enabling_all_bills, Bound{MERVIK_FIELD(SettingsRecord, payment.bill_table[0].flags), "bill_table_0"},
           kEnablingAllBills)
        .in_columns(3),
    hook(kTableEntriesHook),
};

// ---- Tokens ----

#define TOKEN_ROWS(t, title, value_name)                                                                             \
  box(title), pair(m::token_enable, TOKEN_FIELD(token_enabled, t), kTwo<s::choice_disable, s::choice_enable>),      \
      pair(m::token_type, TOKEN_FIELD(token_valued, t), kTwo<m::free_vend, m::valued>),                            \
      hook(kTokenMaxPriceHook, &m::token_max_price),                                                              \
      money(m::set_colon, TOKEN_FIELD(token_values, t), value_name)                                                 \
          .present_by(FIELD(payment.token_value_set), 1u << (t - 1)),                                              \
      pair(m::use_for_change, TOKEN_FIELD(token_for_change, t), kTwo<s::choice_no, s::choice_yes>),                \
      pair(m::vend_snack1, TOKEN_FIELD(token_snack1, t), kTwo<s::choice_no, s::choice_yes>),                       \
      pair(m::vend_snack2, TOKEN_FIELD(token_snack2, t), kTwo<s::choice_no, s::choice_yes>),                       \
      pair(m::vend_coffee1, TOKEN_FIELD(token_coffee1, t), kTwo<s::choice_no, s::choice_yes>),                     \
      pair(m::vend_coffee2, TOKEN_FIELD(token_coffee2, t), kTwo<s::choice_no, s::choice_yes>), box_end()

// Each TOKEN_ROWS(t, …) expands to eleven rows from box to box_end. TOKEN_FIELD(token_valued, 2)
// binds payment.token_valued[1] under the name "token_valued_2". The amount of token 3 is present
// by bit 1u << 2, that is 4, of token_value_set.
constexpr Row kTokensRows[] = {
    // Two columns of two tokens, so that the keyboard goes from token 1 to 4 in order.
    TOKEN_ROWS(1, m::token1_box, m::token1_value), TOKEN_ROWS(2, m::token2_box, m::token2_value),
    column(), TOKEN_ROWS(3, m::token3_box, m::token3_value), TOKEN_ROWS(4, m::token4_box, m::token4_value),
};

#undef TOKEN_ROWS
#undef TOKEN_FIELD
#undef FIELD

// Each form belongs to one page, so each page list has a single number.
constexpr int kPaymentPages[] = {kPaymentPage};
constexpr int kCardsPages[] = {kCardsPage};
constexpr int kCashPages[] = {kCashPage};
constexpr int kCoinerPages[] = {kCoinerPage};
constexpr int kCoinsPages[] = {kCoinsPage};
constexpr int kBillsPages[] = {kBillsPage};
constexpr int kTokensPages[] = {kTokensPage};

// A PageForm joins a row table with the page numbers it is shown on.
constexpr PageForm kPaymentForm{kPaymentRows, kPaymentPages};
constexpr PageForm kCardsForm{kCardsRows, kCardsPages};
constexpr PageForm kCashForm{kCashRows, kCashPages};
constexpr PageForm kCoinerForm{kCoinerRows, kCoinerPages};
constexpr PageForm kCoinsForm{kCoinsRows, kCoinsPages};
constexpr PageForm kBillsForm{kBillsRows, kBillsPages};
constexpr PageForm kTokensForm{kTokensRows, kTokensPages};

}  // namespace

// Each accessor returns a reference to a constant table with static storage, valid for the
// program's lifetime.
const form::PageForm& payment_page_form() { return kPaymentForm; }
const form::PageForm& cards_page_form() { return kCardsForm; }
const form::PageForm& cash_page_form() { return kCashForm; }
const form::PageForm& coiner_page_form() { return kCoinerForm; }
const form::PageForm& coins_page_form() { return kCoinsForm; }
const form::PageForm& bills_page_form() { return kBillsForm; }
const form::PageForm& tokens_page_form() { return kTokensForm; }

}  // namespace mervik
