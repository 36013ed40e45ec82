// What each kind of row shows for a stored value and what it stores for what the
// user entered, on a real settings record, without widgets.
#include <gtest/gtest.h>

#include <memory>

#include "common/display_charset.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/shell/money_error_message.hpp"
#include "configurator/shell/row_logic.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik::form {
namespace {

constexpr Message kLabel{"Метка", "Label", "Beschriftung", "Libellé"};
constexpr Message kBad{"Плохо", "Bad", "Schlecht", "Mauvais"};
constexpr Message kBad2{"Плохо 2", "Bad 2", "Schlecht 2", "Mauvais 2"};

class RowLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    record = std::make_unique<SettingsRecord>();
    reset_to_empty(*record);
  }
  EditorState show(const Row& row, unsigned section = 0) const { return show_row(row, record.get(), section, env); }
  Refusal store(const Row& row, const EditorState& s, unsigned section = 0) {
    return store_row(row, s, record.get(), section, env);
  }
  static EditorState typed(bool checked, std::u16string text, std::u16string text2 = u"") {
    EditorState s;
    s.checked = checked;
    s.texts[0] = std::move(text);
    s.texts[1] = std::move(text2);
    return s;
  }
  static EditorState chosen(int choice, std::u16string text = u"") {
    EditorState s;
    s.choice = choice;
    s.texts[0] = std::move(text);
    return s;
  }
  std::unique_ptr<SettingsRecord> record;
  FormEnv env;
};

// A refused value says what the field takes, under the row's own message; the money
// messages name their field.
TEST_F(RowLogic, RefusalsSayWhatIsAllowed) {
  const Row timeout = number(kLabel, MERVIK_BOUND(machine.product_display_timeout), 1, 99, 0xFF, kBad);
  const Row flag = number(kLabel, MERVIK_BOUND(machine.buzzer_volume), 0, 1, 0xFF, kBad);
  const Row span = min_sec(kLabel, MERVIK_BOUND(payment.credit_timeout), 1092, 0xFFFFFFFF, kBad, kBad2);
  const Row credit = money(kLabel, MERVIK_BOUND(machine.currency_code), kLabel);
  struct Case {
    const Row* row;
    EditorState entered;
    uint8_t language;
    const char* text;
    int field;
  } cases[] = {
      {&timeout, typed(true, u"100"), kEnglish, "Bad\nAllowed: 1 to 99.", 0},
      {&timeout, typed(true, u"x"), kGerman, "Schlecht\nZulässig: 1 bis 99.", 0},
      {&flag, typed(true, u"2"), kEnglish, "Bad\nAllowed: 0 or 1.", 0},
      {&flag, typed(true, u"2"), kRussian, "Плохо\nДопустимо: 0 или 1.", 0},
      {&span, typed(true, u"1093", u"0"), kEnglish, "Bad\nAllowed: 0 to 1092.", 0},
      {&span, typed(true, u"2", u"75"), kFrench, "Mauvais 2\nValeurs admises\u00a0: de 0 à 59.", 1},
      {&credit, typed(true, u"1.234"), kEnglish, "Label error. Too much digits after the decimal point.", 0},
  };
  for (const Case& c : cases) {
    env.language_index = c.language;
    const Refusal r = store(*c.row, c.entered);
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(refusal_text(r, c.language), c.text);
    EXPECT_EQ(r.field_index, c.field) << c.text;
  }
}

