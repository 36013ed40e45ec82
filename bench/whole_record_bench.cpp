// Writing and reading a configuration with every record family set: the maximal
// product cells of full_record with every payment, communication, snack and hot-drink
// setting drawn by the tests' record generator.
#include <benchmark/benchmark.h>

#include <string>

#include "common/dts_reader.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"
#include "tests/configurator/full_record.hpp"
#include "configurator/model/defaults.hpp"
#include "tests/configurator/record_generator.hpp"

namespace {

using namespace mervik;

// Built once, on the first call. Seeds are tried from 1 upward until the generated record has the
// same section layout as full_record. Only then are its payment, communication, snack and hot
// settings copied, so they match the sections that `m` keeps.
const SettingsRecord& every_record() {
  static SettingsRecord r = [] {
    SettingsRecord m = test::full_record();  // two snack sections, one hot section
    for (uint32_t seed = 1;; ++seed) {
      const SettingsRecord g = test::RecordGenerator(seed, 100).make();
      if (g.machine.section_layout != m.machine.section_layout) continue;
      m.payment = g.payment;
      m.communication = g.communication;
      m.snack = g.snack;
      m.hot = g.hot;
      return m;
    }
  }();
  return r;
}

// The written text is kept, so both the reserve below and the byte counts use its size without
// writing again.
const std::string& every_record_file() {
  static std::string text = [] {
    config::StringSink sink;
    config::write_configuration(sink, every_record());
    return sink.text;
  }();
  return text;
}

class YesPrompter : public Prompter {
 public:
  Answer ask_continue(const Message&, MessageArgs) override { return Answer::Yes; }
  Answer ask_once_only(const Message&, MessageArgs) override { return Answer::Yes; }
};

void BM_WriteEveryRecord(benchmark::State& state) {
  const SettingsRecord& r = every_record();
  for (auto _ : state) {
    config::StringSink sink;
    // With the whole size reserved, growing the string is not part of the time.
    sink.text.reserve(every_record_file().size());
    benchmark::DoNotOptimize(config::write_configuration(sink, r));
  }
  // The counters use the kept text rather than this pass's sink; the same record always gives the
  // same size.
  state.counters["file_bytes"] = static_cast<double>(every_record_file().size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * every_record_file().size()));
}
BENCHMARK(BM_WriteEveryRecord);

void BM_ReadEveryRecord(benchmark::State& state) {
  const std::string& text = every_record_file();
  // Static storage keeps the record out of the stack frame, and every pass loads into it.
  static SettingsRecord target;
  YesPrompter prompter;
  for (auto _ : state) {
    DtsReader reader(text.data(), text.size());
    benchmark::DoNotOptimize(load_configuration(&reader, prompter, target, true));
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadEveryRecord);

void BM_ResetToDefaults(benchmark::State& state) {
  // Each pass resets the whole record to its English defaults.
  static SettingsRecord target;
  for (auto _ : state) {
    reset_to_defaults(target, kEnglish);
    benchmark::DoNotOptimize(&target);
  }
}
BENCHMARK(BM_ResetToDefaults);

}  // namespace
