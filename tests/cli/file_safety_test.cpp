// The mervik tool on media and names that misbehave, run as a real process: every
// command's exit status follows one convention, an output never replaces an input,
// a read error or a full medium ends the command with the reason and leaves the old
// file as it was, and FIFOs, devices and odd names are handled without harm.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audit/reading/audit_reader.hpp"
#include "audit/workbook/workbook_export.hpp"
#include "cli/cli_messages.hpp"
#include "configurator/model/defaults.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"
#include "tests/configurator/config_test_support.hpp"
#include "tests/support/file_faults.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;  // the exit status; -1 when the program did not exit (a signal)
  int signal = 0;
  std::string out, err;
};

struct RunOptions {
  std::map<std::string, std::string> env;  // added to the environment
  rlim_t size_limit = RLIM_INFINITY;
  std::string stdout_path;  // standard output goes there instead of a file the test reads
  std::string folder;       // the folder the command runs in
};

class FileSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/mervik-safety-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    fs::create_directories(dir / "io");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Files of the test live in io/; the captured streams beside it.
  std::string path(const std::string& name) const { return (dir / "io" / name).string(); }
  std::string put(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
  }
  std::vector<std::string> files() const { return test::folder_names(dir / "io"); }

  Outcome run(std::vector<std::string> args, const RunOptions& options = {}) const {
    // Standard output to a file (to /dev/null under a size limit, which would hold for
    // that file too), standard error through a pipe.
    const std::string out = (dir / "out.txt").string();
    const bool limited = options.size_limit != RLIM_INFINITY;
    int err_pipe[2];
    if (pipe(err_pipe) != 0) return {};
    args.insert(args.begin(), MERVIK_CLI);
    pid_t pid = fork();
    if (pid == 0) {
      close(err_pipe[0]);
      const std::string to = !options.stdout_path.empty() ? options.stdout_path : limited ? "/dev/null" : out;
      if (!std::freopen(to.c_str(), "w", stdout) || dup2(err_pipe[1], 2) < 0) _exit(126);
      close(err_pipe[1]);
      if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
      setenv("LC_ALL", "C", 1);  // English messages whatever the caller's locale
      for (const auto& [name, value] : options.env) setenv(name.c_str(), value.c_str(), 1);
      if (limited) {
        struct rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = options.size_limit;
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      signal(SIGXFSZ, SIG_DFL);  // as a shell starts a program
      alarm(20);                 // a program that blocks is ended, not waited for
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(MERVIK_CLI, argv.data());
      _exit(127);
    }
    close(err_pipe[1]);
    Outcome r;
    char buffer[4096];
    for (ssize_t n; (n = read(err_pipe[0], buffer, sizeof buffer)) > 0;) r.err.append(buffer, static_cast<size_t>(n));
    close(err_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    if (!limited && options.stdout_path.empty()) r.out = test::read_file(out);
    return r;
  }

  // Runs on a failing medium (see tests/support): `medium` says how it fails.
  Outcome run_on_failing_medium(const std::vector<std::string>& args, std::map<std::string, std::string> medium) const {
    RunOptions options;
    options.env = std::move(medium);
    options.env["LD_PRELOAD"] = MERVIK_FAILING_MEDIUM;
    // The sanitizer build's runtime would insist on coming first.
    options.env["ASAN_OPTIONS"] =
        std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") + ":verify_asan_link_order=0";
    return run(args, options);
  }
  // Runs with the `fail_at`-th read of `file` failing (EIO), the reads cut to `chunk` bytes.
  Outcome run_with_failing_reads(const std::vector<std::string>& args, const std::string& file, int fail_at,
                                 size_t chunk) const {
    return run_on_failing_medium(args, {{"MERVIK_FAIL_READ_FILE", file},
                                        {"MERVIK_FAIL_READ_AT", std::to_string(fail_at)},
                                        {"MERVIK_FAIL_READ_CHUNK", std::to_string(chunk)}});
  }

  fs::path dir;
};

// A small configuration (a question-free file as the writer makes it).
std::string configuration() {
  SettingsRecord r = test::empty_record();
  r.machine.buzzer_volume = 3;
  r.machine.section_layout = 0x01;
  r.machine.sections_seen = 1;
  r.products.snack_cells[0][0].present = kCellPresent;
  r.products.snack_cells[0][0].prices[0] = 250;
  r.products.snack_cells[0][0].price_flags = kPriceGiven0;
  return test::write_to_string(r);
}

std::string audit_file() { return audit_envelope({"ID1*4711", "ID4*2*643", "VA1*12345*7", "CA2*500*2"}); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// 0: read cleanly and done; 1: done, but the reader asked (answered Yes); 2: not done.
// The same failure gives the same status whatever the command.
TEST_F(FileSafety, ExitStatusIsOneConventionForEveryCommand) {
  const std::string good = put("good.DTS", configuration());
  std::string damaged = configuration();
  damaged.replace(damaged.find("*250"), 4, "*251");  // the CRC no longer matches: a question
  const std::string asks = put("asks.DTS", damaged);
  const std::string audit = put("audit.DTS", audit_file());
  const std::string empty = put("empty.DTS", "");
  const std::string garbage = put("garbage.DTS", std::string("\x8f\x01random bytes \xff\r\n\x02", 20));
  const std::string missing = path("missing.DTS");
  const std::string out = path("out.DTS");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;  // on standard error, or standard output for check
  } cases[] = {
      {{"check", good}, 0, good + ": ok"},
      {{"check", asks}, 1, asks + ": File control sum"},
      {{"check", missing}, 2, "Cannot open the file \"" + missing + "\""},
      {{"config", "rewrite", good, out}, 0, ""},
      {{"config", "rewrite", asks, out}, 1, asks + ": File control sum"},
      {{"config", "rewrite", garbage, out}, 1, garbage + ": There is no ST field"},
      {{"config", "rewrite", missing, out}, 2, "Cannot open the file \"" + missing + "\""},
      {{"config", "merge", good, good, out}, 0, ""},
      {{"config", "merge", good, asks, out}, 1, asks + ": File control sum"},
      {{"config", "merge", good, missing, out}, 2, "Cannot open the file \"" + missing + "\""},
      {{"config", "new", "--empty", out}, 0, ""},
      {{"config", "new", "--empty", path("no/folder.DTS")}, 2, "Cannot write the file"},
      {{"audit", "export", audit, out}, 0, ""},
      // Nothing an audit file holds: no input to export, as a file that cannot be read.
      {{"audit", "export", empty, out}, 2, "Cannot read the file \"" + empty + "\": No data available. Nothing was"},
      {{"audit", "export", garbage, out}, 2, garbage + ": No * symbol"},
      {{"audit", "export", good, out}, 1, good + ": Identifiyer \"MC5\" is not supported"},
      {{"audit", "export", missing, out}, 2, "Cannot open the file \"" + missing + "\""},
      {{"audit", "export", audit, path("no/folder.xml")}, 2, "Cannot write the file"},
      {{"audit", "export", "--fast", audit, out}, 2, "Unknown option \"--fast\""},
  };
  for (const Case& c : cases) {
    Outcome r = run(c.args);
    std::string what;
    for (const std::string& a : c.args) what += a + " ";
    EXPECT_EQ(r.status, c.status) << what << "\n" << r.err << r.out;
    EXPECT_TRUE(contains(c.args[0] == "check" && c.status != 2 ? r.out : r.err, c.says)) << what << "\n" << r.err << r.out;
    fs::remove(out);
  }
}

// --strict on a command that writes: the first question ends it, nothing is written.
TEST_F(FileSafety, StrictWritesNothingAfterAQuestion) {
  std::string damaged = configuration();
  damaged.replace(damaged.find("*250"), 4, "*251");
  const std::string asks = put("asks.DTS", damaged);
  const std::string good = put("good.DTS", configuration());
  const std::string out = put("out.DTS", "the old output");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"config", "rewrite", "--strict", asks, out},
        std::vector<std::string>{"config", "merge", good, asks, out, "--strict"},
        std::vector<std::string>{"audit", "export", "--strict", good, out}}) {
    Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << args[1] << ": " << r.err;
    EXPECT_TRUE(contains(r.err, "\"" + out + "\" was not written: the reader asked a question and --strict was given."))
        << r.err;
    EXPECT_EQ(test::read_file(out), "the old output");
  }
  EXPECT_EQ(run({"config", "rewrite", "--strict", good, out}).status, 0);
  EXPECT_EQ(test::read_file(out), configuration());
}