// A number behind a box: its range as shown, the shown offset (the sugar step is
// shown one above what it holds) and what a cleared box stores.
TEST_F(RowLogic, NumberBehindABox) {
  const Row timeout = number(kLabel, MERVIK_BOUND(machine.product_display_timeout), 1, 99, 0xFF, kBad).unset_shows(5);
  record->machine.product_display_timeout = 0xFF;
  EXPECT_EQ(show(timeout), typed(false, u"5"));
  record->machine.product_display_timeout = 42;
  EXPECT_EQ(show(timeout), typed(true, u"42"));

  struct Case {
    EditorState entered;
    bool refused;
    int stored;
  } cases[] = {
      {typed(true, u"99"), false, 99},  {typed(true, u" 7 "), false, 7}, {typed(true, u"150"), true, 0},
      {typed(true, u"0"), true, 0},     {typed(true, u""), true, 0},     {typed(true, u"1x"), true, 0},
      {typed(false, u"150"), false, 0xFF},
  };
  for (const Case& c : cases) {
    record->machine.product_display_timeout = 42;
    Refusal r = store(timeout, c.entered);
    EXPECT_EQ(r.message, c.refused ? &kBad : nullptr) << utf16_to_utf8(c.entered.texts[0]);
    EXPECT_EQ(record->machine.product_display_timeout, c.refused ? 42 : c.stored) << utf16_to_utf8(c.entered.texts[0]);
  }

  const Row sugar = number(kLabel, MERVIK_BOUND_PER(hot.sugar_step), 1, 10, 0xFF, kBad).shown_plus(1);
  record->hot.sugar_step[1] = 9;
  EXPECT_EQ(show(sugar, 1), typed(true, u"10"));
  EXPECT_FALSE(store(sugar, typed(true, u"1"), 1));
  EXPECT_EQ(record->hot.sugar_step[1], 0);
  EXPECT_EQ(record->hot.sugar_step[0], 0xFF) << "section 1 is not touched";
  EXPECT_TRUE(store(sugar, typed(true, u"11"), 1));

  // A box reading "Don't change": ticked stores "don't change".
  const Row cups = number_unless(kLabel, MERVIK_BOUND_PER(hot.cups_below_sensor), 0, 5, 0xFF, kBad);
  record->hot.cups_below_sensor[0] = 3;
  EXPECT_EQ(show(cups), typed(false, u"3"));
  EXPECT_FALSE(store(cups, typed(true, u"3")));
  EXPECT_EQ(record->hot.cups_below_sensor[0], 0xFF);
}

TEST_F(RowLogic, SignedTemperaturesAndTheirRule) {
  const Row min_row = number(kLabel, MERVIK_BOUND_PER(hot.coffee_temp_min), 5, 110, -128, kBad);
  const Row max_row = number(kLabel, MERVIK_BOUND_PER(hot.coffee_temp_max), 5, 110, -128, kBad2);
  const Row rule = min_max(kBad2);
  EXPECT_FALSE(store(min_row, typed(true, u"90")));
  EXPECT_FALSE(store(max_row, typed(true, u"80")));
  EXPECT_EQ(check_min_max(rule, min_row, max_row, record.get(), 0).message, &kBad2);
  EXPECT_FALSE(store(max_row, typed(false, u"80")));
  EXPECT_EQ(record->hot.coffee_temp_max[0], -128);
  EXPECT_FALSE(check_min_max(rule, min_row, max_row, record.get(), 0)) << "a clear maximum sets no limit";
  EXPECT_TRUE(store(min_row, typed(true, u"-5")));
}

// Money: with and without a presence bit, in the document's decimal places.
TEST_F(RowLogic, MoneyAmounts) {
  const Row credit = money(kLabel, MERVIK_BOUND(machine.currency_code), kLabel);
  record->machine.currency_code = 1250;
  EXPECT_EQ(show(credit), typed(true, u"12.50"));
  env.money_decimals = 0;
  EXPECT_EQ(show(credit), typed(true, u"1250"));
  env.money_decimals = 2;
  // A decimal comma counts in the languages that write one.
  env.language_index = kGerman;
  EXPECT_FALSE(store(credit, typed(true, u"3,5")));
  EXPECT_EQ(record->machine.currency_code, 350u);
  env.language_index = kEnglish;
  EXPECT_EQ(store(credit, typed(true, u"3,5")).message, &msg::shell::money_bad_character);
  record->machine.currency_code = 1250;
  Refusal r = store(credit, typed(true, u"1.234"));
  EXPECT_EQ(r.message, &msg::shell::money_too_many_decimals);
  EXPECT_EQ(r.name, &kLabel) << "the money messages name their field";
  EXPECT_EQ(record->machine.currency_code, 1250u);
  EXPECT_FALSE(store(credit, typed(false, u"")));
  EXPECT_EQ(record->machine.currency_code, 0xFFFFFFFFu);

  const Row change = money(kLabel, MERVIK_BOUND(payment.max_change), kLabel)
                         .present_by(MERVIK_BOUND(payment.payment_presence), kMaxChangeSet);
  EXPECT_EQ(show(change).checked, false);
  EXPECT_FALSE(store(change, typed(true, u"0")));
  EXPECT_EQ(record->payment.max_change, 0u);
  EXPECT_EQ(record->payment.payment_presence, kMaxChangeSet) << "zero is an amount here";
  EXPECT_EQ(show(change), typed(true, u"0.00"));
  EXPECT_FALSE(store(change, typed(false, u"")));
  EXPECT_EQ(record->payment.payment_presence, 0u);
}

