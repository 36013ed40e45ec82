// The machine page: showing the document, live section changes, and storing in
// its order with its messages.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "common/display_charset.hpp"
#include "configurator/pages/machine_page.hpp"
#include "configurator/shell/number_spin.hpp"
#include "page_test_support.hpp"

namespace mervik::test {
namespace {

class MachinePageTest : public PageTest {
 protected:
  MachineSettings& mach() { return window->document().machine; }
  // The page shows what the document holds now.
  void reload() { window->open_page()->reload(); }
};

TEST_F(MachinePageTest, CoffeeNumberChangesTheTabsAtOnce) {
  make_window();
  dialogs->file_names.push_back(QString::fromStdString(write_file("C0000020.DTS", 0x11)));
  window->open_file();
  ASSERT_EQ(tab_titles().size(), 29u);
  type_into(control<NumberSpin>("hot_sections"), "0");
  std::vector<std::string> titles = tab_titles();
  EXPECT_EQ(std::count_if(titles.begin(), titles.end(), [](const std::string& t) { return t.rfind("Coffee", 0) == 0; }),
            0);
  EXPECT_EQ(titles.size(), 22u);
  EXPECT_EQ(window->open_page_number(), kMachinePage);
  EXPECT_TRUE(window->state().modified);
  // "Don't change" keeps the new layout but no MACHINE record will be written.
  control<QCheckBox>("sections_seen")->setChecked(true);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().section_layout, 0x01);
  EXPECT_EQ(mach().sections_seen, 0);
  control<NumberSpin>("snack_sections")->stepBy(1);
  EXPECT_EQ(tab_titles().size(), 25u);
}

// Changing a section count is setting the layout: on a new (defaults) document the
// "Don't change" box is ticked, and a second snack section left under it would have
// vanished at the next Open.
TEST_F(MachinePageTest, ChangingASectionCountSetsTheLayout) {
  make_window();
  window->new_defaults();
  ASSERT_TRUE(control<QCheckBox>("sections_seen")->isChecked());
  type_into(control<NumberSpin>("snack_sections"), "2");
  EXPECT_FALSE(control<QCheckBox>("sections_seen")->isChecked());
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().section_layout, 0x12);
  EXPECT_NE(mach().sections_seen, 0);
  const std::string path = (dir / "C0000002.DTS").string();
  ASSERT_TRUE(save_configuration_file(path, window->document()).ok());
  dialogs->file_names.push_back(QString::fromStdString(path));
  window->open_file();
  EXPECT_EQ(mach().section_layout, 0x12);
  const std::vector<std::string> titles = tab_titles();
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Snack 2"), titles.end());
}

// A number out of its range is refused when the page is left: the message says what
// the field takes, and the field is focused with the typed text selected, as typed.
TEST_F(MachinePageTest, OutOfRangeNumbersAreRefusedAtTheirField) {
  make_window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->activateWindow();
  struct Case {
    const char* typed_into;
    const char* typed;
    const char* message;
  } cases[] = {
      {"hot_sections", "2", "Incorrect hots number.\nAllowed: 0 or 1."},
      {"snack_sections", "3", "Incorrect snacks number.\nAllowed: 0 to 2."},
      {"product_display_timeout.value", "100", "Incorrect product displaying timeout entered.\nAllowed: 1 to 99."},
  };
  row("product_display_timeout")->check()->setChecked(true);
  for (const Case& c : cases) {
    auto* spin = control<NumberSpin>(c.typed_into);
    ASSERT_NE(spin, nullptr) << c.typed_into;
    type_into(spin, c.typed);
    control<QCheckBox>("sections_seen")->setFocus();  // the user has gone on elsewhere
    dialogs->boxes.clear();
    EXPECT_FALSE(leave()) << c.typed_into;
    ASSERT_FALSE(dialogs->boxes.empty());
    EXPECT_EQ(dialogs->boxes.back().text, c.message);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == spin || focus == spin->findChild<QLineEdit*>()) << c.typed_into;
    EXPECT_EQ(spin->findChild<QLineEdit*>()->selectedText(), c.typed) << "the typed text stays as typed";
    type_into(spin, "1");
  }
  EXPECT_TRUE(leave()) << dialogs->texts().back();
