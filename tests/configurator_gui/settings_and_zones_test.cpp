// The program's own settings (language, soluble names, dictionary paths) and the
// time-zone list from the system's database.
#include <cstdlib>

#include "common/display_charset.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/time_zone_list.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// Each test starts from the English built-in soluble names, and teardown puts back the English
// interface and names, because program_settings() and ui_language() outlive a single test and the
// next test's expectations depend on them.
class ProgramSettingsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Later expectations such as "soluble 5" or "soluble 1" are the English built-in names set
    // here.
    set_default_soluble_names(kEnglish);
  }
  void TearDown() override {
    ui_language().set(kLangEnglish);
    set_default_soluble_names(kEnglish);
    GuiTest::TearDown();
  }
};

// The store starts empty, so load_settings asks once whether to name the solubles. With no
// scripted answer queued, the dialog opens and its names are written back as HotCont1 to HotCont6.
// Index 5 goes to HotCont6, index 0 to HotCont1.
TEST_F(ProgramSettingsTest, FirstStartOffersToNameTheSolubles) {
  // Only field 5 is typed. The null entries are skipped by run_soluble_names, so fields 0 and 4
  // keep what the dialog offers: "milk" and "soluble 5".
  dialogs->soluble_names_typed[5] = "syrup";
  load_settings(*store, *dialogs, nullptr);
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].caption, "The first program starting");
  EXPECT_EQ(dialogs->boxes[0].text, "Cannot locate program settings. Do you wish setup solubles names for Verda?.");
  EXPECT_EQ(dialogs->soluble_dialogs_shown, 1);
  EXPECT_EQ(program_settings().soluble_names[0], u"milk");
  EXPECT_EQ(program_settings().soluble_names[4], u"soluble 5");
  EXPECT_EQ(program_settings().soluble_names[5], u"syrup");
  EXPECT_EQ(store->read_text("HotCont6"), u"syrup");
  EXPECT_EQ(store->read_text("HotCont1"), u"milk");
}

// A "no" to the first-start question skips the dialog, so the names stay the fixture's English
// built-ins.
TEST_F(ProgramSettingsTest, FirstStartAnsweredNoKeepsTheBuiltInNames) {
  dialogs->yes_no.push_back(false);
  load_settings(*store, *dialogs, nullptr);
  EXPECT_EQ(dialogs->soluble_dialogs_shown, 0);
  EXPECT_EQ(program_settings().soluble_names[0], u"soluble 1");
}

// Each stored value breaks one rule and falls back to its default. A 4-byte Language is ignored,
// leaving English. An empty HotCont2 falls back, as does a 21-character HotCont3, while 20
// characters are kept. A binary HotCont5 is not read as text, and an oversized iconsXML reads as
// empty. No box appears, since the store already holds values and is no first start.
TEST_F(ProgramSettingsTest, ValuesOfTheWrongTypeOrSizeAreIgnored) {
  ASSERT_EQ(store->write_binary("Language", {0x19, 0x04, 0, 0}), SettingsStore::WriteResult::Ok);  // 4 bytes
  store->write_text("HotCont1", u"cocoa");
  store->write_text("HotCont2", u"");                              // empty
  store->write_text("HotCont3", std::u16string(21, u'x'));         // 21 characters
  store->write_text("HotCont4", std::u16string(20, u'y'));         // 20 fit
  store->write_binary("HotCont5", {'a', 0});                       // not a text
  store->write_text("productsXML", u"/data/products.xml");
  store->write_text("iconsXML", std::u16string(2048, u'p'));       // too long for its buffer
  load_settings(*store, *dialogs, nullptr);
  EXPECT_TRUE(dialogs->boxes.empty());
  EXPECT_EQ(ui_language().ui_langid, kLangEnglish);
  auto& names = program_settings().soluble_names;
  EXPECT_EQ(names[0], u"cocoa");
  EXPECT_EQ(names[1], u"soluble 2");
  EXPECT_EQ(names[2], u"soluble 3");
  EXPECT_EQ(names[3], std::u16string(20, u'y'));
  EXPECT_EQ(names[4], u"soluble 5");
  EXPECT_EQ(program_settings().products_xml, u"/data/products.xml");
  EXPECT_EQ(program_settings().icons_xml, u"");

  // A 2-byte Language value is read where the 4-byte one above was not. It sets both the interface
  // language id and the language index.
  store->write_binary("Language", {0x07, 0x00});
  load_settings(*store, *dialogs, nullptr);
  EXPECT_EQ(ui_language().ui_langid, kLangGerman);
  EXPECT_EQ(ui_language().language_index, kGerman);
}

