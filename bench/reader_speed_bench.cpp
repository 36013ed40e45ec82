// How fast the two file readers go against the floor of this machine: a 100 MB audit
// file and a 100 MB configuration file, made at start from realistic records, read
// through the library, and over the same bytes the slicing-by-8 CRC alone and a
// memchr line scan. Every row carries `of_crc` and `of_line_scan`: its speed as a
// fraction of the CRC's and of the line scan's over the same bytes, measured in the
// same run (the line scan is the yardstick: the floor of any reader of lines).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "audit/reading/audit_reader.hpp"
#include "bench/synthetic_audit.hpp"
#include "common/crc16.hpp"
#include "common/crc16_folded.hpp"
#include "common/dts_reader.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"
#include "tests/configurator/full_record.hpp"
#include "tests/configurator/record_generator.hpp"

namespace {

using namespace mervik;

constexpr size_t kFileSize = 100'000'000;

// Answers Yes and counts. The files are clean, but SE01 has room for six digits and
// these files have more lines than that: one question per load.
class CountingPrompter : public Prompter {
 public:
  Answer ask_continue(const Message&, MessageArgs) override { return ++asked, Answer::Yes; }
  Answer ask_once_only(const Message&, MessageArgs) override { return ++asked, Answer::Yes; }
  uint64_t asked = 0;
};

const std::string& audit_file() {
  static const std::string f = bench::synthetic_audit(kFileSize);
  return f;
}

// A configuration with every record family set (the maximal product cells and every
// payment, communication, snack and hot-drink setting), as the writer writes it; its
// lines between ST and G85 repeated with MC501 numbered on, in a correct envelope.
std::string synthetic_configuration(size_t target) {
  SettingsRecord record = test::full_record();
  for (uint32_t seed = 1;; ++seed) {
    const SettingsRecord g = test::RecordGenerator(seed, 100).make();
    if (g.machine.section_layout != record.machine.section_layout) continue;
    record.payment = g.payment;
    record.communication = g.communication;
    record.snack = g.snack;
    record.hot = g.hot;
    break;
  }
  config::StringSink sink;
  config::write_configuration(sink, record);
  const std::string& one = sink.text;
  const size_t first = one.find('\n', one.find("ST*")) + 1;
  const size_t last = one.find("G85*");
  const std::string lines = one.substr(first, last - first);

  std::string body = one.substr(one.find("ST*"), first - one.find("ST*"));
  uint32_t mc5 = 0;
  size_t count = 1;  // ST
  while (body.size() < target) {
    for (size_t at = 0; at < lines.size();) {
      const size_t end = lines.find('\n', at) + 1;
      std::string_view line(lines.data() + at, end - at);
      if (line.starts_with("MC5*")) {
        line.remove_prefix(line.find('*', 4));
        body += "MC5*" + std::to_string(mc5++);
      }
      body += line;
      ++count;
      at = end;
    }
  }
  char g85[32];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc16_update(0, body.data(), body.size()));
  return one.substr(0, one.find("ST*")) + body + g85 + "SE*" + std::to_string(count + 2) + "*0001\r\nDXE*1*1\r\n";
}

const std::string& configuration_file() {
  static const std::string f = synthetic_configuration(kFileSize);
  return f;
}

// Processor time of this thread, in seconds: the machine is shared, and the rows of
// Google Benchmark are processor time too.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Bytes per second of the CRC over `text`: the best of a few passes.
double crc_rate(const std::string& text) {
  double best = 0;
  for (int pass = 0; pass < 5; ++pass) {
    const double start = thread_seconds();
    benchmark::DoNotOptimize(crc16_update(0, text.data(), text.size()));
    best = std::max(best, static_cast<double>(text.size()) / (thread_seconds() - start));
  }
  return best;
}

// Lines in `text`, found by memchr: the floor of any reader of lines.
size_t scan_lines(const std::string& text) {
  size_t lines = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr) {
    ++lines;
    ++p;
  }
  return lines;
}