// "Don't change" / "Disable" / "Set:" with the editor behind "Set:".
TEST_F(RowLogic, ChoiceWithAnEditor) {
  static constexpr Item kThree[] = {dont_change_item(msg::shell::dont_change, 0xFFFFFFFF),
                                    pick(msg::shell::choice_disable, 0), set_item(kLabel)};
  const Row currency = choice_set(kLabel, MERVIK_BOUND(machine.currency_code), kThree, Kind::Hex, 1, 0xFFFF, kBad)
                           .with_digits(4);
  struct Shown {
    uint32_t stored;
    int choice;
    std::u16string text;
  } shown[] = {{0, 1, u""}, {7, 2, u"0007"}, {0xFFFF, 2, u"FFFF"}, {0x10000, 0, u""}, {0xFFFFFFFF, 0, u""}};
  for (const Shown& c : shown) {
    record->machine.currency_code = c.stored;
    EXPECT_EQ(show(currency), chosen(c.choice, c.text)) << c.stored;
  }
  for (const char16_t* bad : {u"0000", u"", u"12G4", u"0", u"12345"}) {
    EXPECT_EQ(store(currency, chosen(2, bad)).message, &kBad) << utf16_to_utf8(bad);
  }
  EXPECT_FALSE(store(currency, chosen(2, u"abcd")));
  EXPECT_EQ(record->machine.currency_code, 0xABCDu);
  EXPECT_FALSE(store(currency, chosen(0, u"abcd")));
  EXPECT_EQ(record->machine.currency_code, 0xFFFFFFFFu);

  // A money amount whose "don't change" is its presence bit: "Disable" is a set 0.
  static constexpr Item kLift[] = {dont_change_item(msg::shell::dont_change, 0), pick(msg::shell::choice_disable, 0),
                                   set_item(kLabel)};
  const Row lift = choice_set(kLabel, MERVIK_BOUND(payment.lift_limit_value), kLift, Kind::Money, 0, 0, kBad)
                       .present_by(MERVIK_BOUND(payment.payment_presence), kLiftLimitValueSet);
  EXPECT_EQ(show(lift).choice, 0);
  EXPECT_FALSE(store(lift, chosen(1)));
  EXPECT_EQ(record->payment.payment_presence, kLiftLimitValueSet);
  EXPECT_EQ(show(lift).choice, 1);
  EXPECT_FALSE(store(lift, chosen(2, u"2.5")));
  EXPECT_EQ(record->payment.lift_limit_value, 250u);
  EXPECT_EQ(show(lift), chosen(2, u"2.50"));
  EXPECT_FALSE(store(lift, chosen(0)));
  EXPECT_EQ(record->payment.payment_presence, 0u);
}

// A group whose value matches none of its buttons shows none checked, and storing
// it then keeps the document's value instead of writing an old choice over it.
TEST_F(RowLogic, ChoiceMatchingNoButton) {
  static constexpr Item kFan[] = {pick(kLabel, 1), pick(kBad, 0), pick(kBad2, 2)};
  const Row fan = choice(kLabel, MERVIK_BOUND_PER(hot.fan_speed), kFan);
  record->hot.fan_speed[0] = 0xFF;
  EXPECT_EQ(show(fan).choice, -1);
  EXPECT_FALSE(store(fan, chosen(-1)));
  EXPECT_EQ(record->hot.fan_speed[0], 0xFF);
  record->hot.fan_speed[0] = 0;
  EXPECT_EQ(show(fan).choice, 1);
}

