// mervik check [--lang L] [--strict] FILE...: reads each file with the reader its
// content calls for and lists every question the reader asks.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "audit/reading/audit_reader.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/file_name_text.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "cli/question_buffer.hpp"
#include "common/file_classification.hpp"
#include "common/system_error_text.hpp"
#include "configurator/dts/config_reader.hpp"

namespace mervik::cli {

namespace {

enum class CheckResult { Clean, Questions, NotRead };

// Reads the open file with the reader its content calls for; true when the reads
// went through (the reader's questions are in `prompter`), false after a read error
// (reported).
bool check_content(const std::string& path, int fd, FilePrompter& prompter, const Context& context) {
  DtsFileKind kind;
  {
    DtsReader scan(fd);
    kind = classify_dts(scan);
    if (report_read_error(path, scan.read_error(), false, context)) return false;
  }
  if (lseek(fd, 0, SEEK_SET) != 0) return !report_read_error(path, errno, false, context);
  int read_error = 0;
  if (kind == DtsFileKind::Audit) {
    auto data = std::make_unique<AuditData>();  // large: not on the stack
    load_audit(fd, prompter, *data, &read_error);
  } else {
    static SettingsRecord record;  // large: kept out of the stack
    load_configuration_file(fd, prompter, record, true, &read_error);
  }
  return !report_read_error(path, read_error, false, context);
}

CheckResult check_file(const std::string& path, bool strict, const Context& context) {
  InputFile input;
  if (!input.open(path, context)) return CheckResult::NotRead;
  FilePrompter prompter(stdout, path, context.language_index, strict);
  if (!check_content(path, input.fd(), prompter, context)) return CheckResult::NotRead;
  flush_questions();  // the file's questions before its last line
  const std::string name = quoted_file_name(path);
  if (prompter.questions() == 0) {
    std::printf("%s: ok\n", name.c_str());
    return CheckResult::Clean;
  }
  if (strict)
    std::printf("%s\n", file_line(name, message_text(msg::cli_load_ended, context.language_index)).c_str());
  return CheckResult::Questions;
}

}  // namespace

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
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage_of(run_check))});
    return 2;
  }
  int status = 0;
  for (const std::string& file : files) {
    switch (check_file(file, strict, context)) {
      case CheckResult::Clean: break;
      case CheckResult::Questions: status = std::max(status, 1); break;
      case CheckResult::NotRead: status = 2; break;
    }
    // The lines of each file before the next file's errors. The report is the
    // command's result: when it cannot be written, nothing was done.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      const int error = question_write_error() ? question_write_error() : errno ? errno : EIO;
      print_error(context, msg::cli_cannot_write_stdout, {MessageArg(system_error_text(error, context.language_index))});
      return 2;
    }
  }
  return status;
}

}  // namespace mervik::cli
