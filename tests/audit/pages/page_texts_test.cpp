// The texts of the audit pages, against the cells a service engineer expects for a
// small audit file that exercises every page rule (tests/data/audit_viewer/page_rules.DTS).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audit/pages/page_messages.hpp"
#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_events.hpp"
#include "audit/reading/audit_format.hpp"
#include "audit/reading/audit_reader.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

using Row = std::vector<std::string>;
// The text the pages show where a value is absent; many expected rows are built from it.
const std::string N = "-NO DATA-";

// Loads page_rules.DTS once for the whole suite; every test reads the same record through data()
// and none changes it.
class PageRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new AuditData;
    // Questions are answered No, but the file is expected to load without asking any; if one is
    // asked, its text is printed.
    ScriptedPrompter prompter(Answer::No);
    std::string file = test::read_file(test::data_path("audit_viewer/page_rules.DTS"));
    ASSERT_TRUE(load_audit_text(file, prompter, *data_));
    ASSERT_TRUE(prompter.asked().empty()) << prompter.texts().front();
  }
  static void TearDownTestSuite() { delete data_; }
  static const AuditData& data() { return *data_; }

  // Returns the first row whose first cell is `first`, or an empty row, so a lookup that finds
  // nothing fails the comparison instead of crashing.
  static Row find_row(const PageList& list, const std::string& first) {
    for (const Row& row : list.rows)
      if (!row.empty() && row[0] == first) return row;
    return {};
  }

  static AuditData* data_;
};
AuditData* PageRules::data_ = nullptr;

TEST_F(PageRules, CoinsShowTubesThenLooseCoinsWithEveryCellRule) {
  PageList list = coins_list(data(), kEnglish);
  EXPECT_EQ(list.headers, (Row{"№", "Value", "Type", "Tube", "Accepted (cur/tot)", "To cashbox", "To tube",
                               "Disp.+man.disp.", "Man.disp.", "Filled"}));
  // Tube positions come first in position order, then coins without a tube, whose first cell is
  // "-"; the count cells are written as current / total.
  std::vector<Row> expected = {
      {"0", "0.10", "tube", "5", "5 / 50", "1 / 10", "4 / 40", "? / ?", "? / ?", "3 / ?"},
      {"1", "0.50", "tube", "-TUBE FAILT-", "2 / 20", "0 / 0", "2 / 20", "1 / 8", "1 / 8", "? / ?"},
      {"2", "1.00", N, "full", N, N, N, N, N, N},               // a tube without a coin of its value
      {"3", "2.00", "?", "7, full", "1 / 3", "0 / 0", "1 / 3", "? / ?", "? / ?", "? / ?"},
      {"4", "-", N, "9", N, N, N, N, N, N},                     // a count without a coin value
      {"5", "5.00", "cashbox", "-", "4 / 4", "4 / 4", "0 / 0", "? / ?", "? / ?", "? / ?"},
      {"-", "0.20", "cashbox", "-", N, N, N, N, N, N},          // routed, never counted
      {"-", "0.05", N, "-", "1 / 1", "1 / 1", "0 / 0", "? / ?", "? / ?", "? / ?"},
  };
  EXPECT_EQ(list.rows, expected);
}

TEST_F(PageRules, BillsShowRecyclerPositionsThenStackerBills) {
  PageList list = bills_list(data(), kEnglish);
  EXPECT_EQ(list.headers, (Row{"№", "Value", "Type", "Recycler", "Accepted (cur/tot)", "To stacker",
                               "To recycler", "Disp.+man.disp.", "Man.disp.", "Transf. to stacker", "Filled"}));
  // Shorthand for a pair whose current and total are both unknown.
  const std::string q = "? / ?";
  std::vector<Row> expected = {
      {"0", "5.00", "recycler", "3", "4 / 40", "1 / 10", "3 / 30", "2 / 20", "1 / 10", "0 / 0", "5 / ?"},
      {"1", "10.00", "recycler", "-REC. FAILT-", q, q, q, q, q, q, q},
      {"2", "20.00", N, "full", N, N, N, N, N, N, N},  // no bill of that value: not assigned
      {"4", "-", N, "6", N, N, N, N, N, N, N},
      {"-", "1.00", "stacker", "-", "7 / 70", "7 / 70", q, q, q, q, q},
  };
  EXPECT_EQ(list.rows, expected);
}

