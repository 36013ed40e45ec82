// The same numbers in the JSON, in the workbook and on the viewer's pages: for every
// real audit file and every audit fixture, each counter, product, price list, coin,
// bill, event and machine field of the JSON is found, with the same digits, in the
// cells of the workbook and of the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audit/json/audit_json.hpp"
#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_format.hpp"
#include "audit/workbook/workbook_export.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/audit/json_tree.hpp"
#include "tests/audit/workbook/workbook_cells.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

namespace fs = std::filesystem;
using test::JsonNode;
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

const std::string kNoData = "-NO DATA-";

// Every real audit file, and the fixtures written to exercise every record and page rule.
std::vector<std::string> audit_files() {
  // Files under "realworld" are sorted by name because directory iteration order is unspecified,
  // so the parameter order and test names stay the same from run to run; the two fixtures always
  // come last.
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(test::data_path("realworld")))
    if (entry.path().extension() == ".DTS") files.push_back("realworld/" + entry.path().filename().string());
  std::sort(files.begin(), files.end());
  files.push_back("audit/every_record.DTS");
  files.push_back("audit_viewer/page_rules.DTS");
  return files;
}

// The three forms of one audit file: `data` is what load_audit filled, and `json` and `workbook`
// are both exported from that same data.
struct Sources {
  std::unique_ptr<AuditData> data = std::make_unique<AuditData>();
  JsonNode json;
  std::vector<test::WorkbookSheet> workbook;

  // Looks a sheet up by name. A missing sheet records a non-fatal failure and returns a static
  // empty Rows, so the caller's size checks then fail instead of reading past the end.
  const Rows& sheet(const std::string& name) const {
    for (const auto& s : workbook)
      if (s.name == name) return s.rows;
    static const Rows none;
    ADD_FAILURE() << "no sheet " << name;
    return none;
  }
};

// Each file read once, as the viewer reads it (every question answered Yes).
const Sources& sources(const std::string& file) {
  // The cache lives across every test of the suite, so each file is read and exported once.
  // try_emplace builds an empty entry only on a file's first request, and `added` says whether it
  // still has to be filled.
  static std::map<std::string, Sources> loaded;
  auto [it, added] = loaded.try_emplace(file);
  if (added) {
    // A prompter that answers every question Yes, as the viewer does.
    ScriptedPrompter yes(Answer::Yes);
    // The result of load_audit is not checked; the comparisons run on whatever data it filled.
    load_audit_text(test::read_file(test::data_path(file)), yes, *it->second.data);
    std::optional<JsonNode> json = test::parse_json(audit_json(*it->second.data, kEnglish));
    EXPECT_TRUE(json) << "the JSON does not parse";
    // When the JSON does not parse, `json` keeps its default node, and the comparisons then find
    // nothing in it.
    if (json) it->second.json = std::move(*json);
    it->second.workbook = test::workbook_sheets(workbook_text(*it->second.data, kEnglish));
  }
  return it->second;
}

// Exact decimal arithmetic on the money literals.
int64_t minor_units(const std::string& literal) {
  // Drops the decimal point and reads the remaining digits as one integer: "12.50" gives 1250.
  // Values are only comparable when they carry the same number of decimals, since "1.5" gives 15.
  // Empty or non-numeric text makes std::stoll throw.
  std::string digits;
  for (char c : literal)
    if (c != '.') digits += c;
  return std::stoll(digits);
}

// The inverse of minor_units for a non-negative amount. The zero padding keeps one digit before
// the point: 5 with 2 decimals becomes "005" and then "0.05", while 1250 becomes "12.50".
std::string money_literal(int64_t minor, int decimals) {
  std::string digits = std::to_string(minor);
  if (decimals == 0) return digits;
  if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
  digits.insert(digits.size() - decimals, ".");
  return digits;
}

int decimals(const JsonNode& json) {
  // The machine's decimal_point gives the decimals of every money value; when it is null, amounts
  // have no decimals.
  const JsonNode& d = json["machine"]["decimal_point"];
  return d.is_null() ? 0 : std::stoi(d.text);
}

// A value of the JSON as the pages write it: null is `absent`, a number or text as is.
std::string or_text(const JsonNode& n, const std::string& absent) {
  // A key that is absent from the JSON altogether fails here, so a misspelled key cannot pass as
  // "no data".
  EXPECT_NE(n.kind, JsonNode::Missing);
  return n.is_null() ? absent : n.text;
}

// Rebuilds the two packed numbers that format_audit_date takes, year*10000+month*100+day and
// hour*10000+minute*100+second, so the expected text comes from the same formatter the pages use.
std::string date_text(const JsonNode& dt) {
  // A null date object is formatted with neither part, which gives the text the pages write for a
  // missing date.
  if (dt.is_null()) return format_audit_date(false, 0, false, 0, kEnglish);
  // A null part of the date counts as 0 in the packed number.
  auto number = [&](const char* key) { return dt[key].is_null() ? 0u : static_cast<uint32_t>(std::stoul(dt[key].text)); };
  // Only the year decides whether a date part exists, and only the hour decides whether a time
  // part exists.
  const bool has_date = !dt["year"].is_null(), has_time = !dt["hour"].is_null();
  return format_audit_date(has_date, number("year") * 10000 + number("month") * 100 + number("day"), has_time,
                           number("hour") * 10000 + number("minute") * 100 + number("second"), kEnglish);
}