// The output names an input, directly, through a symbolic link or a hard link: the
// input is never replaced (an audit file exported over itself would be gone).
TEST_F(FileSafety, AnOutputNeverReplacesAnInput) {
  const std::string audit = put("A.DTS", audit_file());
  const std::string config = put("C.DTS", configuration());
  fs::create_symlink(audit, path("link-to-A.DTS"));
  fs::create_hard_link(config, path("hard-link-to-C.DTS"));
  const std::vector<std::vector<std::string>> requests = {
      {"audit", "export", audit, audit},
      {"audit", "export", audit, path("link-to-A.DTS")},
      {"config", "rewrite", config, config},
      {"config", "rewrite", config, path("hard-link-to-C.DTS")},
      {"config", "merge", config, audit, audit},
  };
  for (const auto& args : requests) {
    Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << args.back() << ": " << r.err;
    EXPECT_TRUE(contains(r.err, "is the input file")) << r.err;
    EXPECT_EQ(test::read_file(audit), audit_file());
    EXPECT_EQ(test::read_file(config), configuration());
  }
}

// A read that fails (EIO at each read of the input in turn, the one that would find
// the end included) ends every command with the file and the error named, writes
// nothing and leaves the old output as it was; check does not read on with the
// wrong reader.
TEST_F(FileSafety, AReadErrorIsAnErrorInEveryCommand) {
  const std::string config = put("C.DTS", configuration());
  const std::string audit = put("A.DTS", audit_file());
  const std::string out = put("out.DTS", "the old output");
  struct Request {
    std::vector<std::string> args;
    std::string failing;
  } requests[] = {
      {{"check", config}, config},
      {{"check", audit}, audit},
      {{"config", "rewrite", config, out}, config},
      {{"config", "merge", config, audit, out}, config},
      {{"config", "merge", audit, config, out}, config},
      {{"audit", "export", audit, out}, audit},
  };
  int faults = 0;
  for (const Request& q : requests) {
    const int reads = static_cast<int>(test::read_file(q.failing).size() / 32) + 1;
    for (int fail_at = 1; fail_at <= reads; ++fail_at) {
      Outcome r = run_with_failing_reads(q.args, q.failing, fail_at, 32);
      ++faults;
      const std::string what = q.args[0] + " " + q.args[1] + " read " + std::to_string(fail_at);
      EXPECT_EQ(r.status, 2) << what << "\n" << r.err << r.out;
      EXPECT_TRUE(contains(r.err, "Cannot read the file \"" + q.failing + "\": Input/output error")) << what << "\n" << r.err;
      if (q.args[0] == "check") {
        EXPECT_EQ(r.out, "") << what;  // no "ok", no question about a cut-off file
      } else {
        EXPECT_TRUE(contains(r.err, "Nothing was written.")) << what;
        EXPECT_EQ(test::read_file(out), "the old output") << what;
      }
      EXPECT_EQ(files(), (std::vector<std::string>{"A.DTS", "C.DTS", "out.DTS"})) << what;
    }
  }
  // The reason in the user's language.
  Outcome german = run_with_failing_reads({"check", "--lang", "de", config}, config, 2, 32);
  EXPECT_TRUE(contains(german.err, "Die Datei „" + config + "“ lässt sich nicht lesen: Eingabe-/Ausgabefehler."))
      << german.err;
  // Without the fault each of them reads the file through (the preload changes nothing else).
  Outcome clean = run_with_failing_reads({"check", config}, config, 1000, 32);
  EXPECT_EQ(clean.status, 0) << clean.err;
  RecordProperty("read_faults", faults);
  std::printf("%d read errors injected\n", faults);
}

