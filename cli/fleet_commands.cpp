// mervik fleet import | sales | visits | machines: the fleet history, kept in an
// SQLite file of the user or on a company's PostgreSQL server.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "audit/reading/audit_reader.hpp"
#include "audit/history/fleet_listing.hpp"
#include "audit/history/history_messages.hpp"
#include "audit/history/history_store.hpp"
#include "cli/cli_messages.hpp"
#include "cli/command.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "cli/output_file.hpp"
#include "common/dts_reader.hpp"

namespace mervik::cli {

namespace {

namespace h = msg::history;
using history::DbError;
using history::HistoryStore;

// The values parse collects. want_csv is kept apart from csv so that "--csv=" with an empty value
// still counts as given and is rejected, rather than read as no CSV at all.
struct Options {
  std::string db, from, to, machine, csv;
  bool want_csv = false, json = false, strict = false;
  std::vector<std::string> files;
};

// Checks only the YYYY-MM-DD shape: exactly ten characters, dashes at 4 and 7, month 1 to 12 and
// day 1 to 31 whatever the month. sscanf must fill exactly three fields, so the trailing %c
// rejects anything read after the day.
bool is_day(const std::string& d) {
  int y, m, day;
  char end;
  return d.size() == 10 && std::sscanf(d.c_str(), "%4d-%2d-%2d%c", &y, &m, &day, &end) == 3 && d[4] == '-' &&
         d[7] == '-' && m >= 1 && m <= 12 && day >= 1 && day <= 31;
}

// Reads the options a command allows (`allowed`: the option names); false after the
// message when the arguments are wrong.
bool parse(const std::vector<std::string>& args, std::initializer_list<std::string_view> allowed, bool files,
           std::string_view usage, Options& o, const Context& context) {
  // Once "--" has been seen, every later argument is a file, even one starting with "-". A lone
  // "-" is shorter than 2, so it is never an option and is always taken as a file name.
  bool options_end = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!options_end && a == "--") {
      options_end = true;
      continue;
    }
    if (options_end || a.size() < 2 || a[0] != '-') {
      if (!files) {
        print_error(context, msg::cli_wrong_arguments, {MessageArg(usage)});
        return false;
      }
      o.files.push_back(a);
      continue;
    }
    // "--name=value" is split at the first "=", so "--db=a=b" gives name "--db" and value "a=b".
    // Only the name is checked against allowed, and an unknown one is reported with the whole
    // argument.
    const size_t equals = a.find('=');
    const std::string name = a.substr(0, equals);
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return false;
    }
    // --json and --strict take no value: they never consume the next argument, and any text after
    // an "=" on them is not read.
    if (name == "--json" || name == "--strict") {
      (name == "--json" ? o.json : o.strict) = true;
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = a.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Without "=", the next argument is the value whatever it looks like, so "--db --json" sets
      // db to "--json". An option given as the last argument has nothing to take and fails.
      value = args[++i];
    } else {
      print_error(context, msg::cli_option_needs_value, {MessageArg(name)});
      return false;
    }
    // A repeated option keeps its last value.
    if (name == "--db") o.db = value;
    else if (name == "--from") o.from = value;
    else if (name == "--to") o.to = value;
    else if (name == "--machine") o.machine = value;
    else if (name == "--csv") o.csv = value, o.want_csv = true;
  }
  // These checks run after every argument is read: each given day must pass is_day, --csv needs a
  // non-empty target and excludes --json, and a command that takes files needs at least one.
  const bool bad_days = (!o.from.empty() && !is_day(o.from)) || (!o.to.empty() && !is_day(o.to));
  if (bad_days || (o.want_csv && (o.csv.empty() || o.json)) || (files && o.files.empty())) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage)});
    return false;
  }
  return true;
}

// An empty --db means the default history. make_folder is passed on to default_history_location;
// it is true only on the import path, which writes.
std::string location_of(const Options& o, bool make_folder) {
  return o.db.empty() ? history::default_history_location(make_folder) : o.db;
}

// The history's own words for where it is: a server's address without its password.
std::string shown_location(const std::string& location) {
  if (!history::is_server_location(location)) return quoted_file_name(location);
  const size_t scheme = location.find("://") + 3, at = location.find('@', scheme);
  const size_t colon = location.find(':', scheme);
  if (at == std::string::npos || colon == std::string::npos || colon > at) return location;
  return location.substr(0, colon) + ":***" + location.substr(at);
}

