// The machine page: showing the document, live section changes, and storing in
// its order with its messages.
#include "common/display_charset.hpp"
#include "configurator/model/money_decimals.hpp"
#include "configurator/pages/machine_page.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

class MachinePageTest : public GuiTest {
 protected:
  MachinePage& page() { return *static_cast<MachinePage*>(window->open_page()); }
  MachineSettings& mach() { return window->document().machine; }
  // The page shows what the document holds now.
  void reload() { window->open_page()->reload(); }
  bool leave() { return window->open_page()->commit(); }
  void edit() { window->state().modified = true; }
};

TEST_F(MachinePageTest, CoffeeNumberChangesTheTabsAtOnce) {
  make_window();
  dialogs->file_names.push_back(QString::fromStdString(write_file("C0000020.DTS", 0x11)));
  window->open_file();
  ASSERT_EQ(tab_titles().size(), 29u);
  page().hots()->setValue(0);
  std::vector<std::string> titles = tab_titles();
  EXPECT_EQ(std::count_if(titles.begin(), titles.end(), [](const std::string& t) { return t.rfind("Coffee", 0) == 0; }),
            0);
  EXPECT_EQ(titles.size(), 22u);
  EXPECT_EQ(window->open_page_number(), kMachinePage);
  EXPECT_TRUE(window->state().modified);
  // "Don't change" keeps the new layout but no MACHINE record will be written.
  page().layout_dont_change()->setChecked(true);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().section_layout, 0x01);
  EXPECT_EQ(mach().sections_seen, 0);
  page().snacks()->setValue(2);
  EXPECT_EQ(tab_titles().size(), 25u);
}

TEST_F(MachinePageTest, CurrencyCode) {
  make_window();
  edit();
  page().currency_choice()->button(2)->setChecked(true);  // "Set:"
  EXPECT_TRUE(page().currency_code()->isEnabled());
  for (const char* bad : {"0000", "", "12G4", "0"}) {
    page().currency_code()->setText(bad);
    EXPECT_FALSE(leave()) << bad;
    EXPECT_EQ(dialogs->texts().back(),
              "Currency code length must be equal to 4 symbols. Code must contain numbers not equal to zero, and "
              "letters from A to F.");
  }
  page().currency_code()->setText("7");
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().currency_code, 7u);
  reload();
  EXPECT_EQ(page().currency_code()->text(), "0007");
  page().currency_code()->setText("abcd");
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().currency_code, 0xABCDu);
  page().currency_choice()->button(1)->setChecked(true);  // "Disable"
  EXPECT_FALSE(page().currency_code()->isEnabled());
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().currency_code, 0u);
  page().currency_choice()->button(0)->setChecked(true);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().currency_code, 0xFFFFFFFFu);
}

TEST_F(MachinePageTest, StoredZeroTimeoutBecomesFiveWithoutModifying) {
  make_window();
  mach().product_display_timeout = 0;
  mach().receptacle_empty_time = 0;
  mach().receptacle_full_time = 0;
  reload();
  EXPECT_EQ(mach().product_display_timeout, 5);
  EXPECT_EQ(mach().receptacle_empty_time, 7);
  EXPECT_EQ(mach().receptacle_full_time, 30);
  EXPECT_TRUE(page().product_timeout()->is_set());
  EXPECT_EQ(page().product_timeout()->spin()->value(), 5);
  EXPECT_FALSE(window->state().modified);
}

TEST_F(MachinePageTest, ShowsUnsetValuesWithTheirDefaults) {
  make_window();
  mach().product_display_timeout = 100;
  mach().buzzer_volume = 5;
  mach().receptacle_empty_time = 301;
  mach().decimal_point = 0xFF;
  money_decimal_places = 3;
  mach().primary_language = 9;
  mach().secondary_language = 3;
  reload();
  EXPECT_FALSE(page().product_timeout()->is_set());
  EXPECT_EQ(page().product_timeout()->spin()->value(), 5);
  EXPECT_FALSE(page().buzzer()->is_set());
  EXPECT_EQ(page().buzzer()->spin()->value(), 4);
  EXPECT_FALSE(page().empty_time()->is_set());
  EXPECT_EQ(page().empty_time()->spin()->value(), 7);
  EXPECT_FALSE(page().decimal_point()->is_set());
  EXPECT_EQ(page().decimal_point()->spin()->value(), 3);
  EXPECT_EQ(page().primary_language()->currentIndex(), 9);  // "-Don't change-"
  EXPECT_EQ(page().secondary_language()->currentIndex(), 3);
  money_decimal_places = 2;
}

TEST_F(MachinePageTest, ReceptacleTimes) {
  make_window();
  edit();
  page().empty_time()->check()->setChecked(true);
  page().full_time()->check()->setChecked(true);
  page().empty_time()->spin()->setValue(40);
  page().full_time()->spin()->setValue(40);
  EXPECT_TRUE(leave());  // equal is accepted
  EXPECT_EQ(mach().receptacle_full_time, 40);
  page().full_time()->spin()->setValue(39);
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->texts().back(), "Full receptacle time specified, less than empty.");
  page().full_time()->check()->setChecked(false);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().receptacle_full_time, 0xFFFF);
}

TEST_F(MachinePageTest, VmNumberAndGreeting) {
  make_window();
  edit();
  page().vm_number_box()->setChecked(true);
  page().vm_number()->setText("ab12");
  page().greeting_box()->setChecked(true);
  page().greeting()->setText("Hello!");
  EXPECT_TRUE(leave());
  EXPECT_STREQ(mach().vm_number, "AB12");
  EXPECT_EQ(std::u16string(wide_view(mach().display_text, 21)), u"Hello!");

  page().vm_number()->setText("ab 12");
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->texts().back(), "VM number can contain numbers and english letters only.");
  EXPECT_STREQ(mach().vm_number, "");  // emptied, as the message says

  page().vm_number()->setText("1");
  page().greeting()->setText(QString::fromUtf8("Hi \xE2\x98\x95"));  // a cup: not on the display
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->texts().back(), "Wrong symbols are used in the hello message.");
  EXPECT_EQ(page().greeting()->text(), "Hi ?");
  EXPECT_EQ(selected_tab_page(), kMachinePage);
}

TEST_F(MachinePageTest, OptionsAreStoredAsChosen) {
  make_window();
  edit();
  page().primary_language()->setCurrentIndex(1);    // Russian
  page().secondary_language()->setCurrentIndex(0);  // none
  page().decimal_point()->check()->setChecked(true);
  page().decimal_point()->spin()->setValue(1);
  page().buzzer()->check()->setChecked(true);
  page().buzzer()->spin()->setValue(0);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().primary_language, 1);
  EXPECT_EQ(mach().secondary_language, 0);
  EXPECT_EQ(mach().decimal_point, 1);
  EXPECT_EQ(money_decimal_places, 1);
  EXPECT_EQ(mach().buzzer_volume, 0);
  page().primary_language()->setCurrentIndex(9);
  page().decimal_point()->check()->setChecked(false);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().primary_language, 0xFF);
  EXPECT_EQ(mach().decimal_point, 0xFF);
  EXPECT_EQ(money_decimal_places, 1);  // the fallback takes the shown number
  money_decimal_places = 2;
}

TEST_F(MachinePageTest, NothingIsStoredWhileUnmodified) {
  make_window();
  page().vm_number()->setText("777");  // not through the user: no change notification
  window->state().modified = false;
  EXPECT_TRUE(leave());
  EXPECT_STREQ(mach().vm_number, "");
}

}  // namespace
}  // namespace mervik::test
