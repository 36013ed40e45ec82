// The clock pages: the six zone ends that keep each other in order, the collection
// days and times, and the daylight-saving zone chosen from the system's time zones
// (with the "Unknown" row for a rule no zone has), through the real widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "../configurator/config_test_support.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/pages/autocollections_page.hpp"
#include "configurator/pages/autocollections_page_messages.hpp"
#include "configurator/pages/daylight_saving_page.hpp"
#include "configurator/pages/daylight_saving_page_messages.hpp"
#include "configurator/pages/daylight_saving_page_texts.hpp"
#include "configurator/pages/time_ranges_page.hpp"
#include "configurator/pages/time_ranges_page_messages.hpp"
#include "configurator/shell/time_edit.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

class ClockPagesTest : public GuiTest {
 protected:
  template <typename P>
  P& open(int number) {
    if (!window) make_window();
    click_tab(number);
    auto* page = dynamic_cast<P*>(window->open_page());
    EXPECT_NE(page, nullptr) << number;
    page->reload();
    window->state().modified = false;
    return *page;
  }
  bool leave() {
    window->state().modified = true;
    return window->open_page()->commit();
  }
  SettingsRecord& doc() { return window->document(); }
  // The written line of a record, or "" when the file has none.
  std::string written(const std::string& record) {
    for (const std::string& line : lines_of(write_to_string(doc())))
      if (line.find("*" + record + "*") != std::string::npos || line.ends_with("*" + record)) return line;
    return "";
  }
  // The user types digits into the hours of a time field.
  static void type_hours(TimeEdit* edit, const char* digits) {
    edit->click_at(0);
    QTest::keyClicks(edit, digits);
  }
};

// A changed end pushes the later ends that lie earlier and the earlier ends that lie
// later, and every start label follows the end before it.
TEST_F(ClockPagesTest, AZoneEndPushesItsNeighbours) {
  make_window();
  const uint32_t ends[6] = {60000, 80000, 80000, 90000, 90000, 90000};
  std::copy(ends, ends + 6, doc().time.time_ranges);
  auto& page = open<TimeRangesPage>(kTimeRangesPage);
  ASSERT_TRUE(page.set_box()->isChecked());
  EXPECT_EQ(page.zone_start(4)->text(), "9:00:00 -");

  type_hours(page.zone_end(2), "10");  // zone 3 ends at 10:00:00
  EXPECT_TRUE(window->state().modified);
  for (int zone = 2; zone < 6; ++zone) EXPECT_EQ(page.zone_end(zone)->hhmmss(), 100000u) << zone + 1;
  EXPECT_EQ(page.zone_end(1)->hhmmss(), 80000u) << "an earlier end that lies earlier stays, also while typing";
  EXPECT_EQ(page.zone_end(0)->hhmmss(), 60000u);
  for (int zone = 3; zone < 7; ++zone) EXPECT_EQ(page.zone_start(zone)->text(), "10:00:00 -") << zone + 1;

  type_hours(page.zone_end(1), "05");  // zone 2 ends at 5:00:00: zone 1 follows down
  EXPECT_EQ(page.zone_end(0)->hhmmss(), 50000u);
  EXPECT_EQ(page.zone_start(1)->text(), "5:00:00 -");
  EXPECT_EQ(page.zone_end(2)->hhmmss(), 100000u);
  ASSERT_TRUE(leave());
  const uint32_t stored[6] = {50000, 50000, 100000, 100000, 100000, 100000};
  EXPECT_TRUE(std::equal(stored, stored + 6, doc().time.time_ranges));
}

