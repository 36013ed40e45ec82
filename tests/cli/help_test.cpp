// The tool's help and version: in the language of --lang or the locale, for the whole
// tool, a group of commands or one command; and the "FILE: MESSAGE" lines that scripts
// read, the same in every language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/help_messages.hpp"
#include "tests/support/run_process.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/mervik-help-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  test::ProcessOutcome run(const std::vector<std::string>& args) const {
    return test::run_process(MERVIK_CLI, args, dir);
  }
  // The tool with a locale of its own (env sets it after run_process's LC_ALL=C).
  test::ProcessOutcome run_in_locale(const std::string& locale, const std::vector<std::string>& args) const {
    std::vector<std::string> all{"LC_ALL=" + locale, MERVIK_CLI};
    all.insert(all.end(), args.begin(), args.end());
    return test::run_process("/usr/bin/env", all, dir);
  }

  fs::path dir;
};

// Every command in the order of the command table, as the help lists them.
const std::vector<std::string> kCommands = {
    "check ",       "config rewrite ", "config merge ", "config new ", "config show ",
    "config diff ", "audit export ",   "audit sales ",  "audit show ",
};

TEST_F(Help, FollowsTheLanguageOfLangAndOfTheLocale) {
  const char* codes[] = {"ru", "en", "de", "fr"};
  const char* locales[] = {"ru_RU.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
  for (uint8_t lang = 0; lang < 4; ++lang) {
    const test::ProcessOutcome by_option = run({"--lang", codes[lang], "--help"});
    const test::ProcessOutcome by_locale = run_in_locale(locales[lang], {"--help"});
    for (const test::ProcessOutcome& r : {by_option, by_locale}) {
      EXPECT_EQ(r.status, 0) << codes[lang];
      EXPECT_EQ(r.out.rfind(msg::cli_help_usage.text[lang], 0), 0u) << r.out;
      for (const Message* m : {&msg::cli_help_commands, &msg::cli_help_options, &msg::cli_help_exit_status,
                               &msg::cli_summary_config_merge, &msg::cli_help_status_2}) {
        // Wrapped at spaces: compare the first words.
        const std::string text = m->text[lang];
        EXPECT_NE(r.out.find(text.substr(0, text.find(' ', 12))), std::string::npos) << codes[lang] << ": " << text;
      }
      for (const char* option : {"--lang ru|en|de|fr", "--strict", "--help", "--version"})
        EXPECT_NE(r.out.find("\n  " + std::string(option) + " "), std::string::npos) << option << "\n" << r.out;
      EXPECT_NE(r.out.find("FILE: MESSAGE"), std::string::npos) << r.out;
      size_t at = 0;
      for (const std::string& command : kCommands) {
        const size_t found = r.out.find("\n  mervik " + command, at);
        ASSERT_NE(found, std::string::npos) << command << "\n" << r.out;
        at = found + 1;
      }
    }
  }
}

TEST_F(Help, GroupsListTheirOwnCommands) {
  for (const std::string group : {"config", "audit"}) {
    const test::ProcessOutcome r = run({group, "--help", "--lang", "de"});
    EXPECT_EQ(r.status, 0) << group;
    EXPECT_EQ(r.out.rfind("Aufruf: mervik " + group + " COMMAND", 0), 0u) << r.out;
    for (const std::string& command : kCommands)
      EXPECT_EQ(r.out.find("\n  mervik " + command) != std::string::npos, command.rfind(group + " ", 0) == 0)
          << command << "\n" << r.out;
    // Without a command the group's help is the error.
    const test::ProcessOutcome bare = run({group});
    EXPECT_EQ(bare.status, 2);
    EXPECT_TRUE(bare.out.empty());
    EXPECT_NE(bare.err.find("  mervik " + group + " show "), std::string::npos) << bare.err;
  }
  const test::ProcessOutcome unknown = run({"config", "remove", "x"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("Unknown command \"config remove\""), std::string::npos) << unknown.err;
}

TEST_F(Help, OneCommandShowsItsOwnOptions) {
  const test::ProcessOutcome r = run({"config", "new", "--help", "--lang", "fr"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("Utilisation\u00a0: mervik config new (--defaults | --empty)", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("  --lang ru|en|de|fr "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("  --strict "), std::string::npos) << r.out;  // config new reads nothing
  // After "--" an argument named --help is a file.
  const test::ProcessOutcome file = run({"check", "--", "--help"});
  EXPECT_EQ(file.status, 2);
  EXPECT_NE(file.err.find("--help"), std::string::npos) << file.err;
}

TEST_F(Help, VersionIsTheProjects) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"--lang", "ru", "--version"}, {"audit", "show", "--version"}}) {
    const test::ProcessOutcome r = run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "mervik " MERVIK_VERSION "\n");
  }
}

// Scripts split a question line at its first ": ", whatever the language.
TEST_F(Help, FileLinesKeepTheirSeparatorInEveryLanguage) {
  const std::string file = (dir / "damaged.DTS").string();
  std::ofstream(file, std::ios::binary) << "DXS*X\r\n";
  for (const char* lang : {"ru", "en", "de", "fr"}) {
    const test::ProcessOutcome r = run({"check", "--strict", "--lang", lang, file});
    EXPECT_EQ(r.status, 1) << lang;
    std::istringstream lines(r.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
      EXPECT_EQ(line.rfind(file + ": ", 0), 0u) << lang << ": " << line;
    EXPECT_EQ(count, 2) << r.out;  // the question and the end of the load
  }
}

}  // namespace
}  // namespace mervik
