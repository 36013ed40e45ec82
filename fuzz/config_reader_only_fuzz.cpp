// The configuration reader alone, fast: arbitrary bytes read into the empty record
// (Open) or over the default record (Merge), every question answered Yes so the whole
// input is read. The round-trip target beside it also writes and reads every load
// again, and so tries far fewer inputs in the same time.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "configurator/dts/config_reader.hpp"
#include "configurator/model/defaults.hpp"

namespace {

// Yes at once: the round-trip target formats every question, this one only reads.
class YesPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
  mervik::Answer ask_once_only(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto record = std::make_unique<mervik::SettingsRecord>();
  static auto defaults = [] {
    auto r = std::make_unique<mervik::SettingsRecord>();
    mervik::reset_to_defaults(*r, mervik::kEnglish);
    return r;
  }();
  YesPrompter prompter;
  mervik::DtsReader reader(data, size);
  // Every question is answered Yes: only the end of the input ends the load.
  bool loaded = size > 0 && (data[0] & 1) ? mervik::merge_configuration(reader, prompter, *defaults, *record)
                                          : mervik::load_configuration(&reader, prompter, *record, true);
  if (!loaded) __builtin_trap();
  return 0;
}