TEST_F(ClockPagesTest, ZoneEndsAreStoredTogetherAndCanBeLeftUnchanged) {
  make_window();
  const uint32_t ends[6] = {80000, 120000, 120000, 180000, 200000, 235959};
  std::copy(ends, ends + 6, doc().time.time_ranges);
  auto& page = open<TimeRangesPage>(kTimeRangesPage);
  ASSERT_TRUE(leave()) << "equal neighbours are allowed";
  EXPECT_EQ(written("TIMEZONE").substr(written("TIMEZONE").find("TIMEZONE")),
            "TIMEZONE*080000*120000*120000*180000*200000*235959");

  page.set_box()->setChecked(false);
  EXPECT_FALSE(page.zone_end(0)->isEnabled());
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().time.time_ranges[0], 0xFFFFFFFFu);
  EXPECT_EQ(doc().time.time_ranges[5], 235959u) << "the other five keep their values";
  EXPECT_EQ(written("TIMEZONE"), "");

  // Shown unset: all 0:00:00, disabled.
  page.reload();
  EXPECT_FALSE(page.set_box()->isChecked());
  EXPECT_EQ(page.zone_end(5)->hhmmss(), 0u);
  EXPECT_EQ(page.zone_start(6)->text(), "0:00:00 -");
}

// Ends out of order can only come from a document; the page names the two zones.
TEST_F(ClockPagesTest, ZoneEndsOutOfOrderAreRefused) {
  make_window();
  const uint32_t ends[6] = {60000, 90000, 70000, 180000, 200000, 220000};
  std::copy(ends, ends + 6, doc().time.time_ranges);
  open<TimeRangesPage>(kTimeRangesPage);
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->boxes.back().text, "Zone 3 time is smaller than zone 2 time.");
  EXPECT_EQ(doc().time.time_ranges[1], 90000u) << "nothing stored";
  EXPECT_EQ(selected_tab_page(), kTimeRangesPage);
}

TEST_F(ClockPagesTest, CollectionDaysAndTimes) {
  make_window();
  auto& page = open<AutocollectionsPage>(kAutocollectionsPage);
  EXPECT_TRUE(page.days_dont_change()->isChecked()) << "the empty document";
  EXPECT_FALSE(page.day_box(0)->isEnabled());
  page.days_dont_change()->setChecked(false);
  EXPECT_TRUE(page.day_box(6)->isEnabled());
  page.day_box(6)->setChecked(true);  // "Sun" alone
  RowEditor* monday = page.editor("collection_times[1]");
  RowEditor* sunday = page.editor("collection_times[0]");
  monday->check()->setChecked(true);
  monday->time()->set_hhmmss(73000);
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().time.collection_days, 0x40);
  EXPECT_EQ(doc().time.collection_times[1], 73000u);
  EXPECT_EQ(doc().time.collection_times[0], 0xFFFFFFFFu);
  EXPECT_EQ(written("AUTOCOLL").substr(written("AUTOCOLL").find("AUTOCOLL")), "AUTOCOLL*1000000**073000");

  // Shown again: Monday's time set, Sunday's box clear with 0:00:00 disabled.
  page.reload();
  EXPECT_TRUE(page.day_box(6)->isChecked());
  EXPECT_FALSE(page.day_box(0)->isChecked());
  EXPECT_TRUE(monday->time()->isEnabled());
  EXPECT_FALSE(sunday->check()->isChecked());
  EXPECT_FALSE(sunday->time()->isEnabled());
  EXPECT_EQ(sunday->time()->hhmmss(), 0u);

  page.days_dont_change()->setChecked(true);
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().time.collection_days, 0xFF);
}

// The switching days as the page tells them, in two languages.
TEST(DaylightSavingTexts, TellTheRuleInWords) {
  const DlsRule central{60, 1, {3, 5, 0, 2, 0}, {10, 5, 0, 3, 0}, 0};
  DlsTexts en = describe_dls_rule(&central, kEnglish);
  EXPECT_EQ(en.offset, "+1:00");
  EXPECT_EQ(en.summer, "the last sunday of March, 2:00");
  EXPECT_EQ(en.winter, "the last sunday of October, 3:00(+1:00)");
  DlsTexts ru = describe_dls_rule(&central, kRussian);
  EXPECT_EQ(ru.summer, "последнее воскресенье марта, 2:00");
  const DlsRule southern{-30, 1, {4, 1, 3, 3, 30}, {10, 2, 5, 2, 0}, 0};
  DlsTexts other = describe_dls_rule(&southern, kEnglish);
  EXPECT_EQ(other.offset, "-0:30");
  EXPECT_EQ(other.summer, "1 wednesday of April, 3:30");
  EXPECT_EQ(other.winter, "2 friday of October, 2:00(-0:30)");
  EXPECT_EQ(describe_dls_rule(&southern, kRussian).summer, "первая среда апреля, 3:30");
  EXPECT_EQ(describe_dls_rule(&southern, kFrench).winter, "2e vendredi d'octobre, 2:00(-0:30)");
  const DlsRule none{0, 1, {}, {}, 0};
  EXPECT_EQ(describe_dls_rule(&none, kEnglish).offset, "0:00");
  EXPECT_EQ(describe_dls_rule(&none, kEnglish).summer, "the last sunday of January, 0:00");
  EXPECT_EQ(describe_dls_rule(nullptr, kEnglish).winter, "-");
}

