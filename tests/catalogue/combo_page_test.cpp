// The combo-product page on the real widgets: components by section and cell, the
// combo number switch that stores first, and one combo saved and read back.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "configurator/catalogue/cell_number_spin.hpp"
#include "configurator/catalogue/combo_messages.hpp"
#include "configurator/catalogue/combo_page.hpp"
#include "configurator/catalogue/form_panel.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"
#include "config_test_support.hpp"

namespace mervik::test {
namespace {

// Fixture that opens the main window on the combo page before each test; the helpers drive the
// page's own widgets, as a user's clicks and typing would.
class ComboPageTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    make_window();
    click_tab(kComboPage);
  }
  // The cast is dereferenced as it stands, so this holds only while the open page is the combo
  // page SetUp opened.
  ComboPage& page() { return *dynamic_cast<ComboPage*>(window->open_page()); }
  SettingsRecord& doc() { return window->document(); }
  // Selecting all first makes the typed keys replace the field's text rather than add to it.
  static void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  RowEditor* editor(const char* name) { return page().panel()->editor(QString::fromLatin1(name)); }
  // Clicks section button section_button of component c, then types the number into the line edit
  // inside that component's spin; with the default empty number nothing is typed, which is how a
  // section such as "No" is chosen on its own.
  void set_component(unsigned c, int section_button, const QString& number = {}) {
    page().component_button(c, section_button)->click();
    if (!number.isEmpty()) type(page().component_number(c)->findChild<QLineEdit*>(), number);
  }
};

// Each row pairs a code with what component_of gives; the round trip through coded_of is skipped
// for DontChange, since two different codes in the table both read as DontChange with number 0 and
// cannot both come back.
TEST(ComboComponents, CodedSelections) {
  struct Case {
    uint32_t coded;
    ComponentKind kind;
    unsigned number;
  } cases[] = {{0x1B, ComponentKind::Snack1, 0x1B},          {0x1008B, ComponentKind::Snack2, 0x8B},
               {0x01000007, ComponentKind::Coffee1, 7},      {0x01010020, ComponentKind::Coffee2, 32},
               {0, ComponentKind::No, 0},                     {0xFFFFFFFF, ComponentKind::DontChange, 0},
               {0x0F010001, ComponentKind::DontChange, 0}};
  for (const Case& c : cases) {
    Component component = component_of(c.coded);
    EXPECT_EQ(component.kind, c.kind) << std::hex << c.coded;
    EXPECT_EQ(component.number, c.number);
    if (c.kind != ComponentKind::DontChange) {
      EXPECT_EQ(coded_of(component), c.coded);
    }
  }
}

TEST_F(ComboPageTest, ComponentsStepAndRefuse) {
  set_component(0, 1, "1B");  // Snack 1
  // The "20" the step shows is what commit later stores as 0x20 for the first component.
  page().component_number(0)->stepBy(1);
  EXPECT_EQ(page().component_number(0)->findChild<QLineEdit*>()->text(), "20");
  set_component(1, 3, "33");  // Coffee 1
  window->state().modified = true;
  EXPECT_FALSE(page().commit());
  EXPECT_EQ(dialogs->texts(), std::vector<std::string>{"Incorrect second product cell number"});
  // Clearing the recorded boxes lets the next check see only the refusal of "7A", which gives the
  // same message as "33".
  dialogs->boxes.clear();
  set_component(1, 3, "7A");
  EXPECT_FALSE(page().commit());
  EXPECT_EQ(dialogs->texts(), std::vector<std::string>{"Incorrect second product cell number"});
  set_component(1, 3, "32");
  set_component(2, 5);  // "No"
  ASSERT_TRUE(page().commit());
  EXPECT_EQ(doc().machine.combo_products[0][0], 0x20u);
  EXPECT_EQ(doc().machine.combo_products[0][1], 0x01000020u);
  EXPECT_EQ(doc().machine.combo_products[0][2], 0u);
  // The fourth component was never set, so it keeps 0xFFFFFFFF, a code the CodedSelections table
  // reads as DontChange.
  EXPECT_EQ(doc().machine.combo_products[0][3], 0xFFFFFFFFu);
  const std::vector<std::string> lines = lines_of(write_to_string(doc()));
  // "No" for the third product is written "00"; the fourth, "Don't change", is left out.
  auto dbl = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("*DBL*1*") != l.npos; });
  // Asserted, not merely expected, because the next line dereferences the iterator.
  ASSERT_NE(dbl, lines.end());
  EXPECT_TRUE(dbl->ends_with("**20*C32*00")) << *dbl;
}