class Agreement : public ::testing::TestWithParam<std::string> {
 protected:
  // Every accessor goes through the cache, keyed by the file path that is this test's parameter.
  const Sources& s() const { return sources(GetParam()); }
  const JsonNode& json() const { return s().json; }
  const AuditData& data() const { return *s().data; }
};

// ---- Machine totals: the "Common audit" page and sheet.

// One cell of a totals row: `exists` false when the row has no such cell (a value-only
// row has no counts); `value` empty when the file did not give it.
struct Cell {
  // `exists` describes the page's layout and `value` describes the file's data; the pages and the
  // sheet render these two cases differently.
  bool exists = true;
  std::optional<std::string> value;
};

Cell cell(const JsonNode& group, const char* key) {
  // A key missing from the group means the row has no such cell. A key present with null means the
  // cell exists but the file gave no value.
  if (!group.has(key)) return {false, std::nullopt};
  const JsonNode& n = group[key];
  return {true, n.is_null() ? std::nullopt : std::optional<std::string>(n.text)};
}

// a + b - c of money values; nothing when one is absent or the result is negative.
Cell worked_out(const Cell& a, const Cell& b, const Cell& minus, int decimals) {
  // Any absent operand makes the result absent. For example, "10.00" + "2.50" - "3.00" with 2
  // decimals is 1000+250-300=950, which gives "9.50".
  if (!a.value || !b.value || !minus.value) return {true, std::nullopt};
  const int64_t v = minor_units(*a.value) + minor_units(*b.value) - minor_units(*minus.value);
  // A negative result is shown as no data, not as a negative amount.
  if (v < 0) return {true, std::nullopt};
  return {true, money_literal(v, decimals)};
}

struct TotalsRow {
  Cell res_count, res_value, tot_count, tot_value;
};

TotalsRow totals_row(const JsonNode& group) {
  // Each totals group must be an object; otherwise cell() finds no keys and the whole row reads as
  // cells that do not exist.
  EXPECT_EQ(group.kind, JsonNode::Object);
  return {cell(group, "resettable_count"), cell(group, "resettable_value"), cell(group, "total_count"),
          cell(group, "total_value")};
}

// The rows of the "Common audit" page from the JSON, in the page's order; `used` gets
// the totals keys the page shows.
std::vector<TotalsRow> common_rows_from_json(const JsonNode& json, std::vector<std::string>& used) {
  // The rows must come out in exactly the order of common_list's rows, because the test compares
  // them index by index.
  const JsonNode& t = json["totals"];
  const int dp = decimals(json);
  std::vector<TotalsRow> rows;
  // Every plain row records its key in `used`, which the coverage check at the end of
  // MachineTotals relies on.
  auto add = [&](const char* key) {
    used.push_back(key);
    rows.push_back(totals_row(t[key]));
  };
  auto difference = [&](const char* a, const char* b, const char* minus) {
    // A null key stands for a zero term, which turns the three-operand form into a simple
    // difference of two values.
    auto value = [&](const char* key, const char* field) { return key ? cell(t[key], field) : Cell{true, "0"}; };
    // Derived rows are worked out from values only, so both of their count cells do not exist.
    rows.push_back({{false, {}},
                    worked_out(value(a, "resettable_value"), value(b, "resettable_value"),
                               value(minus, "resettable_value"), dp),
                    {false, {}},
                    worked_out(value(a, "total_value"), value(b, "total_value"), value(minus, "total_value"), dp)});
  };
  for (const char* key : {"paid_vends", "discounts", "surcharges", "test_vends", "test_vends_cashbox", "free_vends",
                          "cash_vends", "cash_in", "coins_to_cashbox", "coins_to_tubes", "bills_in"})
    add(key);
  difference("bills_in", "bills_transferred_to_stacker", "bills_to_recycler");  // bills to the stacker
  add("bills_to_recycler");
  add("coins_dispensed");
  add("coins_manually_dispensed");
  difference("coins_dispensed", nullptr, "coins_manually_dispensed");  // change with coins
  add("bills_dispensed");
  add("bills_manually_dispensed");
  difference("bills_dispensed", nullptr, "bills_manually_dispensed");  // change with bills
  for (const char* key : {"bills_transferred_to_stacker", "cash_discounts", "cash_surcharges", "cash_overpay",
                          "coins_filled", "bills_filled", "server_credit"})
    add(key);
  // The cashless rows run key by key, with device 1 and then device 2 for each key.
  for (const char* key :
       {"vends", "cards_out", "cards_in", "discounts", "surcharges", "bonuses", "overpay", "mixed_vends_cash"})
    for (size_t device = 0; device < 2; ++device) rows.push_back(totals_row(json["cashless"][device][key]));
  // The user-group rows come per device, then per group (three groups), then per key.
  for (size_t device = 0; device < 2; ++device)
    for (size_t group = 0; group < 3; ++group)
      for (const char* key : {"vends", "cards_in", "discounts"})
        rows.push_back(totals_row(json["cashless"][device]["user_groups"][group][key]));
  return rows;
}

