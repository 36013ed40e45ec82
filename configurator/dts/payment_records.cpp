// Payment device records: MDB, PAYOUT, CARD, CARDINCENTIVE, CASH, COINVALUE, TOKEN,
// BILLVALUE, PARALLEL, PARALLELVALUE and EXTCARD.
#include "common/element_readers.hpp"
#include "configurator/dts/payment_record_messages.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_messages.hpp"
#include "configurator/dts/record_table.hpp"

namespace mervik::config {

namespace {

// F names a member of SettingsRecord for the element tables. PER is used only in the TOKEN table,
// whose record has four instances, so each of its elements names a member that has one value per
// instance.
#define F(member) MERVIK_FIELD(SettingsRecord, member)
#define PER(member) MERVIK_FIELD_PER(SettingsRecord, member)

// A money value whose "don't change" state is its bit in payment_presence.
constexpr Element money(Field f, uint32_t bit, const Message& m) {
  // The range is the whole uint32_t, so any value that parses is accepted, 0 included. The given
  // bit in payment_presence is what tells a stored value apart from one left unchanged.
  return number(f, 0, 0xFFFFFFFF, m).present_by(F(payment.payment_presence), bit);
}

// Four on/off switches, one for each MDB device, and none has a presence bit.
constexpr Element kMdbElements[] = {
    flag(F(payment.mdb_changer_off), msg::mdb_changer_bad),
    flag(F(payment.mdb_bill_acceptor_off), msg::mdb_bill_bad),
    flag(F(payment.mdb_cashless_off), msg::mdb_cashless_bad),
    flag(F(payment.mdb_cashless2_off), msg::mdb_cashless2_bad),
};
// MDB has no instance count and no beyond message, so it is a single line with fixed fields.
constexpr Record kMdb{.name = "MDB", .elements = kMdbElements};

// The three-way settings (0..2) and the algorithm (0..3) are range-checked. The four money values
// each carry their own presence bit, so each can be left unchanged on its own.
constexpr Element kPayoutElements[] = {
    number(F(payment.no_change_accept), 0, 2, msg::payout_no_change_bad),
    number(F(payment.credit_timeout), 0, 65535, msg::payout_credit_timeout_bad),
    money(F(payment.max_change), kMaxChangeSet, msg::payout_max_change_bad),
    number(F(payment.payout_algorithm), 0, 3, msg::payout_algorithm_bad),
    number(F(payment.no_change_condition), 0, 2, msg::payout_no_change_condition_bad),
    flag(F(payment.change_speed), msg::payout_speed_bad),
    money(F(payment.credit_over_change), kCreditOverChangeSet, msg::payout_over_change_bad),
    number(F(payment.lift_limit_count), 0, 65535, msg::payout_lift_count_bad),
    money(F(payment.lift_limit_value), kLiftLimitValueSet, msg::payout_lift_value_bad),
    money(F(payment.unrecognized_coin_value), kUnrecognizedCoinSet, msg::payout_unrecognized_coin_bad),
    flag(F(payment.rejected_coin_return), msg::payout_rejected_return_bad),
};
constexpr Record kPayout{.name = "PAYOUT", .elements = kPayoutElements};

// cashless_timeout accepts only 0..3, while the two card limits take any 32-bit value gated by
// their own presence bits.
constexpr Element kCardElements[] = {
    money(F(payment.card_charge_limit), kCardChargeLimitSet, msg::card_charge_limit_bad),
    money(F(payment.max_card_credit), kMaxCardCreditSet, msg::card_max_credit_bad),
    flag(F(payment.card_charging_off), msg::card_charging_bad),
    number(F(payment.cashless_timeout), 0, 3, msg::card_timeout_bad),
    flag(F(payment.single_transaction), msg::card_single_transaction_bad),
    flag(F(payment.mixed_vends_off), msg::card_mixed_vends_bad),
    flag(F(payment.always_idle_off), msg::card_always_idle_bad),
};
constexpr Record kCard{.name = "CARD", .elements = kCardElements};

// Both elements or none: one presence bit for the pair.
constexpr Element kCardIncentiveElements[] = {
    money(F(payment.bonus_threshold), kCardBonusSet, msg::card_bonus_threshold_bad),
    number(F(payment.bonus_percent), 0, 255, msg::card_bonus_bad).present_by(F(payment.payment_presence), kCardBonusSet),
};
// This Record is used for writing and is listed in payment_record_tables. CARDINCENTIVE lines are
// parsed by parse_card_incentive instead, because the handler table maps the name there.
constexpr Record kCardIncentive{.name = "CARDINCENTIVE", .elements = kCardIncentiveElements,
                                .beyond = &msg::beyond_version_higher_the};

// Only max_cash_credit has a presence bit. The other nine fields are flags.
constexpr Element kCashElements[] = {
    money(F(payment.max_cash_credit), kMaxCashCreditSet, msg::cash_max_credit_bad),
    flag(F(payment.change_off), msg::cash_change_bad),
    flag(F(payment.commit_to_vend), msg::cash_change_without_vend_bad),
    flag(F(payment.bills_with_card_only), msg::cash_bills_with_card_bad),
    flag(F(payment.coins_with_card_only), msg::cash_coins_with_card_bad),
    flag(F(payment.multivend), msg::cash_multivend_bad),
    flag(F(payment.change_motor), msg::cash_change_motor_bad),
    flag(F(payment.immediate_change), msg::cash_immediate_change_bad),
    flag(F(payment.change_motor_always), msg::cash_change_motor_always_bad),
    flag(F(payment.nonvolatile_credit), msg::cash_nonvolatile_bad),
};
constexpr Record kCash{.name = "CASH", .elements = kCashElements};

// Token t is instance t-1; its value is set by bit t-1 of token_value_set.
constexpr Element kTokenElements[] = {
    flag(PER(payment.token_enabled), msg::token_enable_bad),
    flag(PER(payment.token_valued), msg::token_type_bad),
    number(PER(payment.token_values), 0, 0xFFFFFFFF, msg::token_value_bad).present_by(F(payment.token_value_set), 1),
    flag(PER(payment.token_for_change), msg::token_for_change_bad),
    flag(PER(payment.token_snack1), msg::token_snack1_bad),
    flag(PER(payment.token_snack2), msg::token_snack2_bad),
    flag(PER(payment.token_coffee1), msg::token_coffee1_bad),
    flag(PER(payment.token_coffee2), msg::token_coffee2_bad),
};
// Instances are numbered from 1 on the line, so TOKEN*1 fills instance 0. A bad instance number is
// reported with token_number_bad.
constexpr Record kToken{.name = "TOKEN", .instance_count = 4, .instance_first = 1,
                        .bad_instance = &msg::token_number_bad, .elements = kTokenElements};

// The key and the vector each have their own bit in ext_card_presence, so either one can be stored
// without the other.
constexpr Element kExtCardElements[] = {
    hex_value(F(payment.ext_card_key), 16, msg::ext_card_key_bad).present_by(F(payment.ext_card_presence), kExtCardKeySet),
    hex_value(F(payment.ext_card_vector), 16, msg::ext_card_vector_bad)
        .present_by(F(payment.ext_card_presence), kExtCardVectorSet),
    number(F(payment.ext_card_type), 0, 2, msg::ext_card_type_bad),
    flag(F(payment.hold_nfc_phone), msg::ext_card_hold_phone_bad),
    number(F(payment.nfc_credit_timeout), 0, 65535, msg::ext_card_nfc_timeout_bad),
    number(F(payment.ext_card_pricelist), 1, 3, msg::ext_card_pricelist_bad),
    number(F(payment.ext_reader_type), 0, 1, msg::ext_card_reader_type_bad),
};

// EXTCARD is written by write_extcard_record, apart from the other payment records.
constexpr Record kExtCard{.name = "EXTCARD", .elements = kExtCardElements};

#undef F
#undef PER

// Binding the Record as a template argument turns each table into a plain function that fits a
// RecordHandler entry, parsing into ctx.record.
template <const Record& R>
bool parse_record(LoadContext& ctx) {
  return parse_table_record(ctx, R, &ctx.record);
}

// CARDINCENTIVE: the threshold and the bonus are stored together or not at all.
bool parse_card_incentive(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  uint32_t threshold = 0, bonus = 0;
  // read_decimal's result is used as: positive for a number read, 0 for an empty field, negative
  // for a bad one. Only a number read counts as present.
  int n = read_decimal(r, threshold);
  bool has_threshold = n > 0;
  if (n < 0 && !ctx.ask(msg::card_bonus_threshold_bad)) return false;
  bool has_bonus = false;
  if (!r.line_ended) {
    n = read_decimal(r, bonus);
    // A bonus over 255 is treated as absent, because it is stored in a uint8_t.
    has_bonus = n > 0 && bonus <= 255;
    // If ask allows going on, parsing continues with the bonus marked absent. For example,
    // CARDINCENTIVE*500*300 then also raises card_threshold_without_bonus and stores nothing.
    if ((n < 0 || (n > 0 && bonus > 255)) && !ctx.ask(msg::card_bonus_bad)) return false;
  }
  if (!has_threshold && has_bonus && !ctx.ask(msg::card_bonus_without_threshold)) return false;
  if (has_threshold && !has_bonus && !ctx.ask(msg::card_threshold_without_bonus)) return false;
  // Nothing is written unless both values are good, so a half line never leaves a threshold
  // without its bonus.
  if (has_threshold && has_bonus) {
    PaymentSettings& p = ctx.record.payment;
    p.bonus_threshold = threshold;
    p.bonus_percent = static_cast<uint8_t>(bonus);
    p.payment_presence |= kCardBonusSet;
  }
  // Fields past the bonus are handed to beyond_version rather than reported as errors.
  if (!r.line_ended) return ctx.beyond_version(5, "CARDINCENTIVE", &msg::beyond_version_higher_the);
  return true;
}

// COINVALUE and BILLVALUE share their form: entry 0 is the "Enable all" switch,
// entries 1..16 an enabling and a value.
struct MoneyTableRecord {
  // Each message reference is bound to a static Message for the life of the constant.
  std::string_view name;
  const Message& number_bad;
  const Message& enabled_bad;
  const Message& value_bad;
  // This label is passed to beyond_version when entry 0 has fields after its switch.
  std::string_view entry0_label;
};
constexpr MoneyTableRecord kCoinValue{"COINVALUE", msg::coin_number_bad, msg::coin_enabled_bad,
                                      msg::coin_value_bad, "COINVALUE-0"};
constexpr MoneyTableRecord kBillValue{"BILLVALUE", msg::bill_number_bad, msg::bill_enabled_bad,
                                      msg::bill_value_bad, "BILLVALUE-0"};

MoneyTableEntry* table_of(PaymentSettings& p, const MoneyTableRecord& t) {
  // The choice goes by the object's address. Only kCoinValue itself selects coin_table, and any
  // other record, a copy of kCoinValue included, gets bill_table.
  return &t == &kCoinValue ? p.coin_table : p.bill_table;
}
const MoneyTableEntry* table_of(const PaymentSettings& p, const MoneyTableRecord& t) {
  return &t == &kCoinValue ? p.coin_table : p.bill_table;
}

template <const MoneyTableRecord& T>
bool parse_money_table(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  uint32_t index = 0;
  int n = read_decimal(r, index);
  // An empty, bad or too-large entry number drops the whole line before ask is consulted.
  if (n <= 0 || index >= kMoneyTableEntries) {
    skip_line(r);
    return ctx.ask(T.number_bad);
  }
  // A line holding only the entry number changes nothing.
  if (r.line_ended) return true;
  MoneyTableEntry& entry = table_of(ctx.record.payment, T)[index];
  uint32_t enabled = 0;
  n = read_decimal(r, enabled);
  // Only the enable field marks the entry as set. Flag bits other than kEntrySet and kEntryEnabled
  // are kept.
  if (n > 0 && enabled <= 1) {
    // The file's choice replaces the entry's, a 0 included.
    entry.flags = kEntrySet | (enabled ? kEntryEnabled : 0u) | (entry.flags & ~(kEntrySet | kEntryEnabled));
  } else if (n != 0 && !ctx.ask(T.enabled_bad)) {
    return false;
  }
  if (r.line_ended) return true;
  // Entry 0 has no value field, so anything after its switch is treated as content of a newer
  // version.
  if (index == 0) return ctx.beyond_version(5, T.entry0_label, &msg::beyond_version_higher);
  uint32_t value = 0;
  n = read_decimal(r, value);
  // An empty field or 0 keeps the current value. The value alone does not set kEntrySet, so the
  // writer skips it unless the entry was marked set.
  if (n > 0 && value != 0)
    entry.value = value;
  else if (n < 0 && !ctx.ask(T.value_bad))
    return false;
  if (r.line_ended) return true;
  return ctx.beyond_version(6, T.name, &msg::beyond_version_higher);
}

bool write_money_table(RecordWriter& w, const SettingsRecord& r, const MoneyTableRecord& t) {
  const MoneyTableEntry* table = table_of(r.payment, t);
  LineBuilder& line = w.scratch;
  // Unset entries are skipped, so the machine keeps its own setting for them. Entry 3, enabled
  // with value 50, gives name*3*1*50, and entry 0 gives only name*0*1 or name*0*0.
  for (unsigned i = 0; i < kMoneyTableEntries; ++i) {
    const MoneyTableEntry& e = table[i];
    if (!(e.flags & kEntrySet)) continue;
    w.begin_mc5(line, t.name);
    line.append('*');
    line.append_unsigned(i);
    line.append('*');
    line.append((e.flags & kEntryEnabled) ? '1' : '0');
    if (i > 0) {
      line.append('*');
      line.append_unsigned(e.value);
    }
    // The first line that fails to write stops the loop and the whole write.
    if (!w.mc5_line(line)) return false;
  }
  return true;
}

// TOKEN: a number outside 1..4 is a token of a newer machine, not an error.
bool parse_token(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  uint32_t token = 0;
  int n = read_decimal(r, token);
  // An empty token number is treated as bad, just like text that doesn't parse.
  if (n <= 0) {
    skip_line(r);
    return ctx.ask(msg::token_number_bad);
  }
  if (token < 1 || token > 4) {
    skip_line(r);
    // The warning state lives in the reader, so several unknown tokens raise
    // token_number_unsupported just once.
    return ctx.warn_once(r.beyond_version_warning, msg::token_number_unsupported);
  }
  if (r.line_ended) return true;
  // Token t is parsed into instance t - 1, and go_on decides whether loading continues.
  return parse_elements(ctx, kToken, &ctx.record, token - 1).go_on;
}

// PARALLEL: the bit set is built from the whole line and stored only when complete.
bool parse_parallel(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  static constexpr const Message* kBad[] = {&msg::parallel_enable_bad, &msg::parallel_type_bad,
                                            &msg::parallel_interface_bad, &msg::parallel_inhibit_bad};
  uint8_t bits = 0;
  bool used = false, incomplete = false;
  unsigned read = 0;
  // Field 0 decides whether the changer is used. Fields 1..3 each set bit i when they are 1; for
  // example, 1*0*1*1 gives kParallelIsSet | 1 | 4 | 8.
  for (unsigned i = 0; i < 4; ++i) {
    uint32_t v = 0;
    int n = read_decimal(r, v);
    ++read;
    if (n < 0 || (n > 0 && v > 1)) {
      skip_line(r);
      // Returning here leaves parallel_changer untouched, whatever ask answers.
      return ctx.ask(*kBad[i]);  // nothing of this line is kept
    }
    if (n == 0) {
      // An empty field after a used changer makes the line incomplete. An empty field 0 leaves
      // bits without kParallelIsSet, so nothing is stored.
      if (used) incomplete = true;
    } else if (i == 0) {
      bits = static_cast<uint8_t>(kParallelIsSet | v);
      used = v == 1;
    } else if (v == 1) {
      bits = static_cast<uint8_t>(bits | (1u << i));
    }
    if (r.line_ended) break;
  }
  // A used changer needs all four fields, so 1*0 is incomplete. This returns without storing, even
  // if ask lets loading go on.
  if ((used && read < 4) || incomplete) return ctx.ask(msg::parallel_incomplete);
  // PARALLEL*0 stores kParallelIsSet alone, which marks the changer as set and not used.
  if (bits & kParallelIsSet) ctx.record.payment.parallel_changer = bits;
  if (!r.line_ended) return ctx.beyond_version(7, "PARALLEL", &msg::beyond_version_higher_the);
  return true;
}

// PARALLELVALUE: a channel's enabling and value are stored together, and the channel
// counts as set.
bool parse_parallel_value(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  uint32_t channel = 0, enabled = 0, value = 0;
  int n = read_decimal(r, channel);
  // Channels are numbered from 1 on the line and stored at channel - 1.
  if (n <= 0 || channel < 1 || channel > kParallelChannels) {
    skip_line(r);
    return ctx.ask(msg::parallel_channel_number_bad);
  }
  // Each of the three fields is required. Any gap or bad field ends the line with nothing stored.
  if (r.line_ended) return ctx.ask(msg::parallel_channel_enable_missing);
  n = read_decimal(r, enabled);
  if (n <= 0 || enabled > 1) {
    skip_line(r);
    return ctx.ask(msg::parallel_channel_enable_bad);
  }
  if (r.line_ended) return ctx.ask(msg::parallel_channel_value_missing);
  n = read_decimal(r, value);
  if (n <= 0) {
    skip_line(r);
    return ctx.ask(msg::parallel_channel_value_bad);
  }
  MoneyTableEntry& c = ctx.record.payment.parallel_channels[channel - 1];
  c.value = value;
  // This overwrites all flag bits of the channel, unlike the coin and bill tables, which keep the
  // other bits.
  c.flags = kEntrySet | (enabled ? kEntryEnabled : 0u);
  // Extra fields go to beyond_version after the channel has already been stored.
  if (!r.line_ended) return ctx.beyond_version(6, "PARALLELVALUE");
  return true;
}

bool write_parallel(RecordWriter& w, const PaymentSettings& p) {
  // A changer never set by the file writes no PARALLEL line at all.
  if (!(p.parallel_changer & kParallelIsSet)) return true;
  LineBuilder& line = w.scratch;
  w.begin_mc5(line, "PARALLEL");
  line.append('*');
  const bool used = p.parallel_changer & kParallelUsed;
  line.append(used ? '1' : '0');
  // An unused changer is written as just PARALLEL*0, without the three detail fields.
  if (used)
    for (uint8_t bit : {kParallelBinary, kParallelGermanProtocol, kParallelInvertedInhibit}) {
      line.append('*');
      line.append((p.parallel_changer & bit) ? '1' : '0');
    }
  if (!w.mc5_line(line)) return false;
  // Channel lines are written only for a used changer.
  if (!used) return true;
  // Only the channels that are set: a missing line leaves the machine's channel as it is.
  for (unsigned n = 1; n <= kParallelChannels; ++n) {
    const MoneyTableEntry& c = p.parallel_channels[n - 1];
    if (!(c.flags & kEntrySet)) continue;
    w.begin_mc5(line, "PARALLELVALUE");
    line.append('*');
    line.append_unsigned(n);
    line.append('*');
    line.append((c.flags & kEntryEnabled) ? '1' : '0');
    line.append('*');
    line.append_unsigned(c.value);
    if (!w.mc5_line(line)) return false;
  }
  return true;
}

// Maps each record name to its parser. The table-driven records share parse_record, while the rest
// need custom parsing.
constexpr RecordHandler kHandlers[] = {
    {"MDB", parse_record<kMdb>},
    {"PAYOUT", parse_record<kPayout>},
    {"CARD", parse_record<kCard>},
    {"CARDINCENTIVE", parse_card_incentive},
    {"CASH", parse_record<kCash>},
    {"COINVALUE", parse_money_table<kCoinValue>},
    {"BILLVALUE", parse_money_table<kBillValue>},
    {"TOKEN", parse_token},
    {"PARALLEL", parse_parallel},
    {"PARALLELVALUE", parse_parallel_value},
    {"EXTCARD", parse_record<kExtCard>},
};

// Lists only the records described by Element tables. COINVALUE, BILLVALUE, PARALLEL and
// PARALLELVALUE have none.
constexpr const Record* kTables[] = {
    &kMdb, &kPayout, &kCard, &kCardIncentive, &kCash, &kToken, &kExtCard,
};

}  // namespace

bool write_payment_records(RecordWriter& w, const SettingsRecord& r) {
  // The records are written in this fixed order, and && stops at the first writer that fails.
  return write_record(w, kMdb, &r) && write_record(w, kPayout, &r) && write_record(w, kCard, &r) &&
         write_record(w, kCardIncentive, &r) && write_record(w, kCash, &r) && write_money_table(w, r, kCoinValue) &&
         write_record_instances(w, kToken, &r) && write_money_table(w, r, kBillValue) &&
         write_parallel(w, r.payment);
}

bool write_extcard_record(RecordWriter& w, const SettingsRecord& r) { return write_record(w, kExtCard, &r); }

// The span points at a static array, so it stays valid for the whole program.
std::span<const RecordHandler> payment_record_handlers() { return kHandlers; }

// Like the handler span, this views a static array and never dangles.
std::span<const Record* const> payment_record_tables() { return kTables; }

}  // namespace mervik::config
