// mervik config new (--defaults | --empty) [--lang L] OUT: writes the configuration a
// new document holds, as the configurator's "New (defaults)" and "New (empty)" make
// it; the default drinks are named in the chosen language.
#include <string>
#include <vector>

#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/config_new_messages.hpp"
#include "cli/output_file.hpp"
#include "common/message.hpp"
#include "configurator/dts/configuration_save.hpp"
#include "configurator/model/defaults.hpp"

namespace mervik::cli {

int run_config_new(const std::vector<std::string>& args, Context& context) {
  int defaults = 0, empty = 0;
  bool options_end = false;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a == "--defaults") {
      ++defaults;
    } else if (!options_end && a == "--empty") {
      ++empty;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (defaults + empty != 1) {
    print_error(context, msg::cli_new_kind, {});
    return 2;
  }
  if (files.size() != 1) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage_of(run_config_new))});
    return 2;
  }
  static SettingsRecord record;  // large: kept out of the stack
  if (defaults)
    reset_to_defaults(record, context.language_index);
  else
    reset_to_empty(record);
  return write_output(files[0], [&](int fd) { return write_configuration_to(fd, record); }, {}, context);
}

}  // namespace mervik::cli