TEST_P(Agreement, MachineTotals) {
  std::vector<std::string> used;
  const std::vector<TotalsRow> expected = common_rows_from_json(json(), used);
  const PageList page = common_list(data(), kEnglish);
  const Rows& sheet = s().sheet("Common audit");
  ASSERT_EQ(page.rows.size(), expected.size());
  ASSERT_EQ(sheet.size(), expected.size() + 1);  // the header row first
  // On the page, a cell that does not exist reads "-" and a missing value reads kNoData; in the
  // sheet, both cases read "-".
  auto on_page = [](const Cell& c) { return !c.exists ? "-" : c.value ? *c.value : kNoData; };
  auto in_sheet = [](const Cell& c) { return c.exists && c.value ? *c.value : "-"; };
  for (size_t i = 0; i < expected.size(); ++i) {
    const TotalsRow& e = expected[i];
    const Row& p = page.rows[i];
    const Row& w = sheet[i + 1];
    // The first cell of each row is the row's label, which is left out of the comparison.
    EXPECT_EQ(Row(p.begin() + 1, p.end()),
              (Row{on_page(e.res_count), on_page(e.res_value), on_page(e.tot_count), on_page(e.tot_value)}))
        << "page row " << p[0];
    EXPECT_EQ(Row(w.begin() + 1, w.end()),
              (Row{in_sheet(e.res_count), in_sheet(e.res_value), in_sheet(e.tot_count), in_sheet(e.tot_value)}))
        << "sheet row " << w[0];
  }
  // Every machine total of the JSON is on the page, but the second bills-in pair
  // (CA309, CA310), which neither the page nor the sheet shows.
  for (const auto& [key, value] : json()["totals"].members)
    EXPECT_TRUE(key == "bills_in_repeated" || std::find(used.begin(), used.end(), key) != used.end()) << key;
}

// The "Summary" page: money totals and the tubes' maintenance counts.
TEST_P(Agreement, Summary) {
  // The 18 expected rows follow results_list's order; the third column is filled only for the two
  // coin rows that carry a maintenance sum.
  const JsonNode& doc = json();
  const JsonNode& t = doc["totals"];
  const int dp = decimals(doc);
  auto pair = [&](const JsonNode& g) { return std::pair{cell(g, "resettable_value"), cell(g, "total_value")}; };
  // Change paid out is the amount dispensed minus the amount dispensed by hand, with the zero
  // filling the second operand.
  auto change = [&](const char* dispensed, const char* manual) {
    const Cell zero{true, "0"};
    return std::pair{worked_out(cell(t[dispensed], "resettable_value"), zero, cell(t[manual], "resettable_value"), dp),
                     worked_out(cell(t[dispensed], "total_value"), zero, cell(t[manual], "total_value"), dp)};
  };
  // The sum of the tube counts marked for maintenance, each times its coin value.
  auto maintenance = [&](const char* count, const char* mark) -> std::string {
    // For example, a marked tube with a count of 4 and a coin value of "0.50" adds 4*50=200, which
    // gives "2.00" with 2 decimals. When no tube is marked, the cell is empty rather than "0".
    bool marked = false;
    int64_t sum = 0;
    for (const JsonNode& tube : doc["coins"]["tubes"].items) {
      // Only tubes whose mark is the JSON literal true count toward the sum.
      if (tube[mark].text != "true") continue;
      marked = true;
      const JsonNode* coin = nullptr;
      // The loop does not stop at a match, so the last coin entry standing at the tube's position
      // wins. Entries with no tube are never taken.
      for (const JsonNode& e : doc["coins"]["entries"].items)
        if (e["tube"].text == tube["position"].text && !e["tube"].is_null()) coin = &e;
      // The tube's own coin value is used first, then the value of the coin at the tube. When
      // neither exists, the value is null and counts as zero.
      const JsonNode& value = !tube["coin_value"].is_null() ? tube["coin_value"] : coin ? (*coin)["value"] : tube["coin_value"];
      // A marked tube must have its count as digits, because std::stoll throws on null text.
      sum += std::stoll(tube[count].text) * (value.is_null() ? 0 : minor_units(value.text));
    }
    return marked ? money_literal(sum, dp) : "";
  };
  // Bills to the stacker are worked out as bills in plus bills transferred to the stacker minus
  // bills sent to the recycler, the same derivation as the matching Common audit row.
  const std::pair<Cell, Cell> stacker{
      worked_out(cell(t["bills_in"], "resettable_value"), cell(t["bills_transferred_to_stacker"], "resettable_value"),
                 cell(t["bills_to_recycler"], "resettable_value"), dp),
      worked_out(cell(t["bills_in"], "total_value"), cell(t["bills_transferred_to_stacker"], "total_value"),
                 cell(t["bills_to_recycler"], "total_value"), dp)};
  const JsonNode& cards1 = doc["cashless"][0];
  const JsonNode& cards2 = doc["cashless"][1];
  const std::vector<std::pair<std::pair<Cell, Cell>, std::string>> expected = {
      {pair(t["coins_manually_dispensed"]), maintenance("manually_dispensed", "manually_dispensed_maintenance")},
      {pair(t["bills_manually_dispensed"]), ""},
      {pair(t["cash_in"]), ""},
      {pair(t["paid_vends"]), ""},
      {change("coins_dispensed", "coins_manually_dispensed"), ""},
      {change("bills_dispensed", "bills_manually_dispensed"), ""},
      {pair(t["cash_overpay"]), ""},
      {pair(cards1["cards_in"]), ""},
      {pair(cards1["cards_out"]), ""},
      {pair(cards2["cards_in"]), ""},
      {pair(cards2["cards_out"]), ""},
      {pair(t["coins_filled"]), maintenance("filled", "filled_maintenance")},
      {pair(t["bills_filled"]), ""},
      {pair(t["coins_to_cashbox"]), ""},
      {pair(t["bills_in"]), ""},
      {stacker, ""},
      {pair(t["test_vends"]), ""},
      {pair(t["server_credit"]), ""},
  };
  const PageList page = results_list(data(), kEnglish);
  ASSERT_EQ(page.rows.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& [values, maintenance_sum] = expected[i];
    // Values missing from the file read as kNoData on this page.
    EXPECT_EQ(Row(page.rows[i].begin() + 1, page.rows[i].end()),
              (Row{values.first.value.value_or(kNoData), values.second.value.value_or(kNoData), maintenance_sum}))
        << page.rows[i][0];
  }
}

