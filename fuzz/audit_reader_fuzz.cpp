// Reads arbitrary bytes as an audit file, answering every question Yes (so the whole
// input is read), and for one input in eight exports what was loaded: as a workbook,
// or as JSON that must parse whatever the file held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "audit/audit_json.hpp"
#include "audit/audit_reader.hpp"
#include "audit/workbook_export.hpp"
#include "tests/audit/json_tree.hpp"

namespace {
class YesPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message& m, mervik::MessageArgs args) override { return answer(m, args); }
  mervik::Answer ask_once_only(const mervik::Message& m, mervik::MessageArgs args) override { return answer(m, args); }

 private:
  mervik::Answer answer(const mervik::Message& m, mervik::MessageArgs args) {
    // Formatting checks the arguments the reader passes with each question.
    (void)mervik::format_message(m, mervik::kRussian, args);
    return mervik::Answer::Yes;
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto audit = std::make_unique<mervik::AuditData>();
  YesPrompter prompter;
  mervik::DtsReader reader(data, size);
  // The exports take far longer than the read (they write every page of the record,
  // mostly empty): one input in eight, chosen by its last byte, takes one of them, so
  // that the reader itself sees thousands of inputs a second.
  if (!mervik::load_audit(reader, prompter, *audit) || size == 0 || (data[size - 1] & 0x0E) != 0) return 0;
  if (data[size - 1] & 1) {
    (void)mervik::workbook_text(*audit, mervik::kEnglish);
  } else if (!mervik::test::parse_json(mervik::audit_json(*audit, mervik::kRussian))) {
    std::abort();  // the JSON of some audit file is not JSON
  }
  return 0;
}