// Stepping a section count with the arrow keys changes the tabs and leaves the focus in
// the field, so the next arrow steps the count again.
TEST_F(MachinePageTest, ArrowsOnTheSectionCountsKeepTheFocus) {
  make_window();
  mach().section_layout = 0x11;
  window->rebuild_tabs();
  reload();
  window->show();
  for (const char* name : {"snack_sections", "hot_sections"}) {
    NumberSpin* count = control<NumberSpin>(name);
    count->setFocus();
    const size_t tabs = tab_titles().size();
    QTest::keyClick(count, name == std::string("snack_sections") ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_NE(tab_titles().size(), tabs) << name;
    EXPECT_EQ(window->focusWidget(), count) << name;
    EXPECT_EQ(window->open_page_number(), kMachinePage);
  }
  EXPECT_EQ(mach().section_layout, 0x02);
}

TEST_F(MachinePageTest, CurrencyCode) {
  make_window();
  RowEditor* currency = row("currency_code");
  currency->button(2)->setChecked(true);  // "Set:"
  EXPECT_TRUE(currency->field()->isEnabled());
  for (const char* bad : {"0000", "", "12G4", "0"}) {
    currency->field()->setText(bad);
    EXPECT_FALSE(leave()) << bad;
    EXPECT_EQ(dialogs->texts().back(),
              "Currency code length must be equal to 4 symbols. Code must contain numbers not equal to zero, and "
              "letters from A to F.");
  }
  currency->field()->setText("7");
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().currency_code, 7u);
  reload();
  EXPECT_EQ(currency->field()->text(), "0007");
  currency->field()->setText("abcd");
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().currency_code, 0xABCDu);
  currency->button(1)->setChecked(true);  // "Disable"
  EXPECT_FALSE(currency->field()->isEnabled());
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().currency_code, 0u);
  currency->button(0)->setChecked(true);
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
  EXPECT_TRUE(row("product_display_timeout")->check()->isChecked());
  EXPECT_EQ(row("product_display_timeout")->spin()->number(), 5);
  EXPECT_FALSE(window->state().modified);
}

TEST_F(MachinePageTest, ShowsUnsetValuesWithTheirDefaults) {
  make_window();
  mach().product_display_timeout = 100;
  mach().buzzer_volume = 5;
  mach().receptacle_empty_time = 301;
  mach().decimal_point = 0xFF;
  window->state().money_decimals = 3;
  mach().primary_language = 9;
  mach().secondary_language = 3;
  reload();
  struct Unset {
    const char* field;
    int shown;
  } unset[] = {{"product_display_timeout", 5}, {"buzzer_volume", 4}, {"receptacle_empty_time", 7}, {"decimal_point", 3}};
  for (const Unset& u : unset) {
    EXPECT_FALSE(row(u.field)->check()->isChecked()) << u.field;
    EXPECT_EQ(row(u.field)->spin()->number(), u.shown) << u.field;
    EXPECT_FALSE(row(u.field)->spin()->isEnabled()) << u.field;
  }
  EXPECT_EQ(row("primary_language")->list()->currentIndex(), 9);  // "-Don't change-"
  EXPECT_EQ(row("secondary_language")->list()->currentIndex(), 3);
}

TEST_F(MachinePageTest, ReceptacleTimes) {
  make_window();
  RowEditor* empty = row("receptacle_empty_time");
  RowEditor* full = row("receptacle_full_time");
  empty->check()->setChecked(true);
  full->check()->setChecked(true);
  empty->spin()->set_number(40);
  full->spin()->set_number(40);
  EXPECT_TRUE(leave());  // equal is accepted
  EXPECT_EQ(mach().receptacle_full_time, 40);
  full->spin()->set_number(39);
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->texts().back(), "Full receptacle time specified, less than empty.");
  full->check()->setChecked(false);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().receptacle_full_time, 0xFFFF);
}