// Radio buttons and a "Don't change" box that adds 2 (the doser sensor's polarity).
TEST_F(RowLogic, ChoiceWithAnOffsetBox) {
  static constexpr Item kNoYes[] = {pick(msg::shell::choice_no, 0), pick(msg::shell::choice_yes, 1)};
  const Row doser = choice_offset(kLabel, MERVIK_BOUND_PER(hot.doser_polarity), kNoYes, msg::shell::dont_change, 2, 0xFF);
  struct Case {
    uint8_t stored;
    int choice;
    bool box;
  } cases[] = {{0, 0, false}, {1, 1, false}, {2, 0, true}, {3, 1, true}, {0xFF, -1, false}};
  for (const Case& c : cases) {
    record->hot.doser_polarity[0] = c.stored;
    EditorState s = show(doser);
    EXPECT_EQ(s.choice, c.choice) << int{c.stored};
    EXPECT_EQ(s.checked, c.box) << int{c.stored};
    record->hot.doser_polarity[0] = 77;
    EXPECT_FALSE(store(doser, s));
    EXPECT_EQ(record->hot.doser_polarity[0], c.stored) << "stored back as it was shown";
  }
}

TEST_F(RowLogic, ListsRefuseNoSelection) {
  static constexpr Item kItems[] = {pick(kLabel, 0), pick(kBad, 1), dont_change_item(msg::shell::list_dont_change, 0xFF)};
  const Row primary = list(kLabel, MERVIK_BOUND(machine.primary_language), kItems, kBad2);
  record->machine.primary_language = 9;
  EXPECT_EQ(show(primary).choice, 2);
  EXPECT_EQ(store(primary, chosen(-1)).message, &kBad2);
  EXPECT_FALSE(store(primary, chosen(1)));
  EXPECT_EQ(record->machine.primary_language, 1);
}

// Texts in the display's character set: too long, or with characters the display
// lacks (shown again with "?" or, where the page says so, "Ø"), are refused.
TEST_F(RowLogic, DisplayTexts) {
  const Row greeting = display_text(kLabel, MERVIK_BOUND(machine.display_text), 20, kBad, kBad2);
  Refusal r = store(greeting, typed(true, u"Кофе \u20BF"));  // Cyrillic is on the display, the bitcoin sign not
  EXPECT_EQ(r.message, &kBad2);
  EXPECT_EQ(refusal_text(r, kEnglish), "Bad 2\nThe machine's display cannot show: \u201C\u20BF\u201D")
      << "the refusal names the characters";
  ASSERT_TRUE(r.shown_text);
  EXPECT_EQ(*r.shown_text, u"Кофе ?");
  EXPECT_EQ(record->machine.display_text[0], u'\0') << "nothing stored";
  EXPECT_FALSE(store(greeting, typed(true, *r.shown_text))) << "accepted once replaced";
  EXPECT_EQ(std::u16string(record->machine.display_text), u"Кофе ?");
  EXPECT_EQ(store(greeting, typed(true, std::u16string(21, u'a'))).message, &kBad);

  r = store(greeting.replaced_by(u'\u00D8'), typed(true, u"a\u20BFb"));
  ASSERT_TRUE(r.shown_text);
  EXPECT_EQ(*r.shown_text, u"a\u00D8b");
  EXPECT_FALSE(store(greeting, typed(false, u"abc")));
  EXPECT_EQ(record->machine.display_text[0], u'\0');
}

// Plain texts: a length and printable ASCII (the SMS access code).
TEST_F(RowLogic, PlainTexts) {
  const Row sms = plain_text(kLabel, MERVIK_BOUND(communication.sms_access_code), 8, 8, kBad, kBad2);
  EXPECT_EQ(store(sms, typed(true, u"1234567")).message, &kBad);
  EXPECT_EQ(store(sms, typed(true, u"1234567\u00E9")).message, &kBad2);
  EXPECT_FALSE(store(sms, typed(true, u"abcd 123")));
  EXPECT_STREQ(record->communication.sms_access_code, "abcd 123");
  EXPECT_EQ(show(sms), typed(true, u"abcd 123"));
}

