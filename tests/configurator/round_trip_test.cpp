/*
 * Writes a full record to text, loads that text back through a ScriptedPrompter and holds the
 * result to three checks: no question was asked, writing the loaded record gives the same text,
 * and it equals the written record once as_loaded has made combos 1 to 3 present. The second test
 * loads the empty record's text over a full record, so the load must leave none of the earlier
 * values behind.
 */
#include <gtest/gtest.h>

#include "tests/configurator/config_test_support.hpp"
#include "tests/configurator/full_record.hpp"

namespace mervik {
namespace {

TEST(RoundTrip, AFullRecordComesBackAndIsWrittenAlike) {
  const SettingsRecord written = test::full_record();
  const std::string first = test::write_to_string(written);
  ScriptedPrompter prompter;
  SettingsRecord read{};
  ASSERT_TRUE(test::load_text(first, prompter, read));
  // On failure the first question's text shows what the load objected to.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts()[0];
  // Equal text proves the write reproduces itself from what it reads, not only that the values
  // survive.
  EXPECT_EQ(test::write_to_string(read), first);
  const SettingsRecord expected = test::as_loaded(written);
  EXPECT_TRUE(read == expected);
  // Spot checks that tell which part differs when the block comparison fails.
  EXPECT_EQ(std::u16string(read.machine.display_text), std::u16string(expected.machine.display_text));
  // 0x7B is 8*16+11-16, the row 8, column 11 cell of the second snack section, the last cell of
  // its 8 by 12 grid.
  EXPECT_EQ(std::u16string(read.products.snack_cells[1][0x7B].name),
            std::u16string(expected.products.snack_cells[1][0x7B].name));
  // Byte comparisons per block narrow a failed record comparison down to one part.
  EXPECT_EQ(std::memcmp(&read.products.hot_cells, &expected.products.hot_cells, sizeof read.products.hot_cells), 0);
  EXPECT_EQ(std::memcmp(&read.time, &expected.time, sizeof read.time), 0);
  EXPECT_EQ(std::memcmp(&read.machine, &expected.machine, sizeof read.machine), 0);
  EXPECT_EQ(std::memcmp(&read.products.snack_cells, &expected.products.snack_cells, sizeof read.products.snack_cells), 0);
  EXPECT_EQ(std::memcmp(&read.products.combo_cells, &expected.products.combo_cells, sizeof read.products.combo_cells), 0);
  EXPECT_EQ(std::memcmp(&read.products.token_cell, &expected.products.token_cell, sizeof read.products.token_cell), 0);
  EXPECT_EQ(read.products.section_flags, expected.products.section_flags);
}

TEST(RoundTrip, TheEmptyRecordComesBackEmpty) {
  SettingsRecord empty = test::empty_record();
  ScriptedPrompter prompter;
  // Starting from a full record means any field the empty text leaves out would show as a
  // leftover.
  SettingsRecord read = test::full_record();
  ASSERT_TRUE(test::load_text(test::write_to_string(empty), prompter, read));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_TRUE(read == test::as_loaded(empty));
}

}  // namespace
}  // namespace mervik