TEST_F(PageRules, CommonRowsInOrderWithWorkedOutRows) {
  PageList list = common_list(data(), kEnglish);
  EXPECT_EQ(list.headers, (Row{"Name", "Current count", "Current value", "Total count", "Total value"}));
  // 60 rows in three runs: from index 26 the cashless rows begin and from 42 the card user-group
  // rows, as the cases below show.
  ASSERT_EQ(list.rows.size(), 26u + 16u + 18u);
  // Each case picks one row by index; worked rows follow from others, e.g. change with coins 2.00
  // is coins dispensed 3.00 less the 1.00 dispensed by hand.
  struct Case {
    size_t index;
    Row row;
  } cases[] = {
      {0, {"Paid vends", "50", "50.00", "100", "100.00"}},
      {1, {"Discounts", N, N, N, N}},
      {4, {"To cashbox in test mode", "-", N, "-", N}},
      {7, {"Cash accepted", "-", "70.00", "-", "140.00"}},
      {10, {"Bills accepted", "-", "20.00", "-", "40.00"}},
      // 20.00 accepted + 0.50 transferred - 5.00 to the recycler; the total lacks its transfer.
      {11, {"Bills to stacker accepted", "-", "15.50", "-", N}},
      {12, {"Bills to recycler accepted", "-", "5.00", "-", "10.00"}},
      {13, {"Coins dispensed/man.disp.", "-", "3.00", "-", "6.00"}},
      {14, {"Coins manual dispensed", "-", "1.00", "-", N}},
      {15, {"Change with coins", "-", "2.00", "-", N}},
      {18, {"Change with bills", "-", N, "-", N}},  // 1.00 - 2.50 would be negative
      {19, {"Bills transferred to stacker", "-", "0.50", "-", N}},
      {26, {"Cashless 1 vends", "15", "15.00", "30", "30.00"}},
      {27, {"Cashless 2 vends", N, N, N, N}},
      {28, {"Cards 1 out", "-", N, "-", N}},
      {41, {"Mixed with cashless 2 vends cash", N, N, N, N}},
      {42, {"Cards 1, user group 1 vends", N, N, N, N}},
      {45, {"Cards 1, user group 2 vends", "1", "1.00", "5", "5.00"}},
      {46, {"Cards 1, user group 2 in", "-", "2.00", "-", "4.00"}},
      {47, {"Cards 1, user group 2 discounts", "-", "0.00", "-", "0.00"}},
      {59, {"Cards 2, user group 3 discounts", "-", N, "-", N}},
  };
  // Only the listed rows are checked; the index is printed on failure.
  for (const Case& c : cases) EXPECT_EQ(list.rows[c.index], c.row) << c.index;
}

TEST_F(PageRules, SummaryWithMaintenanceFromMarkedTubeCounts) {
  PageList list = results_list(data(), kEnglish);
  EXPECT_EQ(list.headers, (Row{"Name", "Current", "Total", "Maintenance"}));
  ASSERT_EQ(list.rows.size(), 18u);
  // Tube 2 (1.00) carries a manual count of 1 and a filled count of 2 with the mark.
  EXPECT_EQ(list.rows[0], (Row{"Coins man. dispensed", "1.00", N, "1.00"}));
  // Rows with no maintenance figure keep an empty cell, not the no-data text.
  EXPECT_EQ(list.rows[1], (Row{"Bills man. dispensed", "2.50", N, ""}));
  EXPECT_EQ(list.rows[3], (Row{"Vends value", "50.00", "100.00", ""}));
  // 2.00 is the marked filled count of 2 at tube 2, whose coin is worth 1.00.
  EXPECT_EQ(list.rows[11], (Row{"Coins filling", N, N, "2.00"}));
  // Matches the current value of the same figure on the common page, 15.50.
  EXPECT_EQ(list.rows[15], (Row{"Bills to stacker", "15.50", N, ""}));
  EXPECT_EQ(list.rows[7], (Row{"Cards 1 in", N, N, ""}));
  EXPECT_EQ(list.rows[10], (Row{"Cards 2 out", N, N, ""}));
}

TEST_F(PageRules, EventsInNumberOrderFromEitherRecord) {
  PageList list = events_list(data(), kEnglish);
  // Sorted by event number; a date read with its time shows a four-digit year and the time, a date
  // alone a two-digit year.
  std::vector<Row> expected = {
      {"Service door opened", "21 Nov 2023, 9:30.00", "3", "obsolete"},
      {"Clock error", "20 Nov 23", N, "obsolete"},
      {"Snack 1 no link", N, "5", "ACTUAL"},  // from EA2 only: count and actuality, no date
  };
  EXPECT_EQ(list.rows, expected);
}

