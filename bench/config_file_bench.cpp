// Writing and reading a maximal configuration file: both snack sections with all 96
// cells, both hot sections with 32 drinks, every price, rule, date and option set.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/dts_reader.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"
#include "tests/configurator/full_record.hpp"

namespace {

using namespace mervik;

// This record is built once on first use. It is the full test record with layout 0x22, one more
// snack cell filled in the second snack section, and every hot cell of both sections filled with
// seeds 501, 502 and on, so each cell filled here gets its own seed.
const SettingsRecord& maximal_record() {
  static SettingsRecord r = [] {
    SettingsRecord m = test::full_record();
    m.machine.section_layout = 0x22;
    unsigned seed = 500;
    test::fill_cell(m.products.snack_cells[1][0x8B - 16], ++seed, true);
    for (unsigned s = 0; s < 2; ++s)
      for (ProductCell& c : m.products.hot_cells[s]) test::fill_cell(c, ++seed, false);
    return m;
  }();
  return r;
}

// The file text is also built once, by writing the maximal record into memory. Its size sets the
// reserve and the byte counters of the benchmarks below.
const std::string& maximal_file() {
  static std::string text = [] {
    config::StringSink sink;
    config::write_configuration(sink, maximal_record());
    return sink.text;
  }();
  return text;
}

// It answers yes to every question, so a load never waits on the user.
class SilentPrompter : public Prompter {
 public:
  Answer ask_continue(const Message&, MessageArgs) override { return Answer::Yes; }
  Answer ask_once_only(const Message&, MessageArgs) override { return Answer::Yes; }
};

void BM_WriteMaximalToMemory(benchmark::State& state) {
  const SettingsRecord& r = maximal_record();
  for (auto _ : state) {
    config::StringSink sink;
    // Reserving the final size keeps string growth out of the timed writing.
    sink.text.reserve(maximal_file().size());
    benchmark::DoNotOptimize(config::write_configuration(sink, r));
  }
  state.counters["file_bytes"] = static_cast<double>(maximal_file().size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * maximal_file().size()));
}
BENCHMARK(BM_WriteMaximalToMemory);

void BM_WriteMaximalToFile(benchmark::State& state) {
  const SettingsRecord& r = maximal_record();
  // mkstemp replaces the six X's in place, so the template must be a writable array.
  char path[] = "/tmp/mervik-bench-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  for (auto _ : state) {
    // Rewinding puts each write at the start of the same file instead of appending after the last
    // one.
    lseek(fd, 0, SEEK_SET);
    benchmark::DoNotOptimize(write_configuration_file(fd, r));
  }
  close(fd);
  unlink(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * maximal_file().size()));
}
BENCHMARK(BM_WriteMaximalToFile);

void BM_ReadMaximalFromMemory(benchmark::State& state) {
  const std::string& text = maximal_file();
  // One static target is loaded into on every round and outlives the function.
  static SettingsRecord target;
  SilentPrompter prompter;
  for (auto _ : state) {
    // Each round needs a fresh reader because reading consumes it.
    DtsReader reader(text.data(), text.size());
    benchmark::DoNotOptimize(load_configuration(&reader, prompter, target, true));
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadMaximalFromMemory);

void BM_ReadMaximalFromFile(benchmark::State& state) {
  char path[] = "/tmp/mervik-bench-XXXXXX";
  int fd = mkstemp(path);
  // A short write counts as failure, since reading would then see only part of the file.
  if (fd < 0 || write(fd, maximal_file().data(), maximal_file().size()) != static_cast<ssize_t>(maximal_file().size())) {
    state.SkipWithError("no temporary file");
    return;
  }
  static SettingsRecord target;
  SilentPrompter prompter;
  for (auto _ : state) {
    // Opening and closing fall inside the timing, and each open starts reading from the beginning.
    int in = open(path, O_RDONLY);
    benchmark::DoNotOptimize(load_configuration_file(in, prompter, target, true));
    close(in);
  }
  close(fd);
  unlink(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * maximal_file().size()));
}
BENCHMARK(BM_ReadMaximalFromFile);

}  // namespace
