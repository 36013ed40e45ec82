// mervik audit show: an audit file as the viewer's pages show it (text), or the whole
// audit record as JSON (--json).
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "audit/json/audit_json.hpp"
#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_reader.hpp"
#include "audit/reading/printable_text.hpp"
#include "audit/sales/sales_listing.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/file_name_text.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "cli/output_file.hpp"

namespace mervik::cli {

namespace {

// The pages in the viewer's tab order: a form page as "label value" lines, a list page
// as tab-separated rows under its headers, the Sales page as the sales table. Product
// pages list every product, blocked and unnamed ones included. Machine texts are
// shown printable: a file cannot send escape sequences to the terminal, nor shift the
// columns with a tab.
std::string pages_text(const AuditData& data, uint8_t lang) {
  std::string out;
  auto line = [&](const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
      if (i) out += '\t';
      append_printable(out, cells[i]);
    }
    out += '\n';
  };
  for (AuditPage page : audit_tabs(data)) {
    if (!out.empty()) out += '\n';
    out += "== " + std::string(message_text(audit_page_title(page), lang)) + " ==\n";
    PageForm form;
    PageList list;
    switch (page) {
      case AuditPage::VmData: form = vm_data_form(data, lang); break;
      case AuditPage::Dates: form = dates_form(data, lang); break;
      case AuditPage::Powers: form = powers_form(data, lang); break;
      case AuditPage::Common: list = common_list(data, lang); break;
      case AuditPage::Coins: list = coins_list(data, lang); break;
      case AuditPage::Bills: list = bills_list(data, lang); break;
      case AuditPage::Events: list = events_list(data, lang); break;
      case AuditPage::Results: list = results_list(data, lang); break;
      case AuditPage::Sales: {
        const MachineSales sales[] = {machine_sales(data, lang)};
        out += sales_table(sales, lang);
        continue;
      }
      default: list = products_list(data, page, {.show_blocked = true, .show_unnamed = true}, lang);
    }
    for (const PageGroup& group : form) {
      if (!group.title.empty()) {
        out += '[';
        append_printable(out, group.title);
        out += "]\n";
      }
      for (const PageField& field : group.fields) {
        append_printable(out, field.label);
        out += ' ';
        append_printable(out, field.value);
        out += '\n';
      }
    }
    if (!list.headers.empty()) line(list.headers);
    for (const auto& row : list.rows) line(row);
  }
  return out;
}

int write_text(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace

int run_audit_show(const std::vector<std::string>& arguments, Context& context) {
  std::vector<std::string> args;
  bool strict = false, json = false, options_end = false;
  for (const std::string& a : arguments) {
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a == "--strict") {
      strict = true;
    } else if (!options_end && a == "--json") {
      json = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return 2;
    } else {
      args.push_back(a);
    }
  }
  if (args.empty() || args.size() > 2) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage_of(run_audit_show))});
    return 2;
  }
  const std::string& in = args[0];
  const std::string out = args.size() == 2 ? args[1] : "-";
  InputFile input;
  if (!input.open(in, context)) return 2;
  const FileIdentity inputs[] = {input.identity()};
  if (!output_allowed(out, inputs, context)) return 2;

  // The reader's questions go to standard error, answered Yes unless --strict.
  auto data = std::make_unique<AuditData>();
  FilePrompter prompter(stderr, in, context.language_index, strict);
  int read_error = 0;
  const bool loaded = load_audit(input.fd(), prompter, *data, &read_error);
  if (report_read_error(in, read_error, true, context)) return 2;
  if (!loaded) {
    print_error(context, msg::cli_strict_not_written,
                {MessageArg(is_standard_output(out) ? std::string("-") : escaped_file_name(out))});
    return 2;
  }
  const std::string text =
      json ? audit_json(*data, context.language_index) : pages_text(*data, context.language_index);
  const int status = write_output(out, [&](int fd) { return write_text(fd, text); }, inputs, context);
  if (status != 0) return status;
  return prompter.questions() > 0 ? 1 : 0;
}

}  // namespace mervik::cli
