// mervik audit sales over a thousand audit files of 100 KB each, made in a temporary
// folder when the benchmark starts. The bare reading of the same files is the
// reference: the sales list should cost little more than reading them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audit/reading/audit_events.hpp"
#include "audit/reading/audit_reader.hpp"
#include "audit/sales/sales_listing.hpp"
#include "common/crc16.hpp"

// The process environment, given unchanged to the spawned command.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// 1000 files of 102,400 bytes each is 102,400,000 bytes read on every pass.
constexpr size_t kFiles = 1000;
constexpr size_t kFileSize = 100 * 1024;

class YesPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
  mervik::Answer ask_once_only(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
};

// A machine with both snack and both coffee sections, every product with its counters,
// cash and one cashless price list, then events until the file has `size` bytes; a
// correct envelope, so the reader asks nothing.
std::string audit_file(unsigned machine, size_t size) {
  char line[160];
  std::string body = "ST*001*0001\r\n";
  std::snprintf(line, sizeof line, "ID1*MRV%05u*0*1234**CHK*VM%u\r\nID4*2*1978\r\nEA3*7*231127*1011\r\n", machine,
                machine);
  body += line;
  // A linear congruential step seeded with the machine number gives each file different counts,
  // the same ones on every run; the unsigned arithmetic wraps modulo 2^32.
  unsigned n = machine;
  auto product = [&](const std::string& number) {
    n = n * 1103515245u + 12345u;
    // The count lies in 0..4999 and the value is 50 per sale, e.g. count 12 gives 600, and the
    // later pair is half of each, 6 and 300.
    const unsigned count = n % 5000, value = count * 50;
    std::snprintf(line, sizeof line,
                  "PA1*%s*0*PRODUCT %s\r\nPA2*%u*%u*%u*%u*1*2*3*4*5*6*7*8\r\nPA3*1*2*3*4\r\nPA4*5*6*7*8\r\n",
                  number.c_str(), number.c_str(), count, value, count / 2, value / 2);
    body += line;
    std::snprintf(line, sizeof line, "PA5*231127*101100\r\nPA7*%s*CA*0*50*%u*%u*%u*%u\r\nPA7*%s*DA*1*45*1*45*1*45\r\n",
                  number.c_str(), count, value, count / 2, value / 2, number.c_str());
    body += line;
  };
  char id[8];
  // 2 prefixes × 8 rows × 12 columns give 192 snack products; row 8, column 11 with prefix "1"
  // prints as "18B".
  for (const char* prefix : {"", "1"})
    for (int row = 1; row <= 8; ++row)
      for (int column = 0; column <= 11; ++column) {
        std::snprintf(id, sizeof id, "%s%X%X", prefix, row, column);
        product(id);
      }
  // C1..C32 and D1..D32 add 64 coffee products, 256 in all.
  for (const char* prefix : {"C", "D"})
    for (int drink = 1; drink <= 32; ++drink) product(prefix + std::to_string(drink));
  // 80 bytes are kept back for the header and trailer lines, so events are added only while the
  // body plus 80 is below `size`; the event index cycles through kEventCount and also fills the
  // second field.
  const size_t envelope = 80;
  for (size_t e = 0; body.size() + envelope < size; e = (e + 1) % mervik::kEventCount) {
    std::snprintf(line, sizeof line, "EA2*%s*%zu***1\r\n", mervik::audit_events[e].ids[0], e);
    body += line;
  }
  // The count starts at 1 for SE, adds one per body line, and the printed lines + 1 adds G85, so
  // SE counts from ST through SE itself: a 3-line body gives 5.
  size_t lines = 1;  // SE
  for (char c : body) lines += c == '\n';
  // The CRC covers only the body, from ST through the last event, not DXS or the trailer lines.
  std::snprintf(line, sizeof line, "G85*%04X\r\nSE*%zu*0001\r\nDXE*1*1\r\n", mervik::crc16_update(0, body.data(), body.size()),
                lines + 1);
  return "DXS*MRV0000001*VA*V0/6*1\r\n" + body + line;
}

// The folder, the paths of its files and their total size.
struct Files {
  fs::path dir;
  std::vector<std::string> paths;
  size_t bytes = 0;
  ~Files() { fs::remove_all(dir); }
};