TEST_F(MachinePageTest, VmNumberAndGreeting) {
  make_window();
  control<QCheckBox>("vm_number.box")->setChecked(true);
  control<QLineEdit>("vm_number")->setText("ab12");
  row("display_text")->check()->setChecked(true);
  row("display_text")->field()->setText("Hello!");
  EXPECT_TRUE(leave());
  EXPECT_STREQ(mach().vm_number, "AB12");
  EXPECT_EQ(std::u16string(wide_view(mach().display_text, 21)), u"Hello!");

  control<QLineEdit>("vm_number")->setText("ab 12");
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->texts().back(), "VM number can contain numbers and english letters only.");
  EXPECT_STREQ(mach().vm_number, "");  // emptied, as the message says

  control<QLineEdit>("vm_number")->setText("1");
  row("display_text")->field()->setText(QString::fromUtf8("Hi \xE2\x98\x95"));  // a cup: not on the display
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->texts().back(), "Wrong symbols are used in the hello message.\nThe machine's display cannot show: “☕”");
  EXPECT_EQ(row("display_text")->field()->text(), "Hi ?");
  EXPECT_EQ(selected_tab_page(), kMachinePage);
}

TEST_F(MachinePageTest, OptionsAreStoredAsChosen) {
  make_window();
  row("primary_language")->list()->setCurrentIndex(1);    // Russian
  row("secondary_language")->list()->setCurrentIndex(0);  // none
  row("decimal_point")->check()->setChecked(true);
  row("decimal_point")->spin()->set_number(1);
  row("buzzer_volume")->check()->setChecked(true);
  row("buzzer_volume")->spin()->set_number(0);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().primary_language, 1);
  EXPECT_EQ(mach().secondary_language, 0);
  EXPECT_EQ(mach().decimal_point, 1);
  EXPECT_EQ(window->state().money_decimals, 1);
  EXPECT_EQ(mach().buzzer_volume, 0);
  row("primary_language")->list()->setCurrentIndex(9);
  row("decimal_point")->check()->setChecked(false);
  EXPECT_TRUE(leave());
  EXPECT_EQ(mach().primary_language, 0xFF);
  EXPECT_EQ(mach().decimal_point, 0xFF);
  EXPECT_EQ(window->state().money_decimals, 1);  // the fallback takes the shown number
}

TEST_F(MachinePageTest, NothingIsStoredWhileUnmodified) {
  make_window();
  control<QLineEdit>("vm_number")->setText("777");  // not through the user: no change notification
  window->state().modified = false;
  EXPECT_TRUE(window->open_page()->commit());  // left without a change
  EXPECT_STREQ(mach().vm_number, "");
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

// What the user types is what the page stores or refuses with its message: never a
// value the field altered on its own.
TEST_F(MachinePageTest, TypedValuesAreRefusedNotAltered) {
  struct Case {
    const char* field;
    const char* typed;
    const char* message;
  } cases[] = {
      {"product_display_timeout", "150", "Incorrect product displaying timeout entered.\nAllowed: 1 to 99."},
      {"buzzer_volume", "9", "Incorrect buzzer volume entered.\nAllowed: 0 to 4."},
      {"lid_takeout_timeout", "5", "Incorrect lid takeout timeout.\nAllowed: 10 to 255."},
  };
  make_window();
  for (const Case& c : cases) {
    reload();
    row(c.field)->check()->setChecked(true);
    type_into(row(c.field)->spin(), c.typed);
    EXPECT_EQ(row(c.field)->field()->text(), c.typed);
    EXPECT_TRUE(window->state().modified);
    EXPECT_FALSE(leave()) << c.field;
    EXPECT_EQ(dialogs->texts().back(), c.message);
    EXPECT_EQ(row(c.field)->field()->text(), c.typed) << "still as typed";
    row(c.field)->check()->setChecked(false);
    EXPECT_TRUE(leave());
  }
}

}  // namespace
}  // namespace mervik::test