// ---- Products: the product pages and sheets.

struct Section {
  // Links each product page to its array under "products" in the JSON and to the name of its
  // workbook sheet.
  AuditPage page;
  const char* json_key;
  const char* sheet;
};
constexpr Section kSections[] = {{AuditPage::Snack1, "snack1", "Snack 1"},
                                 {AuditPage::Snack2, "snack2", "Snack 2"},
                                 {AuditPage::Coffee1, "coffee1", "Coffee 1"},
                                 {AuditPage::Coffee2, "coffee2", "Coffee 2"},
                                 {AuditPage::Virtual, "virtual", "Virtual products"}};

// The cell as the pages write it: snack cells without the section digit, coffee
// selections by number, B1 to B4 as 99 to 96.
std::string page_cell(const std::string& selection) {
  // Assumes a non-empty selection. "T" (the terminal) stays as it is. For "B3", 100-3 gives 97.
  // "C"/"D" selections lose their letter. A three-character snack selection such as "112" loses
  // its section digit and becomes "12".
  if (selection == "T") return selection;
  if (selection[0] == 'B') return std::to_string(100 - (selection[1] - '0'));
  if (selection[0] == 'C' || selection[0] == 'D') return selection.substr(1);
  return selection.size() == 3 ? selection.substr(1) : selection;
}

// Finds a product's price list by payment kind and list number, where cash uses list 0 and the
// cashless groups use 1 to 3.
const JsonNode& price_list(const JsonNode& product, const std::string& payment, unsigned list) {
  for (const JsonNode& l : product["price_lists"].items)
    if (l["payment"].text == payment && l["list"].text == std::to_string(list)) return l;
  // When no list matches, a shared object is returned with every field null. A missing list then
  // renders exactly like a list that has no data, and or_text's Missing check still passes.
  static const JsonNode none = [] {
    JsonNode n;
    n.kind = JsonNode::Object;
    JsonNode null_node;
    null_node.kind = JsonNode::Null;
    for (const char* key : {"price", "resettable_count", "resettable_value", "total_count", "total_value"})
      n.members.push_back({key, null_node});
    return n;
  }();
  return none;
}

// "count (value) / count (value)", absent ones "-".
std::string counters_on_page(const JsonNode& g) {
  // For example, counts 3 and 5 with values "1.50" and "2.50" give "3 (1.50) / 5 (2.50)".
  return or_text(g["resettable_count"], "-") + " (" + or_text(g["resettable_value"], "-") + ") / " +
         or_text(g["total_count"], "-") + " (" + or_text(g["total_value"], "-") + ")";
}

Row counters_in_sheet(const JsonNode& g) {
  return {or_text(g["resettable_count"], "-"), or_text(g["resettable_value"], "-"), or_text(g["total_count"], "-"),
          or_text(g["total_value"], "-")};
}

Row product_on_page(const JsonNode& p, bool terminal) {
  // A terminal row always shows "-TERMINAL-" as its name, whatever name the JSON holds.
  Row row{page_cell(p["selection"].text), terminal ? "-TERMINAL-" : or_text(p["name"], kNoData),
          p["blocked"].text == "true" ? "-BLOCKED-" : "Ok", date_text(p["last_vend"])};
  for (const char* key : {"paid_vends", "discounts", "surcharges", "test_vends", "free_vends", "mixed_vends_cash"})
    row.push_back(counters_on_page(p[key]));
  const JsonNode& cash = price_list(p, "cash", 0);
  row.push_back(or_text(cash["price"], "-"));
  row.push_back(counters_on_page(cash));
  for (unsigned group = 1; group <= 3; ++group) {
    const JsonNode& cards1 = price_list(p, "cashless1", group);
    const JsonNode& cards2 = price_list(p, "cashless2", group);
    // The price column of a group shows the first cashless device's price, or the second device's
    // price when the first one is null.
    row.push_back(or_text(cards1["price"].is_null() ? cards2["price"] : cards1["price"], "-"));
    row.push_back(counters_on_page(cards1));
    row.push_back(counters_on_page(cards2));
  }
  return row;
}