// Prints the error with the shown location and its detail, and returns 2 so a caller can return
// the result directly as the exit status.
int database_failure(const std::string& location, const DbError& e, const Context& context) {
  print_error(context, h::database_fault(e.fault), {MessageArg(shown_location(location)), MessageArg(e.detail)});
  return 2;
}

// On failure this prints the error and returns null. A non-empty upgrade_copy is reported by name,
// but the opened store is still returned.
std::unique_ptr<HistoryStore> open_store(const std::string& location, bool writing, const Context& context) {
  DbError e;
  auto store = HistoryStore::open(location, writing, e);
  if (!store) {
    database_failure(location, e, context);
    return nullptr;
  }
  if (!store->upgrade_copy().empty())
    print_error(context, h::upgraded, {MessageArg(quoted_file_name(store->upgrade_copy()))});
  return store;
}

// The callback loops over partial writes and retries after EINTR. It returns 0 once every byte is
// out, or an errno value otherwise, with ENOSPC standing for a write that wrote nothing.
int write_text(const std::string& path, const std::string& text, const Context& context) {
  return write_output(
      path,
      [&](int fd) {
        size_t done = 0;
        while (done < text.size()) {
          ssize_t n = ::write(fd, text.data() + done, text.size() - done);
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) return n < 0 ? errno : ENOSPC;
          done += static_cast<size_t>(n);
        }
        return 0;
      },
      {}, context);
}

// Prints one line in the chosen language on standard output. The progress and summary lines go
// here, while the prompter's questions go to standard error.
void say(const Context& context, const Message& m, std::initializer_list<MessageArg> args) {
  std::printf("%s\n", format_message(m, context.language_index, std::vector<MessageArg>(args)).c_str());
}