// The medium fills up (ulimit -f) at positions all through the output of each command
// that writes: the command says so and exits 2 (it is not killed by SIGXFSZ), the old
// output stays byte for byte and no temporary file is left.
TEST_F(FileSafety, AFullMediumFailsEveryWriterCleanly) {
  const std::string config = put("C.DTS", test::write_to_string(test::empty_record()));
  const std::string audit = put("A.DTS", audit_file());
  const std::string out = put("out.DTS", "the old output");
  struct Writer {
    std::vector<std::string> args;
    size_t size;    // of the complete output
    size_t stride;  // positions tried: every byte of a small output, else every stride-th
  } writers[] = {
      {{"config", "rewrite", config, out}, test::read_file(config).size(), 1},
      {{"config", "merge", config, config, out}, test::read_file(config).size(), 1},
      {{"config", "new", "--empty", out}, test::read_file(config).size(), 1},
      {{"audit", "export", audit, out}, 0, 499},
  };
  {
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;
    ASSERT_TRUE(load_audit_text(audit_file(), prompter, *data));
    writers[3].size = workbook_text(*data, kEnglish).size();
  }
  int faults = 0;
  for (const Writer& w : writers) {
    std::vector<size_t> positions;
    for (size_t p = 0; p < w.size; p += w.stride) positions.push_back(p);
    positions.push_back(w.size - 1);
    for (size_t limit : positions) {
      RunOptions options;
      options.size_limit = limit;
      Outcome r = run(w.args, options);
      ++faults;
      const std::string what = w.args[0] + " " + w.args[1] + " at " + std::to_string(limit);
      EXPECT_EQ(r.signal, 0) << what;
      EXPECT_EQ(r.status, 2) << what << "\n" << r.err;
      EXPECT_TRUE(contains(r.err, "Cannot write the file \"" + out +
                                      "\": File too large. The file that was there is unchanged."))
          << what << "\n" << r.err;
      ASSERT_EQ(test::read_file(out), "the old output") << what;
      ASSERT_EQ(files(), (std::vector<std::string>{"A.DTS", "C.DTS", "out.DTS"})) << what;
    }
    RunOptions enough;
    enough.size_limit = w.size;
    Outcome r = run(w.args, enough);
    EXPECT_EQ(r.status, 0) << w.args[1] << ": " << r.err;
    EXPECT_EQ(test::read_file(out).size(), w.size);
    std::ofstream(out, std::ios::binary) << "the old output";
  }
  RecordProperty("write_faults", faults);
  std::printf("%d full media injected, every old file intact\n", faults);
}

