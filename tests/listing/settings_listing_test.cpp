// The listing of what a configuration sets: every element a file carries shows in some
// line, nothing "don't change" shows, and the lines read as the pages do.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "configurator/listing/listing_messages.hpp"
#include "configurator/listing/settings_diff.hpp"
#include "configurator/listing/settings_listing.hpp"
#include "configurator/model/defaults.hpp"
#include "tests/configurator/config_test_support.hpp"
#include "tests/configurator/full_record.hpp"
#include "tests/configurator/record_generator.hpp"

namespace mervik {
namespace {

using listing::list_settings;
using listing::SettingsListing;

std::unique_ptr<SettingsRecord> loaded(const std::string& text) {
  auto record = std::make_unique<SettingsRecord>();
  ScriptedPrompter yes;
  DtsReader reader(text.data(), text.size());
  EXPECT_TRUE(load_configuration(&reader, yes, *record, true));
  return record;
}

std::unique_ptr<SettingsRecord> default_record(uint8_t language) {
  auto record = std::make_unique<SettingsRecord>();
  reset_to_defaults(*record, language);
  return record;
}

// "page key / setting key = shown" for every line.
std::set<std::string> lines(const SettingsListing& l) {
  std::set<std::string> out;
  for (const listing::ListedPage& p : l.pages)
    for (const listing::ListedSetting& s : p.settings) out.insert(p.key + "/" + s.key + " = " + s.shown);
  return out;
}

// "page key / setting key" for every line.
std::set<std::string> keys(const SettingsListing& l) {
  std::set<std::string> out;
  for (const listing::ListedPage& p : l.pages)
    for (const listing::ListedSetting& s : p.settings) out.insert(p.key + "/" + s.key);
  return out;
}

// The elements of a file's lines that can be left empty: everything after the
// segment identifier of the setting lines (MC5, PC1, PC7, IC1, IC4).
struct Element {
  size_t line, begin, end;  // the element's bytes within the line
};
std::vector<Element> elements_of(const std::vector<std::string>& file_lines) {
  std::vector<Element> out;
  for (size_t i = 0; i < file_lines.size(); ++i) {
    const std::string& l = file_lines[i];
    if (l.rfind("MC5*", 0) != 0 && l.rfind("PC", 0) != 0 && l.rfind("IC", 0) != 0) continue;
    size_t star = l.find('*');
    while (star != std::string::npos) {
      size_t next = l.find('*', star + 1);
      size_t end = next == std::string::npos ? l.size() : next;
      if (end > star + 1) out.push_back({i, star + 1, end});
      star = next;
    }
  }
  return out;
}

std::string joined(const std::vector<std::string>& file_lines) {
  std::vector<std::string> body(file_lines.begin() + 2, file_lines.end() - 3);  // without DXS, ST, G85, SE, DXE
  return test::envelope(body);
}

// Leaves each element of the file empty in turn: whenever that changes what the file
// sets, the listing changes too, so no setting the file carries goes unlisted.
void expect_every_element_listed(const SettingsRecord& fixture) {
  const std::string text = test::write_to_string(fixture);
  const std::vector<std::string> file_lines = test::lines_of(text);
  const auto base = loaded(text);
  const std::set<std::string> base_lines = lines(list_settings(*base, kEnglish));
  const std::set<std::string> base_keys = keys(list_settings(*base, kEnglish));
  unsigned changed = 0;
  for (const Element& e : elements_of(file_lines)) {
    std::vector<std::string> edited = file_lines;
    edited[e.line].erase(e.begin, e.end - e.begin);
    const auto record = loaded(joined(edited));
    if (*record == *base) continue;
    ++changed;
    const SettingsListing listed = list_settings(*record, kEnglish);
    EXPECT_NE(lines(listed), base_lines) << "no line shows element "
                                         << file_lines[e.line].substr(e.begin, e.end - e.begin) << " of "
                                         << file_lines[e.line];
    // A setting left "don't change" adds no line; only a cell that keeps nothing else
    // says that it is still in the planogram, and a KIVO text without its newer
    // element is still carried by the older one.
    for (const std::string& key : keys(listed))
      EXPECT_TRUE(base_keys.count(key) || key.ends_with(".present") ||
                  (key.ends_with(".older") && base_keys.count(key.substr(0, key.size() - 6))))
          << key << " appears when " << file_lines[e.line] << " loses an element";
  }
  EXPECT_GT(changed, 100u);
}

TEST(SettingsListing, EveryElementOfTheDefaultFileIsBehindALine) {
  expect_every_element_listed(*default_record(kEnglish));
}

// Every kind of cell (snack with lift, drink, combo, token, empty and blocked) with
// every setting given; two cells of a kind tell as much as all of them.
TEST(SettingsListing, EveryElementOfAFullFileIsBehindALine) {
  auto record = std::make_unique<SettingsRecord>(test::full_record());
  ProductSettings& p = record->products;
  for (unsigned s = 0; s < 2; ++s)
    for (size_t i = 2; i + 1 < std::size(p.snack_cells[s]); ++i) p.snack_cells[s][i] = ProductCell{};
  for (size_t i = 2; i + 1 < std::size(p.hot_cells[0]); ++i) p.hot_cells[0][i] = ProductCell{};
  expect_every_element_listed(*record);
}

// Every field the file format carries, drawn at random within its written range.
TEST(SettingsListing, EveryElementOfARandomFileIsBehindALine) {
  for (uint32_t seed : {1u, 2u}) {
    test::RecordGenerator generator(seed, 100);
    expect_every_element_listed(generator.make());
  }
}

TEST(SettingsListing, AnEmptyRecordListsNothing) {
  for (uint8_t language : {kRussian, kEnglish, kGerman, kFrench})
    EXPECT_TRUE(list_settings(test::empty_record(), language).pages.empty());
}

// Keys identify a setting for scripts and for the diff: unique within a page, the same
// in every language, made of plain ASCII.
TEST(SettingsListing, KeysAreUniqueAndTheSameInEveryLanguage) {
  for (uint32_t seed : {3u, 4u}) {
    test::RecordGenerator generator(seed, 100);
    const SettingsRecord record = generator.make();
    const SettingsListing english = list_settings(record, kEnglish);
    for (const listing::ListedPage& page : english.pages) {
      std::set<std::string> seen;
      for (const listing::ListedSetting& s : page.settings) {
        EXPECT_TRUE(seen.insert(s.key).second) << page.key << "/" << s.key;
        for (char c : s.key)
          EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                      std::string_view("_.[]").find(c) != std::string_view::npos)
              << s.key;
      }
    }
    for (uint8_t language : {kRussian, kGerman, kFrench})
      EXPECT_EQ(keys(list_settings(record, language)), keys(english));
  }
}

TEST(SettingsListing, LinesReadAsThePagesShowThem) {
  auto record = default_record(kEnglish);
  record->machine.decimal_point = 3;
  record->payment.max_cash_credit = 12345;
  record->time.time_ranges[0] = 73000;
  for (unsigned i = 1; i < 6; ++i) record->time.time_ranges[i] = 80000 + i * 10000;
  const SettingsListing l = list_settings(*record, kEnglish);
  std::map<std::string, const listing::ListedSetting*> by_key;
  for (const listing::ListedPage& p : l.pages)
    for (const listing::ListedSetting& s : p.settings) by_key[p.key + "/" + s.key] = &s;
  struct Case {
    const char* key;
    const char* label;
    const char* shown;
  };
  for (const Case& c :
       {Case{"cash/payment.max_cash_credit", "Set max. credit", "12.345"},
        Case{"vm/machine.buzzer_volume", "Set buzzer volume", "4"},
        Case{"vm/machine.receptacle_full_time", "Time for holding receptacle opened / Set for full", "30 sec."},
        Case{"time_ranges/time.time_ranges_1", "Set time zones / Zone 1", "7:30:00"}}) {
    ASSERT_TRUE(by_key.count(c.key)) << c.key;
    EXPECT_EQ(by_key[c.key]->label, c.label);
    EXPECT_EQ(by_key[c.key]->shown, c.shown);
  }
  EXPECT_EQ(by_key["cash/payment.max_cash_credit"]->value.number, 12345);
  EXPECT_EQ(by_key["cash/payment.max_cash_credit"]->value.decimals, 3u);
  EXPECT_EQ(by_key["time_ranges/time.time_ranges_1"]->value.text, "07:30:00");
}

TEST(SettingsDiff, NamesEachSettingThatDiffersWithBothValues) {
  auto a = default_record(kEnglish);
  auto b = std::make_unique<SettingsRecord>(*a);
  b->machine.buzzer_volume = 2;             // both set, other value
  b->payment.max_cash_credit = 0xFFFFFFFF;  // only A sets it
  b->payment.payment_presence &= ~kMaxCashCreditSet;
  a->machine.display_text[0] = 0;  // only B sets it
  const auto changes = listing::diff_listings(list_settings(*a, kEnglish), list_settings(*b, kEnglish));
  std::map<std::string, const listing::SettingChange*> by_key;
  for (const listing::SettingChange& c : changes) by_key[c.page_key + "/" + c.key] = &c;
  ASSERT_EQ(by_key.size(), 3u) << changes.size();
  const auto& buzzer = *by_key.at("vm/machine.buzzer_volume");
  EXPECT_EQ(buzzer.a->shown, "4");
  EXPECT_EQ(buzzer.b->shown, "2");
  const auto& credit = *by_key.at("cash/payment.max_cash_credit");
  EXPECT_EQ(credit.a->shown, "200.00");
  EXPECT_FALSE(credit.b);
  const auto& greeting = *by_key.at("vm/machine.display_text");
  EXPECT_FALSE(greeting.a);
  EXPECT_EQ(greeting.b->shown, "MERVIK");
  // In the page's order, though only B sets the greeting.
  EXPECT_EQ(changes[0].key, "machine.display_text");
  EXPECT_EQ(changes[1].key, "machine.buzzer_volume");
  EXPECT_TRUE(listing::diff_listings(list_settings(*a, kEnglish), list_settings(*a, kEnglish)).empty());
}

// The same amount under another decimal point is another price on the machine.
TEST(SettingsDiff, MoneyDiffersWithTheDecimalPoint) {
  auto a = default_record(kEnglish);
  auto b = std::make_unique<SettingsRecord>(*a);
  b->machine.decimal_point = 1;
  const auto changes = listing::diff_listings(list_settings(*a, kEnglish), list_settings(*b, kEnglish));
  bool credit = false;
  for (const listing::SettingChange& c : changes)
    if (c.key == "payment.max_cash_credit") {
      credit = true;
      EXPECT_EQ(c.a->shown, "200.00");
      EXPECT_EQ(c.b->shown, "2000.0");
    }
  EXPECT_TRUE(credit);
}

}  // namespace
}  // namespace mervik
