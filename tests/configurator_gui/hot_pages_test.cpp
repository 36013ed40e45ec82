// The hot-drink section pages ("Coffee 1" / "Coffee 2", temp., clean, cooler, spdup)
// through the real widgets: their special steps, their edge cases with what the writer
// then writes, and, for every hot and snack section page, that a page edits its own
// section and nothing else, up to a file written and read back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "../configurator/config_test_support.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/pages/hot_drink_page_messages.hpp"
#include "configurator/pages/hot_drink_page_rows.hpp"
#include "configurator/pages/snack_section_page_rows.hpp"
#include "configurator/shell/number_spin.hpp"
#include "gui_fixture.hpp"
#include "page_test_support.hpp"

namespace mervik::test {
namespace {

using form::Item;
using form::Kind;
using form::Row;


// A document with two snack and two hot sections, from the defaults.
SettingsRecord two_of_each() {
  SettingsRecord doc{};
  reset_to_defaults(doc, kEnglish);
  doc.machine.section_layout = 0x22;
  doc.machine.sections_seen = 1;
  return doc;
}

class HotPagesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    make_window();
    window->document() = two_of_each();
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
  // The user types into a field with an up-down (ticking its box first where it has one).
  void type_number(const char* field, const QString& text, int spin = 0) {
    RowEditor* e = row(field);
    if (e->check() && e->row().kind != Kind::Choice) e->check()->setChecked(!e->row().inverted_box);
    QLineEdit* edit = e->spin(spin)->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  void choose(const char* field, int button) { row(field)->button(button)->click(); }
  bool leave() {
    window->state().modified = true;
    return window->open_page()->commit();
  }
  std::string last_message() const { return dialogs->boxes.empty() ? "" : dialogs->boxes.back().text; }
  HotSettings& hot() { return window->document().hot; }
  std::string written() { return write_to_string(window->document()); }
};

// "Coffee 2 temp." edits index 1 of every HOTTEMP field; "Coffee 1 temp." never
// touches it.
TEST_F(HotPagesTest, EachTemperaturePageEditsItsOwnSection) {
  struct Typed {
    const char* field;
    const char* text;
  } typed[] = {{"coffee_temp_min", "85"},   {"coffee_temp_max", "95"},   {"max_heating_time", "20"},
               {"heating_delay", "3"},      {"soluble_temp_min", "70"},  {"preheat_off_time", "11"},
               {"preheat_water_cold", "12"}, {"preheat_min_time", "13"}, {"preheat_max_time", "14"},
               {"preheat_water_min", "15"}, {"preheat_water_max", "16"}, {"steam_temp_min", "120"},
               {"steam_temp_max", "130"},   {"steam_heating_time", "17"}};
  for (unsigned section : {1u, 0u}) {
    window->document() = two_of_each();
    const HotSettings before = hot();
    open(section == 0 ? kCoffee1TemperaturePage : kCoffee2TemperaturePage);
    for (const Typed& t : typed) type_number(t.field, t.text);
    for (const char* radio : {"temp_sensor2", "temp_sensor3", "show_temperature"}) choose(radio, 2);
    ASSERT_TRUE(leave()) << last_message();
    const HotSettings& h = hot();
    const unsigned other = 1 - section;
    EXPECT_EQ(h.coffee_temp_min[section], 85);
    EXPECT_EQ(h.coffee_temp_max[section], 95);
    EXPECT_EQ(h.max_heating_time[section], 20u);
    EXPECT_EQ(h.heating_delay[section], 3);
    EXPECT_EQ(h.soluble_temp_min[section], 70);
    EXPECT_EQ(h.preheat_off_time[section], 11);
    EXPECT_EQ(h.preheat_water_max[section], 16);
    EXPECT_EQ(h.steam_temp_min[section], 120);
    EXPECT_EQ(h.steam_temp_max[section], 130);
    EXPECT_EQ(h.steam_heating_time[section], 17);
    EXPECT_EQ(h.temp_sensor2[section], 1);
    EXPECT_EQ(h.show_temperature[section], 1);
    // The other section holds exactly what it held: copied over the edited one, both
    // records agree only if it was not touched.
    HotSettings a = before, b = h;
    copy_section(a, other, section);
    copy_section(b, other, section);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "section " << section << " touched the other section";
  }
}

// A minimum coffee temperature of 90 with a maximum of 80 is refused and neither is
// stored; with the maximum box clear it is accepted.
TEST_F(HotPagesTest, CoffeeTemperaturePair) {
  open(kCoffee2TemperaturePage);
  type_number("coffee_temp_min", "90");
  type_number("coffee_temp_max", "80");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Min. coffee temperature more than max.");
  EXPECT_EQ(selected_tab_page(), kCoffee2TemperaturePage);
  EXPECT_EQ(hot().coffee_temp_min[1], 93) << "the pair is stored only after its check";
  EXPECT_EQ(hot().coffee_temp_max[1], 99);
  row("coffee_temp_max")->check()->setChecked(false);
  EXPECT_TRUE(leave()) << last_message();
  EXPECT_EQ(hot().coffee_temp_min[1], 90);
  EXPECT_EQ(hot().coffee_temp_max[1], -128);
  EXPECT_EQ(record_elements(written(), "HOTTEMP", 1)->at(0), "90");
  EXPECT_EQ(record_elements(written(), "HOTTEMP", 1)->at(2), "");
}

// The writer writes any temperature that is set, the reader takes only 5..110 °C: the
// page stops at both ends, so it never stores a value the file would lose.
TEST_F(HotPagesTest, TemperaturesStayWithinWhatTheReaderTakes) {
  open(kCoffee1TemperaturePage);
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"coffee_temp_min", "4", "Incorrect min. coffee temperature."},
      {"coffee_temp_max", "111", "Incorrect max. coffee temperature."},
      {"soluble_temp_min", "-5", "Incorrect min. soluble temperature."},
      {"steam_temp_min", "109", "Incorrect minimal steam boiler temperature."},
  };
  for (const Case& c : cases) {
    open(kCoffee1TemperaturePage);
    type_number(c.field, c.text);
    EXPECT_FALSE(leave()) << c.field;
    EXPECT_EQ(last_message(), c.message);
    EXPECT_EQ(row(c.field)->spin()->number(), QString(c.text).toLongLong()) << "the typed value stays";
  }
  // The up-down stops at the ends.
  open(kCoffee1TemperaturePage);
  RowEditor* min = row("coffee_temp_min");
  min->spin()->set_number(109);
  min->spin()->stepBy(5);
  EXPECT_EQ(min->spin()->number(), 110);
}

