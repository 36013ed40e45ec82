// Drives every element reader over arbitrary bytes, chosen by the bytes themselves.
#include <cstddef>
#include <cstdint>

#include "common/element_readers.hpp"
#include "common/file_classification.hpp"
#include "common/segment_id.hpp"
#include "common/selection_code.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  {
    // The whole input is classified first, in its own scope, so that reader is gone before the
    // element readers start on a second reader.
    mervik::DtsReader r(data, size);
    (void)mervik::classify_dts(r);
  }
  // The first byte seeds the selector and stays out of the stream, so the same payload can be read
  // in another order of readers.
  mervik::DtsReader r(data + 1, size - 1);
  static constexpr std::string_view kIds[] = {"DXS", "ST", "G85", "SE", "DXE", "MC5", "PC1", "PC7"};
  unsigned selector = data[0];
  // The guard caps the loop at 100000 segment reads, so it ends even if EndOfFile never comes.
  for (int guard = 0; guard < 100000; ++guard) {
    mervik::SegmentId id = mervik::read_segment_id(r, kIds);
    if (id.result == mervik::SegmentResult::EndOfFile) break;
    if (id.result != mervik::SegmentResult::Known) continue;
    while (!r.line_ended) {
      // Each element steps the selector. From a first byte of 0 it becomes 7, and (7 >> 4) % 10 =
      // 0 picks read_decimal; next 224 gives 14 % 10 = 4, which picks read_hex.
      selector = selector * 31 + 7;
      uint32_t u32;
      uint64_t u64;
      int32_t i32;
      uint8_t u8;
      char text[20];
      mervik::SelectionCode code;
      switch ((selector >> 4) % 10) {
        case 0: mervik::read_decimal(r, u32); break;
        case 1: mervik::read_decimal_or_none(r, u32); break;
        case 2: mervik::read_decimal64_or_none(r, u64); break;
        case 3: mervik::read_signed_decimal(r, i32); break;
        case 4: mervik::read_hex(r, u32); break;
        case 5: mervik::read_hex64(r, u64); break;
        case 6: mervik::read_binary_mask(r, u8); break;
        // The low selector bits pick the readers' flag arguments, so both settings of each flag
        // are exercised.
        case 7: mervik::read_text(r, text, sizeof text, selector & 1); break;
        case 8: mervik::read_selection_code(r, code, selector & 1, selector & 2); break;
        default:
          if (!mervik::skip_elements(r, 1 + selector % 3)) break;
          break;
      }
    }
  }
  return 0;
}
