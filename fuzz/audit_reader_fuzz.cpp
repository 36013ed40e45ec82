// Reads arbitrary bytes as an audit file, answering every question Yes (so the whole
// input is read), and exports what was loaded.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "audit/audit_reader.hpp"
#include "audit/workbook_export.hpp"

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
  // The export is the slow half: half of the inputs, chosen by their last byte, take it too.
  if (mervik::load_audit(reader, prompter, *audit) && size > 0 && (data[size - 1] & 1))
    (void)mervik::workbook_text(*audit, mervik::kEnglish);
  return 0;
}