Row product_in_sheet(const JsonNode& p, bool terminal) {
  // The sheet row follows the page row's layout, except that each counter gets its own cell.
  Row row{page_cell(p["selection"].text), terminal ? "-TERMINAL-" : or_text(p["name"], kNoData),
          p["blocked"].text == "true" ? "-BLOCKED-" : "Ok", date_text(p["last_vend"])};
  auto append = [&](const Row& cells) { row.insert(row.end(), cells.begin(), cells.end()); };
  for (const char* key : {"paid_vends", "discounts", "surcharges"}) append(counters_in_sheet(p[key]));
  // Test vends and free vends have count columns only in the sheet, while the page shows their
  // values as well.
  for (const char* key : {"test_vends", "free_vends"})  // counts only
    append({or_text(p[key]["resettable_count"], "-"), or_text(p[key]["total_count"], "-")});
  append(counters_in_sheet(p["mixed_vends_cash"]));
  const JsonNode& cash = price_list(p, "cash", 0);
  row.push_back(or_text(cash["price"], "-"));
  append(counters_in_sheet(cash));
  for (unsigned group = 1; group <= 3; ++group) {
    const JsonNode& cards1 = price_list(p, "cashless1", group);
    const JsonNode& cards2 = price_list(p, "cashless2", group);
    row.push_back(or_text(cards1["price"].is_null() ? cards2["price"] : cards1["price"], "-"));
    append(counters_in_sheet(cards1));
    append(counters_in_sheet(cards2));
  }
  return row;
}

TEST_P(Agreement, ProductsWithEveryPriceList) {
  // A section without a tab must have no products in the JSON. Otherwise the products would appear
  // on no page.
  const std::vector<AuditPage> tabs = audit_tabs(data());
  for (const Section& section : kSections) {
    const std::vector<JsonNode>& products = json()["products"][section.json_key].items;
    const bool has_page = std::find(tabs.begin(), tabs.end(), section.page) != tabs.end();
    if (!has_page) {
      EXPECT_TRUE(products.empty()) << section.json_key << " has products but no page";
      continue;
    }
    // Blocked and unnamed products are shown, so every JSON product has a page row and the rows
    // line up by index.
    const PageList page = products_list(data(), section.page, {.show_blocked = true, .show_unnamed = true}, kEnglish);
    const Rows& sheet = s().sheet(section.sheet);
    ASSERT_EQ(page.rows.size(), products.size()) << section.json_key;
    ASSERT_EQ(sheet.size(), products.size() + 1) << section.json_key;
    for (size_t i = 0; i < products.size(); ++i) {
      const bool terminal = products[i]["selection"].text == "T";
      EXPECT_EQ(page.rows[i], product_on_page(products[i], terminal)) << section.json_key << " " << i;
      EXPECT_EQ(sheet[i + 1], product_in_sheet(products[i], terminal)) << section.json_key << " " << i;
    }
  }
}

// ---- Coins and bills.

std::string pair_on_page(const JsonNode& pair) {
  // Either half of the pair, when absent, reads "?".
  return or_text(pair["resettable"], "?") + " / " + or_text(pair["total"], "?");
}

// True when any of the listed counters has a resettable or total value.
bool any_count(const JsonNode& entry, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    if (!entry[key]["resettable"].is_null() || !entry[key]["total"].is_null()) return true;
  return false;
}

std::string routing_text(const JsonNode& routing, const char* one, const char* two) {
  // A missing routing reads kNoData and "both" reads "?". Any value other than the two expected
  // names is shown prefixed with "unexpected".
  if (routing.is_null()) return kNoData;
  if (routing.text == "both") return "?";
  return routing.text == one || routing.text == two ? routing.text : "unexpected " + routing.text;
}

// A tube's or recycler position's content as the pages write it.
std::string store_on_page(const JsonNode& store, const std::string& failure) {
  // A full store with a count of 0 is shown as the failure text. A count is shown with ", full"
  // added when the store is full, so 7 becomes "7, full". A full store with no count reads "full".
  const bool full = store["full"].text == "true";
  if (!store["count"].is_null()) {
    if (full && store["count"].text == "0") return failure;
    return store["count"].text + (full ? ", full" : "");
  }
  return full ? "full" : kNoData;
}

// Unlike the page, the sheet hides the count of a full store, so a count of 7 in a full store
// reads "full". A full store with a count of 0 still reads as the failure text.
std::string store_in_sheet(const JsonNode& store, const std::string& failure) {
  const bool full = store["full"].text == "true";
  if (full && store["count"].text == "0") return failure;
  if (full) return "full";
  return or_text(store["count"], "-");
}

// Returns the first node whose key equals `value`; a node whose key is null never matches.
const JsonNode* find_by(const std::vector<JsonNode>& list, const char* key, const std::string& value) {
  for (const JsonNode& n : list)
    if (n[key].text == value && !n[key].is_null()) return &n;
  return nullptr;
}

