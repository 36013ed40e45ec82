/*
 * Tests the settings model. An emptied SettingsRecord must hold the don't-change value in each
 * field checked, records must compare equal field by field, and the document title must follow the
 * current file path and language.
 */
#include <gtest/gtest.h>

#include "common/config_reader_messages.hpp"
#include "configurator/dts/machine_record_messages.hpp"
#include "configurator/dts/product_record_messages.hpp"
#include "configurator/dts/record_messages.hpp"
#include "configurator/dts/time_record_messages.hpp"
#include "configurator/model/document_state.hpp"
#include "configurator/model/model_messages.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik {
namespace {

TEST(SettingsRecord, EmptyRecordHoldsEveryDontChangeValue) {
  SettingsRecord r{};
  // The record starts zeroed, so each non-zero value checked below was set by make_empty_record.
  make_empty_record(r);
  EXPECT_EQ(r.machine.section_layout, 0);
  EXPECT_EQ(r.machine.sections_seen, 0);
  EXPECT_EQ(r.machine.power_saving, 0xFF);
  EXPECT_EQ(r.machine.receptacle_full_time, 0xFFFF);
  EXPECT_EQ(r.machine.power_saving_start, 0xFFFFFFFFu);
  EXPECT_EQ(r.machine.combo_products[3][3], 0xFFFFFFFFu);
  EXPECT_EQ(r.machine.vm_number[0], 0);
  EXPECT_EQ(r.machine.display_text[0], 0);
  EXPECT_EQ(r.time.time_ranges[5], 0xFFFFFFFFu);
  EXPECT_EQ(r.time.collection_days, 0xFF);
  EXPECT_EQ(r.time.dls_rule.valid, 0);
  // A set_mask of 0 marks a recipe with no fields set.
  EXPECT_EQ(r.hot.recipes[1][31].set_mask, 0);
  for (const auto& section : r.products.snack_cells)
    for (const ProductCell& c : section) ASSERT_EQ(c.present, kCellAbsent);
  EXPECT_EQ(r.products.token_cell.present, kCellAbsent);
}

TEST(SettingsRecord, ComparesAsABlock) {
  SettingsRecord a{}, b{};
  make_empty_record(a);
  make_empty_record(b);
  EXPECT_TRUE(a == b);
  // Changing one field in the last cell of the second section is enough to make the records
  // differ.
  b.products.snack_cells[1][127].tax = 3;
  EXPECT_FALSE(a == b);
  // A copy compares equal to the record it was copied from.
  SettingsRecord copy = b;
  EXPECT_TRUE(copy == b);
}

TEST(DocumentState, TitleNamesTheFileInTheChosenLanguage) {
  DocumentState state{};
  EXPECT_EQ(document_title(state, kEnglish), "Settings of Mervik VM v.0.01.16");
  set_current_path(state, u"/media/usb/C0000001.DTS");
  // In this path the file name starts 11 characters in, just after the last '/'.
  EXPECT_EQ(state.file_name_index, 11);
  EXPECT_EQ(document_title(state, kEnglish), "Settings of Mervik VM v.0.01.16 (file C0000001.DTS)");
  EXPECT_EQ(document_title(state, kGerman), "Einstellungen des Mervik-Automaten v.0.01.16 (Datei C0000001.DTS)");
  // A backslash also ends the directory part, so only the file name appears in the title.
  set_current_path(state, u"C:\\DTS\\CONF_GEN.DTS");
  EXPECT_EQ(document_title(state, kEnglish), "Settings of Mervik VM v.0.01.16 (file CONF_GEN.DTS)");
}

}  // namespace
}  // namespace mervik
