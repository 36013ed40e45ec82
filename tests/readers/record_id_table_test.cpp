// The record-id reader with the constant-time id table against the same reader
// comparing ids one by one: for every id the audit reader knows, in upper and lower
// case, cut short, made longer, with odd bytes, on lines long and short (the
// short ones end the input before eight bytes are buffered), both give the same
// outcome, index, text, line count and position.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "audit/reading/audit_records.hpp"
#include "common/element_readers.hpp"
#include "common/segment_id.hpp"

namespace mervik {
namespace {

using namespace std::string_literals;

struct Outcome {
  SegmentResult result;
  int index;
  std::string text;
  uint32_t lines;
  bool line_ended;
  int next;  // the byte after the reader's position, -1 at the end

  bool operator==(const Outcome&) const = default;
};

std::vector<Outcome> read_all(const std::string& input, bool with_table) {
  DtsReader r(input.data(), input.size());
  std::vector<Outcome> out;
  for (;;) {
    const SegmentId id = with_table ? read_segment_id(r, audit_records::record_id_table())
                                    : read_segment_id(r, audit_records::record_ids());
    out.push_back({id.result, id.index, std::string(id.view()), r.lines_since_st, r.line_ended, 0});
    if (id.result == SegmentResult::EndOfFile) break;
    out.back().next = r.next_byte();
    skip_line(r);
  }
  return out;
}

std::vector<std::string> candidate_ids() {
  std::vector<std::string> ids = {"", "X", "ABCDEFG", "ABCDEFGH", "ABCDEFGHI", "ABCDEFGHIJ", "ST\0"s, "S\0T"s, "\x80"};
  for (std::string_view known : audit_records::record_ids()) {
    std::string id(known);
    ids.push_back(id);
    std::string lower = id;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ids.push_back(lower);
    ids.push_back(id.substr(0, id.size() - 1));
    ids.push_back(id + "0");
    ids.push_back(" " + id);
  }
  return ids;
}

TEST(RecordIdTable, FindsWhatTheComparisonOneByOneFinds) {
  for (const std::string& id : candidate_ids()) {
    for (const char* rest : {"*1*2*3*4*5*6\r\n", "*\r\n", "*", "\r\n", "", "*1\n\n\r\n"}) {
      const std::string line = id + rest;
      const std::string input = "\r\n" + line + "PA2*1*2*3*4*5*6*7*8\r\n" + line;
      EXPECT_EQ(read_all(input, true), read_all(input, false)) << "line \"" << line << "\"";
    }
  }
}

}  // namespace
}  // namespace mervik
