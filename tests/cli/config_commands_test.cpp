// The check and config commands of the mervik tool, run as a user runs them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/config_cli_messages.hpp"
#include "configurator/dts/config_writer.hpp"
#include "tests/common/test_support.hpp"
#include "tests/support/run_process.hpp"
#include "tests/configurator/config_test_support.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

using Outcome = test::ProcessOutcome;

class ConfigCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X's in place, so the pattern has to be a writable array and not a
    // string literal; a null result stops SetUp through ASSERT_NE, and the test body does not run.
    char pattern[] = "/tmp/mervik-cli-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  // Deletes the whole test folder, including the stdout.txt and stderr.txt that run_process leaves
  // in it.
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }
  // Binary mode keeps the CRLF line ends of the record text unchanged; the temporary ofstream is
  // closed and flushed at the end of the statement, before the path is returned.
  std::string put(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
  }

  // Each run gets the test folder, and run_process puts its captured streams there, so any count
  // of the folder's files has to include them.
  Outcome run(const std::vector<std::string>& args) const { return test::run_process(MERVIK_CLI, args, dir); }

  fs::path dir;
};

// The record goes through the real writer, so the text carries a matching checksum and loads
// without a question; the snack cell's price becomes the text "*250", which the tests swap to
// damage the file.
std::string sample_file() {
  SettingsRecord r = test::empty_record();
  r.machine.buzzer_volume = 3;
  r.machine.section_layout = 0x01;
  r.machine.sections_seen = 1;
  r.products.snack_cells[0][0].present = kCellPresent;
  r.products.snack_cells[0][0].prices[0] = 250;
  r.products.snack_cells[0][0].price_flags = kPriceGiven0;
  return test::write_to_string(r);
}

TEST_F(ConfigCommands, CheckListsEveryQuestionOfEveryFile) {
  const std::string good = put("good.DTS", sample_file());
  std::string damaged = sample_file();
  // Changing the price text leaves the stored checksum as it was, which gives the first question;
  // the appended unsupported XY1 line gives a second question in the same file.
  damaged.replace(damaged.find("*250"), 4, "*251");
  const std::string bad = put("bad.DTS", damaged + "XY1*1\r\n");

  Outcome r = run({"check", good, bad});
  // Status 1 means every file was read but at least one question was answered Yes; reading goes on
  // after each answer, which is why both of bad's questions are listed.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, good + ": ok\n" + bad +
                       ": File control sum doesn't equal to the G8501 field. File might have been saved with errors "
                       "or edited by someone else. Would you like to continue loading?\n" +
                       bad + ": Record \"XY1\" is not supported by the program. File line will be ignored. Do further "
                             "display this warning?\n");

  // The same file with --lang de; only the start of the translated checksum question is checked.
  Outcome german = run({"check", "--lang", "de", bad});
  EXPECT_NE(german.out.find(bad + ": Die Prüfsumme der Datei stimmt nicht"), std::string::npos) << german.out;

  Outcome clean = run({"check", good});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, good + ": ok\n");
}

TEST_F(ConfigCommands, StrictCheckStopsAtTheFirstQuestion) {
  std::string damaged = sample_file();
  damaged.replace(damaged.find("*250"), 4, "*251");
  const std::string bad = put("bad.DTS", damaged + "XY1*1\r\n");
  // Under --strict the checksum question ends the load, so the XY1 line after it is never reached
  // or reported.
  Outcome r = run({"check", "--strict", bad});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.find("XY1"), std::string::npos);
  EXPECT_NE(r.out.find(bad + ": the load was ended."), std::string::npos) << r.out;
}

TEST_F(ConfigCommands, CheckReportsFilesItCannotOpen) {
  const std::string good = put("good.DTS", sample_file());
  // A missing file gives status 2 and a French message on standard error, with no-break spaces
  // inside the guillemets; the good file after it is still checked and reported on standard
  // output.
  Outcome r = run({"check", "--lang", "fr", path("missing.DTS"), good});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Impossible d'ouvrir le fichier «\u00a0" + path("missing.DTS") + "\u00a0»"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, good + ": ok\n");

  // A folder cannot be opened as a file: status 2, and nothing at all on standard output.
  Outcome folder = run({"check", dir.string()});
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("Cannot open the file"), std::string::npos) << folder.err;
  EXPECT_EQ(folder.out, "");
}

