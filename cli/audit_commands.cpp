// mervik audit export: an audit file as an XML Spreadsheet 2003 workbook.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "audit/audit_reader.hpp"
#include "audit/workbook_export.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"

namespace mervik::cli {

namespace {

constexpr std::string_view kExportUsage = "audit export [--lang L] IN OUT.xml";

// Answers every reader question Yes, as the command-line tool does, and shows it
// on standard error so that nothing the reader found goes unseen.
class AnswerYesPrompter : public Prompter {
 public:
  AnswerYesPrompter(const Context& context, std::string file) : context_(context), file_(std::move(file)) {}
  Answer ask_continue(const Message& text, MessageArgs args) override { return show(text, args); }
  Answer ask_once_only(const Message& text, MessageArgs args) override { return show(text, args); }

 private:
  Answer show(const Message& text, MessageArgs args) {
    std::fprintf(stderr, "%s: %s\n", file_.c_str(), format_message(text, context_.language_index, args).c_str());
    return Answer::Yes;
  }
  const Context& context_;
  std::string file_;
};

// Writes the workbook beside `path` and puts it in place only when it is complete.
bool write_workbook_atomically(const std::string& path, const AuditData& data, uint8_t language, int& error) {
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = errno;
    return false;
  }
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0 && export_workbook(fd, data, language) && fsync(fd) == 0;
  if (!ok) error = errno ? errno : EIO;
  if (close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) unlink(temp.c_str());
  return ok;
}

int run_export(const std::vector<std::string>& arguments, Context& context) {
  std::vector<std::string> args = arguments;
  if (!take_language_option(args, context)) return 2;
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return 2;
    }
  if (args.size() != 2) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(kExportUsage)});
    return 2;
  }
  const std::string& in = args[0];
  const std::string& out = args[1];
  int fd = open(in.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    print_error(context, msg::cli_cannot_open, {MessageArg(in), MessageArg(std::strerror(errno))});
    return 1;
  }
  struct stat st{};
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    print_error(context, msg::cli_cannot_open, {MessageArg(in), MessageArg(std::strerror(EISDIR))});
    return 1;
  }
  auto data = std::make_unique<AuditData>();
  AnswerYesPrompter prompter(context, in);
  const bool loaded = load_audit(fd, prompter, *data);
  close(fd);
  if (!loaded) {
    print_error(context, msg::cli_load_ended, {MessageArg(in)});
    return 1;
  }
  int error = 0;
  if (!write_workbook_atomically(out, *data, context.language_index, error)) {
    print_error(context, msg::cli_cannot_write, {MessageArg(out), MessageArg(std::strerror(error))});
    return 1;
  }
  return 0;
}

const bool registered = register_command({{"audit", "export"}, kExportUsage,
                                          "Write an audit file as an XML Spreadsheet 2003 workbook", run_export});

}  // namespace

}  // namespace mervik::cli