// Reads the whole file; false after the message when it cannot be read.
bool read_whole(const std::string& path, InputFile& input, std::string& bytes, const Context& context) {
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(input.fd(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // The file is appended in 64 KiB reads until end of file. A read error ends it with the
    // negation of report_read_error's result.
    if (n < 0) return !report_read_error(path, errno, false, context);
    if (n == 0) return true;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

// Each FILE is read, loaded as an audit with its own prompter, snapshotted and stored, in turn.
// The exit status is 0; it is raised to 1 when a reader asked questions, and set to 2 when a file
// could not be read or loaded, the store refused it, or the database failed.
int run_fleet_import(const std::vector<std::string>& args, Context& context) {
  Options o;
  if (!parse(args, {"--db", "--strict"}, true, usage_of(run_fleet_import), o, context)) return 2;
  const std::string location = location_of(o, true);
  auto store = open_store(location, true, context);
  if (!store) return 2;
  // One AuditData serves every file of the loop.
  auto data = std::make_unique<AuditData>();  // large: not on the stack
  unsigned added = 0, already = 0, refused = 0, unread = 0;
  int status = 0;
  for (const std::string& file : o.files) {
    InputFile input;
    std::string bytes;
    // An unreadable file is counted and skipped, and the later files are still imported.
    if (!input.open(file, context) || !read_whole(file, input, bytes, context)) {
      ++unread;
      status = 2;
      continue;
    }
    // st starts zeroed and fstat's result is not checked, so a failed fstat passes an mtime of 0
    // to snapshot_audit.
    struct stat st {};
    ::fstat(input.fd(), &st);
    // The prompter lives for one iteration. Its destructor writes the file's buffered questions on
    // every way out of the loop body, including continue and break.
    FilePrompter prompter(stderr, file, context.language_index, o.strict);
    DtsReader reader(bytes.data(), bytes.size());
    // With --strict the prompter refuses the first question, so load_audit fails and the file
    // counts as unread with status 2.
    if (!load_audit(reader, prompter, *data)) {
      print_error(context, msg::cli_load_ended, {MessageArg(quoted_file_name(file))});
      ++unread;
      status = 2;
      continue;
    }
    // std::max keeps a 2 already set by an earlier file.
    if (prompter.questions() > 0) status = std::max(status, 1);
    const history::AuditSnapshot audit = history::snapshot_audit(*data, bytes, st.st_mtime, file);
    DbError e;
    const history::Stored stored = store->store(audit, e);
    // A database error stops the loop, but the summary below is still printed with the counts
    // reached so far.
    if (e) {
      // The files before are stored whole; this one and the rest are not.
      database_failure(location, e, context);
      status = 2;
      break;
    }
    const std::string name = quoted_file_name(file);
    // Only New and AlreadyThere leave the status alone; Conflict and NoMachine count as refused
    // and set it to 2.
    switch (stored) {
      case history::Stored::New:
        ++added;
        say(context, h::imported_new, {MessageArg(name), MessageArg(audit.serial), MessageArg(audit.taken_at)});
        break;
      case history::Stored::AlreadyThere:
        ++already;
        say(context, h::imported_already, {MessageArg(name)});
        break;
      case history::Stored::Conflict:
        ++refused;
        status = 2;
        say(context, h::imported_conflict, {MessageArg(name), MessageArg(audit.serial), MessageArg(audit.taken_at)});
        break;
      case history::Stored::NoMachine:
        ++refused;
        status = 2;
        say(context, h::imported_no_machine, {MessageArg(name)});
        break;
    }
  }
  // The summary is printed after the loop however it ended. unread counts open, read and load
  // failures together.
  say(context, h::imported_summary, {MessageArg(added), MessageArg(already), MessageArg(refused), MessageArg(unread)});
  std::fflush(stdout);
  return status;
}

namespace {

// The report commands: read the history, write the table, CSV or JSON.
template <typename Report>
int run_report(const std::vector<std::string>& args, Context& context, std::initializer_list<std::string_view> allowed,
               std::string_view usage, Report&& report) {
  // This is the shared path of the three report commands: parse without files, check the CSV
  // target, open the history read-only, let report build the text, then write it.
  Options o;
  if (!parse(args, allowed, false, usage, o, context)) return 2;
  // The CSV target is checked before the history is opened, so a bad OUT fails without touching
  // the database.
  if (o.want_csv && !output_allowed(o.csv, {}, context)) return 2;
  // Passing false means a read-only command never asks default_history_location to make a folder.
  const std::string location = location_of(o, false);
  auto store = open_store(location, false, context);
  if (!store) return 2;
  std::string text;
  history::Period period{o.machine, o.from, o.to};
  // A DbError from report ends the command with 2, and whatever text report made is not written.
  if (DbError e = report(*store, period, o, text)) return database_failure(location, e, context);
  // Without --csv, the text goes to "-", which is standard output.
  return write_text(o.want_csv ? o.csv : "-", text, context);
}

}  // namespace

int run_fleet_sales(const std::vector<std::string>& args, Context& context) {
  return run_report(args, context, {"--db", "--from", "--to", "--machine", "--csv", "--json"},
                    usage_of(run_fleet_sales),
                    [&](HistoryStore& store, const history::Period& period, const Options& o, std::string& text) {
                      history::FleetSales sales;
                      DbError e = history::fleet_sales(store, period, sales);
                      // --json is tested first; since parse rejects --csv together with --json, at
                      // most one of the two is ever set.
                      text = o.json ? history::sales_json(sales, period)
                             : o.want_csv ? history::sales_csv(sales, context.language_index)
                                          : history::sales_table(sales, context.language_index);
                      return e;
                    });
}

int run_fleet_visits(const std::vector<std::string>& args, Context& context) {
  return run_report(args, context, {"--db", "--from", "--to", "--machine", "--csv", "--json"},
                    usage_of(run_fleet_visits),
                    [&](HistoryStore& store, const history::Period& period, const Options& o, std::string& text) {
                      std::vector<history::Visit> visits;
                      // Every visit is collected through the callback into one vector before any
                      // text is made from them.
                      DbError e = history::walk_visits(store, period,
                                                       [&](history::Visit&& v) { visits.push_back(std::move(v)); });
                      text = o.json ? history::visits_json(visits)
                             : o.want_csv ? history::visits_csv(visits, context.language_index)
                                          : history::visits_table(visits, context.language_index);
                      return e;
                    });
}

int run_fleet_machines(const std::vector<std::string>& args, Context& context) {
  // The machines report ignores the period. --from, --to and --machine are not in its allowed
  // list, so parse rejects them.
  return run_report(args, context, {"--db", "--csv", "--json"}, usage_of(run_fleet_machines),
                    [&](HistoryStore& store, const history::Period&, const Options& o, std::string& text) {
                      std::vector<history::MachineSummary> machines;
                      DbError e = history::fleet_machines(store, machines);
                      text = o.json ? history::machines_json(machines)
                             : o.want_csv ? history::machines_csv(machines, context.language_index)
                                          : history::machines_table(machines, context.language_index);
                      return e;
                    });
}

}  // namespace mervik::cli