TEST_F(ProgramSettingsTest, UnreadableStoreIsReportedOnce) {
  // A directory at the settings file's path makes the store fail to open.
  std::filesystem::create_directories(dir / "config" / "Configurator.conf");  // a folder, not a file
  load_settings(*store, *dialogs, nullptr);
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].text, "Error opening registry key. Can not load settings.");
  // Storing the language there fails with its own message; the language stays switched.
  store_language(*store, kLangFrench, *dialogs, nullptr);
  EXPECT_EQ(dialogs->boxes.back().caption, "Error");
  EXPECT_NE(dialogs->boxes.back().text.find("Parameters are not saved."), std::string::npos);
}

// Built-in names follow the language: German gives "Instantprodukt 6", while the first-start offer
// for the same language begins with "Milch" instead.
TEST_F(ProgramSettingsTest, BuiltInNamesFollowTheFirstLanguage) {
  set_default_soluble_names(kRussian);
  EXPECT_EQ(utf16_to_utf8(program_settings().soluble_names[0]), "порошок 1");
  set_default_soluble_names(kGerman);
  EXPECT_EQ(program_settings().soluble_names[5], u"Instantprodukt 6");
  EXPECT_EQ(utf16_to_utf8(first_start_soluble_names(kGerman)[0]), "Milch");
}

// A name cleared to empty is refused with the message "soluble 3 name is absent." and the old name
// is kept. Typing "tea" then passes, and it is stored under HotCont3 for index 2.
TEST_F(ProgramSettingsTest, SolubleNamesDialogNeedsEveryName) {
  make_window();
  dialogs->soluble_names_typed[2] = "";
  window->soluble_names();
  EXPECT_EQ(dialogs->texts().back(), "soluble 3 name is absent.");
  EXPECT_EQ(program_settings().soluble_names[2], u"soluble 3");
  dialogs->soluble_names_typed[2] = "tea";
  window->soluble_names();
  EXPECT_EQ(program_settings().soluble_names[2], u"tea");
  EXPECT_EQ(store->read_text("HotCont3"), u"tea");
}

// The time-zone list from the system's own database.
class TimeZoneListTest : public ::testing::Test {
 protected:
  // Display names carry a "(UTC+hh:mm) " prefix, so the zone is matched at the end after a space.
  // The space stops a zone from matching the tail of a longer name.
  static const TimeZoneEntry* find(const TimeZoneList& list, const std::string& zone) {
    for (const TimeZoneEntry& e : list.entries)
      if (e.display_name.ends_with(" " + zone)) return &e;
    return nullptr;
  }
  // TZ is pointed at the zone only while current_zone_record reads it, then unset. SetUp restores
  // any earlier value.
  static std::optional<ZoneRecord> zone_record(const char* name) {
    setenv("TZ", name, 1);
    std::optional<ZoneRecord> r = current_zone_record("/usr/share/zoneinfo");
    unsetenv("TZ");
    return r;
  }
  // A transition at a whole hour; the minute is always 0.
  static DlsTransition at(uint8_t month, uint8_t week, uint8_t day, uint8_t hour) { return {month, week, day, hour, 0}; }
  // Compares every transition field and prints a mismatch as month/week/day hour:minute.
  static void expect_rule(const DlsRule& r, int32_t shift, DlsTransition start, DlsTransition end) {
    EXPECT_EQ(r.shift, shift);
    EXPECT_EQ(r.valid, 1);
    auto same = [](const DlsTransition& a, const DlsTransition& b) {
      return a.month == b.month && a.week == b.week && a.day_of_week == b.day_of_week && a.hour == b.hour &&
             a.minute == b.minute;
    };
    EXPECT_TRUE(same(r.start, start)) << int(r.start.month) << "/" << int(r.start.week) << "/" << int(r.start.day_of_week)
                                      << " " << int(r.start.hour) << ":" << int(r.start.minute);
    EXPECT_TRUE(same(r.end, end)) << int(r.end.month) << "/" << int(r.end.week) << "/" << int(r.end.day_of_week) << " "
                                  << int(r.end.hour) << ":" << int(r.end.minute);
  }
  // The list is built as if the computer ran on Paris time. TZ is put back only if it held a
  // non-empty value before.
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_tz_ = tz;
    list_ = build_time_zone_list(read_time_zone_database("/usr/share/zoneinfo"), zone_record("Europe/Paris"));
    if (!saved_tz_.empty()) setenv("TZ", saved_tz_.c_str(), 1);
  }
  TimeZoneList list_;
  std::string saved_tz_;
};