// An event line that stored nothing (no usable date, no count, no actuality) gives no
// row: the Errors page and sheet show the entries that hold something.
TEST(EventRows, LinesThatStoreNothingGiveNoRow) {
  // The four EAR lines hold no usable date, so EAR stores nothing, while EA_1, EA_2 and ENK each
  // keep a date or a count.
  const std::vector<std::string> lines = {"EA1*EAR**1200",  "EA1*EAR*20231399", "EA1*EAR**",
                                          "EA2*EAR****",    "EA1*EA_1*231120",   "EA1*EA_2*231120*0930",
                                          "EA1*EA_2*",        "EA2*ENK*1"};
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;  // every question answered Yes
  ASSERT_TRUE(load_audit_text(audit_envelope(lines), prompter, *data));
  std::vector<std::string> shown;
  // The first cell of each row is the event text, compared with the table's own text below.
  for (const auto& row : events_list(*data, kEnglish).rows) shown.push_back(row.at(0));
  std::vector<std::string> expected;
  for (const char* id : {"EA_1", "EA_2", "ENK"})
    expected.push_back(format_event_text(static_cast<unsigned>(find_audit_event(id)), kEnglish));
  EXPECT_EQ(shown, expected);  // no row for EAR, whose lines held no usable date
  // Nothing marked EAR as seen, so its flags stay zero.
  EXPECT_EQ(data->events[find_audit_event("EAR")].flags, 0);
}

TEST_F(PageRules, ProductFiltersLeaveOutBlockedAndUnnamed) {
  // Each flag lets its kind of entry through: 1B is blocked, 20 unnamed and 21 both, so 21 shows
  // only when both flags are true, while 10 always shows.
  struct Case {
    bool blocked, unnamed;
    std::vector<std::string> cells;
  } cases[] = {
      {false, true, {"10", "20"}},
      {true, true, {"10", "1B", "20", "21"}},
      {false, false, {"10"}},
      {true, false, {"10", "1B"}},
  };
  for (const Case& c : cases) {
    PageList list = products_list(data(), AuditPage::Snack1, {c.blocked, c.unnamed}, kEnglish);
    std::vector<std::string> cells;
    for (const Row& row : list.rows) cells.push_back(row[0]);
    EXPECT_EQ(cells, c.cells) << c.blocked << c.unnamed;
  }
}

TEST_F(PageRules, ProductCells) {
  // Both filters on, so blocked and unnamed entries are listed too.
  PageList list = products_list(data(), AuditPage::Snack1, {true, true}, kEnglish);
  ASSERT_EQ(list.headers.size(), 21u);
  EXPECT_EQ(list.headers[4], "Paid vends");
  EXPECT_EQ(list.headers[18], "Group 3 price");
  // The text of a count pair with neither count nor value.
  const std::string none = "- (-) / - (-)";
  EXPECT_EQ(find_row(list, "10"),
            (Row{"10", "WATER", "Ok", "27 Nov 23, 10:15.00", "2 (5.00) / 10 (25.00)", none, none, none, none, none,
                 "2.50", "2 (5.00) / 10 (25.00)", "2.00", "1 (2.00) / 1 (2.00)", none, "-", none, none, "-", none,
                 none}));
  Row blocked = find_row(list, "1B");
  ASSERT_EQ(blocked.size(), 21u);
  // Only the first four cells are compared: selection, name, state and date.
  EXPECT_EQ(Row(blocked.begin(), blocked.begin() + 4), (Row{"1B", "COLA", "-BLOCKED-", "27 Nov 23"}));
  Row unnamed = find_row(list, "20");
  ASSERT_EQ(unnamed.size(), 21u);
  EXPECT_EQ(Row(unnamed.begin(), unnamed.begin() + 4), (Row{"20", N, "Ok", N}));

  // With default options coffee section 1 has exactly one row, selection 3.
  PageList coffee = products_list(data(), AuditPage::Coffee1, {}, kEnglish);
  ASSERT_EQ(coffee.rows.size(), 1u);
  EXPECT_EQ(coffee.rows[0][0], "3");
  PageList virtuals = products_list(data(), AuditPage::Virtual, {}, kEnglish);
  ASSERT_EQ(virtuals.rows.size(), 2u);
  EXPECT_EQ(Row(virtuals.rows[0].begin(), virtuals.rows[0].begin() + 2), (Row{"99", "COMBO"}));
  // An entry with selection T shows "-TERMINAL-" where others show their name.
  EXPECT_EQ(Row(virtuals.rows[1].begin(), virtuals.rows[1].begin() + 2), (Row{"T", "-TERMINAL-"}));
}

