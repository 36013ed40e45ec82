// What `mervik config show` costs: reading the bundled example and listing it, and
// listing a maximal configuration (two snack sections of 96 cells, two hot sections
// of 32 drinks, everything set), as text and as JSON; and the whole tool run on the
// example, as a user starts it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/dts_reader.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/listing/settings_listing.hpp"
#include "tests/configurator/full_record.hpp"

// This is the environment that posix_spawn passes on, so the tool runs with the benchmark's own
// variables.
extern char** environ;

namespace {

using namespace mervik;

class SilentPrompter : public Prompter {
 public:
  Answer ask_continue(const Message&, MessageArgs) override { return Answer::Yes; }
  Answer ask_once_only(const Message&, MessageArgs) override { return Answer::Yes; }
};

// The file is read in binary mode, so its bytes, line ends included, reach the reader unchanged.
std::string example_text() {
  std::ifstream in(MERVIK_EXAMPLE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// This record is built once. It is the full test record with layout 0x22, with each hot cell of
// both hot sections filled and seeds counting from 501.
const SettingsRecord& maximal_record() {
  static SettingsRecord r = [] {
    SettingsRecord m = test::full_record();
    m.machine.section_layout = 0x22;
    unsigned seed = 500;
    for (unsigned s = 0; s < 2; ++s)
      for (ProductCell& c : m.products.hot_cells[s]) test::fill_cell(c, ++seed, false);
    return m;
  }();
  return r;
}

// This gives the listing's size in settings lines, summed over all its pages.
size_t line_count(const listing::SettingsListing& l) {
  size_t n = 0;
  for (const listing::ListedPage& p : l.pages) n += p.settings.size();
  return n;
}

void BM_ReadAndListExample(benchmark::State& state) {
  // The example is read from disk once. Each round parses it into the static record and lists it
  // in English.
  const std::string text = example_text();
  static SettingsRecord record;
  size_t lines = 0;
  for (auto _ : state) {
    SilentPrompter yes;
    DtsReader reader(text.data(), text.size());
    load_configuration(&reader, yes, record, true);
    lines = line_count(listing::list_settings(record, kEnglish));
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndListExample)->Unit(benchmark::kMicrosecond);

void BM_ListMaximal(benchmark::State& state) {
  size_t lines = 0;
  for (auto _ : state) {
    // The benchmark argument picks the listing language, and the registration below runs it once
    // for English and once for Russian.
    lines = line_count(listing::list_settings(maximal_record(), static_cast<uint8_t>(state.range(0))));
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
  // kIsRate divides the total by the elapsed time, giving lines listed per second.
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListMaximal)->Arg(kEnglish)->Arg(kRussian)->Unit(benchmark::kMillisecond);

// The tool as a process: start, read, list, print to /dev/null, end.
void run_tool(benchmark::State& state, const char* format) {
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to /dev/null, so printing still happens but nothing reaches
    // the console.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The strings own the arguments because argv needs non-const char pointers. The format slot
    // holds either --json or --, and -- ends the options, so both runs keep the same argument
    // count.
    std::string args[] = {MERVIK_CLI, "config", "show", "--lang", "en", format, MERVIK_EXAMPLE};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                    args[4].data(), args[5].data(), args[6].data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, MERVIK_CLI, &actions, nullptr, argv, environ) != 0) state.SkipWithError("spawn failed");
    int status = 0;
    // Waiting for the child keeps each round to one whole run of the tool, from start to exit.
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
  }
}
void BM_ToolShowExample(benchmark::State& state) { run_tool(state, "--"); }
void BM_ToolShowExampleJson(benchmark::State& state) { run_tool(state, "--json"); }
BENCHMARK(BM_ToolShowExample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolShowExampleJson)->Unit(benchmark::kMillisecond);

}  // namespace
