// config show and config diff, run as a user runs them, on files the tool itself makes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/test_support.hpp"
#include "tests/support/run_process.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

using Outcome = test::ProcessOutcome;

// Fixture whose folder comes from a TempFolder; temp is declared before dir because members are
// initialised in declaration order, and dir reads temp.path().
class ConfigShow : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string put(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
  }

  Outcome spawn(const char* program, const std::vector<std::string>& args) const {
    return test::run_process(program, args, dir);
  }
  Outcome run(const std::vector<std::string>& args) const { return spawn(MERVIK_CLI, args); }

  // Each call writes a new defaults file named after its language and replaces the earlier one of
  // that name; EXPECT rather than ASSERT so the path is still returned when the write fails.
  std::string defaults(const std::string& language = "en") const {
    const std::string file = path("defaults-" + language + ".DTS");
    EXPECT_EQ(run({"config", "new", "--defaults", "--lang", language, file}).status, 0);
    return file;
  }

  // Checks a JSON output against its schema with the system's jsonschema.
  void expect_valid(const std::string& json, const std::string& schema) const {
    // The JSON goes to out.json, which each call overwrites; the script reads the instance, the
    // schema to check it against and the config-show schema as argv 1 to 3.
    const std::string file = put("out.json", json);
    // The config-show schema is put in the resolver's store under its $id, so a schema that refers
    // to it (the diff schema) resolves that reference locally; -W ignore keeps Python warnings off
    // standard error.
    const std::string script =
        "import json, sys, jsonschema\n"
        "show = json.load(open(sys.argv[3]))\n"
        "schema = json.load(open(sys.argv[2]))\n"
        "resolver = jsonschema.RefResolver.from_schema(schema, store={show['$id']: show})\n"
        "jsonschema.Draft202012Validator(schema, resolver=resolver).validate(json.load(open(sys.argv[1])))\n";
    Outcome r = spawn("/usr/bin/python3", {"-W", "ignore", "-c", script, file, schema,
                                           std::string(MERVIK_SCHEMAS) + "/config-show.schema.json"});
    // Only the first 2000 characters of the JSON go into the failure message.
    EXPECT_EQ(r.status, 0) << r.err << json.substr(0, 2000);
  }

  test::TempFolder temp;
  fs::path dir = temp.path();
};

// getline drops each '\n', keeps a last line that has no newline, and gives no lines for empty
// text.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The setting lines of a listing ("  label: value"), without the page titles.
std::set<std::string> setting_lines(const std::string& text) {
  // A set drops the order and merges duplicate lines; only lines starting with two spaces count,
  // so page titles are left out.
  std::set<std::string> out;
  for (const std::string& l : lines_of(text))
    if (l.rfind("  ", 0) == 0) out.insert(l);
  return out;
}

TEST_F(ConfigShow, AnEmptyFileSetsNothingAndTheDefaultsListEverySetPage) {
  const std::string empty = path("empty.DTS");
  // A file made with --empty sets nothing, so show prints no page at all and still exits 0.
  ASSERT_EQ(run({"config", "new", "--empty", empty}).status, 0);
  Outcome none = run({"config", "show", "--lang", "en", empty});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");

  Outcome r = run({"config", "show", "--lang", "en", defaults()});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = lines_of(r.out);
  ASSERT_FALSE(lines.empty());
  // The listing opens with the title of the first page that sets anything.
  EXPECT_EQ(lines.front(), "VM");
  // Values as the pages show them: money with the file's decimal point, choices by
  // their labels, units, texts.
  for (const char* expected : {"  Set max. credit: 200.00", "  Set buzzer volume: 4", "  Multivend: Yes",
                               "  Set greeting / phone number: MERVIK", "  Set SMS access code: 52938164"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << r.out;
}

TEST_F(ConfigShow, MoneyFollowsTheFilesDecimalPoint) {
  std::string text = test::read_file(defaults());
  SettingsRecord record{};
  ScriptedPrompter yes;
  ASSERT_TRUE(test::load_text(text, yes, record));
  // With decimal_point 0 the same money value prints as whole units, so 200.00 becomes 20000.
  record.machine.decimal_point = 0;
  Outcome r = run({"config", "show", "--lang", "en", put("whole.DTS", test::write_to_string(record))});
  EXPECT_NE(r.out.find("  Set max. credit: 20000\n"), std::string::npos) << r.out;
}

TEST_F(ConfigShow, ListsInTheChosenLanguage) {
  struct Case {
    const char* language;
    const char* first_title;
    const char* line;
  };
  // Each case checks that language's first page title and one translated setting line; the French
  // line has a no-break space before its colon.
  for (const Case& c :
       {Case{"ru", "Автомат", "  Мультипродажа: Да"}, Case{"en", "VM", "  Multivend: Yes"},
        Case{"de", "Automat", "  Mehrfachverkauf: Ja"}, Case{"fr", "Distributeur", "  Multivente\u00a0: Oui"}}) {
    Outcome r = run({"config", "show", "--lang", c.language, defaults(c.language)});
    EXPECT_EQ(r.status, 0) << c.language << r.err;
    EXPECT_EQ(lines_of(r.out).front(), c.first_title) << c.language;
    EXPECT_TRUE(setting_lines(r.out).count(c.line)) << c.language << "\n" << r.out;
  }
  // The same file in two languages: the same number of lines, other words.
  const std::string file = defaults();
  Outcome en = run({"config", "show", "--lang", "en", file}), fr = run({"config", "show", "--lang", "fr", file});
  // The same number of lines in both languages means each setting is listed once whatever the
  // language.
  EXPECT_EQ(lines_of(en.out).size(), lines_of(fr.out).size());
  EXPECT_NE(en.out, fr.out);
}

TEST_F(ConfigShow, JsonValidatesAgainstItsSchemaInEveryLanguage) {
  const std::string schemas = MERVIK_SCHEMAS;
  for (const char* language : {"ru", "en", "de", "fr"}) {
    // Each language is checked on its own defaults file and on the example file.
    for (const std::string& file : {defaults(language), std::string(MERVIK_EXAMPLE)}) {
      Outcome r = run({"config", "show", "--json", "--lang", language, file});
      EXPECT_EQ(r.status, 0) << r.err;
      expect_valid(r.out, schemas + "/config-show.schema.json");
    }
  }
  Outcome d = run({"config", "diff", "--json", "--lang", "de", defaults(), MERVIK_EXAMPLE});
  // diff gives status 1 when the settings differ, and the JSON must also validate against the diff
  // schema.
  EXPECT_EQ(d.status, 1) << d.err;
  expect_valid(d.out, schemas + "/config-diff.schema.json");
  EXPECT_NE(d.out.find("\"same\": false"), std::string::npos);
}

TEST_F(ConfigShow, AFileAndItsRewriteSetTheSame) {
  for (const std::string& file : {defaults(), std::string(MERVIK_EXAMPLE)}) {
    const std::string rewritten = path("rewritten.DTS");
    // Rewrite may ask a question on a file and still write it (status 1); only status 2, nothing
    // written, fails the test.
    ASSERT_LE(run({"config", "rewrite", file, rewritten}).status, 1);
    Outcome r = run({"config", "diff", file, rewritten});
    // Status 0 with empty output means the original and its rewrite set the same values.
    EXPECT_EQ(r.status, 0) << file << "\n" << r.out << r.err;
    EXPECT_EQ(r.out, "");
    Outcome json = run({"config", "diff", "--json", file, rewritten});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"same\": true"), std::string::npos);
  }
}

