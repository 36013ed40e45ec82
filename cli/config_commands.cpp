// mervik config rewrite IN OUT and mervik config merge BASE OVERLAY OUT: open,
// merge and save configuration files as the configurator does, without a window.
// The reader's questions go to standard error and are answered "Yes".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/config_cli_messages.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "common/dts_reader.hpp"
#include "configurator/dts/atomic_save.hpp"
#include "configurator/dts/config_reader.hpp"

namespace mervik::cli {

namespace {

constexpr std::string_view kRewriteUsage = "config rewrite [--lang ru|en|de|fr] IN OUT";
constexpr std::string_view kMergeUsage = "config merge [--lang ru|en|de|fr] BASE OVERLAY OUT";

// The plain arguments; false (with the message) for an option this command lacks or
// a wrong count.
bool take_files(const std::vector<std::string>& args, size_t count, std::string_view usage, const Context& context,
                std::vector<std::string>& files) {
  bool options_end = false;
  for (const std::string& a : args) {
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return false;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != count) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage)});
    return false;
  }
  return true;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Opens a file for reading; reports a failure.
int open_input(const std::string& path, const Context& context) {
  int fd = open_for_reading(path);
  if (fd < 0) print_error(context, msg::cli_cannot_open, {MessageArg(path), MessageArg(std::strerror(errno))});
  return fd;
}

// Loads `path` into `record`: from empty (Open) or laid over `document` (Merge).
// 0 on success, else the exit status.
int load(const std::string& path, const Context& context, SettingsRecord& record, const SettingsRecord* document) {
  int fd = open_input(path, context);
  if (fd < 0) return 2;
  FilePrompter prompter(stderr, path, context.language_index, false);
  bool loaded;
  if (document) {
    DtsReader reader(fd);
    loaded = merge_configuration(reader, prompter, *document, record);
  } else {
    loaded = load_configuration_file(fd, prompter, record, true);
  }
  close(fd);
  if (!loaded) {
    print_error(context, msg::cli_load_ended, {MessageArg(path)});
    return 1;
  }
  return 0;
}

int save(const std::string& path, const SettingsRecord& record, const Context& context) {
  int error = 0;
  if (!save_configuration_file(path, record, error)) {
    print_error(context, msg::cli_cannot_write, {MessageArg(path), MessageArg(std::strerror(error))});
    return 2;
  }
  return 0;
}

// An output that names one of the inputs would overwrite it.
bool output_is_an_input(const std::vector<std::string>& files, const Context& context) {
  const std::string& out = files.back();
  for (size_t i = 0; i + 1 < files.size(); ++i)
    if (same_file(files[i], out)) {
      print_error(context, msg::cli_output_is_input, {MessageArg(out)});
      return true;
    }
  return false;
}

int run_rewrite(const std::vector<std::string>& args, Context& context) {
  std::vector<std::string> files;
  if (!take_files(args, 2, kRewriteUsage, context, files)) return 2;
  if (output_is_an_input(files, context)) return 2;
  static SettingsRecord record;  // large: kept out of the stack
  if (int status = load(files[0], context, record, nullptr)) return status;
  return save(files[1], record, context);
}

int run_merge(const std::vector<std::string>& args, Context& context) {
  std::vector<std::string> files;
  if (!take_files(args, 3, kMergeUsage, context, files)) return 2;
  if (output_is_an_input(files, context)) return 2;
  static SettingsRecord document, working;
  if (int status = load(files[0], context, document, nullptr)) return status;
  if (int status = load(files[1], context, working, &document)) return status;
  return save(files[2], working, context);
}

const bool registered_rewrite = register_command(
    {{"config", "rewrite"}, kRewriteUsage,
     "Opens IN as the configurator's Open does (questions on standard error, answered Yes) and saves it as OUT.",
     run_rewrite});
const bool registered_merge = register_command(
    {{"config", "merge"}, kMergeUsage,
     "Opens BASE, lays OVERLAY over it as the configurator's Merge does, and saves the result as OUT.",
     run_merge});

}  // namespace

}  // namespace mervik::cli
