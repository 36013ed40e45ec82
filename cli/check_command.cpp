// mervik check [--lang L] [--strict] FILE...: reads each file with the reader its
// content calls for and lists every question the reader asks.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "audit/audit_reader.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/config_cli_messages.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "common/file_classification.hpp"
#include "configurator/dts/config_reader.hpp"

namespace mervik::cli {

namespace {

constexpr std::string_view kUsage = "check [--lang ru|en|de|fr] [--strict] FILE...";

enum class CheckResult { Clean, Questions, NotOpened, NotChecked };

// ---- Audit files -----------------------------------------------------------
// Reads an audit file with the audit reader, asking `prompter`.
CheckResult check_audit_file(const std::string& path, int fd, FilePrompter& prompter, const Context& context) {
  (void)path;
  (void)context;
  auto data = std::make_unique<AuditData>();  // large: not on the stack
  load_audit(fd, prompter, *data);
  return prompter.questions() == 0 ? CheckResult::Clean : CheckResult::Questions;
}
// ---------------------------------------------------------------------------

CheckResult check_configuration_file(int fd, FilePrompter& prompter) {
  SettingsRecord record{};
  load_configuration_file(fd, prompter, record, true);
  return prompter.questions() == 0 ? CheckResult::Clean : CheckResult::Questions;
}

CheckResult check_file(const std::string& path, bool strict, const Context& context) {
  int fd = open_for_reading(path);
  if (fd < 0) {
    print_error(context, msg::cli_cannot_open, {MessageArg(path), MessageArg(std::strerror(errno))});
    return CheckResult::NotOpened;
  }
  FilePrompter prompter(stdout, path, context.language_index, strict);
  CheckResult result = classify_dts_file(path) == DtsFileKind::Audit
                           ? check_audit_file(path, fd, prompter, context)
                           : check_configuration_file(fd, prompter);
  close(fd);
  if (result == CheckResult::Clean && prompter.questions() == 0) std::printf("%s: ok\n", path.c_str());
  if (strict && prompter.questions() > 0)
    std::printf("%s\n", format_message(msg::cli_load_ended, context.language_index, {{MessageArg(path)}}).c_str());
  return result;
}

int run_check(const std::vector<std::string>& args, Context& context) {
  bool strict = false;
  std::vector<std::string> files;
  bool options_end = false;
  for (const std::string& a : args) {
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a == "--strict") {
      strict = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(kUsage)});
    return 2;
  }
  int status = 0;
  for (const std::string& file : files) {
    switch (check_file(file, strict, context)) {
      case CheckResult::Clean:
      case CheckResult::NotChecked: break;
      case CheckResult::Questions: status = std::max(status, 1); break;
      case CheckResult::NotOpened: status = 2; break;
    }
  }
  std::fflush(stdout);
  return status;
}

const bool registered = register_command(
    {{"check"}, kUsage,
     "Reads each file and lists every question its reader asks (FILE: MESSAGE); exit 0 when none, "
     "1 when some, 2 when a file cannot be opened. --strict stops each file at its first question.",
     run_check});

}  // namespace

}  // namespace mervik::cli
