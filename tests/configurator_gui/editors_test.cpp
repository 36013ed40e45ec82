// The shared editors on real widgets: the time field driven by keys and mouse, and
// the editors of the page rows.
#include <QTest>

#include "common/display_charset.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/row_editor.hpp"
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

constexpr Message kLabel{"Задать:", "Set value:", "Wert setzen:", "Définir :"};
constexpr Message kBad{"Плохо", "Bad", "Schlecht", "Mauvais"};
constexpr Message kBad2{"Плохо 2", "Bad 2", "Schlecht 2", "Mauvais 2"};

// The row editors on real widgets: what the user sees of a row, what typing and
// clicking leave in its state, and what assistive technology reads.
class RowEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { ui_language().set(kLangEnglish); }
};

TEST_F(RowEditorTest, TypedNumbersStayAsTyped) {
  static constexpr form::Row row =
      form::number(kLabel, MERVIK_BOUND(machine.product_display_timeout), 1, 99, 0xFF, kBad).with_unit(kBad2);
  RowEditor editor(row);
  editor.show();
  QTest::mouseClick(editor.check(), Qt::LeftButton, {}, QPoint(4, editor.check()->height() / 2));
  EXPECT_TRUE(editor.check()->isChecked());
  EXPECT_TRUE(editor.spin()->isEnabled());
  editor.field()->clear();
  QTest::keyClicks(editor.field(), "150");
  EXPECT_EQ(editor.field()->text(), "150") << "a value out of range is kept, and refused when stored";
  QTest::keyClicks(editor.field(), "x");
  EXPECT_EQ(editor.field()->text(), "150") << "only digits";
  editor.spin()->stepBy(1);
  EXPECT_EQ(editor.field()->text(), "99") << "the up-down steps into the range";
  editor.spin()->stepBy(5);
  EXPECT_EQ(editor.field()->text(), "99");
  form::EditorState s = editor.state();
  EXPECT_TRUE(s.checked);
  EXPECT_EQ(s.texts[0], u"99");
  editor.check()->setChecked(false);
  EXPECT_FALSE(editor.spin()->isEnabled());
}

TEST_F(RowEditorTest, EveryValueControlCarriesItsLabel) {
  static constexpr form::Item kItems[] = {form::pick(kBad, 0), form::pick(kBad2, 1),
                                          form::dont_change_item(msg::shell::list_dont_change, 0xFF)};
  static constexpr form::Row number = form::number(kLabel, MERVIK_BOUND(machine.buzzer_volume), 0, 4, 0xFF, kBad);
  static constexpr form::Row list = form::list(kLabel, MERVIK_BOUND(machine.primary_language), kItems, kBad);
  static constexpr form::Row span =
      form::min_sec(kLabel, MERVIK_BOUND_PER(snack.alarm_duration), 1092, 0xFFFFFFFF, kBad, kBad2);
  RowEditor a(number), b(list), c(span);
  EXPECT_EQ(a.objectName(), "buzzer_volume");
  EXPECT_EQ(a.spin()->accessibleName(), "Set value");
  EXPECT_EQ(b.label()->buddy(), b.list());
  EXPECT_EQ(b.list()->accessibleName(), "Set value");
  // The two fields of a duration, each by its part.
  EXPECT_EQ(c.spin(0)->accessibleName(), "Set value minutes");
  EXPECT_EQ(c.spin(1)->accessibleName(), "Set value seconds");
  EXPECT_EQ(b.list()->itemText(2), "-- Don't change --");
}

// A group whose value matches no button shows none checked (an old choice must not
// stay checked and be stored after a reload).
TEST_F(RowEditorTest, NoButtonCheckedForAValueNoButtonStores) {
  static constexpr form::Item kFan[] = {form::pick(kLabel, 1), form::pick(kBad, 0), form::pick(kBad2, 2)};
  static constexpr form::Row row = form::choice(kLabel, MERVIK_BOUND_PER(hot.fan_speed), kFan);
  RowEditor editor(row);
  editor.button(1)->setChecked(true);
  form::EditorState none;
  editor.set_state(none);
  for (int i = 0; i < editor.button_count(); ++i) EXPECT_FALSE(editor.button(i)->isChecked()) << i;
  EXPECT_EQ(editor.state().choice, -1);
}

// "Set:" enables its editor; the minutes and seconds of a span of 1..65535 s keep the
// seconds within what the minutes allow.
TEST_F(RowEditorTest, SetChoiceWithMinutesAndSeconds) {
  static constexpr form::Item kItems[] = {form::dont_change_item(msg::shell::dont_change, 0xFFFFFFFF),
                                          form::pick(msg::shell::choice_disable, 0), form::set_item(kLabel)};
  static constexpr form::Row row =
      form::choice_set(kLabel, MERVIK_BOUND(payment.nfc_credit_timeout), kItems, form::Kind::MinSec, 0, 1092, kBad)
          .spanning_1_to_65535();
  RowEditor editor(row);
  editor.show();
  form::EditorState s;
  s.choice = 1;
  s.texts = {u"0", u"1"};
  editor.set_state(s);
  EXPECT_FALSE(editor.spin(0)->isEnabled());
  editor.button(2)->click();
  EXPECT_TRUE(editor.spin(0)->isEnabled());
  editor.spin(1)->set_number(40);
  editor.field(0)->selectAll();
  QTest::keyClicks(editor.field(0), "1092");
  EXPECT_EQ(editor.field(1)->text(), "15") << "1092 minutes take at most 15 seconds";
  EXPECT_EQ(editor.spin(1)->maximum(), 15);
  editor.spin(1)->set_number(0);
  editor.field(0)->selectAll();
  QTest::keyClicks(editor.field(0), "0");
  EXPECT_EQ(editor.field(1)->text(), "1") << "0:00 is no span";
}

TEST_F(RowEditorTest, OffsetBoxBesideTheButtons) {
  static constexpr form::Item kNoYes[] = {form::pick(msg::shell::choice_no, 0), form::pick(msg::shell::choice_yes, 1)};
  static constexpr form::Row row =
      form::choice_offset(kLabel, MERVIK_BOUND_PER(hot.doser_polarity), kNoYes, msg::shell::dont_change, 2, 0xFF);
  RowEditor editor(row);
  editor.button(1)->click();
  editor.check()->click();
  form::EditorState s = editor.state();
  EXPECT_EQ(s.choice, 1);
  EXPECT_TRUE(s.checked);
  EXPECT_EQ(editor.check()->text(), "Don't change");
}

}  // namespace
}  // namespace mervik::test
