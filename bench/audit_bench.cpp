// Loading a large audit file and exporting it as a workbook and as JSON.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "audit/json/audit_json.hpp"
#include "audit/reading/audit_reader.hpp"
#include "audit/workbook/workbook_export.hpp"
#include "bench/synthetic_audit.hpp"

namespace {

// Answers Yes to every question the loader puts, so a load never waits for a person and never
// stops at a question.
class YesPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
  mervik::Answer ask_once_only(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
};

// The synthetic file is made once, on the first call, and shared by all three benchmarks, so
// making it stays outside every timed loop.
const std::string& file() {
  static const std::string f = mervik::bench::synthetic_audit(8 << 20);
  return f;
}

void BM_LoadAudit(benchmark::State& state) {
  const std::string& f = file();
  auto data = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  for (auto _ : state) {
    // A new reader on each pass, so every load starts from the beginning of the file.
    mervik::DtsReader reader(f.data(), f.size());
    if (!mervik::load_audit(reader, prompter, *data)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(data.get());
  }
  // The throughput is measured against the input: the file's size once per pass.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size()));
  state.counters["file_MB"] = static_cast<double>(f.size()) / 1e6;
}
BENCHMARK(BM_LoadAudit)->Unit(benchmark::kMillisecond);

void BM_ExportWorkbook(benchmark::State& state) {
  const std::string& f = file();
  auto data = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  mervik::DtsReader reader(f.data(), f.size());
  // The data is loaded once, before the loop, so only the export is timed.
  mervik::load_audit(reader, prompter, *data);
  char path[] = "/tmp/mervik-bench-XXXXXX";
  int fd = mkstemp(path);
  size_t bytes = 0;
  for (auto _ : state) {
    // Truncating and seeking back to 0 on every pass keeps one workbook in the file, so the offset
    // after the export is that export's size alone.
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) state.SkipWithError("cannot reset the file");
    if (!mervik::export_workbook(fd, *data, mervik::kRussian)) state.SkipWithError("export failed");
    // The file starts each pass empty at offset 0, so the current offset is the number of bytes
    // the export wrote.
    bytes = static_cast<size_t>(lseek(fd, 0, SEEK_CUR));
  }
  close(fd);
  unlink(path);
  state.counters["workbook_KB"] = static_cast<double>(bytes) / 1e3;
}
BENCHMARK(BM_ExportWorkbook)->Unit(benchmark::kMillisecond);

// The whole record as JSON (mervik audit show --json), every product and event filled.
void BM_AuditJson(benchmark::State& state) {
  const std::string& f = file();
  auto data = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  mervik::DtsReader reader(f.data(), f.size());
  mervik::load_audit(reader, prompter, *data);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string json = mervik::audit_json(*data, mervik::kRussian);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["json_KB"] = static_cast<double>(bytes) / 1e3;
  // Unlike the load, this throughput counts the output: the JSON's size once per pass.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_AuditJson)->Unit(benchmark::kMillisecond);

}  // namespace
