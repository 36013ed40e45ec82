/*
 * Checks how product lines (PC1, PC7, PA7) and the MC5 product records (SELCONF, PRICEENDDATE,
 * PRICECONF, LIFT) are read into the products part of a settings record. Most tests call
 * load_lines with a ScriptedPrompter, which records every question, then compare the recorded
 * texts or Message pointers and the cells that were filled. Some tests write a record with
 * write_to_string and read the text back to check the round trip. The snack helper maps a section
 * and a cell code to the stored cell.
 */
#include <gtest/gtest.h>

#include "common/config_reader_messages.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

using test::empty_record;
using test::load_lines;

// Snack codes start at 0x10, so subtracting 16 gives the array index: code 0x1A maps to index 10
// and code 0x20 to index 16. The helper itself does no range check.
const ProductCell& snack(const SettingsRecord& r, unsigned section, unsigned code) {
  return r.products.snack_cells[section][code - 16];
}

// The lines set a name, price list 0 through PC7 and price list 3 through PA7, and a token price.
// Of the two short PC7 lines, only the one that stops after the price list gets a question.
TEST(ProductLines, PricesAndNames) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"PC1*1A*0*Kit^2A^Kat*x*y*z*0", "PC7*1A*CA*0*120", "PA7*1A*DA*3*99", "PC7*T*CA*0*5",
                          "PC7*B2*CA*1", "PC7*C1*CA"},
                         prompter, r));
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{
                "Price in PC704 record is missing. This record must be present. Would you like to continue loading?"});
  const ProductCell& c = snack(r, 0, 0x1A);
  EXPECT_EQ(c.present, kCellPresent);
  // The expected name shows that ^2A^ inside a PC1 text is stored as a star character.
  EXPECT_EQ(std::u16string(c.name), u"Kit*Kat");
  EXPECT_EQ(c.prices[0], 120u);
  EXPECT_EQ(c.prices[3], 99u);
  // Each price list has its own "given" bit, kPriceGiven0 shifted left by the list number, so
  // lists 0 and 3 give bits 0 and 3.
  EXPECT_EQ(c.price_flags, kPriceGiven0 | (kPriceGiven0 << 3));
  // The writer sends the token product's price in PC7, so the reader takes it back.
  EXPECT_EQ(r.products.token_cell.prices[0], 5u);
  EXPECT_EQ(r.products.token_cell.present, kCellPresent);
  EXPECT_EQ(r.products.hot_cells[0][0].present, kCellAbsent);  // the line ended after PC702
}

// The PC1 line arrives after the PC7 line for the same cell and clears its price bits. Only the
// name from PC1 is left.
TEST(ProductLines, Pc1WipesWhatCameBeforeIt) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"PC7*20*CA*0*120", "PC1*20**Twix****0"}, prompter, r));
  EXPECT_EQ(snack(r, 0, 0x20).price_flags, 0);
  EXPECT_EQ(std::u16string(snack(r, 0, 0x20).name), u"Twix");
}

// The last PC1 element is 1 on all three lines. No question is asked, and the snack and hot cells
// stay absent, yet their sections are recorded in section_flags. Snack 1A counts toward section 0
// and hot D4 toward section 1.
TEST(ProductLines, BlockedEmptyCells) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"PC1*1A******1", "PC1*B2**Duo****1", "PC1*D4******1"}, prompter, r));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(r.products.section_flags, snack_section_flag(0) | hot_section_flag(1));
  EXPECT_EQ(snack(r, 0, 0x1A).present, kCellAbsent);
  EXPECT_EQ(r.products.hot_cells[1][3].present, kCellAbsent);
  // A blocked combo keeps its name, becomes present and is switched off.
  EXPECT_EQ(r.products.combo_cells[1].present, kCellPresent);
  EXPECT_EQ(std::u16string(r.products.combo_cells[1].name), u"Duo");
  EXPECT_EQ(r.machine.combo_enabled[1], 0);
  EXPECT_EQ(r.machine.section_layout, 0x11);  // one hot section at most
}

// B4 is a combo like B1 to B3: blocked only while the file is read.
TEST(ProductLines, BlockedB4EndsLikeTheOtherCombos) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"PC1*B4******1"}, prompter, r));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(r.products.combo_cells[3].present, kCellPresent);
  EXPECT_EQ(r.machine.combo_enabled[3], 0);
}

