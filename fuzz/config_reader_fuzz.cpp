// Reads arbitrary bytes as a configuration file, into the empty record (Open) or over
// the default record (Merge), answering every question Yes so the whole input is read.
// Whatever a completed load holds, the writer must turn it into a file that loads
// again without a single question: the writer never writes what the reader refuses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"
#include "configurator/model/defaults.hpp"

namespace {

class CountingPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message& m, mervik::MessageArgs args) override { return answer(m, args); }
  mervik::Answer ask_once_only(const mervik::Message& m, mervik::MessageArgs args) override { return answer(m, args); }
  unsigned asked = 0;

 private:
  mervik::Answer answer(const mervik::Message& m, mervik::MessageArgs args) {
    // Formatting checks the arguments the reader passes with each question.
    (void)mervik::format_message(m, mervik::kGerman, args);
    ++asked;
    return mervik::Answer::Yes;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto record = std::make_unique<mervik::SettingsRecord>();
  static auto again = std::make_unique<mervik::SettingsRecord>();
  const bool merge = size > 0 && (data[0] & 1);
  if (merge) mervik::reset_to_defaults(*record, mervik::kFrench);
  CountingPrompter prompter;
  mervik::DtsReader reader(data, size);
  if (!mervik::load_configuration(&reader, prompter, *record, !merge)) return 0;

  mervik::config::StringSink sink;
  if (!mervik::config::write_configuration(sink, *record)) std::abort();
  CountingPrompter second;
  mervik::DtsReader written(sink.text.data(), sink.text.size());
  if (!mervik::load_configuration(&written, second, *again, true) || second.asked != 0) std::abort();
  return 0;
}
