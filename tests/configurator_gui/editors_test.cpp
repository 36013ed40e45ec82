// The shared editors on real widgets: the time field driven by keys and mouse,
// the money field with and without a presence bit, the radio group and the list.
#include <QTest>

#include "configurator/model/defaults.hpp"
#include "common/display_charset.hpp"
#include "configurator/shell/time_edit.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

TEST(TimeEditWidget, KeysEditPartByPart) {
  TimeEdit edit;
  int notified = 0;
  QObject::connect(&edit, &TimeEdit::time_changed, [&] { ++notified; });
  edit.set_hhmmss(0);
  edit.show();
  QTest::keyClick(&edit, Qt::Key_2);
  QTest::keyClick(&edit, Qt::Key_7);
  EXPECT_EQ(edit.field().part_value(TimeField::Hours), 7u);  // not 27
  EXPECT_EQ(edit.text_field()->text(), " 7:00:00");
  QTest::keyClick(&edit, Qt::Key_Right);
  QTest::keyClick(&edit, Qt::Key_4);
  EXPECT_EQ(edit.text_field()->text(), " 7: 4:00");  // waiting for the second digit
  QTest::keyClick(&edit, Qt::Key_5);
  EXPECT_EQ(edit.hhmmss(), 74500u);
  QTest::keyClick(&edit, Qt::Key_End);
  EXPECT_EQ(edit.hhmmss(), 75900u);
  QTest::keyClick(&edit, Qt::Key_Up);  // at the top already
  EXPECT_EQ(edit.hhmmss(), 75900u);
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClick(&edit, Qt::Key_Left);  // wraps to the seconds
  QTest::keyClick(&edit, Qt::Key_Up);
  EXPECT_EQ(edit.hhmmss(), 75901u);
  QTest::keyClick(&edit, Qt::Key_Home);
  EXPECT_EQ(edit.hhmmss(), 75900u);
  QTest::keyClick(&edit, Qt::Key_A);  // nothing but digits
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text_field()->text(), " 7:59:00");
  EXPECT_GE(notified, 6);
}

TEST(TimeEditWidget, ClickSelectsThePartUnderTheCaret) {
  TimeEdit edit;
  edit.set_hhmmss(123456);
  edit.click_at(7);
  EXPECT_EQ(edit.field().active(), TimeField::Seconds);
  EXPECT_EQ(edit.text_field()->selectedText(), "56");
  edit.click_at(1);
  EXPECT_EQ(edit.field().active(), TimeField::Hours);
  EXPECT_EQ(edit.text_field()->selectedText(), "12");
  edit.stepBy(20);  // the up-down is clamped to the part's range
  EXPECT_EQ(edit.hhmmss(), 233456u);
}

class EditorTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    record = std::make_unique<SettingsRecord>();
    reset_to_empty(*record);
    context = std::make_unique<PageContext>(PageContext{*record, state, *dialogs, nullptr});
  }
  std::unique_ptr<SettingsRecord> record;
  DocumentState state{};
  std::unique_ptr<PageContext> context;
};

TEST_F(EditorTest, MoneyWithThePresenceBit) {
  uint32_t amount = 0;
  uint8_t presence = 0;
  record->machine.decimal_point = 2;
  MoneyEdit money(*context, msg::shell::dont_change, msg::shell::dont_change, amount, &presence, 3);
  money.show_value();
  EXPECT_FALSE(money.check()->isChecked());
  EXPECT_FALSE(money.edit()->isEnabled());
  money.check()->setChecked(true);
  EXPECT_TRUE(state.modified);
  money.edit()->setText("0");
  ASSERT_TRUE(money.store_value());
  EXPECT_EQ(amount, 0u);
  EXPECT_EQ(presence, 0x08);  // zero is a set amount here
  money.edit()->setText("4294967.2");
  ASSERT_TRUE(money.store_value());
  EXPECT_EQ(amount, 429496720u);
  money.edit()->setText("1.2.3");
  EXPECT_FALSE(money.store_value());
  EXPECT_EQ(money.error(), &msg::shell::money_second_point);
  money.check()->setChecked(false);
  ASSERT_TRUE(money.store_value());
  EXPECT_EQ(presence, 0);
}

