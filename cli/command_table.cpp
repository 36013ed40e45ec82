// Every command of the tool, in the order the help lists them.
#include "cli/command.hpp"
#include "cli/help_messages.hpp"

namespace mervik::cli {

namespace {

// A single-word command leaves its second word empty, which word_count reads as a count of one;
// each usage string starts with the command's words, as --help shows it.
constexpr Command kCommands[] = {
    {{"check"}, "check [--lang ru|en|de|fr] [--strict] FILE...", msg::cli_summary_check, run_check},
    {{"config", "rewrite"}, "config rewrite [--lang ru|en|de|fr] [--strict] IN OUT", msg::cli_summary_config_rewrite,
     run_config_rewrite},
    {{"config", "merge"}, "config merge [--lang ru|en|de|fr] [--strict] BASE OVERLAY OUT",
     msg::cli_summary_config_merge, run_config_merge},
    {{"config", "new"}, "config new (--defaults | --empty) [--lang ru|en|de|fr] OUT", msg::cli_summary_config_new,
     run_config_new},
    {{"config", "show"}, "config show [--lang ru|en|de|fr] [--json] [--strict] FILE", msg::cli_summary_config_show,
     run_config_show},
    {{"config", "diff"}, "config diff [--lang ru|en|de|fr] [--json] [--strict] A B", msg::cli_summary_config_diff,
     run_config_diff},
    {{"audit", "export"}, "audit export [--lang ru|en|de|fr] [--strict] IN OUT.xml", msg::cli_summary_audit_export,
     run_audit_export},
    {{"audit", "sales"}, "audit sales [--lang ru|en|de|fr] [--strict] [--csv OUT] FILE...",
     msg::cli_summary_audit_sales, run_audit_sales},
    {{"audit", "show"}, "audit show [--lang ru|en|de|fr] [--json] [--strict] FILE [OUT]", msg::cli_summary_audit_show,
     run_audit_show},
    {{"fleet", "import"}, "fleet import [--lang ru|en|de|fr] [--db DB] [--strict] FILE...", msg::cli_summary_fleet_import,
     run_fleet_import},
    {{"fleet", "sales"},
     "fleet sales [--lang ru|en|de|fr] [--db DB] [--from DATE] [--to DATE] [--machine SERIAL] [--csv OUT | --json]",
     msg::cli_summary_fleet_sales, run_fleet_sales},
    {{"fleet", "visits"},
     "fleet visits [--lang ru|en|de|fr] [--db DB] [--from DATE] [--to DATE] [--machine SERIAL] [--csv OUT | --json]",
     msg::cli_summary_fleet_visits, run_fleet_visits},
    {{"fleet", "machines"}, "fleet machines [--lang ru|en|de|fr] [--db DB] [--csv OUT | --json]",
     msg::cli_summary_fleet_machines, run_fleet_machines},
};

}  // namespace

// The span refers to the array's static storage, so it stays valid for the whole run.
std::span<const Command> commands() { return kCommands; }

// A linear scan matching function pointers; each run function occurs in one row only, so the first
// match is the only one.
std::string_view usage_of(CommandRun run) {
  for (const Command& c : kCommands)
    if (c.run == run) return c.usage;
  // A run function outside the table gets an empty usage, and its wrong-arguments message then
  // ends right after "mervik ".
  return {};
}

}  // namespace mervik::cli
