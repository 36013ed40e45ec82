/*
 * Tests how the configuration file reads and writes the hot-section records: HOTTEMP to HOTDEBUG,
 * the HOTSEL and HOTSEL_ADV recipe lines, and HOTCLEAN. Lines are wrapped in a valid envelope and
 * loaded through a ScriptedPrompter, and the question texts it records are the main result
 * checked. Each out-of-range element asks one question, and elements beyond those known ask a "not
 * supported" warning. The writer's side is checked by picking MC5 lines out of write_to_string.
 * Round trips require a loaded record to write back the same bytes. Section copying and the
 * fuzzing fixture are checked at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "configurator/dts/hot_record_messages.hpp"
#include "tests/configurator/config_test_support.hpp"
#include "tests/configurator/full_record.hpp"
#include "tests/configurator/random_section_settings.hpp"

namespace mervik {
namespace {

using test::load_lines;
using test::write_to_string;

// The load must succeed. The texts of every question asked on the way are returned in order, and
// an empty result means the lines raised no question.
std::vector<std::string> read_lines(const std::vector<std::string>& lines, SettingsRecord& r) {
  ScriptedPrompter prompter;
  EXPECT_TRUE(load_lines(lines, prompter, r));
  return prompter.texts();
}

// The MC5 lines of a written record from the first whose name starts with `prefix`,
// without "MC5*<n>*".
std::vector<std::string> written(const SettingsRecord& r, std::string_view prefix) {
  std::vector<std::string> out;
  for (const std::string& line : test::lines_of(write_to_string(r))) {
    if (line.rfind("MC5*", 0) != 0) continue;
    // The sequence number ends at the first "*" after "MC5*", at index 4, so rest starts at the
    // record name: "MC5*12*HOTTEMP*0*90" gives "HOTTEMP*0*90". A prefix of "HOTTEMP*" leaves out
    // HOTTEMP2 and HOTTEMP3, while "HOT" takes every hot record.
    std::string rest = line.substr(line.find('*', 4) + 1);
    if (rest.rfind(prefix, 0) == 0) out.push_back(rest);
  }
  return out;
}

// 0x10 is the layout a load leaves when it keeps one hot section (see
// SectionNumberNamesTheSection), so records built here write hot lines for section 1 only.
SettingsRecord one_hot_section() {
  SettingsRecord r = test::empty_record();
  r.machine.section_layout = 0x10;
  r.machine.sections_seen = 1;
  return r;
}

// Most range questions end with this text. Messages with another ending are written out in full in
// the cases.
const char* const kAsk = " Would you like to continue loading?";
std::string ask(const std::string& text) { return text + kAsk; }

TEST(HotRecords, RandomSettingsComeBackAndAreWrittenAlike) {
  std::mt19937 rng(7);
  // Two hundred random records from seed 7. Each round checks one section alone, then both
  // sections.
  for (int round = 0; round < 200; ++round) {
    SettingsRecord r = one_hot_section();
    test::randomize_hot_sections(r, rng);
    const std::string first = write_to_string(r);
    ScriptedPrompter prompter;
    SettingsRecord read{};
    ASSERT_TRUE(test::load_text(first, prompter, read));
    ASSERT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
    // Only section 1 travels: compare with section 1 laid over section 2 in both.
    SettingsRecord got = read, expected = test::as_loaded(r);
    // Laying section 1 over section 2 in both records means whatever section 2 held does not
    // affect the comparison.
    copy_section(got.hot, 0, 1);
    copy_section(expected.hot, 0, 1);
    ASSERT_TRUE(got == expected) << "round " << round << "\n" << first;
    // Writing the loaded record must give the same bytes as the first write.
    ASSERT_EQ(write_to_string(read), first);
    // And the second section: written with a layout of two hot sections, read back
    // into a record whose layout keeps one (a load keeps at most one hot section).
    SettingsRecord two = r;
    // The layout 0x20 writes the second hot section as well. The load reports 0x10, so 0x20 is put
    // back before the comparison and only the layout is excused.
    two.machine.section_layout = 0x20;
    ScriptedPrompter prompter2;
    SettingsRecord read2{};
    ASSERT_TRUE(test::load_text(write_to_string(two), prompter2, read2));
    ASSERT_TRUE(prompter2.asked().empty()) << prompter2.texts()[0];
    EXPECT_EQ(read2.machine.section_layout, 0x10);
    read2.machine.section_layout = 0x20;
    ASSERT_TRUE(read2 == test::as_loaded(two)) << "round " << round;
    ASSERT_EQ(write_to_string(read2), write_to_string(two));
  }
}

TEST(HotRecords, OnlyTheDeclaredSectionsAreWritten) {
  SettingsRecord r = one_hot_section();
  for (unsigned s = 0; s < 2; ++s) {
    r.hot.coffee_temp_min[s] = 90;
    r.hot.debug_logging[s] = 1;
    r.hot.recipes[s][4] = RecipeEntry{.sugar_mode = 3, .set_mask = kRecipeSugarSet};
    // The schedule holds two values per soluble. Index 2*5 + kCleanWater is soluble index 5, which
    // is written as soluble 6 with an empty period and a water value of 150.
    r.hot.cleaning_schedule[s][2 * 5 + kCleanWater] = 150;
  }
  // Both sections are filled, yet only section 0's lines appear, because the layout declares one
  // hot section. Elements after the last given one are left off each line.
  EXPECT_EQ(written(r, "HOT"), (std::vector<std::string>{"HOTTEMP*0*90", "HOTSEL*0*5*0*3", "HOTCLEAN*0*6**150",
                                                         "HOTDEBUG*0*1"}));
  // A layout without a hot section writes no HOT line at all.
  r.machine.section_layout = 0x01;
  EXPECT_TRUE(written(r, "HOT").empty());
}

TEST(HotRecords, SectionNumberNamesTheSection) {
  SettingsRecord r{};
  // Section number 1 in the file names section index 1. Index 0 holds -128 after the load, which
  // is what the load leaves for a temperature not given.
  EXPECT_TRUE(read_lines({"MC5*0*HOTTEMP*1*90"}, r).empty());
  EXPECT_EQ(r.hot.coffee_temp_min[1], 90);
  EXPECT_EQ(r.hot.coffee_temp_min[0], -128);
  EXPECT_EQ(r.machine.section_layout, 0x10);  // the second section is seen; one survives the load
  SettingsRecord refused{};
  // A refused section number counts as no section seen, so the layout stays 0.
  EXPECT_EQ(read_lines({"MC5*0*HOTTEMP*2*90"}, refused),
            std::vector<std::string>{ask("Incorrect hot number in the MC503-HOTTEMP.")});
  EXPECT_EQ(refused.machine.section_layout, 0);
  // A bad section number in HOTTEMP3, HOTOPT2 or HOTOPT3 asks the question worded for HOTTEMP or
  // HOTOPT. A non-number such as "x" is refused just like 2 or 3.
  EXPECT_EQ(read_lines({"MC5*0*HOTTEMP3*2*1"}, refused),
            std::vector<std::string>{ask("Incorrect hot number in the MC503-HOTTEMP.")});
  EXPECT_EQ(read_lines({"MC5*0*HOTOPT2*x", "MC5*1*HOTOPT3*5"}, refused),
            (std::vector<std::string>{ask("Incorrect hot number in the MC503-HOTOPT."),
                                      ask("Incorrect hot number in the MC503-HOTOPT.")}));
}

TEST(HotRecords, ElementsAreCheckedAgainstTheirRanges) {
  struct Case {
    const char* line;
    std::vector<std::string> questions;
  };
  const Case cases[] = {
      {"MC5*0*HOTTEMP*0*4*111*-5*61*2*2*2*11*0",
       {ask("Incorrect min. coffee temperature (MC504-HOTTEMP)."),
        ask("Incorrect min. instant temperature (MC505-HOTTEMP)."),
        "Incorrect max. coffee temperature (MC506-HOTTEMP). DWould you like to continue loading?",
        ask("Incorrect max. soluble temperature (MC507-HOTTEMP)."),
        ask("Incorrect hot temp. sensor 2 presence option (MC508-HOTTEMP)."),
        ask("Incorrect hot temp. sensor 3 presence option (MC509-HOTTEMP)."),
        ask("Incorrect hot temperature displaying option (MC510-HOTTEMP)."),
        ask("Incorrect hot heating delay after vend (MC511-HOTTEMP)."),
        "MC512 and larger in the MC5-HOTTEMP are not supported. Do further display this warning?"}},
      {"MC5*0*HOTTEMP2*0*241*31*241*241*241*241*241*109*241*0",
       {ask("Incorrect hot time before preheating (MC504-HOTTEMP2)."),
        ask("Incorrect water quantity for preheating (MC505-HOTTEMP2)."),
        ask("Incorrect precooling timeout after hot (MC506-HOTTEMP2)."),
        ask("Incorrect water quantity for precooling after hot (MC507-HOTTEMP2)."),
        ask("Incorrect min. precooling timeout after cold beverage (MC508-HOTTEMP2)."),
        ask("Incorrect max. precooling timeout after cold bev. (MC509-HOTTEMP2)."),
        ask("Incorrect water quantity for precooling after cold beverage (MC510-HOTTEMP2)."),
        ask("Incorrect maximal steam boiler temperature (MC511-HOTTEMP2)."),
        ask("Incorrect steam boiler heating time (MC512-HOTTEMP2)."),
        "MC513 and larger in the MC5-HOTTEMP2 are not supported. Do further display this warning?"}},
      {"MC5*0*HOTTEMP3*0*2*1*21*141*241*241*241*241*241*241*0",
       {"Incorrect hot chiller control type option in the MC504-HOTTEMP3. Do you wish to continue loading?",
        ask("Incorrect min. hot chiller temperature (MC505-HOTTEMP3)."),
        ask("Incorrect max. hot chiller temperature (MC506-HOTTEMP3)."),
        ask("Incorrect steam boiler temperature (MC507-HOTTEMP3)."),
        ask("Incorrect preheating timeout after cold (MC508-HOTTEMP3)."),
        ask("Incorrect water quantity for preheating after cold (MC509-HOTTEMP3)."),
        ask("Incorrect min. preheating timeout after hot beverage (MC510-HOTTEMP3)."),
        ask("Incorrect max. preheating timeout after hot bev. (MC511-HOTTEMP3)."),
        ask("Incorrect min. water quantity for preheating after hot beverage (MC512-HOTTEMP3)."),
        ask("Incorrect max. water quantity for preheating after hot beverage (MC513-HOTTEMP3)."),
        "MC514 and larger in the MC5-HOTTEMP3 are not supported. Do further display this warning?"}},
      {"MC5*0*HOTDELAY*9*1", {ask("Incorrect hot number in MC503-HOTDELAY.")}},
      {"MC5*0*HOTDELAY*0*241*241*2*241*3*0",
       {ask("Incorrect arm delay after coffee (MC504-HOTDELAY)."),
        ask("Incorrect arm delay after brewer opens (MC505-HOTDELAY)."),
        ask("Incorrect arm before brewer option (MC506-HOTDELAY)."),
        ask("Incorrect arm delay after soluble (MC507-HOTDELAY)."),
        ask("Incorrect beverage dispensing speedup setting (MC508-HOTDELAY)."),
        "MC509 and higher in MC5-HOTDELAY are not supported. Do further display this warning?"}},
      {"MC5*0*HOTPHOTO*0*2*2*2*0",
       {ask("Incorrect cup checking before new cup option (MC504-HOTPHOTO)."),
        ask("Incorrect cup checking after cup giving option (MC505-HOTPHOTO)."),
        ask("Incorrect cup checking after dispensing (MC506-HOTPHOTO)."),
        "MC507 and larger in the MC5-HOTPHOTO are not supported. Do further display this warning?"}},
      {"MC5*0*HOTPHOTO*-1", {ask("Incorrect hot number in the MC503-HOTPHOTO.")}},
      {"MC5*0*HOTOPT*0*3*2*2*0*6*2*2*3*2*0",
       {ask("Incorrect stirrer giving option (MC504-HOTOPT)."),
        ask("Incorrect mixers auto-cleaning option (MC505-HOTOPT)."),
        ask("Incorrect water container option (MC506-HOTOPT)."), ask("Incorrect sugar step (MC507-HOTOPT)."),
        ask("Incorrect extra products count after no-cups (MC508-HOTOPT)."),
        ask("Incorrect doser sensor polarity (MC509-HOTOPT)."), ask("Incorrect doser sensor polarity (MC510-HOTOPT)."),
        ask("Incorrect fan speed at beverage preparation time (MC511-HOTOPT)."),
        ask("Incorrect AC filtering option (MC512-HOTOPT)."),
        "MC513 and larger in the MC5-HOTOPT are not supported. Do further display this warning?"}},
      {"MC5*0*HOTOPT*0****11", {ask("Incorrect sugar step (MC507-HOTOPT).")}},
      {"MC5*0*HOTOPT2*0*65536*2*2*2*2*3*2*3*x*0",
       {ask("Incorrect max. waste coffee count (MC504-HOTOPT2)."),
        ask("Incorrect water error auto-reset option (MC505-HOTOPT2)."),
        ask("Incorrect wastebasket error auto-reset option (MC506-HOTOPT2)."),
        ask("Incorrect no coffee error auto-reset option (MC507-HOTOPT2)."),
        ask("Incorrect cups turret start option (MC508-HOTOPT2)."),
        ask("Incorrect adjustable coffee dose option (MC509-HOTOPT2)."),
        ask("Incorrect coffee preßgrinding option (MC510-HOTOPT2)."),
        ask("Incorrect freshmilk flowmeter option (MC511-HOTOPT2)."),
        ask("Incorrect time before freshmilk cleaning (MC512-HOTOPT2)."),
        "MC513 and larger in the MC5-HOTOPT2 are not supported. Do further display this warning?"}},
      {"MC5*0*HOTOPT3*0*2*17*2*0",
       {ask("Incorrect \"stop water by button\" option (MC504-HOTOPT3)."),
        ask("Incorrect SHIFT button number (MC505-HOTOPT3)."),
        ask("Incorrect \"separate selector output for clear water\" option (MC506-HOTOPT3)."),
        "MC507 and larger in the MC5-HOTOPT3 are not supported. Do further display this warning?"}},
      {"MC5*0*HOTDEBUG*0*2*2*0",
       {ask("Incorrect hot debug mode enabling (MC504-HOTDEBUG)."),
        ask("Incorrect hot quantity debug mode enabling (MC505-HOTDEBUG)."),
        "MC506 and larger in the MC5-HOTDEBUG are not supported. Do further display this warning?"}},
      {"MC5*0*HOTDEBUG*a*1", {ask("Incorrect hot number in the MC503-HOTDEBUG.")}},
  };
  const SettingsRecord empty = test::empty_record();
  for (const Case& c : cases) {
    SettingsRecord r{};
    EXPECT_EQ(read_lines({c.line}, r), c.questions) << c.line;
    // In every case with several questions, each element is out of range or past the known ones.
    // None may be stored, so the hot block must stay as an empty record's.
    if (c.questions.size() > 1) {
      EXPECT_EQ(std::memcmp(&r.hot, &empty.hot, sizeof r.hot), 0) << c.line;
    }
  }
}

TEST(HotRecords, TemperaturesAreWrittenWhenSetButReadOnlyInRange) {
  SettingsRecord r = one_hot_section();
  r.hot.coffee_temp_min[0] = 4;  // a page never stores it, but a set value is not lost
  r.hot.coffee_temp_max[0] = -128;
  r.hot.soluble_temp_min[0] = 110;
  r.hot.max_heating_time[0] = 61;
  // The record's 4 and 110 are written. In the read line, 5, 110 and 60 are in range and stored,
  // so the single question is the -127 in MC506.
  EXPECT_EQ(written(r, "HOTTEMP*"), std::vector<std::string>{"HOTTEMP*0*4*110"});
  SettingsRecord read{};
  EXPECT_TRUE(read_lines({"MC5*0*HOTTEMP*0*5*110*-127*60"}, read).size() == 1u);
  EXPECT_EQ(read.hot.coffee_temp_min[0], 5);
  EXPECT_EQ(read.hot.soluble_temp_min[0], 110);
  EXPECT_EQ(read.hot.max_heating_time[0], 60u);
}

TEST(HotRecords, OptionsWithTransformedElements) {
  struct Case {
    const char* line;
    std::vector<std::string> questions;
    uint8_t sugar_step, doser_polarity, milk_hours;
    const char* written;  // HOTOPT, HOTOPT2 lines as the writer makes them
  };
  // Sugar step (MC507) is stored one less than the file value: 1 becomes 0 and 10 becomes 9. MC509
  // and MC510 share doser_polarity: MC509 1 alone stores 3, MC509 1 with MC510 0 stores 0 and is
  // written back as an empty MC509 and MC510 0, and MC510 1 alone stores 1. The milk hours in
  // HOTOPT2 MC512 store 30 and 0 as 24, and 7 as 7. 0xFF marks an element that was not given.
  const Case cases[] = {
      {"MC5*0*HOTOPT*0****1", {}, 0, 0xFF, 0xFF, "HOTOPT*0****1"},
      {"MC5*0*HOTOPT*0****10", {}, 9, 0xFF, 0xFF, "HOTOPT*0****10"},
      {"MC5*0*HOTOPT*0******1", {}, 0xFF, 3, 0xFF, "HOTOPT*0******1"},
      {"MC5*0*HOTOPT*0******1*0", {}, 0xFF, 0, 0xFF, "HOTOPT*0*******0"},
      {"MC5*0*HOTOPT*0*******1", {}, 0xFF, 1, 0xFF, "HOTOPT*0*******1"},
      {"MC5*0*HOTOPT2*0*********30", {}, 0xFF, 0xFF, 24, "HOTOPT2*0*********24"},
      {"MC5*0*HOTOPT2*0*********0", {}, 0xFF, 0xFF, 24, "HOTOPT2*0*********24"},
      {"MC5*0*HOTOPT2*0*********7", {}, 0xFF, 0xFF, 7, "HOTOPT2*0*********7"},
  };
  for (const Case& c : cases) {
    SettingsRecord r{};
    EXPECT_EQ(read_lines({c.line}, r), c.questions) << c.line;
    EXPECT_EQ(r.hot.sugar_step[0], c.sugar_step) << c.line;
    EXPECT_EQ(r.hot.doser_polarity[0], c.doser_polarity) << c.line;
    EXPECT_EQ(r.hot.milk_cleaning_hours[0], c.milk_hours) << c.line;
    EXPECT_EQ(written(r, "HOTOPT"), std::vector<std::string>{c.written}) << c.line;
  }
}

TEST(HotRecords, RecipeLinesAsWritten) {
  SettingsRecord r = one_hot_section();
  RecipeEntry& e = r.hot.recipes[0][2];
  // Drink 3 has two steps, ingredients 2 and 131. Its third step has ingredient 0, which writes
  // the list end "HOTSEL*0*3*3*0".
  e = RecipeEntry{.sugar_mode = 9, .stirrer_mode = 1, .ingredients = {2, 131},
                  .water_ml = {60, 75}, .quantity = {22, 0}, .delay = {5, 0}, .powder_delay = {3, 0},
                  .speed = {70, 0}, .whip_start = {-5, 0}, .whip_stop = {-56, 12},
                  .set_mask = kRecipeSugarSet | kRecipeStirrerSet | kRecipeIngredientsSet};
  r.hot.recipes[0][3] = RecipeEntry{.stirrer_mode = 0, .set_mask = kRecipeStirrerSet};
  r.hot.recipes[0][4] = RecipeEntry{.ingredients = {1, 1, 1, 1}, .set_mask = kRecipeIngredientsSet};
  r.hot.recipes[0][5] = RecipeEntry{.set_mask = kRecipeIngredientsSet};
  // Each step writes an ingredient line and then a HOTSEL_ADV line. Drink 4 gives only its
  // stirrer, so its sugar element is empty. Drink 5 fills all four steps and gets no list end.
  // Drink 6 has its ingredients set but all zero, so it writes only the end at step 1.
  EXPECT_EQ(written(r, "HOTSEL"),
            (std::vector<std::string>{"HOTSEL*0*3*0*9*1", "HOTSEL*0*3*1*2*60*22*5", "HOTSEL_ADV*0*3*1*3*70*-5*-56",
                                      "HOTSEL*0*3*2*131*75*0*0", "HOTSEL_ADV*0*3*2*0*0*0*12", "HOTSEL*0*3*3*0",
                                      "HOTSEL*0*4*0**0",
                                      "HOTSEL*0*5*1*1*0*0*0", "HOTSEL_ADV*0*5*1*0*0*0*0",
                                      "HOTSEL*0*5*2*1*0*0*0", "HOTSEL_ADV*0*5*2*0*0*0*0",
                                      "HOTSEL*0*5*3*1*0*0*0", "HOTSEL_ADV*0*5*3*0*0*0*0",
                                      "HOTSEL*0*5*4*1*0*0*0", "HOTSEL_ADV*0*5*4*0*0*0*0",
                                      "HOTSEL*0*6*1*0"}));
}

TEST(HotRecords, IngredientLineIsStoredWholeOrNotAtAll) {
  struct Case {
    const char* line;
    std::vector<std::string> questions;
  };
  // Each line here must leave drink 5 (index 4) with no set_mask and no ingredient, because an
  // ingredient step is stored only when its type, water, quantity and delay are all valid. A line
  // that ends inside the key asks nothing, but an empty section number is refused.
  const Case refused[] = {
      {"MC5*0*HOTSEL*0*5*1*3*100*20", {ask("Delay after ingredient is absent (MC509-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*3*100", {ask("Data after water quantity is absent (MC507-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*3", {ask("Water quantity is absent (MC507-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*3**20*5", {ask("Water quantity is absent (MC507-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*3*256*20*5", {ask("Incorrect water quantity (MC507-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*3*100*256*5", {ask("Incorrect ingredient quantity (MC508-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*3*100*20*x", {ask("Incorrect delay after ingredient (MC509-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*14*100*20*5", {ask("Incorrect ingredient type (MC506-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1*128*100*20*5", {ask("Incorrect ingredient type (MC506-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*1**100*20*5", {ask("Incorrect ingredient type (MC506-HOTSEL).")}},
      {"MC5*0*HOTSEL*2*5*1*3*100*20*5", {ask("Incorrect hot number in the MC503-HOTSEL.")}},
      {"MC5*0*HOTSEL*0*33*1*3*100*20*5", {ask("Incorrect product number in the hot recipe (MC504-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*0*1*3*100*20*5", {ask("Incorrect product number in the hot recipe (MC504-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5*5*3*100*20*5", {ask("Incorrect line number in the hot recipe Hot (MC505-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5**3*100*20*5", {ask("Incorrect line number in the hot recipe Hot (MC505-HOTSEL).")}},
      {"MC5*0*HOTSEL*0*5", {}},  // ends within the key: nothing
      {"MC5*0*HOTSEL*0*5*", {}},
      {"MC5*0*HOTSEL*", {ask("Incorrect hot number in the MC503-HOTSEL.")}},
  };
  for (const Case& c : refused) {
    SettingsRecord r{};
    EXPECT_EQ(read_lines({c.line}, r), c.questions) << c.line;
    EXPECT_EQ(r.hot.recipes[0][4].set_mask, 0) << c.line;
    EXPECT_EQ(r.hot.recipes[0][4].ingredients[0], 0) << c.line;
  }
  SettingsRecord r{};
  // Every element up to the delay is valid, so step 2 is stored whole: type 129, water 255,
  // quantity 0, delay 7. The extra 1 in MC510 only asks the not-supported warning. The section
  // counts as seen, giving layout 0x10.
  EXPECT_EQ(read_lines({"MC5*0*HOTSEL*0*5*2*129*255*0*7*1"}, r),
            std::vector<std::string>{"MC510 and larger in the MC5-HOTSEL are not supported. Do further display this warning?"});
  const RecipeEntry& e = r.hot.recipes[0][4];
  EXPECT_EQ(e.set_mask, kRecipeIngredientsSet);
  EXPECT_EQ(e.ingredients[1], 129);
  EXPECT_EQ(e.water_ml[1], 255);
  EXPECT_EQ(e.quantity[1], 0);
  EXPECT_EQ(e.delay[1], 7);
  EXPECT_EQ(r.machine.section_layout, 0x10);
}

TEST(HotRecords, GeneralLineAndListEnd) {
  SettingsRecord r{};
  EXPECT_EQ(read_lines({"MC5*0*HOTSEL*1*32*0*15*2", "MC5*1*HOTSEL*1*31*0**1*1", "MC5*2*HOTSEL*1*30*0*14",
                        "MC5*3*HOTSEL*1*29*3*0*99*99"},
                       r),
            (std::vector<std::string>{
                ask("Incorrect sugar quantity (MC506-HOTSEL-0)."),
                "Incorrect spoon giving option (MC507-HOTSEL-0) Would you like to continue loading?",
                "MC508 and larger in the MC5-HOTSEL-0 are not supported. Would you like to continue loading?"}));
  const auto& recipes = r.hot.recipes[1];
  EXPECT_EQ(recipes[31].set_mask, 0);
  EXPECT_EQ(recipes[30].set_mask, kRecipeStirrerSet);
  EXPECT_EQ(recipes[30].stirrer_mode, 1);
  EXPECT_EQ(recipes[29].set_mask, kRecipeSugarSet);
  EXPECT_EQ(recipes[29].sugar_mode, 14);
  // Type 0 ends the list before its step; the rest of that line is not looked at.
  EXPECT_EQ(recipes[28].set_mask, kRecipeIngredientsSet);
  EXPECT_EQ(recipes[28].ingredients[2], 0);
  // The HOTSEL-0 warning is a once-only one: Cancel ends the load.
  ScriptedPrompter prompter;
  // The first question gets Cancel.
  prompter.script({Answer::Cancel});
  SettingsRecord stopped{};
  EXPECT_FALSE(load_lines({"MC5*0*HOTSEL*0*1*0*1*1*1", "MC5*1*HOTDEBUG*0*1"}, prompter, stopped));
  EXPECT_EQ(prompter.asked().at(0).kind, PromptKind::OnceOnly);
  // The HOTDEBUG line after the cancel is never read, so debug logging keeps 0xFF, the value for a
  // setting not given.
  EXPECT_EQ(stopped.hot.debug_logging[0], 0xFF);
}

// A HOTSEL_ADV line without its ingredient line must not make the writer end a list
// the file never had: "HOTSEL*s*d*1*0" would clear the drink's recipe on the machine.
TEST(HotRecords, LoneAdvancedLineWritesNoListEnd) {
  SettingsRecord r = one_hot_section();
  ScriptedPrompter prompter;
  // A HOTSEL_ADV line alone stores its values without a question, but the writer writes no HOTSEL
  // line for it.
  ASSERT_TRUE(load_lines({"MC5*0*HOTSEL_ADV*0*7*1*10*20*-5*5"}, prompter, r));
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(written(r, "HOTSEL"), std::vector<std::string>{});

  // With its ingredient line the step comes back whole, in either order of the two lines.
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"MC5*0*HOTSEL*0*7*1*2*60*22*5", "MC5*1*HOTSEL_ADV*0*7*1*10*20*-5*5"},
        std::vector<std::string>{"MC5*0*HOTSEL_ADV*0*7*1*10*20*-5*5", "MC5*1*HOTSEL*0*7*1*2*60*22*5"}}) {
    // The two lines are read in both orders; either way the drink writes its step, its advanced
    // line, and the end at step 2.
    SettingsRecord both = one_hot_section();
    ASSERT_TRUE(load_lines(lines, prompter, both));
    EXPECT_EQ(written(both, "HOTSEL"),
              (std::vector<std::string>{"HOTSEL*0*7*1*2*60*22*5", "HOTSEL_ADV*0*7*1*10*20*-5*5", "HOTSEL*0*7*2*0"}));
  }
}

TEST(HotRecords, AdvancedStepValuesAreStoredOneByOne) {
  SettingsRecord r{};
  // whip_stop holds 8 signed bits: 200 becomes 200 - 256 = -56, and 255 becomes -1.
  EXPECT_TRUE(read_lines({"MC5*0*HOTSEL_ADV*0*1*1*10*20*-5*200", "MC5*1*HOTSEL_ADV*0*2*4*255*255*-128*255",
                          "MC5*2*HOTSEL_ADV*0*3*2*9"},
                         r)
                  .empty());
  const auto& recipes = r.hot.recipes[0];
  EXPECT_EQ(recipes[0].powder_delay[0], 10);
  EXPECT_EQ(recipes[0].speed[0], 20);
  EXPECT_EQ(recipes[0].whip_start[0], -5);
  EXPECT_EQ(recipes[0].whip_stop[0], -56);  // 200 keeps its low 8 bits
  EXPECT_EQ(recipes[0].set_mask, 0);  // the ingredient lines set the list, not these
  EXPECT_EQ(recipes[1].powder_delay[3], 255);
  EXPECT_EQ(recipes[1].whip_start[3], -128);
  EXPECT_EQ(recipes[1].whip_stop[3], -1);
  EXPECT_EQ(recipes[2].powder_delay[1], 9);
  EXPECT_EQ(recipes[2].speed[1], 0);

  struct Case {
    const char* line;
    std::vector<std::string> questions;
    uint16_t powder_delay;
    uint8_t speed;
  };
  // Elements are stored one by one up to the first bad one. That is why powder delay 4 and speed 5
  // survive when a later element is refused, and why an empty whip start counts as bad.
  const Case cases[] = {
      {"MC5*0*HOTSEL_ADV*0*1*0*1", {ask("Incorrect line number in the hot recipe (MC505-HOTSEL_ADV).")}, 0, 0},
      {"MC5*0*HOTSEL_ADV*2*1*1*1", {ask("Incorrect hot number in the MC503-HOTSEL_ADV.")}, 0, 0},
      {"MC5*0*HOTSEL_ADV*0*33*1*1", {ask("Incorrect product number in the hot recipe (MC504-HOTSEL_ADV).")}, 0, 0},
      {"MC5*0*HOTSEL_ADV*0*1*1*256*1", {ask("Incorrect powder delay (MC506-HOTSEL_ADV).")}, 0, 0},
      {"MC5*0*HOTSEL_ADV*0*1*1*4*256*1",
       {ask("Incorrect whipper / powder speed / pre-infusion (MC507-HOTSEL_ADV).")}, 4, 0},
      {"MC5*0*HOTSEL_ADV*0*1*1*4*5*-129*1", {ask("Incorrect whipper start time (MC508-HOTSEL_ADV).")}, 4, 5},
      {"MC5*0*HOTSEL_ADV*0*1*1*4*5*1*256", {ask("Incorrect whipper stop time (MC509-HOTSEL_ADV).")}, 4, 5},
      {"MC5*0*HOTSEL_ADV*0*1*1*4*5**1", {ask("Incorrect whipper start time (MC508-HOTSEL_ADV).")}, 4, 5},
      {"MC5*0*HOTSEL_ADV*0*1*1*4*5*1*2*3",
       {"MC510 and larger in the MC5-HOTSEL_ADV are not supported. Do further display this warning?"}, 4, 5},
  };
  for (const Case& c : cases) {
    SettingsRecord one{};
    EXPECT_EQ(read_lines({c.line}, one), c.questions) << c.line;
    EXPECT_EQ(one.hot.recipes[0][0].powder_delay[0], c.powder_delay) << c.line;
    EXPECT_EQ(one.hot.recipes[0][0].speed[0], c.speed) << c.line;
  }
}

TEST(HotRecords, CleaningSchedulePerSoluble) {
  SettingsRecord r{};
  // The values not given stay 0xFFFFFFFF. "HOTCLEAN*1*6**0" stores water 0 for soluble 6 and
  // leaves its period unset. A line with only the soluble number stores nothing.
  EXPECT_TRUE(read_lines({"MC5*0*HOTCLEAN*0*1*24*200", "MC5*1*HOTCLEAN*1*6**0", "MC5*2*HOTCLEAN*0*3"}, r).empty());
  EXPECT_EQ(r.hot.cleaning_schedule[0][kCleanPeriod], 24u);
  EXPECT_EQ(r.hot.cleaning_schedule[0][kCleanWater], 200u);
  EXPECT_EQ(r.hot.cleaning_schedule[1][2 * 5 + kCleanPeriod], 0xFFFFFFFFu);
  EXPECT_EQ(r.hot.cleaning_schedule[1][2 * 5 + kCleanWater], 0u);
  EXPECT_EQ(r.hot.cleaning_schedule[0][2 * 2 + kCleanPeriod], 0xFFFFFFFFu);

  struct Case {
    const char* line;
    std::vector<std::string> questions;
  };
  // A period of 25 and a water value of 201 are each one past what a read accepts. Soluble numbers
  // run from 1 to 6.
  const Case cases[] = {
      {"MC5*0*HOTCLEAN*0*1*25*201",
       {ask("Incorrect soluble cleaning period (MC505-HOTCLEAN)."),
        ask("Incorrect max. water quantity before soluble cleaning (MC506-HOTCLEAN).")}},
      {"MC5*0*HOTCLEAN*0*7*1*1", {ask("Incorrect hot soluble number (MC504-HOTCLEAN).")}},
      {"MC5*0*HOTCLEAN*0*0*1*1", {ask("Incorrect hot soluble number (MC504-HOTCLEAN).")}},
      {"MC5*0*HOTCLEAN*2*1*1*1", {ask("Incorrect hot number in MC503-HOTCLEAN.")}},
      {"MC5*0*HOTCLEAN*", {ask("Incorrect hot number in MC503-HOTCLEAN.")}},
      {"MC5*0*HOTCLEAN*1*", {}},
      {"MC5*0*HOTCLEAN*0*1*1*1*1", {"MC507 and higher in MC5-HOTCLEAN are not supported. Do further display this warning?"}},
  };
  for (const Case& c : cases) {
    SettingsRecord one{};
    EXPECT_EQ(read_lines({c.line}, one), c.questions) << c.line;
  }
  // The writer writes anything up to 65535, though a file value above 24 hours is refused.
  SettingsRecord big = one_hot_section();
  // 25 is written even though a read refuses it, while 65536 is above 65535 and is not written.
  big.hot.cleaning_schedule[0][kCleanPeriod] = 25;
  big.hot.cleaning_schedule[0][2 * 5 + kCleanPeriod] = 65536;
  EXPECT_EQ(written(big, "HOTCLEAN"), std::vector<std::string>{"HOTCLEAN*0*1*25"});
}

TEST(HotRecords, AnswerNoEndsTheLoadAtTheRecipe) {
  ScriptedPrompter prompter;
  // A No to the first question ends the load with false, and the HOTDEBUG line after it is never
  // read.
  prompter.script({Answer::No});
  SettingsRecord r{};
  EXPECT_FALSE(load_lines({"MC5*0*HOTSEL*0*1*1*3*1", "MC5*1*HOTDEBUG*0*1"}, prompter, r));
  EXPECT_EQ(r.hot.debug_logging[0], 0xFF);
}

// Copying a section takes every field of every hot record table, the cleaning schedule
// and the recipes, in either direction.
TEST(HotSections, CopyTakesEveryField) {
  std::mt19937 rng(5);
  for (unsigned from = 0; from < 2; ++from) {
    SettingsRecord r = test::empty_record();
    test::randomize_hot_sections(r, rng);
    const SettingsRecord before = r;
    // Both directions are copied. Every element of every hot record table is compared at the
    // target's index and at the source's index through load_number.
    copy_section(r.hot, from, 1 - from);
    for (const config::Record* record : config::hot_section_record_tables())
      for (const config::Element& e : record->elements)
        EXPECT_EQ(config::load_number(&r, e.field, 1 - from), config::load_number(&before, e.field, from))
            << record->name << " element at offset " << e.field.offset;
    EXPECT_EQ(std::memcmp(r.hot.recipes[1 - from], before.hot.recipes[from], sizeof r.hot.recipes[0]), 0);
    EXPECT_EQ(std::memcmp(r.hot.cleaning_schedule[1 - from], before.hot.cleaning_schedule[from],
                          sizeof r.hot.cleaning_schedule[0]),
              0);
    // The source section is unchanged and nothing outside the hot sections moved.
    for (const config::Record* record : config::hot_section_record_tables())
      for (const config::Element& e : record->elements)
        EXPECT_EQ(config::load_number(&r, e.field, from), config::load_number(&before, e.field, from));
    EXPECT_EQ(std::memcmp(r.hot.recipes[from], before.hot.recipes[from], sizeof r.hot.recipes[0]), 0);
    SettingsRecord outside = r;
    outside.hot = before.hot;
    EXPECT_TRUE(outside == before);
  }
}

// The fixture that also seeds the reader's fuzzing: every snack and hot record of both
// sections, as the writer makes them. It must load without a question and be written
// back byte for byte, so the fuzzer starts from files that reach every record.
TEST(SectionRecords, FixtureWithEveryRecordLoadsCleanly) {
  // The fixture's path is built from the MERVIK_TEST_DATA prefix.
  std::ifstream in(MERVIK_TEST_DATA "/configurator/section_records.DTS", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string names;
  for (const char* name : {"*OPTO*", "*OPTOGEN*", "*OPTOSEL*", "*ALARM*", "*TEMPERATURE*", "*TEMPCHECK*", "*OUTDOOR*",
                           "*HOTTEMP*", "*HOTTEMP2*", "*HOTTEMP3*", "*HOTDELAY*", "*HOTPHOTO*", "*HOTOPT*",
                           "*HOTOPT2*", "*HOTOPT3*", "*HOTSEL*", "*HOTSEL_ADV*", "*HOTCLEAN*", "*HOTDEBUG*"})
    if (text.find(std::string(name) + "1*") == std::string::npos) names += name;
  EXPECT_EQ(names, "") << "records missing for section 2";
  ScriptedPrompter prompter;
  SettingsRecord r{};
  ASSERT_TRUE(test::load_text(text, prompter, r));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
  // Putting back two hot sections makes the writer emit section 2's lines as the fixture has them.
  r.machine.section_layout = 0x22;  // a load keeps one hot section
  EXPECT_EQ(write_to_string(r), text);
}

}  // namespace
}  // namespace mervik