TEST_F(EditorTest, MoneyUsesTheFallbackDecimalsWhenTheRecordHasNone) {
  uint32_t amount = 1250;
  record->machine.decimal_point = 0xFF;  // "don't change": the fallback (2) applies
  MoneyEdit money(*context, msg::shell::dont_change, msg::shell::dont_change, amount);
  money.show_value();
  EXPECT_TRUE(money.check()->isChecked());
  EXPECT_EQ(money.edit()->text(), "12.50");
  record->machine.decimal_point = 0;
  money.show_value();
  EXPECT_EQ(money.edit()->text(), "1250");
  money.check()->setChecked(false);
  ASSERT_TRUE(money.store_value());
  EXPECT_EQ(amount, 0xFFFFFFFFu);
}

TEST_F(EditorTest, RadioGroupAndListShowDontChangeForOutOfRange) {
  uint8_t option = 7;
  ChoiceGroup group(*context, msg::shell::dont_change, option,
                    {{&msg::shell::choice_no, 0}, {&msg::shell::choice_yes, 1}, {&msg::shell::dont_change, std::nullopt}});
  context->reload = true;  // as the framework shows a page
  group.show_value();
  context->reload = false;
  EXPECT_TRUE(group.button(2)->isChecked());
  EXPECT_FALSE(state.modified) << "showing is not a change";
  group.button(1)->setChecked(true);
  EXPECT_TRUE(state.modified);
  group.store_value();
  EXPECT_EQ(option, 1);

  uint8_t position = 2;
  ListChoice list(*context, position, {&msg::shell::choice_no, &msg::shell::choice_yes}, msg::shell::list_dont_change);
  list.show_value();
  EXPECT_EQ(list.currentIndex(), 2);
  EXPECT_EQ(list.currentText(), "-- Don't change --");
  list.setCurrentIndex(-1);
  EXPECT_FALSE(list.store_value());
  list.setCurrentIndex(0);
  ASSERT_TRUE(list.store_value());
  EXPECT_EQ(position, 0);
}

}  // namespace
}  // namespace mervik::test

namespace mervik::test {
namespace {

TEST_F(EditorTest, HexCodeInItsRange) {
  uint16_t code = 0x0643;
  CheckedHex hex(*context, code, {&msg::shell::dont_change, 4, 1, 0xFFFE, 0xFFFF, &msg::shell::dont_change});
  hex.show_value();
  EXPECT_TRUE(hex.check()->isChecked());
  EXPECT_EQ(hex.edit()->text(), "0643");
  for (const char* bad : {"", "0", "12G", "0000"}) {
    hex.edit()->setText(bad);
    EXPECT_FALSE(hex.store_value()) << bad;
  }
  hex.edit()->setText("beef");
  ASSERT_TRUE(hex.store_value());
  EXPECT_EQ(code, 0xBEEF);
  hex.check()->setChecked(false);
  ASSERT_TRUE(hex.store_value());
  EXPECT_EQ(code, 0xFFFF);
  hex.show_value();
  EXPECT_FALSE(hex.edit()->isEnabled());
}

TEST_F(EditorTest, DisplayTextRefusesWhatTheDisplayCannotShow) {
  char16_t text[21] = u"MERVIK";
  CheckedText edit(*context, msg::shell::dont_change, text, 21);
  edit.show_value();
  EXPECT_TRUE(edit.check()->isChecked());
  EXPECT_EQ(edit.edit()->text(), "MERVIK");
  edit.edit()->setText(QString::fromUtf8("Кофе \xE2\x82\xBF"));  // Cyrillic is on the display, the bitcoin sign not
  EXPECT_EQ(edit.store_value(), CheckedText::Problem::WrongSymbols);
  EXPECT_EQ(edit.edit()->text(), QString::fromUtf8("Кофе ?"));
  EXPECT_EQ(std::u16string(text), u"MERVIK");
  EXPECT_EQ(edit.store_value(), CheckedText::Problem::None);  // "?" is a display character
  EXPECT_EQ(utf16_to_utf8(text), "Кофе ?");
  edit.check()->setChecked(false);
  EXPECT_EQ(edit.store_value(), CheckedText::Problem::None);
  EXPECT_EQ(text[0], u'\0');
}

}  // namespace
}  // namespace mervik::test
