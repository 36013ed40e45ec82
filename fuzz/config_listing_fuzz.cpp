// The listing behind `config show` and `config diff`, which reads files from anywhere:
// the input's two halves read as two configurations (as Open reads them, every question
// answered Yes), each listed as text and as JSON, and the two compared as text and as
// JSON, in a language chosen by the input. Every JSON must parse, and a file compared
// with itself differs in nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/settings_listing_output.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/listing/settings_diff.hpp"
#include "configurator/listing/settings_listing.hpp"
#include "tests/audit/json_tree.hpp"

namespace {

class YesPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
  mervik::Answer ask_once_only(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
};

mervik::listing::SettingsListing listed(const uint8_t* data, size_t size, mervik::SettingsRecord& record,
                                        uint8_t language) {
  YesPrompter prompter;
  mervik::DtsReader reader(data, size);
  (void)mervik::load_configuration(&reader, prompter, record, true);
  return mervik::listing::list_settings(record, language);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mervik;
  static auto a_record = std::make_unique<SettingsRecord>();
  static auto b_record = std::make_unique<SettingsRecord>();
  if (size == 0) return 0;
  const uint8_t language = data[0] % 4;
  const size_t half = size / 2;
  const listing::SettingsListing a = listed(data, half, *a_record, language);
  const listing::SettingsListing b = listed(data + half, size - half, *b_record, language);

  (void)cli::listing_text(a, language);
  if (!test::parse_json(cli::listing_json(a, "a\n\"DTS", language))) std::abort();
  const std::vector<listing::SettingChange> changes = listing::diff_listings(a, b);
  (void)cli::diff_text(changes, language);
  if (!test::parse_json(cli::diff_json(changes, "a.DTS", "b\\\x01.DTS", language))) std::abort();
  if (!listing::diff_listings(a, a).empty()) std::abort();  // a file against itself
  return 0;
}
