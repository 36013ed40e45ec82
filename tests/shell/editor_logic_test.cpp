// The logic behind the shared editors: money text, time field, hex code.
#include <gtest/gtest.h>

#include "configurator/shell/hex_code.hpp"
#include "configurator/shell/money_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/time_field.hpp"

namespace mervik {
namespace {

// format_money puts the point `decimals` digits from the right and pads with zeros, so 5 at two
// places gives "0.05" and zero places gives no point at all. The largest uint32, 4294967295,
// formats as "42949672.95", so every stored value has a text.
TEST(MoneyText, FormatsWithTheDecimalPoint) {
  EXPECT_EQ(format_money(1250, 2), "12.50");
  EXPECT_EQ(format_money(5, 2), "0.05");
  EXPECT_EQ(format_money(1250, 0), "1250");
  EXPECT_EQ(format_money(1250, 1), "125.0");
  EXPECT_EQ(format_money(1250, 3), "1.250");
  EXPECT_EQ(format_money(4294967295u, 2), "42949672.95");
}

// One typed text and its decimal places, the error expected, and the value, which is checked only
// when no error is expected.
struct MoneyCase {
  const char* text;
  unsigned decimals;
  MoneyError error;
  uint32_t value;
};

// Spaces anywhere are ignored (" 1 2 . 5 " reads as 1250), missing fraction digits count as zeros
// (".5" at two places is 50), and an empty text is 0 without an error.
TEST(MoneyText, ReadsWhatTheUserTyped) {
  const MoneyCase cases[] = {
      {"12.5", 2, MoneyError::None, 1250},
      {"12.50", 2, MoneyError::None, 1250},
      {" 1 2 . 5 ", 2, MoneyError::None, 1250},
      {"5", 2, MoneyError::None, 500},
      {".5", 2, MoneyError::None, 50},
      {"7.", 0, MoneyError::None, 7},
      {"", 2, MoneyError::None, 0},
      {"1.234", 2, MoneyError::TooManyDecimals, 0},
      {"1.5", 0, MoneyError::TooManyDecimals, 0},
      {"1.2.3", 2, MoneyError::SecondPoint, 0},
      {"1,5", 2, MoneyError::BadCharacter, 0},
      {"-1", 2, MoneyError::BadCharacter, 0},
      // The limits: the last digit that still fits, and the first that would not.
      {"4294967289", 0, MoneyError::None, 4294967289u},
      {"4294967290", 0, MoneyError::TooBig, 0},
      {"42949672.95", 2, MoneyError::TooBig, 0},
      {"42949672.9", 2, MoneyError::None, 4294967290u},
      {"429496730", 1, MoneyError::TooBig, 0},
      {"42949672.8", 2, MoneyError::None, 4294967280u},
      {"42949673", 2, MoneyError::TooBig, 0},
      {"42949672", 2, MoneyError::None, 4294967200u},
  };
  // On an error the returned value is not compared, so nothing here pins what parse_money leaves
  // in it.
  for (const MoneyCase& c : cases) {
    MoneyResult r = parse_money(c.text, c.decimals);
    EXPECT_EQ(r.error, c.error) << '"' << c.text << "\" d=" << c.decimals;
    if (c.error == MoneyError::None) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

TEST(MoneyText, ErrorMessagesNameTheField) {
  // Each money message takes one argument, the field's name, which opens the text as "<name>
  // error."
  EXPECT_EQ(format_message(money_error_message(MoneyError::TooManyDecimals), kEnglish, {{MessageArg("Max. credit")}}),
            "Max. credit error. Too many digits after the decimal point.");
  EXPECT_EQ(format_message(money_error_message(MoneyError::SecondPoint), kEnglish, {{MessageArg("X")}}),
            "X error. Single decimal point can be used only.");
  EXPECT_EQ(format_message(money_error_message(MoneyError::BadCharacter), kEnglish, {{MessageArg("X")}}),
            "X error. Numbers and decimal point can be used only.");
  EXPECT_EQ(format_message(money_error_message(MoneyError::TooBig), kEnglish, {{MessageArg("X")}}),
            "X error. Too big credit entered.");
}

// The text shows the hours with a leading space, not a zero. A second digit that would make a part
// too big starts the part again with that digit: 2 then 7 leaves 7 pending, 7 then 1 leaves 1, and
// 1 then 9 gives 19, now complete.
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
  // After a complete part, the next digit starts the part over, so 2 then 3 gives 23.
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
  // Losing focus settles the pending 1 as 01. hhmmss packs hours, minutes and seconds as decimal
  // pairs: 23, 01 and 00 give 230100.
  t.focus_lost();
  EXPECT_EQ(t.text(), "23:01:00");
  EXPECT_EQ(t.hhmmss(), 230100u);
  // A value that is no digit is refused with false.
  EXPECT_FALSE(t.type_digit(-1));
}

TEST(TimeField, CaretKeysAndUpDown) {
  // 73005 is read as 7:30:05. A click at a character index of " 7:30:05" makes the part under it
  // active.
  TimeField t(73005);
  EXPECT_EQ(t.text(), " 7:30:05");
  t.click(7);
  EXPECT_EQ(t.active(), TimeField::Seconds);
  t.click(4);
  EXPECT_EQ(t.active(), TimeField::Minutes);
  t.click(2);
  EXPECT_EQ(t.active(), TimeField::Hours);
  // Moving back from the hours wraps to the seconds, and forward from the seconds wraps to the
  // hours.
  t.previous_part();
  EXPECT_EQ(t.active(), TimeField::Seconds);  // wraps
  t.next_part();
  EXPECT_EQ(t.active(), TimeField::Hours);
  // end and home set the active part to its maximum or to 0. Both return whether the value
  // changed.
  EXPECT_TRUE(t.end());
  EXPECT_EQ(t.part_value(TimeField::Hours), 23u);
  EXPECT_TRUE(t.home());
  EXPECT_FALSE(t.home());  // nothing changed
  EXPECT_TRUE(t.set_from_updown(99));
  EXPECT_EQ(t.part_value(TimeField::Hours), 23u);  // clamped
  t.next_part();
  EXPECT_EQ(TimeField::part_max(t.active()), 59u);
  // 995999 splits into 99, 59 and 99, and each part is clamped to its maximum, giving 235959.
  t.set_hhmmss(995999);  // out-of-range parts are clamped
  EXPECT_EQ(t.hhmmss(), 235959u);
}

TEST(HexCode, OneToFourDigitsOfEitherCase) {
  // parse_hex_code takes one to four hex digits of either case, with no spaces. format_hex_code
  // pads to four upper-case digits.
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

}  // namespace
}  // namespace mervik
