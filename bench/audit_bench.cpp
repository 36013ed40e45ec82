// Loading a large audit file and exporting it as a workbook and as JSON.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "audit/audit_events.hpp"
#include "audit/audit_json.hpp"
#include "audit/audit_reader.hpp"
#include "audit/workbook_export.hpp"
#include "common/crc16.hpp"

namespace {

class YesPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
  mervik::Answer ask_once_only(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
};

// Every product of both snack and both coffee sections with every counter and
// price list, every event, the cash records; the product and event blocks repeated
// until the file reaches `target` bytes. A correct envelope around it all.
std::string synthetic_audit(size_t target) {
  std::string body = "ST*001*0001\r\nID1*MRV12345*0*1234**CHK*VM42\r\nID4*2*1978\r\n";
  body += "VA1*586530*9612*586530*9592*41*2*41*2*0*0*0*0\r\nCA3*478905*316440*162465*0*478905*316440*162465*0*0*0*0*0\r\n";
  for (int coin : {5, 10, 20, 50, 100, 200}) body += "CA11*" + std::to_string(coin) + "*281*162*119*281*162*119\r\n";
  std::string block;
  char id[8];
  auto product = [&](const std::string& number, unsigned n) {
    const std::string v = std::to_string(n * 37 % 100000);
    block += "PA1*" + number + "*0*PRODUCT " + number + "****0\r\n";
    block += "PA2*" + v + "*" + v + "*" + v + "*" + v + "*1*2*3*4*5*6*7*8\r\n";
    block += "PA3*1*2*3*4\r\nPA4*5*6*7*8\r\nPA5*231127*101100\r\nPA8*9*10*11*12\r\n";
    block += "PA7*" + number + "*CA*0*150*" + v + "*" + v + "*" + v + "*" + v + "\r\n";
    for (int list = 1; list <= 3; ++list) {
      block += "PA7*" + number + "*DA*" + std::to_string(list) + "*140*1*2*3*4\r\n";
      block += "PA7*" + number + "*DB*" + std::to_string(list) + "*130*1*2*3*4\r\n";
    }
  };
  unsigned n = 0;
  for (const char* prefix : {"", "1"})
    for (int row = 1; row <= 8; ++row)
      for (int column = 0; column <= 11; ++column) {
        std::snprintf(id, sizeof id, "%s%X%X", prefix, row, column);
        product(id, ++n);
      }
  for (const char* prefix : {"C", "D"})
    for (int drink = 1; drink <= 32; ++drink) product(prefix + std::to_string(drink), ++n);
  for (size_t e = 0; e < mervik::kEventCount; ++e) {
    block += std::string("EA1*") + mervik::audit_events[e].ids[0] + "*231121*0926\r\n";
    block += std::string("EA2*") + mervik::audit_events[e].ids[0] + "*" + std::to_string(e) + "***1\r\n";
  }
  while (body.size() < target) body += block;
  size_t lines = 2;  // ST is in the body, SE follows
  for (char c : body) lines += c == '\n';
  lines -= 1;
  char g85[32];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", mervik::crc16_update(0, body.data(), body.size()));
  return "DXS*MRV0000001*VA*V0/6*1\r\n" + body + g85 + "SE*" + std::to_string(lines + 1) + "*0001\r\nDXE*1*1\r\n";
}

const std::string& file() {
  static const std::string f = synthetic_audit(8 << 20);
  return f;
}

void BM_LoadAudit(benchmark::State& state) {
  const std::string& f = file();
  auto data = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  for (auto _ : state) {
    mervik::DtsReader reader(f.data(), f.size());
    if (!mervik::load_audit(reader, prompter, *data)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(data.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size()));
  state.counters["file_MB"] = static_cast<double>(f.size()) / 1e6;
}
BENCHMARK(BM_LoadAudit)->Unit(benchmark::kMillisecond);

void BM_ExportWorkbook(benchmark::State& state) {
  const std::string& f = file();
  auto data = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  mervik::DtsReader reader(f.data(), f.size());
  mervik::load_audit(reader, prompter, *data);
  char path[] = "/tmp/mervik-bench-XXXXXX";
  int fd = mkstemp(path);
  size_t bytes = 0;
  for (auto _ : state) {
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) state.SkipWithError("cannot reset the file");
    if (!mervik::export_workbook(fd, *data, mervik::kRussian)) state.SkipWithError("export failed");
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_AuditJson)->Unit(benchmark::kMillisecond);

}  // namespace
