// mervik config diff [--json] [--strict] A B: the settings the two files set
// differently, with both values as the configurator's pages show them. Like diff(1):
// 0 when they set the same, 1 when they differ, 2 when the comparison could not be
// made. The readers' questions go to standard error, answered Yes, and do not change
// the status (--strict: a question ends the load, status 2).
#include "cli/command.hpp"
#include "cli/settings_listing_output.hpp"

namespace mervik::cli {

int run_config_diff(const std::vector<std::string>& args, Context& context) {
  ListingArgs a;
  if (!take_listing_args(args, 2, usage_of(run_config_diff), context, a)) return 2;
  static SettingsRecord first, second;  // large: kept out of the stack
  unsigned questions = 0;
  if (int status = read_configuration(a.files[0], a.strict, context, first, questions)) return status;
  if (int status = read_configuration(a.files[1], a.strict, context, second, questions)) return status;
  const std::vector<listing::SettingChange> changes = listing::diff_listings(
      listing::list_settings(first, context.language_index), listing::list_settings(second, context.language_index));
  const std::string text = a.json ? diff_json(changes, a.files[0], a.files[1], context.language_index)
                                  : diff_text(changes, context.language_index);
  if (int status = print_output(text, context)) return status;
  return changes.empty() ? 0 : 1;
}

}  // namespace mervik::cli