TEST_F(ComboPageTest, SwitchingCombosStoresTheOneShownFirst) {
  RowEditor* button = editor("combo_coffee_button");
  button->button(2)->click();
  type(button->field(0), "17");
  // Switching to combo 2 while the shown combo holds 17 is refused: the message appears, and both
  // the zero-based combo() and the spin stay on combo 1.
  type(page().combo_number()->findChild<QLineEdit*>(), "2");
  EXPECT_EQ(dialogs->texts(), std::vector<std::string>{"Incorrect coffee button number."});
  EXPECT_EQ(page().combo(), 0u);
  EXPECT_EQ(page().combo_number()->number(), 1);
  type(button->field(0), "16");
  // With 16 the switch goes through: number 3 is index 2, and combo 1's 16 is stored at index 0
  // before combo 3 is shown.
  type(page().combo_number()->findChild<QLineEdit*>(), "3");
  EXPECT_EQ(page().combo(), 2u);
  EXPECT_EQ(doc().machine.combo_coffee_button[0], 16);
  EXPECT_EQ(editor("combo_coffee_button")->button(0)->isChecked(), true);  // combo 3 shows its own
}

TEST_F(ComboPageTest, OneComboSavedAndReadBack) {
  // Combo number 4 is index 3, where the cell and enable checks below read.
  type(page().combo_number()->findChild<QLineEdit*>(), "4");
  editor("combo_enabled")->button(2)->click();
  RowEditor* name = editor("name");
  name->check()->click();
  type(name->field(0), "Breakfast");
  set_component(0, 1, "1A");
  set_component(1, 4, "3");  // Coffee 2
  set_component(2, 2, "8B");
  RowEditor* price = editor("cash_price");
  price->check()->click();
  type(price->field(0), "2.50");
  RowEditor* discount = editor("cash_discount");
  discount->check()->click();
  type(discount->field(0), "80");
  // Replaces the period chooser so the choose button writes the slot directly instead of opening
  // the day-zone dialog.
  page().choose_period = [](PeriodSlots& p, unsigned slot) {
    p[slot] = {0x70, 0x3E};
    return true;
  };
  page().price_periods(0)->choose_button(0)->click();
  // 2.00 is 80 per cent of the 2.50 price.
  EXPECT_EQ(page().price_periods(0)->price_after()->text(), "2.00");
  page().best_before()->button(1)->click();
  window->state().modified = true;
  ASSERT_TRUE(page().commit()) << dialogs->texts().front();
  const ProductCell& cell = doc().products.combo_cells[3];
  EXPECT_EQ(std::u16string(cell.name), u"Breakfast");
  // Kept in hundredths: "2.50" becomes 250.
  EXPECT_EQ(cell.prices[0], 250u);
  EXPECT_EQ(cell.price_rules[0].discount, 80);
  EXPECT_EQ(cell.price_rules[0].discount_zones, 0x70);
  EXPECT_EQ(cell.price_flags & kEndDateGiven, kEndDateGiven);
  EXPECT_EQ(doc().machine.combo_enabled[3], 1);

  // Round trip: the text loads into a fresh record without a single question and writes back
  // unchanged; combo 4's components and price rules then match byte for byte.
  const std::string text = write_to_string(doc());
  auto back = std::make_unique<SettingsRecord>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_text(text, prompter, *back));
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(write_to_string(*back), text);
  EXPECT_EQ(std::memcmp(back->machine.combo_products[3], doc().machine.combo_products[3], 16), 0);
  EXPECT_EQ(std::memcmp(&back->products.combo_cells[3].price_rules, &cell.price_rules, sizeof cell.price_rules), 0);

  window->show();
  window->resize(1040, 740);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QString(MERVIK_SCREENSHOT_DIR) + "/combo_en.png"));
}

}  // namespace
}  // namespace mervik::test
