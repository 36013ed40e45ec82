// The planogram's rules without widgets: cell numbers, the list texts, the check of
// cells with one article, and the cell form's way into a product cell and back.
#include <gtest/gtest.h>

#include <cstring>

#include "common/display_charset.hpp"
#include "configurator/catalogue/cell_form.hpp"
#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/planogram.hpp"
#include "configurator/catalogue/planogram_messages.hpp"
#include "configurator/model/defaults.hpp"

namespace mervik {
namespace {

// kCoffee2 is the second coffee section; its cells are numbered 1-32 in decimal.
constexpr PlanogramSection kSnack1{false, 0}, kCoffee2{true, 1};

TEST(PlanogramCells, NumbersOfEachSection) {
  // Snack numbers take a first digit 1-8 and a second digit 0-9 or A-B, so 8 × 12 = 96. Coffee
  // cells are 1-32.
  EXPECT_EQ(cell_numbers(kSnack1).size(), 96u);
  EXPECT_EQ(cell_numbers(kCoffee2).size(), 32u);
  struct Case {
    PlanogramSection section;
    const char16_t* typed;
    std::optional<unsigned> number;
  } cases[] = {{kSnack1, u"1C", std::nullopt}, {kSnack1, u"8B", 0x8B},        {kSnack1, u"8b", 0x8B},
               {kSnack1, u" 10 ", 0x10},      {kSnack1, u"0F", std::nullopt}, {kSnack1, u"90", std::nullopt},
               {kSnack1, u"", std::nullopt},  {kSnack1, u"110", std::nullopt}, {kCoffee2, u"0", std::nullopt},
               {kCoffee2, u"33", std::nullopt}, {kCoffee2, u"1", 1u},          {kCoffee2, u"32", 32u},
               {kCoffee2, u"7A", std::nullopt}, {kCoffee2, u"-1", std::nullopt}};
  // Parsing trims spaces and ignores case. 0F, 90, 110 and 1C fall outside the digit ranges, and
  // coffee input must be decimal 1-32.
  for (const Case& c : cases) {
    std::u16string typed = c.typed;
    EXPECT_EQ(parse_cell_number(c.section, typed), c.number) << std::string(typed.begin(), typed.end());
  }
  // A step skips the unused digits, so 1B goes to 20. At either end the number stays where it is.
  EXPECT_EQ(step_cell_number(kSnack1, 0x1B, 1), 0x20u);
  EXPECT_EQ(step_cell_number(kSnack1, 0x20, -1), 0x1Bu);
  EXPECT_EQ(step_cell_number(kSnack1, 0x8B, 1), 0x8Bu);
  EXPECT_EQ(step_cell_number(kSnack1, 0x10, -1), 0x10u);
  EXPECT_EQ(step_cell_number(kCoffee2, 32, 1), 32u);
  EXPECT_EQ(step_cell_number(kCoffee2, 7, -1), 6u);
  EXPECT_EQ(cell_number_text(kSnack1, 0x8B), "8B");
  EXPECT_EQ(cell_number_text(kCoffee2, 12), "12");
  // The decimal digits of coffee cell 12 are read as hex and give 0x12.
  EXPECT_EQ(cell_number_for_hex_message(kCoffee2, 12), 0x12u);
}

// Sets every field group, so round trips and comparisons cover them all. (kPriceGiven0 << 2) marks
// price 2 as given.
ProductCell full_cell() {
  ProductCell c{};
  c.present = kCellPresent;
  copy_wide(u"Cola", c.name, std::size(c.name));
  c.prices[0] = 150;
  c.prices[2] = 120;
  c.price_flags = kPriceGiven0 | (kPriceGiven0 << 2) | kPriceRuleGiven0 | kEndDateGiven;
  c.price_rules[0] = {90, 0x70, 0x3E, 0x7F, 0};
  c.price_end_date = 240229;
  c.price_end_time = 235959;
  c.article_id = kArticleGiven | 5;
  c.icon = kIconGiven | 0;
  c.priority = kPriorityGiven | 7;
  c.lift_position = 121;
  c.lift_disabled = 2;
  c.fresh = 2;
  c.tax = 4;
  return c;
}

TEST(PlanogramList, RowTexts) {
  auto r = std::make_unique<SettingsRecord>();
  make_empty_record(*r);
  const uint32_t ranges[6] = {80000, 120000, 140000, 180000, 200000, 220000};
  std::memcpy(r->time.time_ranges, ranges, sizeof ranges);
  // Cell 0x1B is written before 0x10, but the rows come out in number order.
  section_cell(*r, kSnack1, 0x1B) = full_cell();
  section_cell(*r, kSnack1, 0x10).present = kCellPresent;  // everything "don't change"
  TextList list = planogram_list(*r, kSnack1, {kEnglish, 2, r->time.time_ranges});
  ASSERT_EQ(list.headers.size(), 21u);
  EXPECT_EQ(list.headers[3], "Lift");
  EXPECT_EQ(list.headers[20], "Card 3 block.");
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.numbers, (std::vector<unsigned>{0x10, 0x1B}));
  // The date 240229 and time 235959 read 29.02.2024 23:59:59. The stored lift 121 reads 120 mm.
  // The block period of all zones reads "always".
  const std::vector<std::string> full = {"1B", "Cola", "29.02.2024 23:59:59", "120 mm, Spiral / Without lift", "5", "7",
                                         "No", "Fresh", "4 (without tax)", "1.50", "90%, mo-fr; 0:00.00-14:00.00",
                                         "always", "don't change", "don't change", "don't change", "1.20",
                                         "don't change", "don't change", "don't change", "don't change",
                                         "don't change"};
  EXPECT_EQ(list.rows[1], full);
  for (size_t i = 1; i < list.rows[0].size(); ++i) EXPECT_EQ(list.rows[0][i], "don't change") << i;