// Merging an overlay changes exactly the overlay's settings: each shows in the diff
// with the overlay's value on the right, and nothing else does.
TEST_F(ConfigShow, AMergeDiffersByExactlyTheOverlaysSettings) {
  const std::string base = defaults();
  const std::string overlay =
      put("overlay.DTS",
          test::envelope({"IC4*2", "MC5*0*CASH*30000", "MC5*1*POWER*1*220000*060000", "MC5*2*CONF*1*1*1*0"}));
  const std::string merged = path("merged.DTS");
  ASSERT_EQ(run({"config", "merge", base, overlay, merged}).status, 0);

  Outcome shown = run({"config", "show", "--lang", "en", overlay});
  ASSERT_EQ(shown.status, 0) << shown.err;
  Outcome base_shown = run({"config", "show", "--lang", "en", base});
  // The overlay's lines that the base does not have already.
  std::set<std::string> expected;
  for (const std::string& l : setting_lines(shown.out))
    if (!setting_lines(base_shown.out).count(l)) expected.insert(l.substr(0, l.rfind(": ")) + l.substr(l.rfind(": ")));
  ASSERT_FALSE(expected.empty());

  Outcome diff = run({"config", "diff", "--lang", "en", base, merged});
  EXPECT_EQ(diff.status, 1) << diff.err;
  std::set<std::string> found;
  for (const std::string& l : setting_lines(diff.out)) {
    // A diff line reads "  label: old → new"; cutting at the last ": " before the arrow and
    // keeping what follows the arrow rebuilds "  label: new", so "  X: a → b" becomes "  X: b".
    const size_t arrow = l.find(" \u2192 ");
    ASSERT_NE(arrow, std::string::npos) << l;
    found.insert(l.substr(0, l.rfind(": ", arrow)) + ": " + l.substr(arrow + std::string(" \u2192 ").size()));
  }
  // The sets must be equal: each changed setting shows in the diff, and nothing else does.
  EXPECT_EQ(found, expected) << diff.out;
}

TEST_F(ConfigShow, StatusFollowsTheToolsConvention) {
  const std::string file = defaults();
  // A question of the reader: show answers it and says so with 1; diff keeps 0/1 for
  // the comparison and shows the question on standard error.
  std::string text = test::read_file(file);
  // Overwrites the four characters after "G85*" with zeros so the stored checksum no longer
  // matches and the reader asks.
  text.replace(text.find("G85*") + 4, 4, "0000");
  const std::string damaged = put("damaged.DTS", text);
  Outcome show = run({"config", "show", damaged});
  EXPECT_EQ(show.status, 1);
  EXPECT_NE(show.err.find(damaged + ": "), std::string::npos) << show.err;
  Outcome same = run({"config", "diff", file, damaged});
  // The answered file still sets the same values, so diff reports 0 for the comparison and leaves
  // the question on standard error.
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_NE(same.err.find(damaged + ": "), std::string::npos);
  Outcome strict = run({"config", "diff", "--strict", file, damaged});
  // --strict turns the question into a failure: status 2 and no comparison printed.
  EXPECT_EQ(strict.status, 2);
  EXPECT_EQ(strict.out, "");

  EXPECT_EQ(run({"config", "diff", file, path("missing.DTS")}).status, 2);
  // show takes exactly one file; a second name is a usage error with status 2.
  EXPECT_EQ(run({"config", "show", file, file}).status, 2);
  Outcome option = run({"config", "show", "--csv", file});
  EXPECT_EQ(option.status, 2);
  EXPECT_NE(option.err.find("Unknown option \"--csv\""), std::string::npos) << option.err;
}

}  // namespace
}  // namespace mervik
