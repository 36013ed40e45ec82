// The logic behind the shared editors: money messages, time field, hex code (money
// amounts themselves: tests/common/money_text_test.cpp).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/display_charset.hpp"
#include "configurator/shell/address_text.hpp"
#include "configurator/shell/hex_code.hpp"
#include "configurator/shell/money_error_message.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/time_field.hpp"
#include "message_table_check.hpp"

namespace mervik {
namespace {

TEST(MoneyText, ErrorMessagesNameTheField) {
  EXPECT_EQ(format_message(money_error_message(MoneyError::TooManyDecimals), kEnglish, {{MessageArg("Max. credit")}}),
            "Max. credit error. Too much digits after the decimal point.");
  EXPECT_EQ(format_message(money_error_message(MoneyError::SecondPoint), kEnglish, {{MessageArg("X")}}),
            "X error. Single decimal point can be used only.");
  EXPECT_EQ(format_message(money_error_message(MoneyError::BadCharacter), kEnglish, {{MessageArg("X")}}),
            "X error. Numbers and decimal point can be used only.");
  EXPECT_EQ(format_message(money_error_message(MoneyError::TooBig), kEnglish, {{MessageArg("X")}}),
            "X error. Too big credit entered.");
}

// An address part while it is typed, and a dotted address typed or pasted into a part.
TEST(AddressText, PartsAndDottedAddresses) {
  for (const char16_t* ok : {u"", u"0", u"7", u"25", u"255", u"010"}) EXPECT_TRUE(address_part_text_ok(ok));
  for (const char16_t* bad : {u"256", u"999", u"1000", u"-1", u"1a", u" 1", u"1.2"})
    EXPECT_FALSE(address_part_text_ok(bad)) << utf16_to_utf8(bad);

  using Pieces = std::vector<std::u16string_view>;
  struct Case {
    const char16_t* text;
    size_t room;
    std::optional<Pieces> pieces;
  } cases[] = {
      {u"192.168.1.50", 4, Pieces{u"192", u"168", u"1", u"50"}},
      {u" 10.0.0.7\n", 4, Pieces{u"10", u"0", u"0", u"7"}},
      {u"168.1.50", 3, Pieces{u"168", u"1", u"50"}},
      {u"1.", 4, Pieces{u"1", u""}},
      {u"10..7", 4, Pieces{u"10", u"", u"7"}},
      {u"192.168.1.50", 3, std::nullopt},      // more pieces than parts from here
      {u"192.168.1.256", 4, std::nullopt},     // a piece above 255
      {u"192.168.1.5.0", 4, std::nullopt},
      {u"192,168", 4, std::nullopt},
      {u"a.b", 4, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(split_dotted_address(c.text, c.room), c.pieces) << utf16_to_utf8(c.text);
}

TEST(TimeField, TypingBuildsTwoDigitParts) {
  TimeField t(0);
  EXPECT_EQ(t.text(), " 0:00:00");
  t.type_digit(2);
  t.type_digit(7);  // 27 is no hour: the 7 starts the part again
  EXPECT_EQ(t.part_value(TimeField::Hours), 7u);
  EXPECT_TRUE(t.pending());
  t.type_digit(1);  // 7 then 1 is no hour either
  EXPECT_EQ(t.part_value(TimeField::Hours), 1u);
  t.type_digit(9);
  EXPECT_EQ(t.part_value(TimeField::Hours), 19u);
  EXPECT_FALSE(t.pending());
  t.type_digit(2);
  t.type_digit(3);
  EXPECT_EQ(t.part_value(TimeField::Hours), 23u);

  t.next_part();
  t.type_digit(5);
  EXPECT_EQ(t.text(), "23: 5:00");  // waiting for the second digit
  t.type_digit(9);
  EXPECT_EQ(t.text(), "23:59:00");
  t.type_digit(6);
  t.type_digit(1);  // 61 is no minute
  EXPECT_EQ(t.part_value(TimeField::Minutes), 1u);
  t.focus_lost();
  EXPECT_EQ(t.text(), "23:01:00");
  EXPECT_EQ(t.hhmmss(), 230100u);
  EXPECT_FALSE(t.type_digit(-1));
}

TEST(TimeField, CaretKeysAndUpDown) {
  TimeField t(73005);
  EXPECT_EQ(t.text(), " 7:30:05");
  t.click(7);
  EXPECT_EQ(t.active(), TimeField::Seconds);
  t.click(4);
  EXPECT_EQ(t.active(), TimeField::Minutes);
  t.click(2);
  EXPECT_EQ(t.active(), TimeField::Hours);
  t.previous_part();
  EXPECT_EQ(t.active(), TimeField::Seconds);  // wraps
  t.next_part();
  EXPECT_EQ(t.active(), TimeField::Hours);
  EXPECT_TRUE(t.end());
  EXPECT_EQ(t.part_value(TimeField::Hours), 23u);
  EXPECT_TRUE(t.home());
  EXPECT_FALSE(t.home());  // nothing changed
  EXPECT_TRUE(t.set_from_updown(99));
  EXPECT_EQ(t.part_value(TimeField::Hours), 23u);  // clamped
  t.next_part();
  EXPECT_EQ(TimeField::part_max(t.active()), 59u);
  t.set_hhmmss(995999);  // out-of-range parts are clamped
  EXPECT_EQ(t.hhmmss(), 235959u);
}

TEST(HexCode, OneToFourDigitsOfEitherCase) {
  EXPECT_EQ(parse_hex_code("7"), 7u);
  EXPECT_EQ(parse_hex_code("03aF"), 0x3AFu);
  EXPECT_EQ(parse_hex_code("0000"), 0u);  // the caller refuses zero
  EXPECT_FALSE(parse_hex_code(""));
  EXPECT_FALSE(parse_hex_code("12345"));
  EXPECT_FALSE(parse_hex_code("12G4"));
  EXPECT_FALSE(parse_hex_code(" 12"));
  EXPECT_EQ(format_hex_code(7), "0007");
  EXPECT_EQ(format_hex_code(0xABCD), "ABCD");
}

TEST(ShellMessages, EveryTextInFourLanguages) { test::expect_complete_table(msg::shell::shell_messages); }

}  // namespace
}  // namespace mervik
