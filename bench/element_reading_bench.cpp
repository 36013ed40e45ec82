// Byte input with the running CRC and element reading over a large synthetic file.
#include <benchmark/benchmark.h>

#include <string>

#include "common/crc16.hpp"
#include "common/element_readers.hpp"
#include "common/segment_id.hpp"

namespace {

// The text is the header lines, then pairs of MC5 and PC7 lines until it reaches target_size, then
// the trailer. It may pass the target by up to one pair.
std::string synthetic_file(size_t target_size) {
  std::string text = "DXS*MRV0000000*VA*V0/6*1\r\nST*001*0001\r\n";
  unsigned n = 0;
  while (text.size() < target_size) {
    ++n;
    text += "MC5*" + std::to_string(n) + "*HOTSEL*1*12*" + std::to_string(n % 100000) +
            "*Cappuccino^2A^ grande*4294967*-17*FF3A*\r\n";
    text += "PC7*1A*CA*0*" + std::to_string(n % 9999) + "\r\n";
  }
  text += "G85*0000\r\nSE*1*0001\r\nDXE*1*1\r\n";
  return text;
}

const std::string& file() {
  // 8 << 20 is 8,388,608 bytes; the file is built once and shared by both benchmarks.
  static const std::string f = synthetic_file(8 << 20);
  return f;
}

void BM_Crc16(benchmark::State& state) {
  const std::string& f = file();
  for (auto _ : state) benchmark::DoNotOptimize(mervik::crc16_update(0, f.data(), f.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size()));
}
BENCHMARK(BM_Crc16);

void BM_ReadElements(benchmark::State& state) {
  const std::string& f = file();
  // Only segments with these ids count as Known and have their elements read; all others are
  // passed over.
  static constexpr std::string_view kIds[] = {"DXS", "ST", "G85", "SE", "DXE", "MC5", "PC7"};
  for (auto _ : state) {
    mervik::DtsReader r(f.data(), f.size());
    uint64_t sum = 0;
    for (;;) {
      mervik::SegmentId id = mervik::read_segment_id(r, kIds);
      if (id.result == mervik::SegmentResult::EndOfFile) break;
      if (id.result != mervik::SegmentResult::Known) continue;
      // Every element: alternately as a decimal number and as text.
      uint32_t v;
      char text[64];
      // Elements alternate between number and text until the line ends, so an MC5 line's first
      // element is read as a number, its second as text, and so on.
      for (bool as_number = true; !r.line_ended; as_number = !as_number) {
        int n = as_number ? mervik::read_decimal(r, v) : mervik::read_text(r, text, sizeof text);
        // Only numbers read with a positive result add to the sum. The sum and the CRC are both
        // kept from being optimised away.
        if (as_number && n > 0) sum += v;
      }
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(r.running_crc());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size()));
}
BENCHMARK(BM_ReadElements);

}  // namespace
