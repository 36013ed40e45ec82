/*
 * Turns the hook rows of the payment pages into listed settings, each with a key, a label, the
 * shown text and a typed value. describe_hook picks a helper by comparing the form's address with
 * the page forms and the hook id with the page's hook constants. Every other hook goes to
 * describe_page_hook. The helpers read settings through the same payment_form functions the pages
 * use, so the listing follows what the page shows, and they list nothing for a setting left
 * unchanged.
 */
#include "configurator/listing/hook_listing.hpp"

#include "configurator/listing/page_hook_listings.hpp"
#include "configurator/pages/payment_entries.hpp"
#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/pages/payment_page_rows.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik::listing {

namespace {

namespace m = msg::payment_pages;
using Type = SettingValue::Type;

void card_bonus(const Scope& scope, std::vector<ListedSetting>& out) {
  const PaymentSettings& p = scope.record.payment;
  const payment_form::CardBonusState s = payment_form::show_card_bonus(p, scope.decimals);
  // Without a set bonus, neither threshold nor percent is listed; both share a box titled with the
  // card bonus text.
  if (!s.set) return;
  Scope in_box = scope;
  in_box.box = scope.text(m::card_bonus);
  add(out, in_box, "payment.bonus_threshold", scope.text(m::minimal_charge), s.threshold,
      money_value(scope, p.bonus_threshold));
  add(out, in_box, "payment.bonus_percent", scope.text(m::bonus), s.percent + " " + scope.text(m::percent),
      integer_value(p.bonus_percent));
}

void changer_type(const Scope& scope, std::vector<ListedSetting>& out) {
  const payment_form::ChangerChoice c = payment_form::show_changer(scope.record.payment.parallel_changer);
  using payment_form::ChangerType;
  if (c.type == ChangerType::DontChange) return;
  // Indexed by the numeric ChangerType, so this order must follow the enum's.
  const Message* labels[] = {nullptr, &m::mdb_executive, &m::parallel, &m::binary};
  const std::string title = scope.text(m::coin_changer_type);
  add(out, scope, "payment.parallel_changer", title, scope.text(*labels[static_cast<int>(c.type)]),
      choice_value(static_cast<int>(c.type)));
  // Protocol and inhibit apply only to parallel types, and they share the changer-type title.
  if (!payment_form::is_parallel_type(c.type)) return;
  add(out, scope, "payment.parallel_changer.german_protocol", title,
      scope.text(c.german_protocol ? m::german_protocol : m::italian_protocol), flag_value(c.german_protocol));
  add(out, scope, "payment.parallel_changer.inverted_inhibit", title,
      scope.text(c.inverted_inhibit ? m::inverted_inhibit : m::normal_inhibit), flag_value(c.inverted_inhibit));
}

// The sixteen channels count only for a parallel changer: the file carries them then.
void changer_channels(const Scope& scope, std::vector<ListedSetting>& out) {
  const PaymentSettings& p = scope.record.payment;
  if (!payment_form::is_parallel_type(payment_form::show_changer(p.parallel_changer).type)) return;
  // Channels are numbered from 1 in labels and keys: index 0 gives
  // payment.parallel_channels_1.enabled and .value.
  for (unsigned i = 0; i < kParallelChannels; ++i) {
    const payment_form::ChannelState s = payment_form::show_channel(p.parallel_channels[i], scope.decimals);
    const MessageArg n(i + 1);
    const std::string label = format_message(m::coin_channel, scope.language, {&n, 1});
    const std::string key = "payment.parallel_channels_" + std::to_string(i + 1);
    add(out, scope, key + ".enabled", label,
        scope.text(s.enabled ? msg::shell::choice_enable : msg::shell::choice_disable), flag_value(s.enabled));
    add(out, scope, key + ".value", label, s.amount, money_value(scope, p.parallel_channels[i].value));
  }
}

void table_entries(const MoneyTableEntry* table, const char* prefix, const Message& box_title, const Scope& scope,
                   std::vector<ListedSetting>& out) {
  // Entry 0 is never listed, and entries in the don't-change state are skipped. Entry 3 of the
  // coin table, for example, is keyed payment.coin_table_3 and boxed under the coin box title with
  // number 3.
  for (unsigned n = 1; n < kMoneyTableEntries; ++n) {
    const payment_form::TableEntryState s = payment_form::show_table_entry(table[n], scope.decimals);
    if (s.dont_change) continue;
    const MessageArg number(n);
    Scope in_box = scope;
    in_box.box = format_message(box_title, scope.language, {&number, 1});
    const std::string key = std::string(prefix) + std::to_string(n);
    add(out, in_box, key + ".enabled", scope.text(msg::shell::choice_enable),
        scope.text(s.enabled ? msg::shell::choice_yes : msg::shell::choice_no), flag_value(s.enabled));
    add(out, in_box, key + ".value", "", s.amount, money_value(scope, table[n].value));
  }
}

}  // namespace

bool hook_titles_next_row(const form::PageForm& form, const form::Row& hook) {
  // Only the token page's max-price hook titles the next row.
  return &form == &tokens_page_form() && hook.hook == kTokenMaxPriceHook;
}

void describe_hook(const form::PageForm& form, const form::Row& hook, const Scope& scope,
                   std::vector<ListedSetting>& out) {
  // Forms are compared by address against each page's accessor. Coins and bills share
  // kTableEntriesHook and are told apart only by their form.
  if (&form == &cards_page_form() && hook.hook == kCardBonusHook) return card_bonus(scope, out);
  if (&form == &coiner_page_form() && hook.hook == kChangerTypeHook) return changer_type(scope, out);
  if (&form == &coiner_page_form() && hook.hook == kChangerChannelsHook) return changer_channels(scope, out);
  if (&form == &coins_page_form() && hook.hook == kTableEntriesHook)
    return table_entries(scope.record.payment.coin_table, "payment.coin_table_", m::coin_box, scope, out);
  if (&form == &bills_page_form() && hook.hook == kTableEntriesHook)
    return table_entries(scope.record.payment.bill_table, "payment.bill_table_", m::bill_box, scope, out);
  describe_page_hook(form, hook, scope, out);
}

}  // namespace mervik::listing