// A zero byte in a text would end it early when stored: the name or number is asked
// about like any unreadable text, never kept cut short.
TEST(ProductLines, TextsWithAZeroByteAreAskedAbout) {
  // Two Yes answers are scripted because the two lines raise one question each. Answering Yes
  // continues the load but drops the text.
  ScriptedPrompter prompter;
  prompter.script({Answer::Yes, Answer::Yes});
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"PC1*1A*0*Kit^00^Kat****0", "IC1*SERIAL*****VM^00^42"}, prompter, r));
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{
                "Incorrect product name format in the PC103 record. Would you like to continue loading?",
                "Error in the file of the VM serial number (IC106). Would you like to continue loading?"}));
  EXPECT_EQ(snack(r, 0, 0x1A).present, kCellAbsent);  // the cell is left as it was
  EXPECT_EQ(r.machine.vm_number[0], 0);
}

// Each case holds one bad line and must raise exactly one question, with that exact Message
// object. Neither snack cell used by the cases may become present. An empty trailing price counts
// as missing, while 1.5 counts as bad.
TEST(ProductLines, Problems) {
  struct Case {
    const char* line;
    const Message* question;
  };
  const Case cases[] = {
      {"PC1*1C*0*X", &msg::pc101_bad},          {"PC1**0*X", &msg::pc101_missing},
      {"PC1*10*0*X****2", &msg::pc107_bad},     {"PC7*1A*CA*4*100", &msg::pc703_bad},
      {"PC7*100*CA*0*100", &msg::pc701_bad},    {"PC7**CA*0*100", &msg::pc701_missing},
      {"PC7*1A*CA**100", &msg::pc703_missing},  {"PC7*1A*CA*1", &msg::pc704_missing},
      {"PC7*1A*CA*1*", &msg::pc704_missing},    {"PC7*1A*CA*1*1.5", &msg::pc704_bad},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    SettingsRecord r{};
    ASSERT_TRUE(load_lines({c.line}, prompter, r));
    // The size is asserted before asked()[0] is read, so a case that raised no question fails here
    // instead of indexing an empty list.
    ASSERT_EQ(prompter.asked().size(), 1u) << c.line;
    EXPECT_EQ(prompter.asked()[0].message, c.question) << c.line;
    EXPECT_EQ(snack(r, 0, 0x10).present, kCellAbsent) << c.line;
    EXPECT_EQ(snack(r, 0, 0x1A).present, kCellAbsent) << c.line;
  }
}

// The first line is fully in range. The C2 line carries only a priority. The B1 line carries
// nothing and gets the insufficient-data question. The T line has every element out of range plus
// one extra element. The 1C line has a bad product code.
TEST(ProductRecords, Selconf) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"MC5*0*SELCONF*11*65535*255*0*1*5", "MC5*1*SELCONF*C2**9", "MC5*2*SELCONF*B1",
                          "MC5*3*SELCONF*T*65536*256*65536*2*6*1", "MC5*4*SELCONF*1C*1"},
                         prompter, r));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Insufficient data for selection DBL 1 in the selection options record (MC5-SELCONF). Would you like to continue loading?",
                                  "Incorrect article ID of the selection TERM (MC504-SELCONF). Would you like to continue loading?",
                                  "Incorrect priority of the selection TERM (MC505-SELCONF). Do you wish to continue loading?",
                                  "Incorrect icon of the selection TERM (MC506-SELCONF). Would you like to continue loading?",
                                  "Incorrect Fresh option of the selection TERM (MC507-SELCONF). Would you like to continue loading?",
                                  "Incorrect tax of the selection TERM (MC508-SELCONF). Would you like to continue loading?",
                                  "MC509 and larger in the MC5-SELCONF are not supported. Do further display this warning?",
                                  "Incorrect product number in the selection options record (MC503-SELCONF). Would you like to continue loading?",
                              }));
  const ProductCell& c = snack(r, 0, 0x11);
  // Each stored value is ORed with its "given" flag, so an icon of 0 is still recorded as given.
  EXPECT_EQ(c.article_id, kArticleGiven | 65535);
  EXPECT_EQ(c.priority, kPriorityGiven | 255);
  EXPECT_EQ(c.icon, kIconGiven | 0);
  // The file carried 1 for Fresh and 5 for tax, and the cell holds 2 and 6, one above the file
  // values. On the T line, the file values 2 and 6 are themselves refused.
  EXPECT_EQ(c.fresh, 2);
  EXPECT_EQ(c.tax, 6);
  // Only the priority: the drink becomes present, without a name.
  EXPECT_EQ(r.products.hot_cells[0][1].present, kCellPresent);
  EXPECT_EQ(r.products.hot_cells[0][1].priority, kPriorityGiven | 9);
  EXPECT_EQ(r.products.hot_cells[0][1].name[0], 0);
}

