#pragma once
// The reports of the fleet history as text: a table for the terminal, a CSV file by
// the conventions of the sales list (sales_listing.hpp), and JSON (schemas in
// cli/schemas/fleet-*.schema.json). Titles in the given language; JSON keys English.
#include <cstdint>
#include <span>
#include <string>

#include "audit/history/fleet_reports.hpp"

namespace mervik::history {

std::string sales_table(const FleetSales& sales, uint8_t language_index);
std::string sales_csv(const FleetSales& sales, uint8_t language_index);
std::string sales_json(const FleetSales& sales, const Period& period);

// Visits, one row per visit and product: the visit's own cells on its first row only,
// so that a column's sum in a spreadsheet is the period's.
std::string visits_table(std::span<const Visit> visits, uint8_t language_index);
std::string visits_csv(std::span<const Visit> visits, uint8_t language_index);
std::string visits_json(std::span<const Visit> visits);

std::string machines_table(std::span<const MachineSummary> machines, uint8_t language_index);
std::string machines_csv(std::span<const MachineSummary> machines, uint8_t language_index);
std::string machines_json(std::span<const MachineSummary> machines);

// A product's section as its page's title, and its name ("-TERMINAL-" for T).
std::string section_title(const std::string& section, uint8_t language_index);
std::string product_title(const std::string& section, const std::string& cell, const std::string& name,
                          uint8_t language_index);
// An amount with the audit's decimal point ("12.50"); empty when absent.
std::string money_text(std::optional<int64_t> amount, std::optional<int64_t> decimal_point);

}  // namespace mervik::history