// The sugar step shown as 10 is held as 9 and written as HOTOPT MC507 = 10.
TEST_F(HotPagesTest, SugarStepShownAsWritten) {
  hot().sugar_step[0] = 4;
  open(kCoffee1Page);
  EXPECT_EQ(row("sugar_step")->spin()->number(), 5);
  type_number("sugar_step", "10");
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(hot().sugar_step[0], 9);
  EXPECT_EQ(record_elements(written(), "HOTOPT", 0)->at(3), "10");
  type_number("sugar_step", "0");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect sugar step.");
  EXPECT_EQ(hot().sugar_step[0], 9);
}

// "Doser sensor inversion": "Yes" with its "Don't change" box ticked stores 3 and is
// written as MC509 = 1 with MC510 empty; without the box as MC510.
TEST_F(HotPagesTest, DoserPolarityAndItsBox) {
  open(kCoffee2Page);
  RowEditor* doser = row("doser_polarity");
  EXPECT_EQ(doser->state().choice, -1) << "the defaults leave it unset: neither button";
  doser->button(1)->click();  // "Yes"
  doser->check()->setChecked(true);
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(hot().doser_polarity[1], 3);
  std::vector<std::string> hotopt = *record_elements(written(), "HOTOPT", 1);
  ASSERT_GE(hotopt.size(), 6u);
  EXPECT_EQ(hotopt[5], "1");   // MC509
  EXPECT_EQ(hotopt[6], "");    // MC510
  doser->check()->setChecked(false);
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().doser_polarity[1], 1);
  hotopt = *record_elements(written(), "HOTOPT", 1);
  EXPECT_EQ(hotopt[5], "");
  EXPECT_EQ(hotopt[6], "1");
  // Shown again as it was stored.
  hot().doser_polarity[1] = 2;
  page().reload();
  EXPECT_EQ(doser->state().choice, 0);
  EXPECT_TRUE(doser->check()->isChecked());
}

// "Stop water by button" "No" is written as HOTOPT3 MC504 = 1; the fan speed's "OFF"
// is code 1 and "50%" code 0.
TEST_F(HotPagesTest, ChoicesWithTheRecordsOwnCodes) {
  open(kCoffee1Page);
  choose("stop_water_by_button", 1);  // "No"
  choose("fan_speed", 1);             // "OFF"
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().stop_water_by_button[0], 1);
  EXPECT_EQ(hot().fan_speed[0], 1);
  EXPECT_EQ(record_elements(written(), "HOTOPT3", 0)->at(0), "1");
  choose("stop_water_by_button", 2);  // "Yes"
  choose("fan_speed", 2);             // "50%"
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().stop_water_by_button[0], 0);
  EXPECT_EQ(hot().fan_speed[0], 0);
}