TEST_F(ConfigCommands, WrongArgumentsAreExplained) {
  EXPECT_EQ(run({"check"}).status, 2);
  Outcome option = run({"check", "--fast", "x.DTS"});
  EXPECT_EQ(option.status, 2);
  EXPECT_NE(option.err.find("Unknown option \"--fast\""), std::string::npos) << option.err;
  // rewrite needs both an input and an output, so a single name gets the usage text; --help, by
  // contrast, gives status 0 and prints to standard output.
  Outcome count = run({"config", "rewrite", "only-one.DTS"});
  EXPECT_EQ(count.status, 2);
  EXPECT_NE(count.err.find("Usage: mervik config rewrite"), std::string::npos) << count.err;
  Outcome help = run({"config", "merge", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("config merge"), std::string::npos);
}

TEST_F(ConfigCommands, RewriteSavesWhatOpenReads) {
  std::string text = sample_file();
  text.insert(text.find("G85"), "MC5*3*CONF*1\r\n");  // no new CRC: a question, answered Yes
  const std::string in = put("in.DTS", text);
  Outcome r = run({"config", "rewrite", in, path("out.DTS")});
  EXPECT_EQ(r.status, 1) << r.err;  // written, after a question
  EXPECT_NE(r.err.find(in + ": File control sum doesn't equal"), std::string::npos) << r.err;
  EXPECT_EQ(test::read_file(in), text);  // the input is never written
  const std::string out = test::read_file(path("out.DTS"));
  // The inserted line comes back in the writer's own layout and not as typed, so the output was
  // written from the loaded settings and is not a copy of the input.
  EXPECT_NE(out.find("MC5*1*CONF*1*****3\r\n"), std::string::npos) << out;
  ScriptedPrompter prompter;
  SettingsRecord back{};
  // Loading the output again with an empty prompter asks nothing, so its checksum matches its
  // content.
  EXPECT_TRUE(test::load_text(out, prompter, back));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(ConfigCommands, RewriteNeverReplacesItsInputOrAGoodFileByAPartOne) {
  const std::string in = put("in.DTS", sample_file());
  Outcome same = run({"config", "rewrite", in, in});
  EXPECT_EQ(same.status, 2);
  EXPECT_EQ(test::read_file(in), sample_file());

  Outcome no_folder = run({"config", "rewrite", in, path("no/such/out.DTS")});
  EXPECT_EQ(no_folder.status, 2);
  EXPECT_NE(no_folder.err.find("Cannot write the file"), std::string::npos) << no_folder.err;
  // The failed write to a missing folder leaves no temporary or partial file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);  // in, stdout.txt, stderr.txt
}

TEST_F(ConfigCommands, MergeLaysTheOverlayOverTheBase) {
  const std::string base = put("base.DTS", sample_file());
  // The overlay sets only a payment-protocol line and one hot-cell price, so every other field of
  // the result must come from the base.
  const std::string overlay = put("overlay.DTS", test::envelope({"MC5*0*CONF*2", "PC7*C1*CA*0*80"}));
  Outcome r = run({"config", "merge", base, overlay, path("out.DTS")});
  EXPECT_EQ(r.status, 0) << r.err;
  ScriptedPrompter prompter;
  SettingsRecord merged{};
  ASSERT_TRUE(test::load_text(test::read_file(path("out.DTS")), prompter, merged));
  EXPECT_EQ(merged.machine.payment_protocol, 2);   // from the overlay
  EXPECT_EQ(merged.machine.buzzer_volume, 3);      // from the base
  EXPECT_EQ(merged.machine.section_layout, 0x11);  // the base's layout, with the overlay's hot section
  EXPECT_EQ(merged.machine.sections_seen, 1);      // still written
  EXPECT_EQ(merged.products.snack_cells[0][0].prices[0], 250u);
  EXPECT_EQ(merged.products.hot_cells[0][0].prices[0], 80u);
}

TEST_F(ConfigCommands, HelpShowsEachCommandOnce) {
  Outcome all = run({"--help"});
  EXPECT_EQ(all.status, 0);
  EXPECT_NE(all.out.find("  mervik check [--lang"), std::string::npos) << all.out;
  EXPECT_NE(all.out.find("  mervik config merge [--lang"), std::string::npos) << all.out;
  Outcome one = run({"config", "rewrite", "--help"});
  EXPECT_EQ(one.status, 0);
  // rfind with position 0 is a prefix test: the output must begin with the usage line, not merely
  // contain it.
  EXPECT_EQ(one.out.rfind("Usage: mervik config rewrite [--lang", 0), 0u) << one.out;
}

}  // namespace
}  // namespace mervik
