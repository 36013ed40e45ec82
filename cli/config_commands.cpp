// mervik config rewrite IN OUT and mervik config merge BASE OVERLAY OUT: open,
// merge and save configuration files as the configurator does, without a window.
// The reader's questions go to standard error and are answered "Yes" (with --strict
// the first one is answered "No" and nothing is written).
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/file_name_text.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "cli/output_file.hpp"
#include "common/dts_reader.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/configuration_save.hpp"

namespace mervik::cli {

namespace {

// The plain arguments and --strict; false (with the message) for an option this
// command lacks or a wrong count.
bool take_files(const std::vector<std::string>& args, size_t count, std::string_view usage, const Context& context,
                std::vector<std::string>& files, bool& strict) {
  bool options_end = false;
  for (const std::string& a : args) {
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a == "--strict") {
      strict = true;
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

// One run of a configuration command: the inputs it opened and what their loads asked.
struct Run {
  const Context& context;
  bool strict = false;
  std::vector<FileIdentity> inputs;
  unsigned questions = 0;
};

// Loads the open `input` into `record`: from empty (Open) or laid over `document`
// (Merge). 0 on success, else the exit status (the message is out).
int load(const std::string& path, InputFile& input, Run& run, SettingsRecord& record, const SettingsRecord* document,
         const std::string& output) {
  FilePrompter prompter(stderr, path, run.context.language_index, run.strict);
  DtsReader reader(input.fd());
  const bool loaded = document ? merge_configuration(reader, prompter, *document, record)
                               : load_configuration(&reader, prompter, record, true);
  run.questions += prompter.questions();
  if (report_read_error(path, reader.read_error(), true, run.context)) return 2;
  if (!loaded) {
    // Only --strict ends a load: every question is answered Yes otherwise.
    print_error(run.context, msg::cli_strict_not_written, {MessageArg(escaped_file_name(output))});
    return 2;
  }
  return 0;
}

int save(const std::string& path, const SettingsRecord& record, const Run& run) {
  int status = write_output(path, [&](int fd) { return write_configuration_to(fd, record); }, run.inputs, run.context);
  if (status != 0) return status;
  return run.questions > 0 ? 1 : 0;
}

// Opens every input (all but the last file) and checks that the output is none of them.
bool open_inputs(const std::vector<std::string>& files, std::vector<InputFile>& inputs, Run& run) {
  for (size_t i = 0; i + 1 < files.size(); ++i) {
    if (!inputs[i].open(files[i], run.context)) return false;
    run.inputs.push_back(inputs[i].identity());
  }
  return output_allowed(files.back(), run.inputs, run.context);
}

}  // namespace

int run_config_rewrite(const std::vector<std::string>& args, Context& context) {
  Run run{context};
  std::vector<std::string> files;
  if (!take_files(args, 2, usage_of(run_config_rewrite), context, files, run.strict)) return 2;
  std::vector<InputFile> inputs(1);
  if (!open_inputs(files, inputs, run)) return 2;
  static SettingsRecord record;  // large: kept out of the stack
  if (int status = load(files[0], inputs[0], run, record, nullptr, files[1])) return status;
  return save(files[1], record, run);
}

int run_config_merge(const std::vector<std::string>& args, Context& context) {
  Run run{context};
  std::vector<std::string> files;
  if (!take_files(args, 3, usage_of(run_config_merge), context, files, run.strict)) return 2;
  std::vector<InputFile> inputs(2);
  if (!open_inputs(files, inputs, run)) return 2;
  static SettingsRecord document, working;
  if (int status = load(files[0], inputs[0], run, document, nullptr, files[2])) return status;
  if (int status = load(files[1], inputs[1], run, working, &document, files[2])) return status;
  return save(files[2], working, run);
}

}  // namespace mervik::cli