class DaylightSavingPageTest : public ClockPagesTest {
 protected:
  void SetUp() override {
    ClockPagesTest::SetUp();
    zones = load_time_zones();
    if (zones.entries.empty()) GTEST_SKIP() << "no time-zone database on this system";
  }
  int row_of(const std::string& name) const {
    for (size_t i = 0; i < zones.entries.size(); ++i)
      if (zones.entries[i].display_name.ends_with(" " + name)) return static_cast<int>(i);
    return -1;
  }
  static std::vector<int> highlighted(const DaylightSavingPage& page) {
    std::vector<int> rows;
    for (const QModelIndex& index : page.zone_list()->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST_F(DaylightSavingPageTest, TheDocumentsRuleChoosesItsZonesAndClickingAnotherChoosesThat) {
  const int berlin = row_of("Europe/Berlin"), new_york = row_of("America/New_York");
  ASSERT_GE(berlin, 0);
  ASSERT_GE(new_york, 0);
  make_window();
  doc().time.dls_rule = zones.entries[static_cast<size_t>(berlin)].rule;
  auto& page = open<DaylightSavingPage>(kDaylightSavingPage);
  EXPECT_TRUE(page.set_box()->isChecked());
  EXPECT_EQ(page.zone_list()->count(), static_cast<int>(zones.entries.size())) << "no \"Unknown\" row";
  ASSERT_GE(page.chosen_row(), 0);
  const int number = zones.entries[static_cast<size_t>(page.chosen_row())].rule_number;
  EXPECT_EQ(number, zones.entries[static_cast<size_t>(berlin)].rule_number);
  // Every zone of that rule is highlighted, and only those.
  const std::vector<int> rows = highlighted(page);
  EXPECT_NE(std::find(rows.begin(), rows.end(), berlin), rows.end());
  for (int row : rows) EXPECT_EQ(zones.entries[static_cast<size_t>(row)].rule_number, number);
  EXPECT_EQ(page.offset_text()->text(), "+1:00");
  EXPECT_EQ(page.summer_text()->text(), "the last sunday of March, 2:00");

  // The user picks New York: another rule.
  window->show();
  QListWidget* list = page.zone_list();
  list->scrollToItem(list->item(new_york));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(new_york)).center());
  EXPECT_EQ(page.chosen_row(), new_york);
  EXPECT_TRUE(window->state().modified);
  EXPECT_EQ(page.summer_text()->text(), "2 sunday of March, 2:00");
  ASSERT_TRUE(leave());
  const DlsRule& stored = doc().time.dls_rule;
  EXPECT_TRUE(rules_equal(stored, zones.entries[static_cast<size_t>(new_york)].rule));
  EXPECT_EQ(stored.valid, 1);
  EXPECT_EQ(stored.shift, 60);
  EXPECT_EQ(written("DLSZONE").substr(written("DLSZONE").find("DLSZONE")), "DLSZONE*60*3*2*0*0200*11*1*0*0100");
}

TEST_F(DaylightSavingPageTest, ARuleNoZoneHasIsShownAsUnknownAndKept) {
  make_window();
  const DlsRule odd{45, 1, {4, 3, 2, 1, 15}, {9, 1, 4, 23, 45}, 0};
  doc().time.dls_rule = odd;
  auto& page = open<DaylightSavingPage>(kDaylightSavingPage);
  const int last = page.zone_list()->count() - 1;
  EXPECT_EQ(last, static_cast<int>(zones.entries.size()));
  EXPECT_EQ(page.zone_list()->item(last)->text(), "Unknown");
  EXPECT_EQ(page.chosen_row(), last);
  EXPECT_EQ(highlighted(page), std::vector<int>{last});
  EXPECT_EQ(page.winter_text()->text(), "1 thursday of September, 23:45(+0:45)");
  const SettingsRecord before = doc();
  ASSERT_TRUE(leave());
  EXPECT_TRUE(doc() == before) << "the rule is stored unchanged";
  // Shown again: still one "Unknown" row, not two.
  page.reload();
  EXPECT_EQ(page.zone_list()->count(), static_cast<int>(zones.entries.size()) + 1);

  page.set_box()->setChecked(false);
  EXPECT_FALSE(page.zone_list()->isEnabled());
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().time.dls_rule.valid, 0);
  EXPECT_EQ(written("DLSZONE"), "");
}

