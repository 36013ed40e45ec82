#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/launch_command.hpp"
#include "tests/common/test_support.hpp"
#include "tests/launcher/launcher_harness.hpp"

namespace mervik {
namespace {

using test::LauncherHarness;
using test::StandinRecord;

constexpr const char* kAudit = "Mervik_audit";
constexpr const char* kConfigurator = "Mervik_Configurator";

class LauncherProcess : public testing::Test {
 protected:
  // Runs the launcher on `argument` and returns the program it started, checking
  // that the argument arrived unchanged as the only one.
  std::string started_for(const std::string& argument, const test::RunOptions& options = {}) {
    EXPECT_EQ(h.run({argument}, options), 0);
    std::optional<StandinRecord> r = h.wait_for_start();
    if (!r) {
      ADD_FAILURE() << "nothing was started for " << argument;
      return "";
    }
    std::string program = r->program();
    // argv[0] must be the program's full path in the harness folder, and the argument the only
    // other entry.
    EXPECT_EQ(r->args, (std::vector<std::string>{h.path(program), argument}));
    return program;
  }

  LauncherHarness h;
};

TEST_F(LauncherProcess, ChoosesTheProgramByTheRecordsAtTheStart) {
  struct Case {
    const char* what;
    const char* text;
    const char* program;
  };
  // By these cases, an audit record such as ID1, CB1, VA1, PA1, DA1 or EA1 after DXS then ST picks
  // the audit viewer, even past unknown ids of nine or ten characters. IC1 first picks the
  // configurator, PA7 alone decides nothing, and G85 or SE ends the look. Anything not opened by
  // DXS then ST falls to the configurator.
  const Case cases[] = {
      {"audit record first", "DXS*X*VA*V0/6*1\r\nST*001*0001\r\nID1*123\r\nG85*1\r\n", kAudit},
      {"configuration record first", "DXS*X*VA*V0/6*1\r\nST*001*0001\r\nIC1*123\r\nID1*1\r\n", kConfigurator},
      {"empty lines and unknown ids after ST", "DXS*X\r\n\r\n\nST*001\r\n\r\nXY9*1\r\nCB1*00\r\nVA1*100\r\n",
       kAudit},
      {"first record not DXS", "ST*001\r\nDXS*X\r\nST*001\r\nID1*1\r\n", kConfigurator},
      {"line before DXS", "XY9*1\r\nDXS*X\r\nST*001\r\nID1*1\r\n", kConfigurator},
      {"second record not ST", "DXS*X\r\nID1*1\r\nST*001\r\nCA1*1\r\n", kConfigurator},
      {"only PA7 lines and the trailer", "DXS*X\r\nST*001\r\nPA7*10*CA*0*100\r\nPA7*11*CA*0*120\r\nG85*ABCD\r\nSE*4*0001\r\nDXE*1*1\r\n",
       kConfigurator},
      {"PA7 decides nothing", "DXS*X\r\nST*001\r\nPA7*10*CA*0*100\r\nPA1*10*100\r\n", kAudit},
      {"10-character id is unknown", "DXS*X\r\nST*001\r\nABCDEFGHIJ*1\r\nABCDEFGHIJKLMNOP\r\nDA1*1\r\n", kAudit},
      {"9-character id is unknown too", "DXS*X\r\nST*001\r\nABCDEFGHI*1\r\nEA1*X\r\n", kAudit},
      {"bare SE ends the scan", "DXS*X\r\nST*001\r\nSE\r\nID1*1\r\n", kConfigurator},
      {"bare id of ten characters is only unknown", "DXS*X\r\nST*001\r\nABCDEFGHIJ\r\nID1*1\r\n", kAudit},
      {"audit record after the trailer", "DXS*X\r\nST*001\r\nG85*1\r\nSE*2*1\r\nID1*1\r\n", kConfigurator},
      {"empty file", "", kConfigurator},
      {"no DXS at all", "hello\n", kConfigurator},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.write_file("case.DTS", c.text);
    EXPECT_EQ(started_for(h.path("case.DTS")), c.program);
  }
}

TEST_F(LauncherProcess, RealAuditFileOpensTheAuditViewer) {
  h.write_file("animo.DTS", test::read_file(test::data_path("realworld/animo.DTS")));
  EXPECT_EQ(started_for(h.path("animo.DTS")), kAudit);
}

// A missing file, a folder and an empty argument all fall to the configurator; a FIFO with no
// writer would block an ordinary open for reading.
TEST_F(LauncherProcess, FileThatCannotBeReadGoesToTheConfigurator) {
  EXPECT_EQ(started_for(h.path("does not exist.DTS")), kConfigurator);
  EXPECT_EQ(started_for(h.dir()), kConfigurator);  // a folder
  EXPECT_EQ(started_for(""), kConfigurator);
  ASSERT_EQ(::mkfifo(h.path("fifo.DTS").c_str(), 0600), 0);
  EXPECT_EQ(started_for(h.path("fifo.DTS")), kConfigurator);  // without hanging on the pipe
}

TEST_F(LauncherProcess, NoArgumentStartsNothing) {
  EXPECT_EQ(h.run({}), 0);
  EXPECT_TRUE(h.nothing_started());
}

TEST_F(LauncherProcess, FurtherArgumentsAreNotPassedOn) {
  h.write_file("a.DTS", "DXS*X\r\nST*001\r\nID1*1\r\n");
  EXPECT_EQ(h.run({h.path("a.DTS"), "--second", h.path("a.DTS")}), 0);
  std::optional<StandinRecord> r = h.wait_for_start();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->args, (std::vector<std::string>{h.path(kAudit), h.path("a.DTS")}));
}

TEST_F(LauncherProcess, AwkwardPathsArriveAsOneArgumentByteForByte) {
  const std::string names[] = {
      "with blanks  and\ttab.DTS",
      "with \"double\" and 'single' quotes.DTS",
      "line\nbreak\r.DTS",
      "not UTF-8 \xff\xfe\xe9\xc3.DTS",
      "shell $HOME `id` ; | & > * ? \\ .DTS",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    h.write_file(name, "DXS*X\r\nST*001\r\nID1*1\r\n");
    EXPECT_EQ(started_for(h.path(name)), kAudit);
  }
  // A leading "-" and a relative path: read from, and passed on in, the same folder.
  h.write_file("-leading dash.DTS", "DXS*X\r\nST*001\r\nID1*1\r\n");
  // The relative name only resolves from the folder given as the current directory.
  test::RunOptions in_folder;
  in_folder.cwd = h.dir();
  EXPECT_EQ(started_for("-leading dash.DTS", in_folder), kAudit);
}

TEST_F(LauncherProcess, StartedProgramInheritsEnvironmentAndFolderButNoExtraDescriptors) {
  // Descriptors the launcher itself inherited, not close-on-exec, low and high.
  int low = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(low, 3);
  int high = ::fcntl(low, F_DUPFD, 200);
  ASSERT_GE(high, 200);
  std::filesystem::create_directory(h.path("work"));
  test::RunOptions options;
  options.cwd = h.path("work");
  options.probe = "value with blanks and \xe9";
  // none.DTS does not exist, so the configurator is started; which program it is does not matter
  // here.
  EXPECT_EQ(h.run({h.path("none.DTS")}, options), 0);
  std::optional<StandinRecord> r = h.wait_for_start();
  ::close(low);
  ::close(high);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cwd, h.path("work"));
  EXPECT_EQ(r->probe, options.probe);
  std::sort(r->fds.begin(), r->fds.end());
  EXPECT_EQ(r->fds, (std::vector<int>{0, 1, 2}));
}