// Flattens the field values of all groups in order, so a test can index any field by its position
// in the whole form.
std::vector<std::string> values(const PageForm& form) {
  std::vector<std::string> v;
  for (const PageGroup& g : form)
    for (const PageField& f : g.fields) v.push_back(f.value);
  return v;
}

TEST_F(PageRules, FormPages) {
  EXPECT_EQ(values(vm_data_form(data(), kEnglish)),
            (Row{"VS-77", "VM7", "1.05", "CHK7", "2", "-DISABLED-", "1", "1",  // machine
                 N, N, N,                                                      // changer
                 "BV1", "MODEL-B", "2.05",                                     // bill validator
                 N, N, N, N, N, N}));
  EXPECT_EQ(values(dates_form(data(), kEnglish)),
            (Row{"27 Nov 23, 10:15.00", "12.34", N, "26 Oct 23", "4", N, "9", "1 Jan 20", N,
                 "20 Nov 2023, 8:00.00", "4", N, "C7654321.DTS", "Configuration was not modified"}));
  EXPECT_EQ(values(powers_form(data(), kEnglish)),
            (Row{"PS1", "2.04", "CS1", "1.11", N,  // snack 1
                 N, N, N, N, N,                    // snack 2
                 N, N, N, N, N, N,                 // coffee 1 and 2
                 N, N, N}));
}

TEST_F(PageRules, EveryPageSpeaksTheChosenLanguage) {
  PageList coins = coins_list(data(), kFrench);
  EXPECT_EQ(coins.headers[1], "Valeur");
  EXPECT_EQ(coins.rows[1][3], "-DÉFAUT TUBE-");
  EXPECT_EQ(events_list(data(), kGerman).rows[1], (Row{"Uhrfehler", "20 Nov 23", "-KEINE DATEN-", "behoben"}));
  EXPECT_EQ(common_list(data(), kRussian).rows[26][0], "Продажи, безналичная система 1");
}

// Values a file cannot produce, set directly: a date of 0, a time without a date,
// a month out of range, section counts above 2, a changed configuration.
TEST(PageTexts, ValuesBeyondTheFile) {
  auto d = std::make_unique<AuditData>();
  clear_audit(*d);
  // A date of 0 is shown as INCORRECT.
  d->dates.set(dates::EA302, 0);
  d->dates.set(dates::EA401, 231327);  // month 13
  // A time without its date shows "?" in place of the date.
  d->dates.set(dates::EA502, 101500);  // a time without its date
  d->snack_sections = 3;
  d->config_changed = 1;
  // The code shows as the hex digits 1978.
  d->currency_code = 0x1978;
  std::u16string name = u"CONF_GEN.DTS";
  std::copy(name.begin(), name.end(), d->last_config_name);
  Row dates = values(dates_form(*d, kEnglish));
  EXPECT_EQ(dates[0], "INCORRECT");
  EXPECT_EQ(dates[7], "27 ??? 23");
  EXPECT_EQ(dates[8], "?, 10:15.00");
  EXPECT_EQ(dates[13], "Configuration was MODIFIED");
  Row vm = values(vm_data_form(*d, kEnglish));
  EXPECT_EQ(vm[4], N);  // no decimal point
  EXPECT_EQ(vm[5], "1978");
  EXPECT_EQ(vm[6], "???");

  // Without a name the status line stays empty whatever the flag says.
  d->last_config_name[0] = 0;
  Row no_name = values(dates_form(*d, kEnglish));
  EXPECT_EQ(no_name[12], N);
  EXPECT_EQ(no_name[13], "");
}

TEST(PageTexts, SumsBeyondThirtyTwoBitsStayExact) {
  auto d = std::make_unique<AuditData>();
  clear_audit(*d);
  d->decimal_point = 2;
  // Row 11's total is CA308 plus CA410 less CA312: 4000000000 + 1000000000 - 0 = 5000000000, above
  // 2^32 = 4294967296, written with 2 decimals as 50000000.00.
  d->totals.set(total::CA308, 4000000000u);
  d->totals.set(total::CA410, 1000000000u);
  d->totals.set(total::CA312, 0);
  PageList list = common_list(*d, kEnglish);
  EXPECT_EQ(list.rows[11][4], "50000000.00");
  EXPECT_EQ(money_text(5000000000ull, 0), "5000000000");
  // 5000000001 with 3 decimals puts the point before the last three digits.
  EXPECT_EQ(money_text(5000000001ull, 3), "5000000.001");
}

