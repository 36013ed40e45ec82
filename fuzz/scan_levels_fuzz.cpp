// The structural index against the byte-by-byte path: arbitrary bytes read by both
// file readers once with the index of every scan level this processor has and once
// byte by byte must give the same result, the same questions (text and line) and the
// same record. Inputs are repeated to past a window of the index, so elements cross
// its windows and blocks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "audit/audit_reader.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"

namespace {

// Answers Yes and keeps every question with its line.
class RecordingPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message& m, mervik::MessageArgs args) override { return note(m, args); }
  mervik::Answer ask_once_only(const mervik::Message& m, mervik::MessageArgs args) override { return note(m, args); }
  std::vector<std::string> asked;

 private:
  mervik::Answer note(const mervik::Message& m, mervik::MessageArgs args) {
    asked.push_back(std::to_string(line) + ' ' + mervik::format_message(m, mervik::kEnglish, args));
    return mervik::Answer::Yes;
  }
};

struct Loaded {
  bool result = false;
  std::vector<std::string> asked;
};

// Two records alike: an audit record byte for byte, a configuration as the writer
// puts it out (padding aside).
bool same(const mervik::AuditData& a, const mervik::AuditData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(const mervik::SettingsRecord& a, const mervik::SettingsRecord& b) {
  mervik::config::StringSink a_text, b_text;
  mervik::config::write_configuration(a_text, a);
  mervik::config::write_configuration(b_text, b);
  return a_text.text == b_text.text;
}

template <typename Record, typename Load>
void compare_levels(const uint8_t* data, size_t size, Load load) {
  static auto expected = std::make_unique<Record>();
  static auto got = std::make_unique<Record>();
  auto read = [&](mervik::ScanLevel level, Record& record) {
    RecordingPrompter prompter;
    mervik::DtsReader reader(data, size);
    reader.set_scan_level(level);
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    Loaded loaded;
    loaded.result = load(reader, prompter, record);
    loaded.asked = std::move(prompter.asked);
    return loaded;
  };
  const Loaded by_bytes = read(mervik::ScanLevel::Bytes, *expected);
  for (mervik::ScanLevel level : {mervik::ScanLevel::Sse2, mervik::ScanLevel::Avx2}) {
    if (!mervik::scan_level_available(level)) continue;
    const Loaded indexed = read(level, *got);
    if (indexed.result != by_bytes.result || indexed.asked != by_bytes.asked || !same(*expected, *got))
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Short inputs lie wholly in the last bytes, which the index never covers: they are
  // repeated to fill a few windows.
  std::string repeated;
  if (size > 0 && size < 4096) {
    while (repeated.size() < 4096) repeated.append(reinterpret_cast<const char*>(data), size);
    data = reinterpret_cast<const uint8_t*>(repeated.data());
    size = repeated.size();
  }
  compare_levels<mervik::AuditData>(data, size, [](mervik::DtsReader& r, mervik::Prompter& p, mervik::AuditData& d) {
    return mervik::load_audit(r, p, d);
  });
  compare_levels<mervik::SettingsRecord>(data, size,
                                         [](mervik::DtsReader& r, mervik::Prompter& p, mervik::SettingsRecord& s) {
                                           return mervik::load_configuration(&r, p, s, true);
                                         });
  return 0;
}
