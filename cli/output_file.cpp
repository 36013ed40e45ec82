/*
 * Checks that an output path is not one of the inputs. It writes output either straight to
 * standard output or through save_file, mapping each save outcome other than Saved to one message
 * and status 2.
 */
#include "cli/output_file.hpp"

#include <sys/stat.h>
#include <unistd.h>


#include "cli/cli_messages.hpp"
#include "cli/config_cli_messages.hpp"
#include "cli/file_name_text.hpp"
#include "common/system_error_text.hpp"

namespace mervik::cli {

bool output_allowed(const std::string& path, std::span<const FileIdentity> inputs, const Context& context) {
  struct stat st;
  // A name that stat cannot reach, such as a file not yet created, cannot match an input's device
  // and inode. stat follows symbolic links, so a link to an input compares equal to that input.
  if (is_standard_output(path) || stat(path.c_str(), &st) != 0) return true;
  for (const FileIdentity& input : inputs)
    if (input == FileIdentity{st.st_dev, st.st_ino}) {
      print_error(context, msg::cli_output_is_input, {MessageArg(escaped_file_name(path))});
      return false;
    }
  return true;
}

int write_output(const std::string& path, const ContentWriter& write, std::span<const FileIdentity> inputs,
                 const Context& context) {
  if (is_standard_output(path)) {
    // The writer returns 0 or an errno, and that errno is the one shown in the message.
    if (int error = write(STDOUT_FILENO)) {
      print_error(context, msg::cli_cannot_write_stdout,
                  {MessageArg(system_error_text(error, context.language_index))});
      return 2;
    }
    return 0;
  }
  const SaveResult result = save_file(path, write, inputs);
  const MessageArg name(escaped_file_name(path));
  switch (result.outcome) {
    case SaveOutcome::Saved: return 0;
    case SaveOutcome::NotRegularFile: print_error(context, msg::cli_output_not_regular, {name}); break;
    case SaveOutcome::ReadOnly: print_error(context, msg::cli_output_read_only, {name}); break;
    case SaveOutcome::TargetIsInput: print_error(context, msg::cli_output_is_input, {name}); break;
    // Both failures carry an errno in result.error and share one message.
    case SaveOutcome::CannotCreate:
    case SaveOutcome::WriteFailed:
      print_error(context, msg::cli_cannot_write,
                  {name, MessageArg(system_error_text(result.error, context.language_index))});
      break;
  }
  // Every outcome except Saved reaches this return after printing its message.
  return 2;
}

}  // namespace mervik::cli
