#pragma once
// What `config show` and `config diff` share: reading a configuration as Open does,
// and the listing as text or as JSON.
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "configurator/listing/settings_diff.hpp"
#include "configurator/listing/settings_listing.hpp"

namespace mervik::cli {

// The options of both commands: --json, --strict and the files.
struct ListingArgs {
  bool json = false;
  bool strict = false;
  std::vector<std::string> files;
};
// False (with the message) for an option these commands lack or a wrong count.
bool take_listing_args(const std::vector<std::string>& args, size_t count, std::string_view usage,
                       const Context& context, ListingArgs& out);

// Opens and reads a configuration as the configurator's Open does (questions on standard
// error, answered Yes; --strict: the first ends the load). 0 with `questions` counted,
// or 2 after the message.
int read_configuration(const std::string& path, bool strict, const Context& context, SettingsRecord& record,
                       unsigned& questions);

std::string listing_text(const listing::SettingsListing& listing, uint8_t language);
std::string listing_json(const listing::SettingsListing& listing, const std::string& file, uint8_t language);
std::string diff_text(const std::vector<listing::SettingChange>& changes, uint8_t language);
std::string diff_json(const std::vector<listing::SettingChange>& changes, const std::string& a, const std::string& b,
                      uint8_t language);

// Writes the text to standard output; 0, or 2 after the message.
int print_output(const std::string& text, const Context& context);

}  // namespace mervik::cli
