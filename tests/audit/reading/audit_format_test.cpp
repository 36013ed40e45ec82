// The shown forms of audit values, the event table and the cleared record.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "audit/reading/audit_data.hpp"
#include "audit/reading/audit_events.hpp"
#include "audit/reading/audit_format.hpp"

namespace mervik {
namespace {

// Each case is amount, decimal places and expected text. 12345 with 2 splits as "123.45", and 5
// with 2 is zero-padded to "0.05". Both kAuditNone8 and 4 give the bare integer, so here a decimal
// point counts only from 0 to 3. The largest uint32_t value splits without overflow.
TEST(AuditFormat, MoneyFollowsTheDecimalPoint) {
  struct Case {
    uint32_t amount;
    uint8_t decimal_point;
    const char* text;
  } cases[] = {
      {12345, 2, "123.45"}, {5, 2, "0.05"},     {100, 2, "1.00"},        {12345, 0, "12345"},
      {12345, 1, "1234.5"}, {12345, 3, "12.345"}, {7, 3, "0.007"},       {12345, kAuditNone8, "12345"},
      {4294967295u, 2, "42949672.95"}, {0, 2, "0.00"}, {0, 0, "0"},     {12345, 4, "12345"},
  };
  // Streaming the amount names the failing case in the gtest output.
  for (const Case& c : cases) EXPECT_EQ(format_money(c.amount, c.decimal_point), c.text) << c.amount;
}

TEST(AuditFormat, CurrencyCodeAndFwVersion) {
  EXPECT_EQ(format_currency_code(0x1978, kEnglish), "1978");
  EXPECT_EQ(format_currency_code(0x2A, kEnglish), "002A");
  EXPECT_EQ(format_currency_code(0, kEnglish), "-DISABLED-");
  EXPECT_EQ(format_currency_code(0, kGerman), "-DEAKTIVIERT-");
  EXPECT_EQ(format_currency_code(kAuditNone32, kEnglish), "-NO DATA-");
  EXPECT_EQ(format_fw_version(123), "1.23");
  EXPECT_EQ(format_fw_version(1003), "10.03");
  EXPECT_EQ(format_section_count(2), "2");
  EXPECT_EQ(format_section_count(3), "???");
}

TEST(AuditFormat, DatesWithMonthNamesOfTheLanguage) {
  EXPECT_EQ(format_audit_date(true, 230305, true, 140700, kEnglish), "5 Mar 23, 14:07.00");
  EXPECT_EQ(format_audit_date(true, 20231121, false, 0, kEnglish), "21 Nov 2023");
  EXPECT_EQ(format_audit_date(true, 20231121, false, 0, kRussian), "21 ноя 2023");
  EXPECT_EQ(format_audit_date(true, 50101, false, 0, kGerman), "1 Jan 05");
  EXPECT_EQ(format_audit_date(true, 231321, false, 0, kEnglish), "21 ??? 23");
  EXPECT_EQ(format_audit_date(true, 0, true, 10203, kEnglish), "INCORRECT");
  EXPECT_EQ(format_audit_date(false, 0, true, 10203, kEnglish), "?, 1:02.03");
  EXPECT_EQ(format_audit_date(false, 0, false, 0, kFrench), "-PAS DE DONNÉES-");
}

// machine_text reads fixed-width char arrays. Text that is not UTF-8 is converted as Windows-1251,
// and UTF-8 text passes through unchanged.
TEST(AuditFormat, MachineTextsFromWindows1251OrUtf8) {
  const char cp1251[21] = "\xCA\xEE\xF4\xE5 1";  // "Кофе 1"
  EXPECT_EQ(machine_text(cp1251), "Кофе 1");
  const char utf8[21] = "Кофе";
  EXPECT_EQ(machine_text(utf8), "Кофе");
  const char full[3] = {'A', 'B', 'C'};  // no terminator: the width ends it
  EXPECT_EQ(machine_text(full), "ABC");
}

// Only the first id slot of a row must be set; later slots may be null. Every id must be unique
// across the table and must look up back to its own row.
TEST(AuditEvents, TableHasEveryEventOnce) {
  std::set<std::string_view> seen;
  for (size_t n = 0; n < kEventCount; ++n) {
    ASSERT_NE(audit_events[n].ids[0], nullptr) << n;
    for (const char* id : audit_events[n].ids) {
      if (!id) continue;
      EXPECT_TRUE(seen.insert(id).second) << id;
      EXPECT_EQ(find_audit_event(id), static_cast<int>(n)) << id;
    }
  }
  EXPECT_EQ(seen.size(), 250u);  // 240 single ones, EC_17/EC_18 and EI_1..EI_8
}

// Lookup is exact: case, a missing character or a trailing space all miss. EC_17 and EC_18 share
// row 240, and EI_1..EI_8 share row 241, so EI_9 misses. Rows without text, and numbers past the
// table, print a numbered error in the chosen language.
TEST(AuditEvents, LookupIsExactAndNamesTheEvent) {
  struct Case {
    const char* id;
    int number;
  } cases[] = {{"EAR", 0}, {"EC_17", 240}, {"EC_18", 240}, {"EI_5", 241}, {"EJM_108", 149},
               {"ED_125", 228}, {"ear", -1}, {"EA", -1}, {"EAR ", -1}, {"EI_9", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(find_audit_event(c.id), c.number) << c.id;
  EXPECT_EQ(format_event_text(6, kEnglish), "Changer sepatator error");
  EXPECT_EQ(format_event_text(187, kEnglish), "Coffee 2 no coffee beans (Hot 1)");
  EXPECT_EQ(format_event_text(242, kEnglish), "Error 242");
  EXPECT_EQ(format_event_text(300, kGerman), "Fehler 300");
}

// Filling the record with 0x5A first means each check proves clear_audit wrote the field, not that
// the memory started at zero.
TEST(AuditData, ClearedRecordHasNoValues) {
  static AuditData data;
  std::memset(&data, 0x5A, sizeof data);
  clear_audit(data);
  EXPECT_EQ(data.fw_version, kAuditNone32);
  EXPECT_EQ(data.decimal_point, kAuditNone8);
  EXPECT_EQ(data.currency_code, kAuditNone32);
  EXPECT_EQ(data.config_changed, kAuditNone8);
  EXPECT_EQ(data.devices[kCashless2].fw_version, kAuditNone32);
  EXPECT_EQ(data.coins[15].tube, kAuditNone8);
  EXPECT_EQ(data.bills[0].recycler, kAuditNone8);
  EXPECT_EQ(data.power_boards[kBoardCoffee2].fw_version, kAuditNone32);
  EXPECT_EQ(data.receptacle_opto_fw, kAuditNone32);
  // After clearing, the totals have no counter marked present, not just zero values.
  EXPECT_FALSE(data.totals.any());
  EXPECT_EQ(data.snack[1][127].status, kProductUndefined);
  EXPECT_EQ(data.events[241].flags, 0);
  EXPECT_EQ(data.vm_serial[0], '\0');
  // last_config_name is char16_t and holds at least 257 elements.
  EXPECT_EQ(data.last_config_name[256], u'\0');
}

// Presence is kept apart from the value: set(33, 0) marks slot 33 present although its value is 0,
// so has() and any() are true.
TEST(AuditData, CountersKeepPresenceApart) {
  Counters<40> c{};
  c.set(33, 0);
  EXPECT_TRUE(c.has(33));
  EXPECT_FALSE(c.has(1));
  EXPECT_TRUE(c.any());
  // The cashless-2 totals lie kCashlessStride after the cashless-1 totals, checked at both ends of
  // the range (201 and 1004).
  EXPECT_EQ(total::DB201 - total::DA201, total::kCashlessStride);
  EXPECT_EQ(total::DA1004 + total::kCashlessStride, total::DB1004);
}

}  // namespace
}  // namespace mervik