// "Don't change" / "Disable" / "Set:" groups and the list without a selection.
TEST_F(HotPagesTest, GroupsWithDisableAndSet) {
  open(kCoffee1Page);
  RowEditor* waste = row("max_waste_count");
  EXPECT_EQ(waste->state().choice, 2) << "the default 150 is set";
  EXPECT_EQ(waste->spin()->number(), 150);
  waste->button(2)->click();
  type_number("max_waste_count", "0");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect max. coffee waste count.");
  type_number("max_waste_count", "65535");
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().max_waste_count[0], 65535u);
  waste->button(1)->click();  // "Disable"
  EXPECT_FALSE(waste->spin()->isEnabled());
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().max_waste_count[0], 0u);

  RowEditor* shift = row("shift_button");
  shift->button(2)->click();
  type_number("shift_button", "17");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect Shift button number.");
  type_number("shift_button", "16");
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().shift_button[0], 16);

  row("fresh_milk_system")->list()->setCurrentIndex(-1);
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Fresh milk system is not selected.");
  row("fresh_milk_system")->list()->setCurrentIndex(3);  // "-- Don't change --"
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().fresh_milk_system[0], 0xFF);
}

// A soluble's cleaning with "Disable" for the time is written with MC505 = 0; the
// numbers stop where the reader stops (24 hours, 200 ml), with each soluble's message.
TEST_F(HotPagesTest, SolubleCleaning) {
  open(kCoffee2CleaningPage);
  choose("cleaning_schedule_4", 1);  // soluble 3, "By time": "Disable"
  choose("cleaning_schedule_5", 2);  // soluble 3, water: "Set:"
  type_number("cleaning_schedule_5", "200");
  ASSERT_TRUE(leave()) << last_message();
  EXPECT_EQ(hot().cleaning_schedule[1][4], 0u);
  EXPECT_EQ(hot().cleaning_schedule[1][5], 200u);
  bool found = false;
  for (const std::string& line : lines_of(written()))
    if (line.find("*HOTCLEAN*1*3*") != std::string::npos) {
      found = true;
      EXPECT_EQ(line.substr(line.find("*HOTCLEAN*")), "*HOTCLEAN*1*3*0*200");
    }
  EXPECT_TRUE(found);

  struct Case {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"cleaning_schedule_0", "25", "Incorrect time before cleaning soluble 1 entered."},
      {"cleaning_schedule_11", "201", "Incorrect water quantity before cleaning soluble 6 entered."},
      {"cleaning_schedule_6", "0", "Incorrect time before cleaning soluble 4 entered."},
  };
  for (const Case& c : cases) {
    open(kCoffee2CleaningPage);
    choose(c.field, 2);
    type_number(c.field, c.text);
    EXPECT_FALSE(leave()) << c.field;
    EXPECT_EQ(last_message(), c.message);
  }

  // The milk cleaning time: the box reads "Don't change".
  open(kCoffee2CleaningPage);
  type_number("milk_cleaning_hours", "25");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect time before milk cleaning.");
  type_number("milk_cleaning_hours", "24");
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().milk_cleaning_hours[1], 24);
  row("milk_cleaning_hours")->check()->setChecked(true);
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().milk_cleaning_hours[1], 0xFF);
}

// The cooler's pairs: the times are stored before their check, the chiller
// temperatures only after it.
TEST_F(HotPagesTest, CoolerPairs) {
  open(kCoffee1CoolerPage);
  type_number("cooling_min_time", "50");
  type_number("cooling_max_time", "40");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Min. time after cold beverages more than max. time.");
  EXPECT_EQ(hot().cooling_min_time[0], 50);
  type_number("cooling_max_time", "60");
  type_number("chiller_temp_min", "10");
  type_number("chiller_temp_max", "5");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Min. chiller temperature more than max.");
  EXPECT_EQ(hot().chiller_temp_min[0], 4) << "kept as it was";
  EXPECT_EQ(hot().chiller_temp_max[0], 6);
  type_number("chiller_temp_max", "21");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect max. chiller temperature.");
}