  section_cell(*r, kCoffee2, 3) = full_cell();
  TextList coffee = planogram_list(*r, kCoffee2, {kRussian, 2, nullptr});
  EXPECT_EQ(coffee.headers.size(), 20u);  // no lift
  ASSERT_EQ(coffee.rows.size(), 1u);
  EXPECT_EQ(coffee.rows[0][0], "3");
  // Without the lift column the discount text moves to column 9. A null ranges pointer names the
  // zones by number.
  EXPECT_EQ(coffee.rows[0][9], "90\u00a0%, пн-пт; зоны: 1-3");
}

TEST(PlanogramCheck, CellsOfOneArticleAgree) {
  auto r = std::make_unique<SettingsRecord>();
  make_empty_record(*r);
  ProductCell a = full_cell(), b = full_cell();
  b.prices[0] = 160;
  section_cell(*r, kSnack1, 0x10) = a;
  section_cell(*r, kSnack1, 0x2A) = b;
  section_cell(*r, kSnack1, 0x30) = full_cell();
  section_cell(*r, kSnack1, 0x30).article_id = kArticleGiven | 6;  // another article: not compared
  // The first pair to disagree is reported, here 0x10 and 0x2A, which differ in price 0.
  std::optional<ArticleConflict> conflict = check_same_articles(*r, kSnack1);
  ASSERT_TRUE(conflict);
  EXPECT_EQ(conflict->message, &msg::planogram::same_article_prices);
  EXPECT_EQ(conflict->first, 0x10u);
  EXPECT_EQ(conflict->second, 0x2Au);
  section_cell(*r, kSnack1, 0x2A).prices[0] = 150;  // prices agree again
  EXPECT_FALSE(check_same_articles(*r, kSnack1));

  struct Case {
    void (*change)(ProductCell&);
    const Message* message;
  } cases[] = {
      {[](ProductCell& c) { c.price_flags &= ~(kPriceGiven0 << 2); }, &msg::planogram::same_article_prices},
      {[](ProductCell& c) { c.icon = kIconGiven | 3; }, &msg::planogram::same_article_icons},
      {[](ProductCell& c) { c.price_rules[0].block_days = 1; }, &msg::planogram::same_article_rules},
      {[](ProductCell& c) { c.fresh = 1; }, &msg::planogram::same_article_fresh},
      {[](ProductCell& c) { c.tax = 1; }, &msg::planogram::same_article_taxes},
      {[](ProductCell& c) { copy_wide(u"Pepsi", c.name, 21); }, &msg::planogram::same_article_names},
      {[](ProductCell& c) { c.priority = kPriorityGiven | 1; }, nullptr},   // priority may differ
      {[](ProductCell& c) { c.article_id = 5; }, nullptr},                  // no given article id
      {[](ProductCell& c) { c.present = kCellAbsent; }, nullptr},
  };
  for (const Case& c : cases) {
    section_cell(*r, kSnack1, 0x2A) = full_cell();
    c.change(section_cell(*r, kSnack1, 0x2A));
    conflict = check_same_articles(*r, kSnack1);
    EXPECT_EQ(conflict ? conflict->message : nullptr, c.message);
  }
  // Coffee cells are named by their decimal digits.
  section_cell(*r, kCoffee2, 12) = a;
  section_cell(*r, kCoffee2, 30) = b;
  conflict = check_same_articles(*r, kCoffee2);
  ASSERT_TRUE(conflict);
  EXPECT_EQ(format_message(*conflict->message, kEnglish, {{MessageArg(conflict->first), MessageArg(conflict->second)}}),
            "Attention! Selections 12 and 30 have same article ID, but different prices.");
}

// Compares the listed fields one by one, so padding and any field that is not listed play no part.
bool same_cell(const ProductCell& a, const ProductCell& b) {
  return std::memcmp(a.prices, b.prices, sizeof a.prices) == 0 && a.price_end_date == b.price_end_date &&
         a.price_end_time == b.price_end_time && a.article_id == b.article_id && a.icon == b.icon &&
         a.price_flags == b.price_flags && a.lift_position == b.lift_position && a.priority == b.priority &&
         std::memcmp(a.price_rules, b.price_rules, sizeof a.price_rules) == 0 &&
         std::memcmp(a.name, b.name, sizeof a.name) == 0 && a.present == b.present &&
         a.lift_disabled == b.lift_disabled && a.fresh == b.fresh && a.tax == b.tax;
}

TEST(CellForm, IntoACellAndBack) {
  const ProductCell full = full_cell();
  // A full cell, a bare present cell and a cell with only the end-date flag must each come back
  // unchanged through the form.
  EXPECT_TRUE(same_cell(cell_of_form(cell_form_of(full)), full));
  ProductCell bare{};
  bare.present = kCellPresent;
  EXPECT_TRUE(same_cell(cell_of_form(cell_form_of(bare)), bare));
  ProductCell disabled_date = bare;
  disabled_date.price_flags = kEndDateGiven;
  EXPECT_TRUE(same_cell(cell_of_form(cell_form_of(disabled_date)), disabled_date));
  // An end-date flag with no date becomes the "disable" end choice.
  EXPECT_EQ(cell_form_of(disabled_date).end_choice, kEndDateDisable);
}

TEST(CellForm, ChangeAllTouchesOnlyTheChosenGroups) {
  CellForm only_priority = empty_cell_form();
  only_priority.priority = 3;
  ProductCell cell = full_cell();
  // An empty form overlays nothing. Setting only the priority changes the priority and no other
  // field.
  overlay_cell_form(only_priority, cell);
  ProductCell expected = full_cell();
  expected.priority = kPriorityGiven | 3;
  EXPECT_TRUE(same_cell(cell, expected));

  CellForm prices = empty_cell_form();
  prices.prices[1] = 99;
  prices.discount[1] = 110;
  prices.periods[3] = {0x01, 0x40};
  // Price 1 and its rule gain their given flags. periods[3] becomes rule 1's block period, and
  // price 0 with rule 0 is untouched.
  overlay_cell_form(prices, cell);
  EXPECT_EQ(cell.prices[1], 99u);
  EXPECT_EQ(cell.prices[0], 150u);
  EXPECT_TRUE(cell.price_flags & (kPriceGiven0 << 1));
  EXPECT_TRUE(cell.price_flags & (kPriceRuleGiven0 << 1));
  EXPECT_EQ(cell.price_rules[1].discount, 110);
  EXPECT_EQ(cell.price_rules[1].block_zones, 0x01);
  EXPECT_EQ(cell.price_rules[1].block_days, 0x40);
  EXPECT_EQ(cell.price_rules[0].discount, 90);
}

TEST(CellForm, BestBeforeDatesAndPriceAfterDiscount) {
  // The date is year-month-day and the time is hour-minute-second. 2023 has no 29 February, month
  // 13 and day 0 fail, and 240000 is past the day's last second.
  EXPECT_TRUE(valid_best_before(240229, 0));
  EXPECT_FALSE(valid_best_before(230229, 0));
  EXPECT_FALSE(valid_best_before(241301, 0));
  EXPECT_FALSE(valid_best_before(240100, 0));
  EXPECT_FALSE(valid_best_before(240101, 240000));
  EXPECT_TRUE(valid_best_before(991231, 235959));
  // A discount of 100 leaves the price as it is, 90 gives 150 × 0.9 = 135, and the largest value
  // passes through unchanged.
  EXPECT_EQ(price_after_discount(150, 100), 150u);
  EXPECT_EQ(price_after_discount(150, 90), 135u);
  EXPECT_EQ(price_after_discount(0xFFFFFFFF, 200), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace mervik
