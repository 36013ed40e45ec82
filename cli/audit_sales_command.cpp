// mervik audit sales: what sold where, one row per machine and product over any number
// of audit files, as a table or as a CSV file for a spreadsheet.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "audit/reading/audit_messages.hpp"
#include "audit/reading/audit_reader.hpp"
#include "audit/sales/sales_listing.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "cli/output_file.hpp"
#include "cli/question_buffer.hpp"
#include "common/message_append.hpp"

namespace mervik::cli {

namespace {

enum class FileResult { Clean, Questions, Failed };

// Counts the product lines the reader refuses (PA1 with a product number that is no
// cell of ours, or none): their vends are not in the list.
class SalesPrompter : public FilePrompter {
 public:
  using FilePrompter::FilePrompter;
  Answer ask_continue(const Message& text, MessageArgs args) override {
    if (&text == &msg::audit::e_pa101 || &text == &msg::audit::pa101_empty) ++refused_;
    return FilePrompter::ask_continue(text, args);
  }
  unsigned product_lines_refused() const { return refused_; }

 private:
  unsigned refused_ = 0;
};

// Reads one audit file into `sales`; a file that cannot be opened or read, or that
// --strict ends, is reported and left out.
FileResult read_sales(const std::string& path, bool strict, AuditData& data, MachineSales& sales,
                      unsigned& left_out, const Context& context) {
  InputFile input;
  if (!input.open(path, context)) return FileResult::Failed;
  SalesPrompter prompter(stderr, path, context.language_index, strict);
  int read_error = 0;
  const bool loaded = load_audit(input.fd(), prompter, data, &read_error);
  if (report_read_error(path, read_error, false, context)) return FileResult::Failed;
  if (!loaded) {
    print_file_error(context, path, msg::cli_load_ended);
    return FileResult::Failed;
  }
  sales = machine_sales(data, context.language_index);
  left_out = prompter.product_lines_refused();
  if (left_out > 0) {
    // After the file's questions, in their buffer: the vends these lines had are not listed.
    std::string& lines = question_lines(stderr);
    const MessageArg count[] = {MessageArg(left_out)};
    lines += quoted_file_name(path);
    lines += ": ";
    append_message(lines, msg::cli_products_left_out, context.language_index, count);
    lines += '\n';
  }
  return prompter.questions() > 0 ? FileResult::Questions : FileResult::Clean;
}

int write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace

int run_audit_sales(const std::vector<std::string>& arguments, Context& context) {
  std::vector<std::string> files;
  std::string csv;
  bool strict = false, options_end = false, want_csv = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a == "--strict") {
      strict = true;
    } else if (!options_end && (a == "--csv" || a.rfind("--csv=", 0) == 0)) {
      if (a == "--csv" && i + 1 >= arguments.size()) {
        print_error(context, msg::cli_option_needs_value, {MessageArg("--csv")});
        return 2;
      }
      csv = a == "--csv" ? arguments[++i] : a.substr(6);
      want_csv = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty() || (want_csv && csv.empty())) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage_of(run_audit_sales))});
    return 2;
  }
  // The output may not be one of the inputs; the identities come from the names, as
  // the files are opened one at a time later (a thousand open files would be too many).
  std::vector<FileIdentity> inputs;
  for (const std::string& file : files) {
    struct stat st;
    if (stat(file.c_str(), &st) == 0) inputs.push_back({st.st_dev, st.st_ino});
  }
  if (want_csv && !output_allowed(csv, inputs, context)) return 2;

  auto data = std::make_unique<AuditData>();  // large: not on the stack
  std::vector<MachineSales> machines;
  std::string text;
  if (want_csv) append_sales_csv_header(text, context.language_index);
  int status = 0;
  size_t read = 0;
  uint64_t left_out = 0, files_left_out = 0;
  for (const std::string& file : files) {
    MachineSales sales;
    unsigned file_left_out = 0;
    switch (read_sales(file, strict, *data, sales, file_left_out, context)) {
      case FileResult::Failed: status = 2; continue;
      case FileResult::Questions: status = std::max(status, 1); break;
      case FileResult::Clean: break;
    }
    left_out += file_left_out;
    files_left_out += file_left_out > 0;
    // The CSV grows file by file; the table needs every row for its column widths.
    if (want_csv) append_sales_csv_rows(text, sales, context.language_index);
    else machines.push_back(std::move(sales));
    ++read;
  }
  flush_questions();
  if (left_out > 0) {
    const MessageArg totals[] = {MessageArg(left_out), MessageArg(files_left_out)};
    std::fprintf(stderr, "%s\n",
                 format_message(msg::cli_products_left_out_total, context.language_index, totals).c_str());
  }
  // When no file could be read there is nothing to list, and a file that was there stays.
  if (read == 0) return 2;
  if (!want_csv) text = sales_table(machines, context.language_index);
  const int written =
      write_output(want_csv ? csv : "-", [&](int fd) { return write_all(fd, text); }, inputs, context);
  return written != 0 ? written : status;
}

}  // namespace mervik::cli