TEST_F(HotPagesTest, ArmDelays) {
  open(kCoffee2SpeedUpPage);
  EXPECT_EQ(row("arm_delay_brewer_open")->spin()->number(), 70);
  type_number("arm_delay_soluble", "241");
  EXPECT_FALSE(leave());
  EXPECT_EQ(last_message(), "Incorrect arm delay after soluble.");
  type_number("arm_delay_soluble", "240");
  choose("dispensing_speedup", 3);  // "New stirrers dispenser"
  ASSERT_TRUE(leave());
  EXPECT_EQ(hot().arm_delay_soluble[1], 240);
  EXPECT_EQ(hot().dispensing_speedup[1], 2);
  EXPECT_EQ(hot().arm_delay_soluble[0], 40) << "section 1 keeps its own";
}

// Opening "Coffee 2 cooler" after "Snack 1" shows the hot section 2 values.
TEST_F(HotPagesTest, SectionFollowsThePageOpened) {
  hot().cooling_off_time[0] = 5;
  hot().cooling_off_time[1] = 7;
  open(kSnack1Page);
  open(kCoffee2CoolerPage);
  EXPECT_EQ(row("cooling_off_time")->spin()->number(), 7);
  open(kCoffee1CoolerPage);
  EXPECT_EQ(row("cooling_off_time")->spin()->number(), 5);
}

// The section pages stand in their places in the tab order for every section layout:
// snack 1, snack 2, then hot 1's five pages and hot 2's five.
TEST_F(HotPagesTest, SectionPagesInTheTabOrderOfEachLayout) {
  const std::vector<int> mine = {kSnack1Page, kSnack1CoolingPage, kSnack2Page, kSnack2CoolingPage,
                                 kCoffee1Page, kCoffee1TemperaturePage, kCoffee1CleaningPage, kCoffee1CoolerPage,
                                 kCoffee1SpeedUpPage, kCoffee2Page, kCoffee2TemperaturePage, kCoffee2CleaningPage,
                                 kCoffee2CoolerPage, kCoffee2SpeedUpPage};
  for (uint8_t layout : {0x00, 0x01, 0x11, 0x12, 0x21, 0x22, 0x10}) {
    window->document().machine.section_layout = layout;
    window->state().modified = false;
    window->rebuild_tabs();
    std::vector<int> shown;
    for (int i = 0; i < window->tab_bar()->count(); ++i) {
      const int page = window->tab_bar()->tabData(i).toInt();
      if (std::find(mine.begin(), mine.end(), page) != mine.end()) shown.push_back(page);
    }
    std::vector<int> expected;
    for (int page : mine) {
      const PageSection section = page_info(page)->section;
      const unsigned count = section.is_snack() ? (layout & 0x0Fu) : (layout >> 4);
      if (section.index < count) expected.push_back(page);
    }
    EXPECT_EQ(shown, expected) << "layout " << int(layout);
  }
}

// Every hot and snack section page: set every row to a value of its own, and the
// document changes only in the fields the page binds, at its own section.
class SectionPagesTest : public HotPagesTest {
 protected:
  // A state that stores a value: a number inside its range, the last choice that is
  // a value of its own (or "Set:" with its editor's largest value), a list's first entry.
  static form::EditorState edited(const Row& row) {
    form::EditorState s;
    auto text = [](int64_t v) { return utf8_to_utf16(std::to_string(v)); };
    switch (row.kind) {
      case Kind::Number:
        s.checked = !row.inverted_box;
        s.texts[0] = text((row.min + row.max) / 2);
        break;
      case Kind::MinSec:
        s.checked = true;
        s.texts = {u"1", u"5"};
        break;
      case Kind::List: s.choice = 0; break;
      case Kind::Choice:
        for (size_t i = 0; i < row.items.size(); ++i)
          if (row.items[i].role != Item::Role::DontChange) s.choice = static_cast<int>(i);
        if (row.items[static_cast<size_t>(s.choice)].role == Item::Role::Set) s.texts[0] = text(row.max);
        s.checked = row.offset_box != nullptr;
        break;
      default: break;
    }
    return s;
  }
  // Copies every field the form binds (and the failures numbers of the snack page) at
  // `section` from one record to another.
  static void copy_bound(const form::PageForm& form, const SettingsRecord& from, SettingsRecord& to, unsigned section) {
    auto copy = [&](const Field& f) {
      std::memcpy(field_bytes(&to, f, section), field_bytes(&from, f, section), f.width);
    };
    for (const Row& row : form.rows)
      if (!row.bound.field.empty()) copy(row.bound.field);
    copy(MERVIK_FIELD_PER(SettingsRecord, snack.fail_limit_vm));
    copy(MERVIK_FIELD_PER(SettingsRecord, snack.fail_limit_cell));
  }
  static std::vector<const form::PageForm*> section_forms() {
    return {&snack_form(),         &snack_cooling_form(), &hot_options_form(), &hot_temperature_form(),
            &hot_cleaning_form(),  &hot_cooler_form(),    &hot_speedup_form()};
  }
  void edit_every_row(const form::PageForm& form) {
    for (size_t i = 0; i < form.rows.size(); ++i)
      if (RowEditor* e = page().editor_at(i)) e->set_state(edited(form.rows[i]));
  }
};

