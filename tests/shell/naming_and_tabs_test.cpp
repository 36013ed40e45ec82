// File names the machines accept, and the tabs the main window shows.
#include <gtest/gtest.h>

#include <string>

#include "configurator/shell/page_table.hpp"
#include "configurator/shell/vm_number.hpp"

namespace mervik {
namespace {

// A name beginning with CONF_GEN in any case is for all machines, and anything may follow it
// before the extension. A C followed by exactly seven ASCII letters or digits, with any suffix, is
// for one machine. ".DTS" in any case must end the name. A hyphen, a space or a non-ASCII byte
// among the seven, or only six characters, makes the name unsupported.
TEST(SaveName, ClassifiesByTheMachinesRule) {
  struct Case {
    const char* name;
    SaveNameKind kind;
  };
  const Case cases[] = {
      {"CONF_GEN.DTS", SaveNameKind::AllVms},
      {"conf_gen.dts", SaveNameKind::AllVms},
      {"Conf_Gen_shop2.Dts", SaveNameKind::AllVms},
      {"CONF-GEN.DTS", SaveNameKind::Unsupported},
      {"C1234567.DTS", SaveNameKind::OneVm},
      {"c1234567.dts", SaveNameKind::OneVm},
      {"C1234567_old.DTS", SaveNameKind::OneVm},
      // VM numbers hold letters: the names "Save for VM:" writes belong to one machine.
      {"C123456A.DTS", SaveNameKind::OneVm},
      {"C000AB12.DTS", SaveNameKind::OneVm},
      {"c000ab12.dts", SaveNameKind::OneVm},
      {"C12345-7.DTS", SaveNameKind::Unsupported},
      {"C12 4567.DTS", SaveNameKind::Unsupported},
      {"C12345\xc3\xa4.DTS", SaveNameKind::Unsupported},
      {"C123456.DTS", SaveNameKind::Unsupported},
      {"CONFIG.DTS", SaveNameKind::Unsupported},
      {"C1234567", SaveNameKind::Unsupported},
      {"C1234567.DTS.bak", SaveNameKind::Unsupported},
      {"C1234567.DTSX", SaveNameKind::Unsupported},
      {"D1234567.DTS", SaveNameKind::Unsupported},
      {"", SaveNameKind::Unsupported},
  };
  for (const Case& c : cases) EXPECT_EQ(classify_save_name(c.name), c.kind) << c.name;
}

TEST(VmNumber, FileNameForOneMachine) {
  // Numbers shorter than seven are padded with zeros after the C. Longer ones keep only their last
  // seven characters, so "123456789" gives "C3456789.DTS".
  EXPECT_EQ(vm_file_name("AB12"), "C000AB12.DTS");
  EXPECT_EQ(vm_file_name("1234567"), "C1234567.DTS");
  EXPECT_EQ(vm_file_name("123456789"), "C3456789.DTS");
  EXPECT_EQ(vm_file_name("12345678"), "C2345678.DTS");
  // normalize_vm_number upper-cases letters and digits, refuses any other character, and leaves
  // the empty text empty.
  EXPECT_EQ(normalize_vm_number("ab12"), "AB12");
  EXPECT_FALSE(normalize_vm_number("ab-12"));
  EXPECT_FALSE(normalize_vm_number("äb"));
  EXPECT_EQ(normalize_vm_number(""), "");
}

TEST(VmNumber, SaveAsUppercasesUpToTheFirstOtherCharacter) {
  // The number is changed in place up to the first character that is neither letter nor digit. The
  // result is false when such a character stopped it.
  std::string number = "ab-cd";
  EXPECT_FALSE(uppercase_vm_number_prefix(number));
  EXPECT_EQ(number, "AB-cd");
  number = "ab12cd";
  EXPECT_TRUE(uppercase_vm_number_prefix(number));
  EXPECT_EQ(number, "AB12CD");
}

std::vector<std::string> english_titles(const std::vector<int>& pages) {
  std::vector<std::string> titles;
  // page_info is dereferenced without a check, so every number passed in must be a page.
  for (int p : pages) titles.emplace_back(page_info(p)->title.text[kEnglish]);
  return titles;
}

// The built-page test passed to tab_pages. This one counts every page as built.
const auto kAllPages = [](int) { return true; };

TEST(TabOrder, OneSnackAndOneHotSection) {
  // The low nibble of the first argument counts snack sections and the high nibble hot sections,
  // here one of each. The fixed tabs and daylight saving come first, then the section pages.
  EXPECT_EQ(english_titles(tab_pages(0x11, true, kAllPages)),
            (std::vector<std::string>{
                "VM", "Payments", "Cards", "Cash", "Coiner", "Coins", "Tokens", "Bills", "Power saving", "EVA-DTS",
                "GPRS", "Printer", "Ethernet", "Ext. card", "Time ranges", "Combo-products", "Autocollections",
                "Daylight saving zone", "KIVO UI", "Snack 1", "Snack 1 Cool./temp.", "Coffee 1", "Coffee 1 temp.",
                "Coffee 1 clean", "Coffee 1 cooler", "Coffee 1 spdup", "Snack 1 Plan.", "Coffee 1 Plan.",
                "Coffee 1 Recipes"}));
}

TEST(TabOrder, SectionsAndTimeZones) {
  std::vector<int> none = tab_pages(0x00, false, kAllPages);
  EXPECT_EQ(none.size(), 18u);  // the fixed tabs without daylight saving
  EXPECT_EQ(std::count(none.begin(), none.end(), kDaylightSavingPage), 0);
  std::vector<int> full = tab_pages(0x22, true, kAllPages);
  // 19 leading tabs (the 18 fixed ones plus daylight saving) and 20 pages for two snack and two
  // hot sections make 39. The slice from 19 on holds only the section pages.
  EXPECT_EQ(full.size(), 39u);
  EXPECT_EQ(std::vector<int>(full.begin() + 19, full.end()),
            (std::vector<int>{4, 6, 5, 7, 16, 18, 25, 27, 37, 17, 19, 26, 28, 38, 9, 10, 11, 13, 12, 14}));
  std::vector<int> two_snacks = tab_pages(0x02, true, kAllPages);
  EXPECT_EQ(std::vector<int>(two_snacks.begin() + 19, two_snacks.end()), (std::vector<int>{4, 6, 5, 7, 9, 10}));
  // A nibble beyond two counts as two.
  EXPECT_EQ(tab_pages(0x0F, true, kAllPages), two_snacks);
  // Pages not built are left out; the order of the others holds.
  EXPECT_EQ(tab_pages(0x11, true, [](int p) { return p == 0 || p == 4 || p == 9; }), (std::vector<int>{0, 4, 9}));
}

TEST(PageTable, SectionsAndTitles) {
  // Sections are numbered from 0, so the second hot section has index 1.
  EXPECT_EQ(page_info(kCoffee2CoolerPage)->section, kHot2);
  EXPECT_EQ(page_info(kCoffee2CoolerPage)->section.index, 1);
  EXPECT_TRUE(page_info(kCoffee2CoolerPage)->section.is_hot());
  EXPECT_EQ(page_info(kSnack1CoolingPage)->section, kSnack1);
  EXPECT_EQ(page_info(kMachinePage)->section, kWholeMachine);
  EXPECT_TRUE(page_info(kCoffee1RecipesPage)->stretched);
  EXPECT_TRUE(page_info(kDaylightSavingPage)->stretched);
  EXPECT_FALSE(page_info(kMachinePage)->stretched);
  EXPECT_STREQ(page_info(kPaymentPage)->title.text[kGerman], "Zahlungen");
  EXPECT_STREQ(page_info(kPaymentPage)->title.text[kFrench], "Paiements");
  // A number no page has is no page, not the nearest one.
  EXPECT_EQ(page_info(kPageCount), nullptr);
  EXPECT_EQ(page_info(-1), nullptr);
}

}  // namespace
}  // namespace mervik
