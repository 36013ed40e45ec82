// The snack section pages ("Snack 1" / "Snack 2" and their cooling pages) through the
// real widgets: the failures numbers, the spans in minutes and seconds, the sensor
// pairs, the tap / tilt numbers, the sensor type with its box and the top
// temperatures, with what the writer then writes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "../configurator/config_test_support.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/pages/snack_section_page.hpp"
#include "configurator/pages/snack_section_page_messages.hpp"
#include "configurator/pages/snack_section_page_rows.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"
#include "page_test_support.hpp"

namespace mervik::test {
namespace {

using form::Kind;


class SnackPagesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    make_window();
    reset_to_defaults(window->document(), kEnglish);
    window->document().machine.section_layout = 0x12;
    window->document().machine.sections_seen = 1;
    window->rebuild_tabs();
  }
  // Opens a page on the document as it stands (the page open before stores nothing).
  RowPage& open(int number) {
    window->state().modified = false;
    click_tab(number);
    auto* page = dynamic_cast<RowPage*>(window->open_page());
    EXPECT_TRUE(page && page->number() == number) << "page " << number;
    page->reload();
    window->state().modified = false;
    return *page;
  }
  RowPage& page() { return *static_cast<RowPage*>(window->open_page()); }
  RowEditor* row(const char* field) {
    RowEditor* e = page().editor(field);
    EXPECT_NE(e, nullptr) << field;
    return e;
  }
  static void type_into(NumberSpin* spin, const QString& text) {
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // The user ticks a number's box and types into its field (spin 1: the seconds).
  void type_number(const char* field, const QString& text, int spin = 0) {
    RowEditor* e = row(field);
    if (e->check() && e->row().kind != Kind::Choice) e->check()->setChecked(true);
    type_into(e->spin(spin), text);
  }
  void choose(const char* field, int button) { row(field)->button(button)->click(); }
  bool leave() {
    window->state().modified = true;
    return window->open_page()->commit();
  }
  std::string last_message() const { return dialogs->boxes.empty() ? "" : dialogs->boxes.back().text; }
  SnackSettings& snack() { return window->document().snack; }
  std::string written() { return write_to_string(window->document()); }
};

// "Snack 2" edits index 1; its debug mode is the snack section's DEBUG record.
TEST_F(SnackPagesTest, SnackTwoEditsItsSectionAndItsDebugRecord) {
  window->document().machine.snack_debug_mode[0] = 0;
  window->document().machine.snack_debug_mode[1] = 0xFF;
  open(kSnack2Page);
  choose("snack_debug_mode", 2);  // "Debug mode"
  choose("optosensor", 1);        // "Disable"
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(window->document().machine.snack_debug_mode[1], 1);
  EXPECT_EQ(window->document().machine.snack_debug_mode[0], 0);
  EXPECT_EQ(snack().optosensor[1], 0);
  EXPECT_EQ(snack().optosensor[0], 1);
  EXPECT_EQ(*record_elements(written(), "DEBUG", 1), std::vector<std::string>{"1"});
}

// A failures number is read only while an action is chosen; it stops at 255.
TEST_F(SnackPagesTest, FailuresNumberFollowsItsAction) {
  snack().fail_action_vm[0] = 0xFF;
  auto& snack_page = static_cast<SnackPage&>(open(kSnack1Page));
  NumberSpin* vm = snack_page.failures_number(kVmFailuresNumberHook);
  NumberSpin* cell = snack_page.failures_number(kCellFailuresNumberHook);
  ASSERT_TRUE(vm && cell);
  EXPECT_EQ(vm->accessibleName().toStdString(), "After big number of vends failure in VM Failures number");
  EXPECT_FALSE(vm->isEnabled()) << "\"Don't change\": the number does not count";
  choose("fail_action_vm", 1);  // "Stop vendings"
  EXPECT_TRUE(vm->isEnabled());
  type_into(vm, "256");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect max. VM vend failures number.");
  type_into(vm, "12");
  choose("fail_action_cell", 2);  // "Do not return credit"
  type_into(cell, "");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect max. cell vend failures number.");
  type_into(cell, "0");
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(snack().fail_limit_vm[0], 12u);
  EXPECT_EQ(snack().fail_action_vm[0], 0);
  EXPECT_EQ(snack().fail_limit_cell[0], 0u);
  EXPECT_EQ(snack().fail_action_cell[0], 1);
  EXPECT_EQ(*record_elements(written(), "OPTOGEN", 0), (std::vector<std::string>{"12", "0"}));
  EXPECT_EQ(*record_elements(written(), "OPTOSEL", 0), (std::vector<std::string>{"0", "1"}));
  // Back to "Don't change": no line, whatever the number shows.
  choose("fail_action_vm", 0);
  type_into(vm, "999");
  ASSERT_TRUE(leave());
  EXPECT_EQ(snack().fail_action_vm[0], 0xFF);
  EXPECT_FALSE(record_elements(written(), "OPTOGEN", 0));
  // A number a file brought beyond the page's range is shown, not dropped.
  snack().fail_action_vm[0] = 1;
  snack().fail_limit_vm[0] = 1000;
  page().reload();
  EXPECT_EQ(vm->number(), 1000);
  EXPECT_FALSE(leave());
  EXPECT_EQ(snack().fail_limit_vm[0], 1000u);
}

// The pick-up timeout travels in at most 255 s: 4 min 15 s is the last one the page
// stores; the alarm stops at 65535 s (1092 min 15 s).
TEST_F(SnackPagesTest, SpansInMinutesAndSeconds) {
  open(kSnack1Page);
  EXPECT_EQ(row("pickup_timeout")->spin(0)->number(), 1) << "the default 60 s";
  EXPECT_EQ(row("pickup_timeout")->spin(1)->number(), 0);
  type_number("pickup_timeout", "4");
  type_number("pickup_timeout", "16", 1);
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect product pick up seconds.");
  type_number("pickup_timeout", "15", 1);
  type_number("alarm_duration", "1092");
  type_number("alarm_duration", "16", 1);
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect alarm duration seconds.");
  type_number("alarm_duration", "1093");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect alarm duration minutes.");
  type_number("alarm_duration", "2");
  type_number("alarm_duration", "5", 1);
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(snack().pickup_timeout[0], 255);
  EXPECT_EQ(snack().alarm_duration[0], 125u);
  EXPECT_EQ(record_elements(written(), "OPTO", 0)->at(4), "255");
  row("pickup_timeout")->check()->setChecked(false);
  ASSERT_TRUE(leave());
  EXPECT_EQ(snack().pickup_timeout[0], 0xFFFF);
}

// A tilt angle of 5 is refused with "Invalid tilt angle."; 80 is accepted. A clear
// tap threshold shows 20 and stores 0.
TEST_F(SnackPagesTest, ShakeSensorNumbers) {
  snack().tap_threshold[0] = 0;
  open(kSnack1Page);
  EXPECT_FALSE(row("tap_threshold")->check()->isChecked());
  EXPECT_EQ(row("tap_threshold")->spin()->number(), 20);
  type_number("tilt_angle", "5");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Invalid tilt angle.");
  type_number("tilt_angle", "80");
  type_number("tap_duration", "0");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Invalid tap duration.");
  type_number("tap_duration", "255");
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(snack().tilt_angle[0], 80);
  EXPECT_EQ(snack().tap_duration[0], 255);
  EXPECT_EQ(snack().tap_threshold[0], 0);
  const std::vector<std::string> alarm = *record_elements(written(), "ALARM", 0);
  EXPECT_EQ(alarm.at(9), "");     // MC513: the threshold is "don't change"
  EXPECT_EQ(alarm.at(10), "255");
  EXPECT_EQ(alarm.at(11), "80");
}

// The page refuses at the first failing step of its storing order, not of its
// layout: the sensors (step 5, second column) come before the pick-up timeout (step 7,
// first column); the sensor pair is stored only after its check.
TEST_F(SnackPagesTest, StoringOrderAndSensorPairs) {
  open(kSnack1Page);
  type_number("pickup_timeout", "9");
  type_number("sensor2_min", "6");
  type_number("sensor2_max", "4");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Sensor 2 min. temperature is more than max.");
  EXPECT_EQ(snack().sensor2_min[0], -128);
  row("sensor2_max")->check()->setChecked(false);
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect product pick up minutes.");
  EXPECT_EQ(snack().sensor2_min[0], 6) << "stored before the failing step";
}

// A box temperature minimum of 6 with a maximum of 4 is refused; with the maximum box
// clear it is accepted.
TEST_F(SnackPagesTest, BoxTemperaturePair) {
  open(kSnack2CoolingPage);
  type_number("box_temp_min", "6");
  type_number("box_temp_max", "4");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Min. box temperature is more than max.");
  EXPECT_EQ(selected_tab_page(), kSnack2CoolingPage);
  EXPECT_EQ(snack().box_temp_min[1], -128);
  row("box_temp_max")->check()->setChecked(false);
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(snack().box_temp_min[1], 6);
  EXPECT_EQ(snack().box_temp_max[1], -128);
  EXPECT_EQ(snack().box_temp_min[0], -128) << "snack 1 untouched";
}

// "all EKS-211" with the sensor-type "Don't change" box ticked stores 5 and is
// written as TEMPERATURE MC512 = 2 with MC513 empty.
TEST_F(SnackPagesTest, SensorTypeWithItsBox) {
  open(kSnack1CoolingPage);
  RowEditor* type = row("sensor_type");
  EXPECT_EQ(type->state().choice, -1);
  type->button(2)->click();
  type->check()->setChecked(true);
  ASSERT_TRUE(leave());
  EXPECT_EQ(snack().sensor_type[0], 5);
  std::vector<std::string> temperature = *record_elements(written(), "TEMPERATURE", 0);
  ASSERT_GE(temperature.size(), 9u);
  EXPECT_EQ(temperature[8], "2");  // MC512
  EXPECT_EQ(temperature[9], "");   // MC513
  type->check()->setChecked(false);
  ASSERT_TRUE(leave());
  EXPECT_EQ(snack().sensor_type[0], 2);
  temperature = *record_elements(written(), "TEMPERATURE", 0);
  EXPECT_EQ(temperature[8], "");
  EXPECT_EQ(temperature[9], "2");
}

// The top temperature up-downs stop at -10 and 60; a value a file brought from
// further out is shown, ticked, and must be brought into range before it is stored.
TEST_F(SnackPagesTest, TopTemperatures) {
  open(kSnack1CoolingPage);
  NumberSpin* min = row("top_temp_min")->spin();
  NumberSpin* max = row("top_temp_max")->spin();
  min->set_number(-9);
  min->stepBy(-5);
  EXPECT_EQ(min->number(), -10);
  max->set_number(59);
  max->stepBy(5);
  EXPECT_EQ(max->number(), 60);
  type_number("top_temp_max", "61");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect top max. temperature entered.");

  snack().top_temp_min[0] = -50;
  page().reload();
  EXPECT_TRUE(row("top_temp_min")->check()->isChecked());
  EXPECT_EQ(min->number(), -50);
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect top min. temperature entered.");
  EXPECT_EQ(snack().top_temp_min[0], -50) << "kept, not dropped to \"don't change\"";
  type_number("top_temp_min", "-10");
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(snack().top_temp_min[0], -10);
}

TEST_F(SnackPagesTest, DefrostAndFan) {
  open(kSnack1CoolingPage);
  type_number("defrost_period", "65536");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect defrost period entered.");
  type_number("defrost_period", "6");
  type_number("defrost_duration", "20");
  choose("fan_mode", 3);  // "ON with compressor and during defrost"
  choose("compressor_by_evaporator", 2);
  ASSERT_TRUE(leave()) << last_message();
  const std::vector<std::string> temperature = *record_elements(written(), "TEMPERATURE", 0);
  EXPECT_EQ(temperature[0], "20");  // MC504 duration
  EXPECT_EQ(temperature[1], "6");   // MC505 period
  EXPECT_EQ(temperature[4], "1");   // MC508 compressor
  EXPECT_EQ(temperature[5], "2");   // MC509 fan
}

}  // namespace
}  // namespace mervik::test