TEST_F(RowLogic, TimesOfDay) {
  const Row start = time_of_day(kLabel, MERVIK_BOUND(machine.power_saving_start), 0xFFFFFFFF, kBad);
  record->machine.power_saving_start = 73000;
  EXPECT_EQ(show(start), typed(true, u"73000"));
  record->machine.power_saving_start = 240000;
  EXPECT_EQ(show(start), typed(false, u"0"));
  EXPECT_EQ(store(start, typed(true, u"240000")).message, &kBad);
  EXPECT_EQ(store(start, typed(true, u"126000")).message, &kBad);
  EXPECT_FALSE(store(start, typed(true, u"235959")));
  EXPECT_EQ(record->machine.power_saving_start, 235959u);
}

// Minutes and seconds of one span; a span of 1..65535 s limits the seconds at both
// ends (no 0:00, at most 15 s past 1092 minutes).
TEST_F(RowLogic, MinutesAndSeconds) {
  const Row timeout = min_sec(kLabel, MERVIK_BOUND(payment.nfc_credit_timeout), 1092, 0xFFFFFFFF, kBad, kBad2)
                          .spanning_1_to_65535();
  record->payment.nfc_credit_timeout = 125;
  EXPECT_EQ(show(timeout), typed(true, u"2", u"5"));
  struct Case {
    const char16_t *minutes, *seconds;
    const Message* refusal;
    uint32_t stored;
  } cases[] = {
      {u"1092", u"15", nullptr, 65535}, {u"1092", u"16", &kBad2, 0}, {u"0", u"0", &kBad2, 0},
      {u"0", u"1", nullptr, 1},         {u"1093", u"0", &kBad, 0},   {u"x", u"1", &kBad, 0},
      {u"3", u"60", &kBad2, 0},
  };
  for (const Case& c : cases) {
    record->payment.nfc_credit_timeout = 7;
    EXPECT_EQ(store(timeout, typed(true, c.minutes, c.seconds)).message, c.refusal) << utf16_to_utf8(c.minutes);
    EXPECT_EQ(record->payment.nfc_credit_timeout, c.refusal ? 7u : c.stored);
  }
  EXPECT_EQ(seconds_range(timeout, 0).min, 1);
  EXPECT_EQ(seconds_range(timeout, 1092).max, 15);
  EXPECT_EQ(seconds_range(min_sec(kLabel, MERVIK_BOUND_PER(snack.alarm_duration), 1092, 0xFFFFFFFF, kBad, kBad2), 0).min, 0);
}

// Minutes and seconds of a span the record carries only up to a limit: the pick-up
// timeout (at most 255 s, so 4 min 15 s) and the alarm (0..65535 s, 0:00 allowed).
TEST_F(RowLogic, MinutesAndSecondsUpToALimit) {
  const Row pickup =
      min_sec(kLabel, MERVIK_BOUND_PER(snack.pickup_timeout), 4, 0xFFFF, kBad, kBad2).at_most_seconds(255);
  const Row alarm =
      min_sec(kLabel, MERVIK_BOUND_PER(snack.alarm_duration), 1092, 0xFFFFFFFF, kBad, kBad2).at_most_seconds(65535);
  struct Case {
    const Row* row;
    const char16_t *minutes, *seconds;
    const Message* refusal;
    int64_t stored;
  } cases[] = {
      {&pickup, u"4", u"15", nullptr, 255}, {&pickup, u"4", u"16", &kBad2, 0}, {&pickup, u"4", u"59", &kBad2, 0},
      {&pickup, u"3", u"59", nullptr, 239}, {&pickup, u"0", u"0", nullptr, 0}, {&pickup, u"5", u"0", &kBad, 0},
      {&alarm, u"1092", u"15", nullptr, 65535}, {&alarm, u"1092", u"16", &kBad2, 0},
      {&alarm, u"0", u"0", nullptr, 0},         {&alarm, u"1091", u"59", nullptr, 65519},
  };
  for (const Case& c : cases) {
    store_number(record.get(), c.row->bound.field, 1, 77);
    EXPECT_EQ(store(*c.row, typed(true, c.minutes, c.seconds), 1).message, c.refusal)
        << utf16_to_utf8(c.minutes) << ":" << utf16_to_utf8(c.seconds);
    EXPECT_EQ(load_number(record.get(), c.row->bound.field, 1), c.refusal ? 77 : c.stored);
  }
  EXPECT_EQ(seconds_range(pickup, 3).max, 59);
  EXPECT_EQ(seconds_range(pickup, 4).max, 15);
  EXPECT_EQ(seconds_range(alarm, 1092).max, 15);
  // A stored value beyond the limit is not a span the row can show.
  record->snack.pickup_timeout[0] = 256;
  EXPECT_FALSE(show(pickup).checked);
  record->snack.pickup_timeout[0] = 255;
  EXPECT_EQ(show(pickup), typed(true, u"4", u"15"));
}