// A FIFO or a device is no file to read or to replace: refused at once, never waited
// on, and left as it is.
TEST_F(FileSafety, PipesAndDevicesAreRefusedWithoutBlocking) {
  const std::string fifo = path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::string config = put("C.DTS", configuration());
  fs::create_directories(path("folder.DTS"));
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"check", fifo}, "\"" + fifo + "\" is not a regular file (it is a device, a pipe or a socket) and is not read."},
      {{"check", "/dev/zero"}, "\"/dev/zero\" is not a regular file"},
      {{"config", "rewrite", "/dev/zero", path("x.DTS")}, "\"/dev/zero\" is not a regular file"},
      {{"config", "rewrite", fifo, path("x.DTS")}, "\"" + fifo + "\" is not a regular file"},
      {{"audit", "export", fifo, path("x.xml")}, "\"" + fifo + "\" is not a regular file"},
      {{"config", "rewrite", config, fifo}, "\"" + fifo + "\" is not a regular file and is not replaced."},
      {{"config", "new", "--empty", "/dev/null"}, "\"/dev/null\" is not a regular file and is not replaced."},
      {{"config", "new", "--empty", path("folder.DTS")}, "is not a regular file and is not replaced."},
      {{"check", path("folder.DTS")}, "Cannot open the file"},
  };
  for (const Case& c : cases) {
    Outcome r = run(c.args);
    EXPECT_EQ(r.signal, 0) << c.args.back();  // not ended by the guard's alarm
    EXPECT_EQ(r.status, 2) << c.args.back() << ": " << r.err;
    EXPECT_TRUE(contains(r.err, c.says)) << r.err;
  }
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_FALSE(fs::exists(path("x.DTS")));
}