// Each case reads one line and states whether the end date is kept in price_flags and how many
// questions are asked. The cases behave like a YYMMDD date and an HHMMSS time. 240229 is accepted
// and 230229 is not. A date and time of all zeros are accepted together, but a zero date with a
// nonzero time is not. A missing time is refused. A bad date paired with 240000 as the time raises
// two questions.
TEST(ProductRecords, PriceEndDate) {
  struct Case {
    const char* line;
    bool stored;
    size_t questions;
  };
  const Case cases[] = {
      {"MC5*0*PRICEENDDATE*10*240229*120000", true, 0},  {"MC5*0*PRICEENDDATE*10*230229*120000", false, 1},
      {"MC5*0*PRICEENDDATE*10*000000*000000", true, 0},  {"MC5*0*PRICEENDDATE*10*000000*000001", false, 1},
      {"MC5*0*PRICEENDDATE*10*241131*120000", false, 1}, {"MC5*0*PRICEENDDATE*10*240101", false, 1},
      {"MC5*0*PRICEENDDATE*10*24010*240000", false, 2},  {"MC5*0*PRICEENDDATE*1C*240101*000000", false, 1},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    SettingsRecord r{};
    ASSERT_TRUE(load_lines({c.line}, prompter, r));
    EXPECT_EQ(prompter.asked().size(), c.questions) << c.line;
    EXPECT_EQ((snack(r, 0, 0x10).price_flags & kEndDateGiven) != 0, c.stored) << c.line;
  }
}

// Three lines for cell 10 are stored, as price lists 0, 1 and 2. The fourth line has four
// seven-character fields of length one and is refused after four questions. All of cell 11's lines
// are refused, for a bad price list, too few elements or a bad blocking option.
TEST(ProductRecords, PriceConf) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"MC5*0*PRICECONF*10*0*80*1000001*0111110*0000000*0000000",
                          "MC5*1*PRICECONF*10*1*100*0000000*0000000*1111111*0000000*B",
                          "MC5*2*PRICECONF*10*2*****b", "MC5*3*PRICECONF*10*3*50*1*1*1*1",
                          "MC5*4*PRICECONF*11*4*50", "MC5*5*PRICECONF*11*0*50*1111111", "MC5*6*PRICECONF*11*0",
                          "MC5*7*PRICECONF*11*1*10*0000000*0000000*0000000*0000000*X"},
                         prompter, r));
  const ProductCell& c = snack(r, 0, 0x10);
  // Only lists 0 to 2 get a rule bit; list 3's line was refused as a whole.
  EXPECT_EQ(c.price_flags, (kPriceRuleGiven0 << 0) | (kPriceRuleGiven0 << 1) | (kPriceRuleGiven0 << 2));
  EXPECT_EQ(c.price_rules[0].discount, 80);
  EXPECT_EQ(c.price_rules[0].discount_zones, 0x41);
  EXPECT_EQ(c.price_rules[0].discount_days, 0x3E);
  // "B" after sets that already block all week keeps them; "B" alone is the full block.
  EXPECT_EQ(c.price_rules[1].block_zones, 0x7F);
  EXPECT_EQ(c.price_rules[1].block_days, 0);
  // A lower-case "b" with nothing else is taken as the full block: the discount becomes 100, both
  // block masks become 0x7F, and no discount zones are kept.
  EXPECT_EQ(c.price_rules[2].discount, 100);
  EXPECT_EQ(c.price_rules[2].block_zones, 0x7F);
  EXPECT_EQ(c.price_rules[2].block_days, 0x7F);
  EXPECT_EQ(c.price_rules[2].discount_zones, 0);
  EXPECT_EQ(c.present, kCellPresent);
  EXPECT_EQ(snack(r, 0, 0x11).price_flags, 0);
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Incorrect discount / surcharge product time zones  SNACK1 10 (MC506-PRICECONF). Would you like to continue loading?",
                                  "Incorrect  product SNACK1 10 discount / surcharge days (MC507-PRICECONF). Would you like to continue loading?",
                                  "Incorrect  product SNACK1 10 blocking time zones (MC508-PRICECONF). Would you like to continue loading?",
                                  "Incorrect product SNACK1 10 blocking days (MC509-PRICECONF). Would you like to continue loading?",
                                  "Incorrect product pricelist SNACK1 11 in the discounts / surcharges record (MC504-PRICECONF). Would you like to continue loading?",
                                  "Insufficient product data SNACK1 11 in the discounts / surcharges record (MC5-PRICECONF). Would you like to continue loading?",
                                  "Insufficient product data SNACK1 11 in the discounts / surcharges record (MC5-PRICECONF). Would you like to continue loading?",
                                  "Incorrect blocking product option SNACK1 11 in the discounts / surcharges record (MC510-PRICECONF). Would you like to continue loading?",
                              }));
}