const Files& files() {
  // The object is made on the first call and never deleted; the folder is removed by the exit
  // handler registered below.
  static const Files* made = [] {
    auto* f = new Files;
    // The process id in the folder name keeps runs that happen at the same time apart.
    f->dir = fs::temp_directory_path() / ("mervik-sales-bench-" + std::to_string(getpid()));
    fs::create_directories(f->dir);
    for (unsigned i = 0; i < kFiles; ++i) {
      const std::string text = audit_file(i, kFileSize);
      char name[32];
      std::snprintf(name, sizeof name, "A%04u.DTS", i);
      f->paths.push_back((f->dir / name).string());
      // Written in binary mode, so the "\r\n" endings reach the file byte for byte.
      std::ofstream(f->paths.back(), std::ios::binary) << text;
      f->bytes += text.size();
    }
    // The handler calls files() again, which returns the object already made.
    std::atexit([] { fs::remove_all(files().dir); });
    return f;
  }();
  return *made;
}

void report(benchmark::State& state, const Files& f) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
  // kIsIterationInvariantRate multiplies the files of one pass by the passes and divides by the
  // time, giving files per second.
  state.counters["files/s"] =
      benchmark::Counter(static_cast<double>(f.paths.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// The reference: open, read in 64 KB blocks, close.
void BM_ReadFilesBare(benchmark::State& state) {
  const Files& f = files();
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    for (const std::string& path : f.paths) {
      int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      // Reads until read returns 0 at the end or -1 on an error.
      while (read(fd, buffer.data(), buffer.size()) > 0) {
      }
      close(fd);
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  report(state, f);
}
BENCHMARK(BM_ReadFilesBare)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reader alone: each file into AuditData.
void BM_LoadFiles(benchmark::State& state) {
  const Files& f = files();
  // One AuditData is handed to the load of every file on every pass.
  auto data = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  for (auto _ : state) {
    for (const std::string& path : f.paths) {
      int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (!mervik::load_audit(fd, prompter, *data)) state.SkipWithError("load failed");
      close(fd);
    }
    benchmark::DoNotOptimize(data.get());
  }
  report(state, f);
}
BENCHMARK(BM_LoadFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the command does in memory: read, take the sales, make the CSV.
void BM_SalesCsv(benchmark::State& state) {
  const Files& f = files();
  auto data = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  std::string csv;
  for (auto _ : state) {
    // Cleared on each pass, so the CSV's final size is one pass's output.
    csv.clear();
    mervik::append_sales_csv_header(csv, mervik::kEnglish);
    for (const std::string& path : f.paths) {
      int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (!mervik::load_audit(fd, prompter, *data)) state.SkipWithError("load failed");
      close(fd);
      // The sales are taken right after each load, before the next file goes into the same
      // AuditData.
      mervik::append_sales_csv_rows(csv, mervik::machine_sales(*data, mervik::kEnglish), mervik::kEnglish);
    }
    benchmark::DoNotOptimize(csv.data());
  }
  report(state, f);
  state.counters["csv_MB"] = static_cast<double>(csv.size()) / 1e6;
}
BENCHMARK(BM_SalesCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

// The command itself, started as a program: mervik audit sales --csv OUT FILE...
void BM_SalesCommand(benchmark::State& state) {
  const Files& f = files();
  const std::string out = (f.dir / "sales.csv").string();
  std::vector<std::string> args{MERVIK_CLI_PATH, "audit", "sales", "--lang", "en", "--csv", out};
  args.insert(args.end(), f.paths.begin(), f.paths.end());
  std::vector<char*> argv;
  // argv points into the strings of args, so args must live until the last spawn; posix_spawn
  // needs non-const char*.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawn(&pid, MERVIK_CLI_PATH, nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start mervik");
      // There is no child to wait for, so the loop ends here.
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal or ending with a nonzero status counts as a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("mervik audit sales failed");
  }
  report(state, f);
  // The size of the CSV the last run wrote.
  state.counters["csv_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
}
// Real time, because the work is done in the child and is not counted in this thread's CPU time.
BENCHMARK(BM_SalesCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