// A number whose page range is narrower than the record's: a value the record holds
// outside the page's range still shows, ticked, and is refused until brought in
// range, never dropped to "don't change" unseen.
TEST_F(RowLogic, NumberSetWithinTheRecordsWiderRange) {
  const Row top = number(kLabel, MERVIK_BOUND_PER(snack.top_temp_min), -10, 60, -128, kBad).set_within(-127, 127);
  record->snack.top_temp_min[1] = -50;
  EXPECT_EQ(show(top, 1), typed(true, u"-50"));
  EXPECT_TRUE(row_value_set(top, record.get(), 1));
  EXPECT_EQ(store(top, show(top, 1), 1).message, &kBad);
  EXPECT_EQ(record->snack.top_temp_min[1], -50);
  EXPECT_FALSE(store(top, typed(true, u"-10"), 1));
  EXPECT_EQ(record->snack.top_temp_min[1], -10);
  record->snack.top_temp_min[1] = -128;
  EXPECT_FALSE(show(top, 1).checked) << "the record's \"don't change\" stays unset";
}

// 64-bit hexadecimal whose "don't change" is a presence bit (the external card key).
TEST_F(RowLogic, SixtyFourBitHex) {
  const Row key = hex(kLabel, MERVIK_BOUND(payment.ext_card_key), 16, 0, 0, 0, kBad)
                      .present_by(MERVIK_BOUND(payment.ext_card_presence), kExtCardKeySet);
  EXPECT_FALSE(store(key, typed(true, u"fedcba9876543210")));
  EXPECT_EQ(record->payment.ext_card_key.get(), 0xFEDCBA9876543210u);
  EXPECT_EQ(show(key), typed(true, u"FEDCBA9876543210"));
  EXPECT_EQ(store(key, typed(true, u"fedcba98765432100")).message, &kBad);
  EXPECT_EQ(store(key, typed(true, u"12 4")).message, &kBad);
  EXPECT_FALSE(store(key, typed(false, u"")));
  EXPECT_EQ(record->payment.ext_card_presence & kExtCardKeySet, 0);
  // Only the bit goes: a page left unchanged with its box clear stores the same bytes.
  EXPECT_EQ(record->payment.ext_card_key.get(), 0xFEDCBA9876543210u);
}

TEST_F(RowLogic, AddressesInFourParts) {
  const Row ip = address(kLabel, MERVIK_BOUND(communication.lan_addresses[1]), kBad)
                     .present_by(MERVIK_BOUND(communication.lan_address_flags), 1u << 1);
  EditorState s = typed(true, u"192");
  s.texts[1] = u"168";
  s.texts[2] = u"0";
  // A missing part and a part out of range are two messages, each about its part.
  Refusal r = store(ip, s);
  EXPECT_EQ(r.message, &kBad) << "a part is missing";
  EXPECT_EQ(r.field_index, 3);
  s.texts[3] = u"256";
  r = store(ip, s);
  EXPECT_EQ(r.message, &msg::shell::address_part_range);
  EXPECT_EQ(r.field_index, 3);
  s.texts[1] = u"300";
  EXPECT_EQ(store(ip, s).field_index, 1);
  s.texts[1] = u"168";
  EXPECT_EQ(record->communication.lan_address_flags, 0) << "nothing stored";
  s.texts[3] = u"10";
  EXPECT_FALSE(store(ip, s));
  EXPECT_EQ(record->communication.lan_addresses[1][3], 10);
  EXPECT_EQ(record->communication.lan_address_flags, 2);
  EXPECT_EQ(show(ip), s);
}

}  // namespace
}  // namespace mervik::form