TEST_F(LauncherProcess, DoesNotWaitForTheStartedProgram) {
  test::RunOptions options;
  options.hold = h.path("release");
  h.write_file("a.DTS", "DXS*X\r\nST*001\r\nID1*1\r\n");
  EXPECT_EQ(h.run({h.path("a.DTS")}, options), 0);  // returns while the stand-in holds
  std::optional<StandinRecord> r = h.wait_for_record();
  ASSERT_TRUE(r);
  EXPECT_EQ(::kill(r->pid, 0), 0) << "the started program should still be running";
  h.write_file("release", "");
  EXPECT_TRUE(LauncherHarness::reap(r->pid));
}

TEST_F(LauncherProcess, ProgramsAreFoundBesideTheRealLauncher) {
  // Run through a symbolic link in another folder, as an installed launcher may be.
  std::filesystem::create_directory(h.path("links"));
  std::filesystem::create_symlink(h.path("Mervik_DTS"), h.path("links/Mervik_DTS"));
  h.write_file("a.DTS", "DXS*X\r\nST*001\r\nID1*1\r\n");
  test::RunOptions options;
  options.launcher = h.path("links/Mervik_DTS");
  // started_for checks that argv[0] is the copy beside the real launcher, not a path in the links
  // folder.
  EXPECT_EQ(started_for(h.path("a.DTS"), options), kAudit);
}

TEST_F(LauncherProcess, MissingProgramIsIgnored) {
  // none.DTS names no file, so the configurator is chosen; with it gone the launcher must still
  // exit with 0 having started nothing.
  std::filesystem::remove(h.path(kConfigurator));
  EXPECT_EQ(h.run({h.path("none.DTS")}), 0);
  EXPECT_TRUE(h.nothing_started());
}

TEST_F(LauncherProcess, CommandThatWouldNotFitStartsNothing) {
  // The quoted command "dir/Mervik_Configurator" "argument" with its terminator
  // must fit in the limit; the argument names no file, so the configurator is chosen.
  const size_t fits = kCommandLimit - 6 - (h.dir().size() + 1) - kConfiguratorProgram.size();
  std::string longest(fits, 'x');
  EXPECT_EQ(started_for(longest), kConfigurator);
  // One byte more is refused: the launcher still exits with 0 but starts nothing.
  EXPECT_EQ(h.run({longest + "x"}), 0);
  EXPECT_TRUE(h.nothing_started());
}

}  // namespace
}  // namespace mervik
