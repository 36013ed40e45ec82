/*
 * Checks the factory defaults and the section copy functions. The default drink names are checked
 * in every language against the 20-character name field and the display charset. reset_to_defaults
 * is then checked for the language it is given, for the sixteen drinks and recipes it puts in both
 * hot sections, and for the lines the writer makes from it. reset_to_empty must give the record
 * the test helper builds with make_empty_record. The section copy tests fill a record with random
 * bytes, so a field the copy skips or writes wrongly shows as a difference, and compare everything
 * outside the copied section with the record from before the copy.
 */
#include <gtest/gtest.h>

#include <random>

#include "configurator/model/default_drink_messages.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/model/section_copy.hpp"
#include "tests/configurator/record_lines_support.hpp"
#include "tests/configurator/section_bytes.hpp"

namespace mervik {
namespace {

TEST(Defaults, DrinkNamesExistInEveryLanguage) {
  // Each default name holds one text per language. The text is converted from UTF-8 to UTF-16
  // before it is measured, so the 20 is a count of characters, not of bytes.
  for (const Message* name : msg::default_drink_names)
    for (const char* text : name->text) {
      const std::u16string wide = utf8_to_utf16(text);
      EXPECT_LE(wide.size(), 20u) << text;  // a product name holds 20 characters
      std::string bytes;
      // Only the conversion's result is checked; the bytes it produces are thrown away.
      EXPECT_TRUE(to_display_charset(wide, bytes)) << text << " has a character the display lacks";
    }
}

TEST(Defaults, DrinksAreNamedInTheLanguageOfTheReset) {
  SettingsRecord r{};
  // The same record is reset once for each language, so each check sees only the names from the
  // latest reset.
  reset_to_defaults(r, kEnglish);
  EXPECT_EQ(std::u16string(r.products.hot_cells[0][0].name), u"Espresso");
  EXPECT_EQ(std::u16string(r.products.hot_cells[0][3].name), u"Cappucino");
  EXPECT_EQ(std::u16string(r.products.hot_cells[0][15].name), u"Ristretto");
  reset_to_defaults(r, kRussian);
  EXPECT_EQ(std::u16string(r.products.hot_cells[0][0].name), u"Эспрессо");
  reset_to_defaults(r, kGerman);
  EXPECT_EQ(std::u16string(r.products.hot_cells[0][2].name), u"Kaffee mit Milch");
  reset_to_defaults(r, kFrench);
  EXPECT_EQ(std::u16string(r.products.hot_cells[0][2].name), u"Café au lait");
}

TEST(Defaults, SixteenDrinksWithRecipesInBothHotSections) {
  SettingsRecord r{};
  reset_to_defaults(r, kEnglish);
  for (unsigned i = 0; i < kHotCells; ++i) {
    // In section 1 the first 16 cells are present with recipes whose set_mask is 7, and the rest
    // up to kHotCells are absent with a mask of 0.
    EXPECT_EQ(r.products.hot_cells[0][i].present, i < 16 ? kCellPresent : kCellAbsent) << i;
    EXPECT_EQ(r.hot.recipes[0][i].set_mask, i < 16 ? 7 : 0) << i;
  }
  // Cell 8 is checked in full as a sample default recipe: its sugar and stirrer modes, then four
  // ingredient steps of which the last is empty.
  const RecipeEntry& moccacino = r.hot.recipes[0][8];
  EXPECT_EQ(moccacino.sugar_mode, 1);
  EXPECT_EQ(moccacino.stirrer_mode, 1);
  EXPECT_EQ(std::vector<int>(moccacino.ingredients, moccacino.ingredients + 4), (std::vector<int>{2, 1, 4, 0}));
  EXPECT_EQ(std::vector<int>(moccacino.water_ml, moccacino.water_ml + 4), (std::vector<int>{58, 58, 38, 0}));
  EXPECT_EQ(std::vector<int>(moccacino.quantity, moccacino.quantity + 4), (std::vector<int>{29, 0, 18, 0}));
  // Section 2's cells and recipes must match section 1's byte for byte, so the defaults put the
  // same drinks in both hot sections.
  EXPECT_EQ(std::memcmp(r.products.hot_cells[1], r.products.hot_cells[0], sizeof r.products.hot_cells[0]), 0);
  EXPECT_EQ(std::memcmp(r.hot.recipes[1], r.hot.recipes[0], sizeof r.hot.recipes[0]), 0);
}

TEST(Defaults, TheDefaultFileStartsAsTheMachineExpects) {
  SettingsRecord r{};
  reset_to_defaults(r, kEnglish);
  EXPECT_EQ(r.machine.section_layout, 0x11);
  EXPECT_EQ(r.machine.sections_seen, 0);
  const std::vector<std::string> lines = test::lines_of(test::write_to_string(r));
  // Lines starting with "*" are the tail of an MC5 line: they match when an MC5 line ends with
  // them, whatever its sequence number. For example, "MC5*7*RECEPTACLE*7*30" matches
  // "*RECEPTACLE*7*30". Other lines, such as "IC4*2*0000", must be present whole.
  auto has = [&](const std::string& line) {
    for (const std::string& l : lines)
      if (l.size() > line.size() && l.compare(l.size() - line.size(), line.size(), line) == 0 &&
          l.compare(0, 4, "MC5*") == 0)
        return true;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (const char* line : {"IC4*2*0000", "*CONF*1*1*1*1*5*4*0*0*0*0*0", "*RECEPTACLE*7*30",
                           "*PAYOUT*0*900*9000*0*0*0*0*10*0*0*0", "*CARD*3000*5000*0*0*1*0*0", "*CARDINCENTIVE*0*0",
                           "*CASH*20000*0*1*0*0*1*0*1*0*0", "*TOKEN*1*0*0**0*0*0*0*0", "*EVA*0****0",
                           "*MESSAGES*0*MERVIK", "*PERIPH***0***15", "*LAN*5***0000000000000000*1",
                           "*EXTCARD****0*30*2", "*GPRS*0*52938164****1", "*PRINTER*1*0000*7*0*0*0*0*0*0*0*4",
                           "*UI_KV_SYSTEM*0*0*30*5*1***0", "*UI_KV_UI***10*5*10*10*0*1*10*0",
                           "*ALARM*0*0*0*0*1*1*1*1*1*1*20*16*15", "*HOTTEMP*0*93*95*99*10***0", "*HOTOPT*0*2*0*1*6*0***0*0",
                           "*HOTDELAY*0*30*70*0*40*1", "PC1*C1**Espresso****0"})
    EXPECT_TRUE(has(line)) << line;
  // The defaults write LAN only with 5 as its first element, as checked above, and write no
  // MACHINE, SBERCARD or MDB record at all.
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("*MACHINE*"), std::string::npos);
    EXPECT_EQ(l.find("*LAN*0"), std::string::npos);
    EXPECT_EQ(l.find("*SBERCARD"), std::string::npos);
    EXPECT_EQ(l.find("*MDB"), std::string::npos);
  }
}

TEST(Defaults, EmptyRecordHasNothingToWrite) {
  SettingsRecord r{};
  reset_to_defaults(r, kEnglish);
  // reset_to_empty, run after reset_to_defaults, must clear everything the defaults set, so the
  // result equals a record built by make_empty_record.
  reset_to_empty(r);
  EXPECT_TRUE(r == test::empty_record());
  EXPECT_EQ(r.machine.section_layout, 0);
  for (const auto& section : r.products.hot_cells)
    for (const ProductCell& cell : section) EXPECT_EQ(cell.present, kCellAbsent);
  // Five lines is as many as the envelope helper puts around no record lines: DXS, ST, G85, SE and
  // DXE.
  EXPECT_EQ(test::lines_of(test::write_to_string(r)).size(), 5u);
}

// Every byte of a section structure belongs to one section and is carried by its copy:
// a field added outside the pairs, or left out of the copy, shows here.
template <typename T>
void expect_every_byte_copied(const char* name) {
  // The map holds one entry per byte of T. A byte marked Untouched belongs to neither section's
  // copy.
  const std::vector<test::SectionByte> map = test::section_bytes<T>();
  size_t first = 0, second = 0;
  for (size_t b = 0; b < map.size(); ++b) {
    EXPECT_NE(map[b], test::SectionByte::Untouched) << name << " byte " << b << " is not copied";
    first += map[b] == test::SectionByte::First;
    second += map[b] == test::SectionByte::Second;
  }
  // Equal counts mean both sections own the same number of bytes, so a field given to only one
  // section shows up as a difference here.
  EXPECT_EQ(first, second) << name;
}

TEST(SectionCopy, EverySectionFieldIsCopied) {
  expect_every_byte_copied<SnackSettings>("SnackSettings");
  expect_every_byte_copied<HotSettings>("HotSettings");
}

SettingsRecord random_record(uint32_t seed) {
  // A fixed seed gives the same bytes on every run, so a failure repeats with the same record.
  std::mt19937 rng(seed);
  SettingsRecord r;
  auto* bytes = reinterpret_cast<unsigned char*>(&r);
  // Every byte is overwritten, padding included. The cast keeps the low 8 bits of each 32-bit
  // rng() value.
  for (size_t i = 0; i < sizeof r; ++i) bytes[i] = static_cast<unsigned char>(rng());
  return r;
}

TEST(SectionCopy, HotCopyFromTwoToOneLeavesTheSnacksAlone) {
  SettingsRecord r = random_record(7);
  const SettingsRecord before = r;
  // The arguments are source index 1 and target index 0, so section 2 is copied onto section 1.
  copy_hot_section(r, 1, 0);
  EXPECT_EQ(std::memcmp(r.products.hot_cells[0], before.products.hot_cells[1], sizeof r.products.hot_cells[0]), 0);
  EXPECT_EQ(std::memcmp(r.hot.recipes[0], before.hot.recipes[1], sizeof r.hot.recipes[0]), 0);
  EXPECT_EQ(r.hot.coffee_temp_min[0], before.hot.coffee_temp_min[1]);
  EXPECT_EQ(r.hot.cleaning_schedule[0][11], before.hot.cleaning_schedule[1][11]);
  // Only the section's own bit in section_flags is compared, not the whole flags word.
  EXPECT_EQ((r.products.section_flags & hot_section_flag(0)) != 0,
            (before.products.section_flags & hot_section_flag(1)) != 0);
  // Everything else stands: the snack sections and cells, the machine, section 2.
  SettingsRecord rest = r;
  // rest takes back from before everything the copy may change: the hot block, section 1's hot
  // cells and the flags. Any difference that remains was written outside the copied section.
  rest.hot = before.hot;
  std::memcpy(rest.products.hot_cells[0], before.products.hot_cells[0], sizeof rest.products.hot_cells[0]);
  rest.products.section_flags = before.products.section_flags;
  EXPECT_TRUE(rest == before);
  EXPECT_EQ(std::memcmp(r.hot.recipes[1], before.hot.recipes[1], sizeof r.hot.recipes[1]), 0);
}

TEST(SectionCopy, SnackCopyTakesThePlanogramAndTheOptions) {
  SettingsRecord r = random_record(8);
  const SettingsRecord before = r;
  copy_snack_section(r, 0, 1);
  EXPECT_EQ(std::memcmp(r.products.snack_cells[1], before.products.snack_cells[0], sizeof r.products.snack_cells[0]), 0);
  // tilt_angle, in the snack settings, and snack_debug_mode, in the machine settings, both move
  // with the snack section.
  EXPECT_EQ(r.snack.tilt_angle[1], before.snack.tilt_angle[0]);
  EXPECT_EQ(r.machine.snack_debug_mode[1], before.machine.snack_debug_mode[0]);
  EXPECT_EQ((r.products.section_flags & snack_section_flag(1)) != 0,
            (before.products.section_flags & snack_section_flag(0)) != 0);
  SettingsRecord rest = r;
  rest.snack = before.snack;
  // Only the target's debug mode is restored. Index 0 was the source and must already match.
  rest.machine.snack_debug_mode[1] = before.machine.snack_debug_mode[1];
  std::memcpy(rest.products.snack_cells[1], before.products.snack_cells[1], sizeof rest.products.snack_cells[1]);
  rest.products.section_flags = before.products.section_flags;
  EXPECT_TRUE(rest == before);
}

TEST(SectionCopy, ASectionOntoItselfChangesNothing) {
  SettingsRecord r = random_record(9);
  const SettingsRecord before = r;
  // Copying a section onto itself must leave every byte as it was. The target index 2 below must
  // change nothing either.
  copy_snack_section(r, 1, 1);
  copy_hot_section(r, 0, 0);
  copy_hot_section(r, 0, 2);
  EXPECT_TRUE(r == before);
}

}  // namespace
}  // namespace mervik