TEST_F(TimeZoneListTest, NorthernZone) {
  const TimeZoneEntry* berlin = find(list_, "Europe/Berlin");
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->display_name, "(UTC+01:00) Europe/Berlin");
  // Bias is the negative of the UTC offset in minutes: UTC+01:00 gives -60.
  EXPECT_EQ(berlin->bias, -60);
  // Summer time from the last Sunday of March 2:00 to the last Sunday of October 3:00
  // summer time, that is 2:00 winter time.
  expect_rule(berlin->rule, 60, at(3, 5, 0, 2), at(10, 5, 0, 2));
}

TEST_F(TimeZoneListTest, SouthernZoneIsInverted) {
  const TimeZoneEntry* sydney = find(list_, "Australia/Sydney");
  ASSERT_NE(sydney, nullptr);
  EXPECT_EQ(sydney->display_name, "(UTC+10:00) Australia/Sydney");
  // Kept in the machine's form: winter time counts as the shifted part of the year.
  expect_rule(sydney->rule, -60, at(4, 1, 0, 3), at(10, 1, 0, 3));
}

TEST_F(TimeZoneListTest, ZoneWithoutDaylightSaving) {
  const TimeZoneEntry* tokyo = find(list_, "Asia/Tokyo");
  ASSERT_NE(tokyo, nullptr);
  // No daylight saving gives shift 0 and all-zero transitions, still flagged valid.
  expect_rule(tokyo->rule, 0, {}, {});
  const TimeZoneEntry* moscow = find(list_, "Europe/Moscow");
  ASSERT_NE(moscow, nullptr);
  EXPECT_EQ(moscow->rule_number, tokyo->rule_number);  // all zones without daylight saving share one rule
}

// Rule numbers depend on the rule alone. New York and Chicago differ in bias but share a number,
// and Berlin and Paris share another.
TEST_F(TimeZoneListTest, EqualRulesShareANumberAcrossBiases) {
  const TimeZoneEntry* new_york = find(list_, "America/New_York");
  const TimeZoneEntry* chicago = find(list_, "America/Chicago");
  const TimeZoneEntry* berlin = find(list_, "Europe/Berlin");
  const TimeZoneEntry* paris = find(list_, "Europe/Paris");
  ASSERT_TRUE(new_york && chicago && berlin && paris);
  EXPECT_NE(new_york->bias, chicago->bias);
  EXPECT_EQ(new_york->rule_number, chicago->rule_number);
  EXPECT_EQ(berlin->rule_number, paris->rule_number);
  EXPECT_NE(berlin->rule_number, new_york->rule_number);
  EXPECT_EQ(list_.current_rule_number, paris->rule_number);  // the computer runs on Paris time here
}

TEST_F(TimeZoneListTest, OrderedWestToEastThenByName) {
  ASSERT_GT(list_.entries.size(), 100u);
  // Bias falls along the list, so the zones run west to east. For example, UTC-05:00 (bias 300)
  // comes before UTC+01:00 (bias -60), with ties ordered by display name.
  for (size_t i = 1; i < list_.entries.size(); ++i) {
    const TimeZoneEntry& a = list_.entries[i - 1];
    const TimeZoneEntry& b = list_.entries[i];
    EXPECT_TRUE(a.bias > b.bias || (a.bias == b.bias && a.display_name <= b.display_name))
        << a.display_name << " before " << b.display_name;
  }
  // Numbers are given from 0 in the order rules are first met: they run without gaps.
  int highest = 0;
  // Marks each rule number in use up to the highest. A false entry would be a gap in the
  // numbering.
  for (const TimeZoneEntry& e : list_.entries) highest = std::max(highest, e.rule_number);
  std::vector<bool> used(static_cast<size_t>(highest) + 1);
  for (const TimeZoneEntry& e : list_.entries) used[static_cast<size_t>(e.rule_number)] = true;
  EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
}

TEST_F(TimeZoneListTest, NoDatabaseGivesNoList) {
  // A missing database yields no entries, and -1 as the current rule number.
  TimeZoneList none = build_time_zone_list(read_time_zone_database("/nonexistent"), std::nullopt);
  EXPECT_TRUE(none.entries.empty());
  EXPECT_EQ(none.current_rule_number, -1);
}

}  // namespace
}  // namespace mervik::test