TEST_F(SectionPagesTest, APageEditsOnlyItsOwnSection) {
  for (const form::PageForm* form : section_forms())
    for (int number : form->pages) {
      const SettingsRecord before = two_of_each();
      window->document() = before;
      RowPage& p = open(number);
      edit_every_row(*form);
      ASSERT_TRUE(leave()) << "page " << number << ": " << last_message();
      SettingsRecord after = window->document();
      EXPECT_NE(std::memcmp(&after, &before, sizeof after), 0) << "page " << number << " stored nothing";
      // Putting back the page's own fields of its section gives the record it started from.
      copy_bound(*form, before, after, p.section());
      EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << "page " << number << " touched another field";
    }
}

// A document with two hot and two snack sections edited on the section 2 pages,
// written and read back without a question, differs from the same document read back
// unedited only in the fields of those pages at section 2.
TEST_F(SectionPagesTest, SectionTwoEditsSurviveTheFile) {
  const SettingsRecord original = two_of_each();
  window->document() = original;
  for (const form::PageForm* form : section_forms()) {
    open(form->pages[1]);
    edit_every_row(*form);
    ASSERT_TRUE(leave()) << "page " << form->pages[1] << ": " << last_message();
  }
  const SettingsRecord edited = window->document();

  ScriptedPrompter prompter;
  auto read = std::make_unique<SettingsRecord>(empty_record());
  auto read_original = std::make_unique<SettingsRecord>(empty_record());
  ASSERT_TRUE(load_text(write_to_string(edited), prompter, *read));
  ASSERT_TRUE(load_text(write_to_string(original), prompter, *read_original));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().front();

  // What the pages stored at section 2 came back.
  for (const form::PageForm* form : section_forms())
    for (const Row& row : form->rows) {
      if (row.bound.field.empty()) continue;
      EXPECT_EQ(load_number(read.get(), row.bound.field, 1), load_number(&edited, row.bound.field, 1))
          << row.bound.name;
    }
  // And nothing else differs.
  for (const form::PageForm* form : section_forms()) copy_bound(*form, *read_original, *read, 1);
  EXPECT_EQ(std::memcmp(read.get(), read_original.get(), sizeof *read), 0);
}

// Pictures of every hot and snack section page at the default window size, in each
// language, beside the test program for people to look at; in English and German each
// fits the window's width (a page may scroll down once every tab is there and the tabs
// take more rows).
TEST_F(SectionPagesTest, PicturesAtTheDefaultSize) {
  struct Language {
    uint16_t langid;
    const char* suffix;
  };
  for (Language language : {Language{kLangEnglish, "_en"}, Language{kLangGerman, "_de"}, Language{kLangFrench, "_fr"},
                            Language{kLangRussian, "_ru"}}) {
    const uint16_t langid = language.langid;
    ui_language().set(langid);
    make_window(PageSource{create_settings_page, settings_page_exists});
    window->document() = two_of_each();
    window->rebuild_tabs();
    window->show();
    for (const form::PageForm* form : section_forms()) {
      open(form->pages[1]);
      QApplication::processEvents();
      const std::string name = "section_page_" + std::to_string(form->pages[1]) + language.suffix;
      EXPECT_TRUE(window->grab().save(QString::fromStdString(std::string(MERVIK_SCREENSHOT_DIR) + "/" + name + ".png")));
      // French and Russian run a few pixels wider on the largest pages; they scroll.
      if (langid == kLangEnglish || langid == kLangGerman) {
        EXPECT_FALSE(window->page_area()->horizontalScrollBar()->isVisible()) << name;
      }
    }
    window->state().modified = false;
    window.reset();
  }
  ui_language().set(kLangEnglish);
}

}  // namespace
}  // namespace mervik::test