// The order of the coin count columns, on the page and in the sheet alike.
const std::initializer_list<const char*> kCoinCounts = {"accepted",  "to_cashbox",         "to_tube",
                                                        "dispensed", "manually_dispensed", "filled"};
const std::initializer_list<const char*> kBillCounts = {"accepted",           "to_stacker",
                                                        "to_recycler",        "dispensed",
                                                        "manually_dispensed", "transferred_to_stacker",
                                                        "filled"};

// Both a null value and a zero value such as "0.00" are shown as "-".
std::string value_cell(const JsonNode& money) {
  return money.is_null() || minor_units(money.text) == 0 ? "-" : money.text;
}

TEST_P(Agreement, CoinsAndTubes) {
  const JsonNode& coins = json()["coins"];
  const std::vector<JsonNode>& entries = coins["entries"].items;
  // Coins without a tube appear on the page as "-" rows, in the same order as the JSON; `loose`
  // keeps that order.
  std::vector<const JsonNode*> loose;
  for (const JsonNode& e : entries)
    if (e["tube"].is_null()) loose.push_back(&e);

  // The page: the tubes, then the coins at no tube.
  const PageList page = coins_list(data(), kEnglish);
  // `next_loose` walks the loose coins as "-" rows come up. `tube_entries` counts the tube rows
  // that found their coin, for the coverage check at the end.
  size_t next_loose = 0, tube_entries = 0;
  for (const Row& row : page.rows) {
    Row expected;
    // A first cell other than "-" is a tube position, and that tube must exist in the JSON.
    if (row[0] != "-") {
      const JsonNode* tube = find_by(coins["tubes"].items, "position", row[0]);
      ASSERT_NE(tube, nullptr) << "tube " << row[0];
      const JsonNode* entry = find_by(entries, "tube", row[0]);
      tube_entries += entry != nullptr;
      // A coin routed to the cash box hides the tube's content cell.
      const bool to_cashbox = entry && (*entry)["routing"].text == "cashbox";
      // The tube's own coin value, else the value of the coin standing at it.
      const JsonNode& tube_value = (*tube)["coin_value"];
      const bool tube_has_value = !tube_value.is_null() && minor_units(tube_value.text) != 0;
      // The tube's value is used when it is non-zero or when no coin stands at the tube; otherwise
      // the coin's value is used.
      expected = {row[0], value_cell(tube_has_value || !entry ? tube_value : (*entry)["value"]),
                  entry ? routing_text((*entry)["routing"], "cashbox", "tube") : kNoData,
                  to_cashbox ? "-" : store_on_page(*tube, "-TUBE FAILT-")};
      // When the coin has no count of any kind, every count column reads kNoData instead of "? /
      // ?".
      for (const char* key : kCoinCounts)
        expected.push_back(entry && any_count(*entry, kCoinCounts) ? pair_on_page((*entry)[key]) : kNoData);
    } else {
      // The page must not have more "-" rows than the JSON has loose coins.
      ASSERT_LT(next_loose, loose.size());
      const JsonNode& entry = *loose[next_loose++];
      expected = {"-", value_cell(entry["value"]), routing_text(entry["routing"], "cashbox", "tube"), "-"};
      for (const char* key : kCoinCounts)
        expected.push_back(any_count(entry, kCoinCounts) ? pair_on_page(entry[key]) : kNoData);
    }
    EXPECT_EQ(row, expected);
  }
  // Every loose coin is used, and every JSON coin lands on some row; a coin whose tube has no page
  // row makes the count come up short.
  EXPECT_EQ(next_loose, loose.size());
  EXPECT_EQ(tube_entries + loose.size(), entries.size()) << "a coin of the JSON is on no page row";

  // The sheet: one row per coin, then the filled and manually dispensed counts of each tube.
  const Rows& sheet = s().sheet("Coins");
  // The sheet holds a header row, one row per coin in JSON order, and then the Filled and Manual
  // dispensed rows.
  ASSERT_EQ(sheet.size(), 1 + entries.size() + 2);
  for (size_t i = 0; i < entries.size(); ++i) {
    const JsonNode& e = entries[i];
    const JsonNode* tube = e["tube"].is_null() ? nullptr : find_by(coins["tubes"].items, "position", e["tube"].text);
    // In the sheet, the tube failure reads "-TUBE FAILURE-", while the page text is "-TUBE
    // FAILT-".
    Row expected{or_text(e["tube"], "-"), e["value"].text,
                 e["routing"].is_null() ? kNoData : routing_text(e["routing"], "cashbox", "tube"),
                 !tube || e["routing"].text == "cashbox" ? "-" : store_in_sheet(*tube, "-TUBE FAILURE-")};
    for (const char* key : kCoinCounts) {
      expected.push_back(or_text(e[key]["resettable"], "-"));
      expected.push_back(or_text(e[key]["total"], "-"));
    }
    EXPECT_EQ(sheet[1 + i], expected);
  }
  for (int which = 0; which < 2; ++which) {
    const char* key = which == 0 ? "filled" : "manually_dispensed";
    Row expected{which == 0 ? "Filled" : "Manual dispensed"};
    // The two tube rows always have 16 cells, one for each position from 0 to 15, and positions
    // with no tube read "-".
    for (int t = 0; t < 16; ++t) {
      const JsonNode* tube = find_by(coins["tubes"].items, "position", std::to_string(t));
      expected.push_back(tube ? or_text((*tube)[key], "-") : "-");
    }
    EXPECT_EQ(sheet[1 + entries.size() + which], expected);
  }
}

