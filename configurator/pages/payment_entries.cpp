/*
 * Converts the payment pages' control states to and from the settings model. Each show_ function
 * reads bits and amounts into a small struct of booleans and display strings. Each store_ function
 * writes such a struct back and returns an empty form::Refusal on success, or one that cites a
 * message and a field. Amounts go through format_money and parse_money with the caller's decimals,
 * so both directions use the same scale. A refused store writes nothing.
 */
#include "configurator/pages/payment_entries.hpp"

#include "common/display_charset.hpp"
#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/shell/money_text.hpp"

namespace mervik::payment_form {

namespace m = msg::payment_pages;

namespace {

// The text comes from money_error_message for the parse error, name is the field that text cites,
// and the last member is left as std::nullopt.
form::Refusal money_refusal(MoneyError error, const Message& name) {
  return {&money_error_message(error), &name, form::Icon::Error, std::nullopt};
}

}  // namespace

ChangerChoice show_changer(uint8_t bits) {
  ChangerChoice c;
  // Without kParallelIsSet the byte shows as DontChange whatever else it holds; for example, a
  // byte with only kParallelUsed shows DontChange.
  if (!(bits & kParallelIsSet)) return c;
  // A set byte without kParallelUsed is MDB/Executive. The protocol and inhibit bits are not read
  // here, so they show as false.
  if (!(bits & kParallelUsed)) {
    c.type = ChangerType::MdbExecutive;
    return c;
  }
  // Example: kParallelIsSet|kParallelUsed|kParallelBinary|kParallelGermanProtocol shows Binary
  // with german_protocol true and inverted_inhibit false.
  c.type = (bits & kParallelBinary) ? ChangerType::Binary : ChangerType::Parallel;
  c.german_protocol = bits & kParallelGermanProtocol;
  c.inverted_inhibit = bits & kParallelInvertedInhibit;
  return c;
}

uint8_t store_changer(const ChangerChoice& c) {
  uint8_t bits = 0;
  switch (c.type) {
    // These two cases return early and skip the flag bits below. So an MdbExecutive choice with
    // german_protocol ticked stores only kParallelIsSet, and it shows back with the flag false.
    case ChangerType::DontChange: return 0;
    case ChangerType::MdbExecutive: return kParallelIsSet;
    case ChangerType::Parallel: bits = kParallelIsSet | kParallelUsed; break;
    case ChangerType::Binary: bits = kParallelIsSet | kParallelUsed | kParallelBinary; break;
  }
  if (c.german_protocol) bits |= kParallelGermanProtocol;
  if (c.inverted_inhibit) bits |= kParallelInvertedInhibit;
  return bits;
}

ChannelState show_channel(const ParallelChannel& channel, unsigned decimals) {
  // The amount is formatted whether or not the channel is enabled.
  return {channel.enabled != 0, format_money(channel.value, decimals)};
}

form::Refusal store_channel(const ChannelState& state, ParallelChannel& channel, unsigned decimals) {
  MoneyResult amount = parse_money(state.amount, decimals);
  if (!amount.ok()) return money_refusal(amount.error, m::coin_value_name);
  // This is reached only after the amount parsed, so enabled and value change together or not at
  // all.
  channel.enabled = state.enabled ? 1 : 0;
  channel.value = amount.value;
  return {};
}

TableEntryState show_table_entry(const MoneyTableEntry& entry, unsigned decimals) {
  // dont_change is true exactly when kEntrySet is clear; the amount is formatted from value either
  // way.
  return {!(entry.flags & kEntrySet), (entry.flags & kEntryEnabled) != 0, format_money(entry.value, decimals)};
}

form::Refusal store_table_entry(const TableEntryState& state, MoneyTableEntry& entry, unsigned decimals,
                                bool bills) {
  if (state.dont_change) {
    entry.flags &= ~(kEntrySet | kEntryEnabled);
    return {};
  }
  MoneyResult amount = parse_money(state.amount, decimals);
  if (!amount.ok()) return money_refusal(amount.error, bills ? m::bill_value_name : m::coin_value_name);
  // Keeps every flag bit except enabled, sets kEntrySet, and sets enabled only when ticked. For
  // example, flags kEntrySet|kEntryEnabled with the box unticked become kEntrySet.
  entry.flags = (entry.flags & ~kEntryEnabled) | kEntrySet | (state.enabled ? kEntryEnabled : 0u);
  entry.value = amount.value;
  return {};
}

CardBonusState show_card_bonus(const PaymentSettings& p, unsigned decimals) {
  const bool set = p.payment_presence & kCardBonusSet;
  // When the bonus is not set, both fields show zero instead of the stored threshold and percent;
  // show never changes the model.
  return {set, format_money(set ? p.bonus_threshold : 0, decimals), std::to_string(set ? p.bonus_percent : 0)};
}

form::Refusal store_card_bonus(const CardBonusState& state, PaymentSettings& p, unsigned decimals) {
  if (!state.set) {
    p.payment_presence &= ~kCardBonusSet;
    return {};
  }
  std::optional<int64_t> percent = form::parse_number(utf8_to_utf16(state.percent));
  // The percent must be a whole number from 0 to 255, so the uint8_t cast below cannot wrap. Input
  // such as "300", "-1", or text that parse_number rejects gives bad_bonus with no field name.
  if (!percent || *percent < 0 || *percent > 255) return {&m::bad_bonus, nullptr, form::Icon::Error, std::nullopt};
  MoneyResult threshold = parse_money(state.threshold, decimals);
  if (!threshold.ok()) return money_refusal(threshold.error, m::bonus_threshold_name);
  // The writes come only after both checks passed, so a bad threshold also leaves a valid percent
  // unstored.
  p.bonus_threshold = threshold.value;
  p.bonus_percent = static_cast<uint8_t>(*percent);
  p.payment_presence |= kCardBonusSet;
  return {};
}

}  // namespace mervik::payment_form