// A product blocked all week in a price list keeps its discount through a save and a
// load, whichever of the three "always" forms its blocking period has; "B" over sets
// that do not block all week still blocks it all week.
TEST(ProductRecords, PriceConfBlockedAllWeekKeepsItsDiscount) {
  // The three ways a blocking period can cover the whole week: all zones, all zones and all days,
  // or all days.
  const struct {
    uint8_t block_zones, block_days;
  } always[] = {{0x7F, 0}, {0x7F, 0x7F}, {0, 0x7F}};
  for (const auto& a : always) {
    SettingsRecord written = empty_record();
    ProductCell& cell = written.products.combo_cells[0];  // always written
    cell.present = kCellPresent;
    cell.price_flags = kPriceRuleGiven0 << 1;
    // The rule keeps discount 80 with zones 0x41 and days 0x3E next to each of the three full-week
    // blocks.
    cell.price_rules[1] = {80, 0x41, 0x3E, a.block_zones, a.block_days};
    const std::string text = test::write_to_string(written);
    // Each of the three forms is written as a trailing "*B".
    EXPECT_NE(text.find("*B\r\n"), std::string::npos);
    ScriptedPrompter prompter;
    SettingsRecord read = empty_record();
    ASSERT_TRUE(test::load_text(text, prompter, read));
    EXPECT_TRUE(prompter.asked().empty());
    const PriceRule& rule = read.products.combo_cells[0].price_rules[1];
    EXPECT_EQ(rule.discount, 80);
    EXPECT_EQ(rule.discount_zones, 0x41);
    EXPECT_EQ(rule.discount_days, 0x3E);
    EXPECT_EQ(rule.block_zones, a.block_zones);
    EXPECT_EQ(rule.block_days, a.block_days);
    // Writing the record that was read must give the same text again, so reading "B" kept the
    // exact block masks rather than turning every form into one.
    EXPECT_EQ(test::write_to_string(read), text);
  }
  ScriptedPrompter prompter;
  SettingsRecord r{};
  // Here the block is not all week (zones 0000001, days 0000000). "B" then replaces it with the
  // full block and sets the discount to 100.
  ASSERT_TRUE(load_lines({"MC5*0*PRICECONF*10*0*80*1000001*0111110*0000001*0000000*B"}, prompter, r));
  const PriceRule& rule = snack(r, 0, 0x10).price_rules[0];
  EXPECT_EQ(rule.discount, 100);
  EXPECT_EQ(rule.block_zones, 0x7F);
  EXPECT_EQ(rule.block_days, 0x7F);
}

// LIFT accepts snack cells only. The hot cell C3 gets a product-number question, and the 20 line
// is refused for both its position and its disable option.
TEST(ProductRecords, Lift) {
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(load_lines({"MC5*0*LIFT*1A*30000*1", "MC5*1*LIFT*C3*10", "MC5*2*LIFT*11B**", "MC5*3*LIFT*20*30001*2"},
                         prompter, r));
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Incorrect product number in the Lift setting (MC503-LIFT). Would you like to continue loading?",
                                  "Incorrect lift position for product SNACK1 20 (MC504-LIFT). Would you like to continue loading?",
                                  "Incorrect lift disable option for product SNACK1 20 (MC505-LIFT). Would you like to continue loading?",
                              }));
  // The 1A line carried 30000 and 1, and the cell holds them one higher, as 30001 and 2. The same
  // two numbers on the 20 line are refused.
  EXPECT_EQ(snack(r, 0, 0x1A).lift_position, 30001);
  EXPECT_EQ(snack(r, 0, 0x1A).lift_disabled, 2);
  EXPECT_EQ(snack(r, 1, 0x1B).present, kCellPresent);  // empty elements count as accepted
  EXPECT_EQ(snack(r, 1, 0x1B).lift_position, 0);
  EXPECT_EQ(snack(r, 0, 0x20).present, kCellAbsent);
  EXPECT_EQ(r.products.hot_cells[0][2].present, kCellAbsent);
}

// The token cell and combo 3 are not present, yet the writer still emits a PC7 line for the token
// price and a SELCONF line for combo 3. Its tax of 1 appears as 0 in the file.
TEST(ProductRecords, TokenAndCombosAreAlwaysConsidered) {
  SettingsRecord r = empty_record();
  r.products.token_cell.prices[0] = 30;
  r.products.token_cell.price_flags = kPriceGiven0;
  r.products.combo_cells[3].tax = 1;
  const std::string text = test::write_to_string(r);
  EXPECT_NE(text.find("PC7*T*CA*0*30\r\nMC5*0*SELCONF*B4*****0\r\n"), std::string::npos);
  EXPECT_EQ(r.products.token_cell.present, kCellAbsent);  // the record itself is not changed
}

}  // namespace
}  // namespace mervik