// Without a rule and without a zone of the computer's own rule nothing is chosen:
// ticking the box alone is refused.
TEST_F(ClockPagesTest, ASetZoneNeedsAChoice) {
  make_window();  // the fixture's list: one zone, the computer's own zone unknown
  auto& page = open<DaylightSavingPage>(kDaylightSavingPage);
  EXPECT_FALSE(page.set_box()->isChecked());
  EXPECT_EQ(page.chosen_row(), -1);
  EXPECT_EQ(page.offset_text()->text(), "-");
  page.set_box()->setChecked(true);
  EXPECT_FALSE(leave());
  EXPECT_EQ(dialogs->boxes.back().text, "Day Light Saving timezone should be selected.");
  EXPECT_EQ(dialogs->boxes.back().icon, BoxIcon::Error);
  EXPECT_EQ(doc().time.dls_rule.valid, 0);
  // Choosing the one zone (no daylight saving) is then stored.
  page.zone_list()->setCurrentRow(0);
  ASSERT_TRUE(leave());
  EXPECT_EQ(doc().time.dls_rule.valid, 1);
  EXPECT_EQ(written("DLSZONE").substr(written("DLSZONE").find("DLSZONE")), "DLSZONE*0");
}

// Pictures of the clock, communication and peripheral pages at the default window
// size in the four languages, beside the test program for people to look at; each
// page fits the window whole (the daylight-saving page with the system's zones).
TEST_F(ClockPagesTest, PicturesAtTheDefaultSize) {
  zones = load_time_zones();
  const int pages[] = {kTimeRangesPage, kAutocollectionsPage, kDaylightSavingPage, kGprsPage, kEvaDtsPage,
                       kPowerSavingPage, kEthernetPage, kKivoPage, kPrinterPage, kExtCardPage};
  for (uint16_t langid : {kLangEnglish, kLangRussian, kLangGerman, kLangFrench}) {
    ui_language().set(langid);
    make_window();
    reset_to_defaults(doc(), kEnglish);
    window->show();
    for (int number : pages) {
      if (number == kDaylightSavingPage && zones.entries.empty()) continue;
      click_tab(number);
      ASSERT_EQ(window->open_page_number(), number);
      window->open_page()->reload();
      QApplication::processEvents();
      const std::string name = "page_" + std::to_string(number) + "_" + std::to_string(langid);
      EXPECT_TRUE(window->grab().save(QString::fromStdString(std::string(MERVIK_SCREENSHOT_DIR) + "/" + name + ".png")));
      EXPECT_FALSE(window->page_area()->horizontalScrollBar()->isVisible()) << name;
      EXPECT_FALSE(window->page_area()->verticalScrollBar()->isVisible()) << name;
    }
    window->state().modified = false;
    window.reset();
  }
  ui_language().set(kLangEnglish);
}

}  // namespace
}  // namespace mervik::test