// A medium without permissions (a FAT stick through FUSE) refuses every chmod: the
// outputs are written all the same, as cp writes there.
TEST_F(FileSafety, AMediumWithoutPermissionsTakesEveryOutput) {
  const std::string config = put("C.DTS", configuration());
  const std::string audit = put("A.DTS", audit_file());
  for (int refusal : {ENOSYS, EPERM}) {
    const std::string out = put("out.DTS", "old");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"config", "rewrite", config, out},
                                                 std::vector<std::string>{"config", "new", "--empty", out},
                                                 std::vector<std::string>{"audit", "export", audit, out}}) {
      Outcome r = run_on_failing_medium(args, {{"MERVIK_REFUSE_CHMOD", std::to_string(refusal)}});
      EXPECT_EQ(r.status, 0) << args[1] << " " << refusal << ": " << r.err;
      EXPECT_NE(test::read_file(out), "old") << args[1];
      std::ofstream(out) << "old";
    }
    fs::remove(out);
  }
  EXPECT_EQ(files(), (std::vector<std::string>{"A.DTS", "C.DTS"}));
}

TEST_F(FileSafety, AReadOnlyOutputIsNotReplaced) {
  const std::string out = put("out.DTS", "kept");
  chmod(out.c_str(), 0444);
  Outcome r = run({"config", "new", "--empty", out});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(contains(r.err, "The file \"" + out + "\" is read-only and is not replaced. Nothing was written.")) << r.err;
  EXPECT_EQ(test::read_file(out), "kept");
}

// The longest names a folder takes, a link to the real file, and its permissions.
TEST_F(FileSafety, LongNamesLinksAndPermissionsAreKept) {
  const std::string config = put("C.DTS", configuration());
  for (size_t length : {248u, 255u}) {
    const std::string out = path(std::string(length - 4, 'C') + ".DTS");
    std::ofstream(out) << "old";
    Outcome r = run({"config", "rewrite", config, out});
    EXPECT_EQ(r.status, 0) << length << ": " << r.err;
    EXPECT_EQ(test::read_file(out), configuration());
    fs::remove(out);
  }
  fs::create_directories(dir / "real");
  const std::string real = (dir / "real" / "audit.xml").string();
  std::ofstream(real) << "old";
  chmod(real.c_str(), 0600);
  fs::create_symlink(real, path("link.xml"));
  const std::string audit = put("A.DTS", audit_file());
  Outcome r = run({"audit", "export", audit, path("link.xml")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(path("link.xml")));
  EXPECT_EQ(test::read_file(real).substr(0, 3), "\xEF\xBB\xBF");
  struct stat st {};
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(test::folder_names(dir / "real"), std::vector<std::string>{"audit.xml"});
}

// What each command writes is what it read: a file the writer made comes back byte
// for byte, and "-" gives on standard output what the file gets.
TEST_F(FileSafety, EveryCommandWritesWhatItRead) {
  const std::string config = put("C.DTS", configuration());
  const std::string audit = put("A.DTS", audit_file());
  const std::string empty_overlay = put("overlay.DTS", test::envelope({}));

  EXPECT_EQ(run({"config", "rewrite", config, path("rewritten.DTS")}).status, 0);
  EXPECT_EQ(test::read_file(path("rewritten.DTS")), configuration());
  Outcome to_stdout = run({"config", "rewrite", config, "-"});
  EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.out, configuration());

  Outcome merged = run({"config", "merge", config, empty_overlay, "-"});
  EXPECT_EQ(merged.status, 0) << merged.err;
  EXPECT_EQ(merged.out, configuration());

  SettingsRecord defaults{};
  reset_to_defaults(defaults, kGerman);
  Outcome made = run({"config", "new", "--defaults", "--lang", "de", "-"});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, test::write_to_string(defaults));

  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(audit_file(), prompter, *data));
  Outcome exported = run({"audit", "export", audit, "-"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, workbook_text(*data, kEnglish));
  EXPECT_EQ(run({"audit", "export", audit, path("A.xml")}).status, 0);
  EXPECT_EQ(test::read_file(path("A.xml")), exported.out);
}