// Mirrors CoinsAndTubes with recycler positions in place of tubes. Here, a position's own bill
// value is always used, and counts are shown whenever a bill is at the position, without the
// any_count check.
TEST_P(Agreement, BillsAndRecycler) {
  const JsonNode& bills = json()["bills"];
  const std::vector<JsonNode>& entries = bills["entries"].items;
  std::vector<const JsonNode*> loose;
  for (const JsonNode& e : entries)
    if (e["recycler_position"].is_null()) loose.push_back(&e);

  const PageList page = bills_list(data(), kEnglish);
  size_t next_loose = 0, placed = 0;
  for (const Row& row : page.rows) {
    Row expected;
    if (row[0] != "-") {
      const JsonNode* position = find_by(bills["recycler"].items, "position", row[0]);
      ASSERT_NE(position, nullptr) << "recycler position " << row[0];
      const JsonNode* entry = find_by(entries, "recycler_position", row[0]);
      placed += entry != nullptr;
      // A bill routed to the stacker hides the recycler position's content cell.
      expected = {row[0], value_cell((*position)["bill_value"]),
                  entry ? routing_text((*entry)["routing"], "stacker", "recycler") : kNoData,
                  entry && (*entry)["routing"].text == "stacker" ? "-" : store_on_page(*position, "-REC. FAILT-")};
      for (const char* key : kBillCounts) expected.push_back(entry ? pair_on_page((*entry)[key]) : kNoData);
    } else {
      ASSERT_LT(next_loose, loose.size());
      const JsonNode& entry = *loose[next_loose++];
      expected = {"-", value_cell(entry["value"]), routing_text(entry["routing"], "stacker", "recycler"), "-"};
      for (const char* key : kBillCounts) expected.push_back(pair_on_page(entry[key]));
    }
    EXPECT_EQ(row, expected);
  }
  EXPECT_EQ(next_loose, loose.size());
  EXPECT_EQ(placed + loose.size(), entries.size()) << "a bill of the JSON is on no page row";

  const Rows& sheet = s().sheet("Bills");
  // Unlike the Coins sheet, the Bills sheet has no trailing summary rows.
  ASSERT_EQ(sheet.size(), 1 + entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const JsonNode& e = entries[i];
    const JsonNode* position =
        e["recycler_position"].is_null() ? nullptr
                                         : find_by(bills["recycler"].items, "position", e["recycler_position"].text);
    // In the sheet, the recycler failure reads "-REC. FAILURE-", while the page text is "-REC.
    // FAILT-".
    Row expected{or_text(e["recycler_position"], "-"), e["value"].text,
                 routing_text(e["routing"], "stacker", "recycler"),
                 !position || e["routing"].text == "stacker" ? "-" : store_in_sheet(*position, "-REC. FAILURE-")};
    for (const char* key : kBillCounts) {
      expected.push_back(or_text(e[key]["resettable"], "-"));
      expected.push_back(or_text(e[key]["total"], "-"));
    }
    EXPECT_EQ(sheet[1 + i], expected);
  }
}

// ---- Events, machine, boards and readings.

TEST_P(Agreement, Events) {
  // The Events page and the Errors sheet (after its header) must both list every event in JSON
  // order, with the same four cells.
  Rows expected;
  for (const JsonNode& e : json()["events"].items)
    expected.push_back({e["text"].text, date_text(e["last_date"]), or_text(e["count"], kNoData),
                        e["actual"].text == "true" ? "ACTUAL" : "obsolete"});
  EXPECT_EQ(events_list(data(), kEnglish).rows, expected);
  const Rows& sheet = s().sheet("Errors");
  ASSERT_FALSE(sheet.empty());
  EXPECT_EQ(Rows(sheet.begin() + 1, sheet.end()), expected);
}

std::vector<std::string> form_values(const PageForm& form) {
  // Flattens a form into its field values, group by group, in display order.
  std::vector<std::string> values;
  for (const PageGroup& g : form)
    for (const PageField& f : g.fields) values.push_back(f.value);
  return values;
}

std::vector<std::string> sheet_values(const Rows& sheet) {
  std::vector<std::string> values;
  // Takes the second cell of every row, the first row included. A row with a single cell yields
  // "(no value)", so it still holds its place in the list.
  for (const Row& r : sheet) values.push_back(r.size() > 1 ? r[1] : "(no value)");
  return values;
}

