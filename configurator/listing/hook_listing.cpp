#include "configurator/listing/hook_listing.hpp"

#include <span>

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
  const Message* labels[] = {nullptr, &m::mdb_executive, &m::parallel, &m::binary};
  const std::string title = scope.text(m::coin_changer_type);
  add(out, scope, "payment.parallel_changer", title, scope.text(*labels[static_cast<int>(c.type)]),
      choice_value(static_cast<int>(c.type)));
  if (!payment_form::is_parallel_type(c.type)) return;
  add(out, scope, "payment.parallel_changer.german_protocol", title,
      scope.text(c.german_protocol ? m::german_protocol : m::italian_protocol), flag_value(c.german_protocol));
  add(out, scope, "payment.parallel_changer.inverted_inhibit", title,
      scope.text(c.inverted_inhibit ? m::inverted_inhibit : m::normal_inhibit), flag_value(c.inverted_inhibit));
}

// Sixteen entries numbered from 1 (coins, bills or the parallel changer's channels), each
// in its box "Coin n"; the ones left "don't change" are not in the file.
void table_entries(std::span<const MoneyTableEntry> entries, const char* prefix, const Scope& scope,
                   std::vector<ListedSetting>& out) {
  for (unsigned n = 1; n <= entries.size(); ++n) {
    const MoneyTableEntry& entry = entries[n - 1];
    const payment_form::TableEntryState s = payment_form::show_table_entry(entry, scope.decimals);
    if (s.dont_change) continue;
    const MessageArg number(n);
    Scope in_box = scope;
    in_box.box = format_message(m::coin_box, scope.language, {&number, 1});
    const std::string key = std::string(prefix) + std::to_string(n);
    add(out, in_box, key + ".enabled", scope.text(msg::shell::choice_enable),
        scope.text(s.enabled ? msg::shell::choice_yes : msg::shell::choice_no), flag_value(s.enabled));
    add(out, in_box, key + ".value", "", s.amount, money_value(scope, entry.value));
  }
}

// The channels count only for a parallel changer: the file carries them then.
void changer_channels(const Scope& scope, std::vector<ListedSetting>& out) {
  const PaymentSettings& p = scope.record.payment;
  if (!payment_form::is_parallel_type(payment_form::show_changer(p.parallel_changer).type)) return;
  table_entries(p.parallel_channels, "payment.parallel_channels_", scope, out);
}

}  // namespace

bool hook_titles_next_row(const form::PageForm& form, const form::Row& hook) {
  return &form == &tokens_page_form() && hook.hook == kTokenMaxPriceHook;
}

void describe_hook(const form::PageForm& form, const form::Row& hook, const Scope& scope,
                   std::vector<ListedSetting>& out) {
  if (&form == &cards_page_form() && hook.hook == kCardBonusHook) return card_bonus(scope, out);
  if (&form == &coiner_page_form() && hook.hook == kChangerTypeHook) return changer_type(scope, out);
  if (&form == &coiner_page_form() && hook.hook == kChangerChannelsHook) return changer_channels(scope, out);
  if (&form == &coins_page_form() && hook.hook == kTableEntriesHook)
    return table_entries(std::span(scope.record.payment.coin_table).subspan(1), "payment.coin_table_", scope, out);
  if (&form == &bills_page_form() && hook.hook == kTableEntriesHook)
    return table_entries(std::span(scope.record.payment.bill_table).subspan(1), "payment.bill_table_", scope, out);
  describe_page_hook(form, hook, scope, out);
}

}  // namespace mervik::listing