// Bytes per second of the memchr line scan over `text`: the best of a few passes.
double line_scan_rate(const std::string& text) {
  double best = 0;
  for (int pass = 0; pass < 5; ++pass) {
    const double start = thread_seconds();
    benchmark::DoNotOptimize(scan_lines(text));
    best = std::max(best, static_cast<double>(text.size()) / (thread_seconds() - start));
  }
  return best;
}

// Runs `pass` for every iteration and reports MB/s and the fractions of the CRC's and
// of the line scan's speed over the same bytes.
template <typename Pass>
void measure(benchmark::State& state, const std::string& text, Pass pass) {
  static double audit_crc = 0, configuration_crc = 0, audit_scan = 0, configuration_scan = 0;
  const bool audit = &text == &audit_file();
  double& crc = audit ? audit_crc : configuration_crc;
  double& scan = audit ? audit_scan : configuration_scan;
  if (crc == 0) crc = crc_rate(text);
  if (scan == 0) scan = line_scan_rate(text);
  const double start = thread_seconds();
  for (auto _ : state) pass();
  const double rate = static_cast<double>(state.iterations()) * static_cast<double>(text.size()) /
                      (thread_seconds() - start);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["MB_per_s"] = rate / 1e6;
  state.counters["of_crc"] = rate / crc;
  state.counters["of_line_scan"] = rate / scan;
}

void BM_Crc(benchmark::State& state, const std::string& (*file)()) {
  const std::string& text = file();
  measure(state, text, [&] { benchmark::DoNotOptimize(crc16_update(0, text.data(), text.size())); });
}

// The readers' own running CRC: sixteen bytes per step by carry-less multiplication
// where the processor has it (the row reports `folding` 1), else the same tables.
void BM_CrcFolded(benchmark::State& state, const std::string& (*file)()) {
  const std::string& text = file();
  measure(state, text, [&] { benchmark::DoNotOptimize(crc16_update_folded(0, text.data(), text.size())); });
  state.counters["folding"] = crc16_folding_available() ? 1 : 0;
}

void BM_LineScan(benchmark::State& state, const std::string& (*file)()) {
  const std::string& text = file();
  measure(state, text, [&] { benchmark::DoNotOptimize(scan_lines(text)); });
}

bool load(const std::string& text, DtsReader& reader, Prompter& prompter) {
  if (&text == &audit_file()) {
    static auto data = std::make_unique<AuditData>();
    return load_audit(reader, prompter, *data);
  }
  static auto record = std::make_unique<SettingsRecord>();
  return load_configuration(&reader, prompter, *record, true);
}

void BM_ReadFromMemory(benchmark::State& state, const std::string& (*file)()) {
  const std::string& text = file();
  CountingPrompter prompter;
  measure(state, text, [&] {
    DtsReader reader(text.data(), text.size());
    if (!load(text, reader, prompter)) state.SkipWithError("load failed");
  });
  state.counters["questions"] = static_cast<double>(prompter.asked) / static_cast<double>(state.iterations());
}

void BM_ReadFromFile(benchmark::State& state, const std::string& (*file)()) {
  const std::string& text = file();
  char path[] = "/tmp/mervik-bench-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    state.SkipWithError("no temporary file");
    return;
  }
  CountingPrompter prompter;
  measure(state, text, [&] {
    lseek(fd, 0, SEEK_SET);
    auto reader = std::make_unique<DtsReader>(fd);
    if (!load(text, *reader, prompter)) state.SkipWithError("load failed");
  });
  close(fd);
  unlink(path);
  state.counters["questions"] = static_cast<double>(prompter.asked) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_Crc, audit, audit_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CrcFolded, audit, audit_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineScan, audit, audit_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFromMemory, audit, audit_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFromFile, audit, audit_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Crc, configuration, configuration_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CrcFolded, configuration, configuration_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineScan, configuration, configuration_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFromMemory, configuration, configuration_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFromFile, configuration, configuration_file)->Unit(benchmark::kMillisecond);

}  // namespace
