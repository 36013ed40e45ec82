// Money amounts: the one way both programs show them, and how the configurator reads
// back what the user typed.
#include <gtest/gtest.h>

#include "common/message.hpp"
#include "common/money_text.hpp"

namespace mervik {
namespace {

TEST(MoneyText, ShownWithTheDecimalPoint) {
  constexpr uint8_t kNoDecimalPoint = 0xFF;  // the audit file gave none; the record leaves it unset
  struct Case {
    uint64_t amount;
    unsigned decimal_point;
    const char* text;
  } cases[] = {
      {12345, 2, "123.45"},           {5, 2, "0.05"},          {100, 2, "1.00"},      {0, 2, "0.00"},
      {1250, 1, "125.0"},             {12345, 1, "1234.5"},    {1250, 3, "1.250"},    {7, 3, "0.007"},
      {12345, 0, "12345"},            {0, 0, "0"},             {4294967295u, 2, "42949672.95"},
      // No decimal point, or a position beyond 3: the plain number, never a guessed point.
      {12345, 4, "12345"},            {12345, kNoDecimalPoint, "12345"},
      // Sums of many amounts go past 32 bits.
      {4294967296ull, 2, "42949672.96"}, {18446744073709551615ull, 3, "18446744073709551.615"},
      {18446744073709551615ull, 0, "18446744073709551615"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_money(c.amount, c.decimal_point), c.text) << c.amount << " d=" << c.decimal_point;
}

TEST(MoneyText, ReadsWhatTheUserTyped) {
  struct Case {
    const char* text;
    unsigned decimals;
    uint8_t language;
    MoneyError error;
    uint32_t value;
  } cases[] = {
      {"12.5", 2, kEnglish, MoneyError::None, 1250},
      {"12.50", 2, kEnglish, MoneyError::None, 1250},
      {" 1 2 . 5 ", 2, kEnglish, MoneyError::None, 1250},
      {"5", 2, kEnglish, MoneyError::None, 500},
      {".5", 2, kEnglish, MoneyError::None, 50},
      {"7.", 0, kEnglish, MoneyError::None, 7},
      {"", 2, kEnglish, MoneyError::None, 0},
      {"1.234", 2, kEnglish, MoneyError::TooManyDecimals, 0},
      {"1.5", 0, kEnglish, MoneyError::TooManyDecimals, 0},
      {"1.2.3", 2, kEnglish, MoneyError::SecondPoint, 0},
      {"-1", 2, kEnglish, MoneyError::BadCharacter, 0},
      // A decimal comma is the decimal point where the language writes one; in English a
      // comma is no decimal point (it may be a thousands separator) and is refused.
      {"1,5", 2, kEnglish, MoneyError::BadCharacter, 0},
      {"1,5", 2, kRussian, MoneyError::None, 150},
      {"1,5", 2, kGerman, MoneyError::None, 150},
      {"1,5", 2, kFrench, MoneyError::None, 150},
      {"1.5", 2, kGerman, MoneyError::None, 150},
      {"1,5.0", 2, kRussian, MoneyError::SecondPoint, 0},
      {"1,505", 2, kFrench, MoneyError::TooManyDecimals, 0},
      {"1,5", 0, kGerman, MoneyError::TooManyDecimals, 0},
      // The limits: the last digit that still fits, and the first that would not.
      {"4294967289", 0, kEnglish, MoneyError::None, 4294967289u},
      {"4294967290", 0, kEnglish, MoneyError::TooBig, 0},
      {"42949672.95", 2, kEnglish, MoneyError::TooBig, 0},
      {"42949672.9", 2, kEnglish, MoneyError::None, 4294967290u},
      {"429496730", 1, kEnglish, MoneyError::TooBig, 0},
      {"42949672.8", 2, kEnglish, MoneyError::None, 4294967280u},
      {"42949673", 2, kEnglish, MoneyError::TooBig, 0},
      {"42949672", 2, kEnglish, MoneyError::None, 4294967200u},
  };
  for (const Case& c : cases) {
    MoneyResult r = parse_money(c.text, c.decimals, c.language);
    EXPECT_EQ(r.error, c.error) << '"' << c.text << "\" d=" << c.decimals << " lang " << int{c.language};
    if (c.error == MoneyError::None) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

// What is shown reads back as the same amount, in every language.
TEST(MoneyText, ShownAmountsReadBack) {
  for (uint8_t language : {kRussian, kEnglish, kGerman, kFrench})
    for (unsigned d = 0; d <= 3; ++d)
      for (uint32_t amount : {0u, 1u, 999u, 1250u, 4294967289u}) {
        const MoneyResult r = parse_money(format_money(amount, d), d, language);
        ASSERT_TRUE(r.ok()) << amount << " d=" << d;
        EXPECT_EQ(r.value, amount) << " d=" << d;
      }
}

}  // namespace
}  // namespace mervik
