// mervik audit export: an audit file as an XML Spreadsheet 2003 workbook.
#include <memory>
#include <string>
#include <vector>

#include "audit/reading/audit_reader.hpp"
#include "audit/workbook/workbook_file.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/file_name_text.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "cli/output_file.hpp"

namespace mervik::cli {

namespace {

}  // namespace

// "--" ends the options and "--strict" sets strict mode. Any other argument longer than one
// character that starts with '-' is refused with status 2, so a lone "-" counts as a file name.
// Exactly two names must remain: the input and the output.
int run_audit_export(const std::vector<std::string>& arguments, Context& context) {
  std::vector<std::string> args;
  bool strict = false, options_end = false;
  for (const std::string& a : arguments) {
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a == "--strict") {
      strict = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return 2;
    } else {
      args.push_back(a);
    }
  }
  if (args.size() != 2) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage_of(run_audit_export))});
    return 2;
  }
  const std::string& in = args[0];
  const std::string& out = args[1];
  InputFile input;
  if (!input.open(in, context)) return 2;
  // The input's identity lets output_allowed refuse an output that is the same file as the input.
  const FileIdentity inputs[] = {input.identity()};
  if (!output_allowed(out, inputs, context)) return 2;

  // The reader's questions go to standard error, answered Yes unless --strict.
  auto data = std::make_unique<AuditData>();
  FilePrompter prompter(stderr, in, context.language_index, strict);
  int read_error = 0;
  const bool loaded = load_audit(input.fd(), prompter, *data, &read_error);
  // A read error is reported and returns 2 before `loaded` is looked at. A load that fails without
  // one ends with nothing written.
  if (report_read_error(in, read_error, true, context)) return 2;
  if (!loaded) {
    print_error(context, msg::cli_strict_not_written, {MessageArg(escaped_file_name(out))});
    return 2;
  }
  const int status = write_output(
      out, [&](int fd) { return write_workbook(fd, *data, context.language_index); }, inputs, context);
  if (status != 0) return status;
  // Status 1 means the file was written but at least one question was asked; 0 means none was.
  return prompter.questions() > 0 ? 1 : 0;
}

}  // namespace mervik::cli