TEST(PageTexts, TabsFollowTheSections) {
  auto d = std::make_unique<AuditData>();
  clear_audit(*d);
  using P = AuditPage;
  const std::vector<P> fixed_head{P::VmData, P::Dates, P::Common, P::Coins, P::Bills};
  const std::vector<P> fixed_tail{P::Events, P::Powers, P::Results};
  // The product tabs, then Sales when there is any product tab.
  auto with = [&](std::vector<P> middle) {
    std::vector<P> all = fixed_head;
    all.insert(all.end(), middle.begin(), middle.end());
    if (!middle.empty()) all.push_back(P::Sales);
    all.insert(all.end(), fixed_tail.begin(), fixed_tail.end());
    return all;
  };
  // A cleared record has no sections, so there is neither a product tab nor Sales.
  EXPECT_EQ(audit_tabs(*d), with({}));
  d->snack_sections = 1;
  EXPECT_EQ(audit_tabs(*d), with({P::Snack1}));
  d->snack_sections = 2;
  d->coffee_sections = 2;
  d->virtual_present = true;
  EXPECT_EQ(audit_tabs(*d), with({P::Snack1, P::Snack2, P::Coffee1, P::Coffee2, P::Virtual}));
  d->snack_sections = 0;
  d->coffee_sections = 1;
  d->virtual_present = false;
  EXPECT_EQ(audit_tabs(*d), with({P::Coffee1}));
}

TEST(PageTexts, WindowTitleNamesTheFileWithoutItsFolder) {
  // An empty file name gives the bare title without the file part.
  EXPECT_EQ(audit_window_title("", kEnglish), "Mervik VM audit");
  EXPECT_EQ(audit_window_title(file_name_part("/media/usb/AUDIT01.DTS"), kEnglish),
            "Mervik VM audit (file AUDIT01.DTS)");
  // Both backslash and slash end the folder part; a name with no folder comes back as it is.
  EXPECT_EQ(file_name_part("C:\\dts\\A.DTS"), "A.DTS");
  EXPECT_EQ(file_name_part("A.DTS"), "A.DTS");
  EXPECT_EQ(audit_window_title("A.DTS", kFrench), "Audit du distributeur Mervik (fichier A.DTS)");
}

// The machines' own files: each loads with its questions answered Yes and every page
// shows what the file holds.
TEST(PageTexts, RealWorldFilesShowWhatTheyHold) {
  struct Case {
    const char* file;
    const char* serial;  // as the page shows it
    size_t min_coin_rows;
    size_t min_common_values;
  } cases[] = {
      {"animo.DTS", "ANIKraftver", 0, 1},
      {"animo2.DTS", "ANIIMM 2WG3", 0, 1},
      {"rhevendors.DTS", "RHV0", 5, 5},
      {"sielaff.DTS", "SIE90517939", 5, 5},  // its CB101 of zeros is no serial: ID101's stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto d = std::make_unique<AuditData>();
    // Every question is answered Yes, so the load goes ahead wherever the file asks.
    ScriptedPrompter prompter(Answer::Yes);
    std::string file = test::read_file(test::data_path(std::string("realworld/") + c.file));
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(load_audit_text(file, prompter, *d));
    EXPECT_EQ(values(vm_data_form(*d, kEnglish))[0], c.serial);
    EXPECT_GE(coins_list(*d, kEnglish).rows.size(), c.min_coin_rows);
    size_t shown = 0;
    for (const Row& row : common_list(*d, kEnglish).rows)
      for (size_t i = 1; i < row.size(); ++i) shown += row[i] != N && row[i] != "-";
    EXPECT_GE(shown, c.min_common_values);
    // Every page can be made, and every list row is as wide as its headers.
    for (AuditPage page : audit_tabs(*d)) {
      PageList list;
      switch (page) {
        case AuditPage::Common: list = common_list(*d, kEnglish); break;
        case AuditPage::Coins: list = coins_list(*d, kEnglish); break;
        case AuditPage::Bills: list = bills_list(*d, kEnglish); break;
        case AuditPage::Events: list = events_list(*d, kEnglish); break;
        case AuditPage::Results: list = results_list(*d, kEnglish); break;
        default:
          if (is_product_page(page)) list = products_list(*d, page, {true, true}, kEnglish);
      }
      // Every row must have exactly one cell per header.
      for (const Row& row : list.rows) EXPECT_EQ(row.size(), list.headers.size());
    }
  }
}

}  // namespace
}  // namespace mervik