// A name with a newline, a quote or ": " cannot split or fake a "FILE: MESSAGE" line.
TEST_F(FileSafety, OddFileNamesStayUnambiguous) {
  std::string damaged = configuration();
  damaged.replace(damaged.find("*250"), 4, "*251");
  const std::string newline = put("two\nlines.DTS", damaged);
  const std::string colon = put("x: ok.DTS", configuration());
  const std::string latin1 = put("caf\xE9.DTS", configuration());
  Outcome r = run({"check", newline, colon, latin1});
  EXPECT_EQ(r.status, 1);
  const std::string folder = path("");
  EXPECT_EQ(r.out, "\"" + folder + "two\\nlines.DTS\": File control sum doesn't equal to the G8501 field. File "
                   "might have been saved with errors or edited by someone else. Would you like to continue "
                   "loading?\n\"" + folder + "x: ok.DTS\": ok\n\"" + folder + "caf\\xE9.DTS\": ok\n");
  Outcome missing = run({"config", "rewrite", path("no\"such"), path("out.DTS")});
  EXPECT_TRUE(contains(missing.err, "Cannot open the file \"" + folder + "no\\\"such\": No such file")) << missing.err;
}

// A report that cannot be written is no report: every command that prints one says so
// and exits 2, check included.
TEST_F(FileSafety, AFullStandardOutputFailsEveryCommand) {
  const std::string config = put("C.DTS", configuration());
  const std::string audit = put("A.DTS", audit_file());
  const std::string asks = put("Q.DTS", audit_envelope({"ID1*4711", "XX1*1"}));
  const std::vector<std::string> commands[] = {
      {"check", audit},          {"check", config},           {"check", asks},
      {"check", audit, config},  {"audit", "show", audit},    {"audit", "show", "--json", audit},
      {"audit", "sales", audit}, {"audit", "sales", "--csv", "-", audit},
      {"config", "show", config},
  };
  RunOptions full;
  full.stdout_path = "/dev/full";
  for (const auto& args : commands) {
    const Outcome r = run(args, full);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args[1] << "\n" << r.err;
    EXPECT_TRUE(contains(r.err, "Cannot write to standard output: No space left on device.")) << r.err;
  }
}

// Everything after "--" is a file name, "--help" and "-h" included.
TEST_F(FileSafety, EverythingAfterTwoDashesIsAFileName) {
  const std::string config = put("C.DTS", configuration());
  Outcome r = run({"check", "--", "--help"});
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_TRUE(contains(r.err, "Cannot open the file \"--help\"")) << r.err;
  EXPECT_FALSE(contains(r.out, "Usage:")) << r.out;
  r = run({"check", "--", "--lang"});
  EXPECT_TRUE(contains(r.err, "Cannot open the file \"--lang\"")) << r.err;
  r = run({"check", "--", "--version"});
  EXPECT_TRUE(contains(r.err, "Cannot open the file \"--version\"")) << r.err;
  // The output named "-h" is written, in the folder the command runs in.
  RunOptions in_io;
  in_io.folder = (dir / "io").string();
  r = run({"config", "rewrite", "--", "C.DTS", "-h"}, in_io);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::read_file(path("-h")).substr(0, 4), "DXS*");
  // Before "--" the options still count.
  EXPECT_EQ(run({"check", "--help", "--"}).status, 0);
}

TEST_F(FileSafety, HelpStatesTheExitStatus) {
  Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(contains(help.out, "Exit status:\n  0  every input was read cleanly and the command was done\n")) << help.out;
  EXPECT_TRUE(contains(help.out, "--strict")) << help.out;
  Outcome one = run({"audit", "export", "--help"});
  EXPECT_TRUE(contains(one.out, "  2  the command was not done")) << one.out;
}

}  // namespace
}  // namespace mervik
