// The listing of what a configuration sets: every element a file carries shows in some
// line, nothing "don't change" shows, and the lines read as the pages do.
#include <gtest/gtest.h>

#include <memory>
#include <set>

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
  unsigned changed = 0;
  for (const Element& e : elements_of(file_lines)) {
    std::vector<std::string> edited = file_lines;
    edited[e.line].erase(e.begin, e.end - e.begin);
    const auto record = loaded(joined(edited));
    if (*record == *base) continue;
    ++changed;
    EXPECT_NE(lines(list_settings(*record, kEnglish)), base_lines)
        << "no line shows element " << file_lines[e.line].substr(e.begin, e.end - e.begin) << " of "
        << file_lines[e.line];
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

}  // namespace
}  // namespace mervik