TEST_P(Agreement, MachineDevicesAndBoards) {
  const JsonNode& m = json()["machine"];
  const JsonNode& boards = json()["boards"];
  // A currency code of "0000" is shown as "-DISABLED-".
  const std::string currency = m["currency_code"].is_null()        ? kNoData
                               : m["currency_code"].text == "0000" ? "-DISABLED-"
                                                                    : m["currency_code"].text;
  // The firmware version's text form is used when it exists; otherwise the numeric version is
  // shown.
  const std::string fw = m["fw_version_text"].is_null() ? or_text(m["fw_version"], kNoData) : m["fw_version_text"].text;
  std::vector<std::string> machine{or_text(m["serial_number"], kNoData), or_text(m["programmed_number"], kNoData),
                                   fw, or_text(m["fw_checksum"], kNoData), or_text(m["decimal_point"], kNoData),
                                   currency, m["snack_sections"].text, m["coffee_sections"].text};
  std::vector<std::string> page = machine, sheet = machine;
  // The page and the sheet list the four devices in the same order, each with serial number, model
  // and firmware version.
  for (const char* device : {"changer", "bill_validator", "cashless1", "cashless2"})
    for (const char* key : {"serial_number", "model", "fw_version"}) {
      page.push_back(or_text(json()["devices"][device][key], kNoData));
      sheet.push_back(page.back());
    }
  EXPECT_EQ(form_values(vm_data_form(data(), kEnglish)), page);

  std::vector<std::string> powers;
  // The powers form covers five fields for each snack board, three for each coffee board and three
  // for the receptacle board.
  for (const char* b : {"snack1", "snack2"})
    for (const char* key : {"serial_number", "fw_version", "fw_checksum", "lift_fw_version", "optical_fw_version"})
      powers.push_back(or_text(boards[b][key], kNoData));
  for (const char* b : {"coffee1", "coffee2"})
    for (const char* key : {"serial_number", "fw_version", "fw_checksum"}) powers.push_back(or_text(boards[b][key], kNoData));
  for (const char* key : {"serial_number", "fw_version", "optical_fw_version"})
    powers.push_back(or_text(boards["receptacle"][key], kNoData));
  EXPECT_EQ(form_values(powers_form(data(), kEnglish)), powers);

  // The sheet has the boards after the devices, in its own order.
  for (const char* b : {"snack1", "snack2"})
    for (const char* key : {"serial_number", "fw_version", "fw_checksum", "lift_fw_version"})
      sheet.push_back(or_text(boards[b][key], kNoData));
  // In the sheet, the optical firmware versions come after all the other board fields rather than
  // with their boards.
  for (const char* b : {"coffee1", "coffee2"})
    for (const char* key : {"serial_number", "fw_version", "fw_checksum"}) sheet.push_back(or_text(boards[b][key], kNoData));
  for (const char* key : {"serial_number", "fw_version"}) sheet.push_back(or_text(boards["receptacle"][key], kNoData));
  sheet.push_back(or_text(boards["snack1"]["optical_fw_version"], kNoData));
  sheet.push_back(or_text(boards["snack2"]["optical_fw_version"], kNoData));
  sheet.push_back(or_text(boards["receptacle"]["optical_fw_version"], kNoData));
  EXPECT_EQ(sheet_values(s().sheet("VM")), sheet);
}

TEST_P(Agreement, ReadingsDatesAndLastConfiguration) {
  const JsonNode& r = json()["readings"];
  const JsonNode& config = json()["last_configuration"];
  const std::string tubes = or_text(json()["coins"]["tubes_value"], kNoData);
  const std::string recycler = or_text(json()["bills"]["recycler_value"], kNoData);
  const std::string name = or_text(config["file_name"], kNoData);
  // The configuration status stays empty unless both the file name and the changed flag are given.
  std::string status;
  if (!config["file_name"].is_null() && !config["changed"].is_null())
    status = config["changed"].text == "true" ? "Configuration was MODIFIED" : "Configuration was not modified";
  // The dates form puts the audit date before the tube and recycler values, while the sheet puts
  // those two values first.
  EXPECT_EQ(form_values(dates_form(data(), kEnglish)),
            (std::vector<std::string>{date_text(r["audit_date"]), tubes, recycler, date_text(r["previous_audit_date"]),
                                      or_text(r["readings_with_reset"], kNoData), or_text(r["readings"], kNoData),
                                      or_text(r["resets"], kNoData), date_text(r["installation_date"]),
                                      date_text(r["price_change_date"]), date_text(r["maintenance_date"]),
                                      or_text(r["reboots"]["resettable"], kNoData),
                                      or_text(r["reboots"]["total"], kNoData), name, status}));
  // The sheet writes the changed flag as YES, NO or kNoData instead of the status sentence.
  const std::string changed = config["changed"].is_null() ? kNoData : config["changed"].text == "true" ? "YES" : "NO";
  EXPECT_EQ(sheet_values(s().sheet("Current data")),
            (std::vector<std::string>{tubes, recycler, date_text(r["audit_date"]), date_text(r["previous_audit_date"]),
                                      or_text(r["readings_with_reset"], kNoData), or_text(r["readings"], kNoData),
                                      or_text(r["resets"], kNoData), date_text(r["installation_date"]),
                                      date_text(r["price_change_date"]), date_text(r["maintenance_date"]),
                                      or_text(r["reboots"]["resettable"], kNoData),
                                      or_text(r["reboots"]["total"], kNoData), name, changed}));
}

INSTANTIATE_TEST_SUITE_P(AuditFiles, Agreement, ::testing::ValuesIn(audit_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           // The test name keeps only the path's letters and digits, so
                           // "realworld/X.DTS" becomes "realworldXDTS". Two paths that differ only
                           // in other characters would get the same name.
                           for (char c : info.param)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace mervik
