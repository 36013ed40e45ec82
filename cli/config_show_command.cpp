// mervik config show [--json] [--strict] FILE: every setting the file sets, page by
// page as the configurator shows it, in the chosen language.
#include "cli/command.hpp"
#include "cli/settings_listing_output.hpp"

namespace mervik::cli {

int run_config_show(const std::vector<std::string>& args, Context& context) {
  ListingArgs a;
  if (!take_listing_args(args, 1, usage_of(run_config_show), context, a)) return 2;
  static SettingsRecord record;  // large: kept out of the stack
  unsigned questions = 0;
  if (int status = read_configuration(a.files[0], a.strict, context, record, questions)) return status;
  const listing::SettingsListing listed = listing::list_settings(record, context.language_index);
  const std::string text =
      a.json ? listing_json(listed, a.files[0], context.language_index) : listing_text(listed, context.language_index);
  if (int status = print_output(text, context)) return status;
  return questions > 0 ? 1 : 0;
}

}  // namespace mervik::cli
