/*
 * Checks both directions of the MC5 payment records. Writing tests start from empty_record, set a
 * few payment fields and compare the text lines that mc5_lines produces. Reading tests pass single
 * lines through questions_reading and compare either the questions it asks, in order, or the
 * fields it stores. One test requires that a refused group leaves the payment part byte-identical
 * to an empty record's. The last test merges a file into an existing document by calling load_text
 * with false as its last argument.
 */
#include <gtest/gtest.h>

#include "configurator/dts/payment_record_messages.hpp"
#include "tests/configurator/record_lines_support.hpp"

namespace mervik {
namespace {

using test::empty_record;
using test::mc5_lines;
using test::questions_reading;

// A record with no payment field set must produce no MC5 line at all, so the writer has to skip
// every group whose fields all hold their empty values.
TEST(PaymentRecords, NothingSetWritesNoPaymentLine) {
  EXPECT_TRUE(mc5_lines(empty_record()).empty());
}

// How single settings travel: each case sets some fields of an empty record.
TEST(PaymentRecords, WrittenForms) {
  // Each case's `what` text is streamed into the failure message, so a mismatch names the case
  // that produced it.
  struct Case {
    const char* what;
    // A plain function pointer is enough here because every setter below is a lambda without
    // captures, and such lambdas convert to it.
    void (*set)(PaymentSettings&);
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"only the bill acceptor", [](PaymentSettings& p) { p.mdb_bill_acceptor_off = 1; }, {"MC5*0*MDB**1"}},
      {"only the change speed", [](PaymentSettings& p) { p.change_speed = 0; }, {"MC5*0*PAYOUT******0"}},
      {"only the last PAYOUT element", [](PaymentSettings& p) { p.rejected_coin_return = 1; },
       {"MC5*0*PAYOUT***********1"}},
      {"a money value counts only with its presence bit",
       [](PaymentSettings& p) {
         // max_change is 500, but its presence bit is absent, so the element is left empty.
         // credit_over_change is 0, but its bit is set, so the 0 is written in its place after the
         // empty elements before it.
         p.max_change = 500;
         p.credit_over_change = 0;
         p.payment_presence = kCreditOverChangeSet;
       },
       {"MC5*0*PAYOUT*******0"}},
      {"the card bonus pair",
       [](PaymentSettings& p) {
         // The presence bit covers the threshold and the percent together, so a percent of 0 is
         // still written: the line carries 1000 and then 0.
         p.bonus_threshold = 1000;
         p.bonus_percent = 0;
         p.payment_presence = kCardBonusSet;
       },
       {"MC5*0*CARDINCENTIVE*1000*0"}},
      {"coin and bill tables",
       [](PaymentSettings& p) {
         // Entry 0 is set and enabled with value 0, and the line ends after the enabled flag.
         // Entry 3 is set but not enabled, so it writes 0 and then 200. Entry 4 lacks kEntrySet
         // and writes nothing. The MC5 counter runs 0, 1, 2 across the three lines in the order
         // coins, then bills.
         p.coin_table[0].flags = kEntrySet | kEntryEnabled;
         p.coin_table[3] = {200, kEntrySet};
         p.coin_table[4] = {500, kEntryEnabled};  // not set: not written
         p.bill_table[16] = {10000, kEntrySet | kEntryEnabled};
       },
       {"MC5*0*COINVALUE*0*1", "MC5*1*COINVALUE*3*0*200", "MC5*2*BILLVALUE*16*1*10000"}},
      {"a token with its value",
       [](PaymentSettings& p) {
         // Array index 1 is written as token number 2. The value 250 appears only because bit 1 of
         // token_value_set is set. Index 3 gives a second line for token 4, where the 0 in the
         // last position is written as a value.
         p.token_enabled[1] = 1;
         p.token_valued[1] = 1;
         p.token_values[1] = 250;
         p.token_value_set = 1u << 1;
         p.token_coffee2[3] = 0;
       },
       {"MC5*0*TOKEN*2*1*1*250", "MC5*1*TOKEN*4********0"}},
      {"an MDB changer", [](PaymentSettings& p) { p.parallel_changer = kParallelIsSet | kParallelBinary; },
       {"MC5*0*PARALLEL*0"}},
      {"the key as sixteen hexadecimal digits",
       [](PaymentSettings& p) {
         // The key is written as sixteen upper-case hexadecimal digits padded on the left with
         // zeros. The price list 2 follows after the empty elements between them.
         p.ext_card_key.set(0xAB);
         p.ext_card_vector.set(0xFEDCBA9876543210ull);
         p.ext_card_presence = kExtCardKeySet | kExtCardVectorSet;
         p.ext_card_pricelist = 2;
       },
       {"MC5*0*EXTCARD*00000000000000AB*FEDCBA9876543210****2"}},
      {"a key that is not set is not written",
       [](PaymentSettings& p) {
         // Only the vector's presence bit is set, so the key element stays empty although the key
         // holds 0xAB. A vector of 0 is written as sixteen zeros.
         p.ext_card_key.set(0xAB);
         p.ext_card_presence = kExtCardVectorSet;
         p.ext_card_vector.set(0);
       },
       {"MC5*0*EXTCARD**0000000000000000"}},
  };
  // Each case starts from a fresh empty record, so fields set by one case cannot appear in another
  // case's lines.
  for (const Case& c : cases) {
    SettingsRecord r = empty_record();
    c.set(r.payment);
    EXPECT_EQ(mc5_lines(r), c.lines) << c.what;
  }
}

// When kParallelUsed is set, the PARALLEL line is followed by one PARALLELVALUE line for each of
// the sixteen channels, including unset ones, which write 0*0. Array index 2 appears as channel 3,
// with enabled 1 and value 50.
TEST(PaymentRecords, ParallelChangerWritesAllSixteenChannels) {
  SettingsRecord r = empty_record();
  r.payment.parallel_changer = kParallelIsSet | kParallelUsed | kParallelGermanProtocol;
  r.payment.parallel_channels[2] = {50, 1};
  const std::vector<std::string> lines = mc5_lines(r);
  // Seventeen lines are expected: one PARALLEL line plus sixteen channel lines. The check runs
  // before indexing so that a short result fails cleanly instead of reading out of range.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "MC5*0*PARALLEL*1*0*1*0");
  EXPECT_EQ(lines[1], "MC5*1*PARALLELVALUE*1*0*0");
  EXPECT_EQ(lines[3], "MC5*3*PARALLELVALUE*3*1*50");
  EXPECT_EQ(lines[16], "MC5*16*PARALLELVALUE*16*0*0");
}

// Each case reads one line. Questions come in element order, one per bad element, followed by at
// most one "not supported" warning naming the first element past the known ones. For example, the
// MDB line questions 2 at MC503 and x at MC505, then warns from MC507.
TEST(PaymentRecords, ReadingAsksAboutWhatItCannotTake) {
  struct Case {
    const char* line;
    std::vector<std::string> questions;
  };
  // Token numbers 0 and 5 both get the "5 and larger" question, while a non-numeric x gets
  // "incorrect token number". The reader accepts numbers 1 to 4 only.
  const Case cases[] = {
      {"MC5*0*MDB*2*1*x*0*1",
       {"Incorrect MDB-changer enabling option (MC503-MDB). Would you like to continue loading?",
        "Incorrect MDB-card reader enabling option (MC505-MDB). Would you like to continue loading?",
        "MC507 and larger in the MC5-MDB are not supported. Do further display this warning?"}},
      {"MC5*0*PAYOUT*3*65536",
       {"Incorrect \"No change\" setting (MC503-PAYOUT). Would you like to continue loading?",
        "Incorrect credit timeout (MC504-PAYOUT). Would you like to continue loading?"}},
      {"MC5*0*CARD*****2*0*0*1", {"Incorrect card single transaction option (MC507-CARD). Would you like to continue loading?",
                                 "MC510 and larger in the MC5-CARD are not supported. Do further display this warning?"}},
      {"MC5*0*CASH**1*2****2",
       {"Incorrect change without vend enabling option (MC505-CASH). DWould you like to continue loading?",
        "Incorrect change motor option (MC509-CASH). Would you like to continue loading?"}},
      {"MC5*0*CARDINCENTIVE**5",
       {"Card bonus is available, but threshold has not been specified. Bonus will be ignored. Would you like to "
        "continue loading?"}},
      {"MC5*0*CARDINCENTIVE*100",
       {"Card bonus charging threshold is present without card bonus in the file. Threshold will be ignored. Would "
        "you like to continue loading?"}},
      {"MC5*0*CARDINCENTIVE*100*5*1",
       {"MC505 and higher in the MC5-CARDINCENTIVE are not supported. Do further display this warning?"}},
      {"MC5*0*COINVALUE*0*1*100", {"MC505 and higher in MC5-COINVALUE-0 are not supported. Do further display this warning?"}},
      {"MC5*0*BILLVALUE*17*1*100", {"Incorrect bill number (MC503-BILLVALUE). Would you like to continue loading?"}},
      {"MC5*0*COINVALUE*2*2*x*1",
       {"Incorrect coin enabling / disabling option (MC504-COINVALUE). Would you like to continue loading?",
        "Incorrect coin value (MC505-COINVALUE). Would you like to continue loading?",
        "MC506 and higher in MC5-COINVALUE are not supported. Do further display this warning?"}},
      {"MC5*0*TOKEN*0*1", {"Token 5 and larger is not supported by the program (MC503-TOKEN). Do further display this warning?"}},
      {"MC5*0*TOKEN*5*1", {"Token 5 and larger is not supported by the program (MC503-TOKEN). Do further display this warning?"}},
      {"MC5*0*TOKEN*x*1", {"Incorrect token number (MC503-TOKEN). Would you like to continue loading?"}},
      {"MC5*0*TOKEN*1*1*2", {"Incorrect token type (MC505-TOKEN). Would you like to continue loading?"}},
      {"MC5*0*PARALLEL*1*0*1",
       {"One of parallel coin changer fields is missing. All fields will be ignored. Would you like to continue "
        "loading?"}},
      {"MC5*0*PARALLEL*1**1*0",
       {"One of parallel coin changer fields is missing. All fields will be ignored. Would you like to continue "
        "loading?"}},
      {"MC5*0*PARALLEL*1*2*1*0",
       {"Incorrect parallel coin changer type (MC504-PARALLEL). Would you like to continue loading?"}},
      {"MC5*0*PARALLEL*0*0*0*0*0",
       {"MC507 and higher in the MC5-PARALLEL are not supported. Do further display this warning?"}},
      {"MC5*0*PARALLELVALUE*3*1",
       {"Parallel coin changer value is absent (MC505-PARALLELVALUE). Would you like to continue loading?"}},
      {"MC5*0*PARALLELVALUE*3",
       {"Parallel coin changer enabling / disabling is absent (MC504-PARALLELVALUE). Would you like to continue "
        "loading?"}},
      {"MC5*0*PARALLELVALUE*17*1*5",
       {"Incorrect parallel coin changer number (MC503-PARALLELVALUE). Would you like to continue loading?"}},
      {"MC5*0*PARALLELVALUE*3*1*",
       {"Incorrect parallel coin changer value (MC505-PARALLELVALUE). Would you like to continue loading?"}},
      {"MC5*0*EXTCARD*00000000000000000*G",
       {"Incorrect encryption key (MC503-EXTCARD). Would you like to continue loading?",
        "Incorrect encryption vector (MC504-EXTCARD). Would you like to continue loading?"}},
      {"MC5*0*EXTCARD*****0*4*2*1",
       {"Incorrect external card system price list number (MC508-EXTCARD). Would you like to continue loading?",
        "Incorrect external cashless reader type (MC509-EXTCARD). Would you like to continue loading?",
        "MC510 and larger in the MC5-EXTCARD are not supported. Do further display this warning?"}},
  };
  for (const Case& c : cases) {
    // The reading starts from a value-initialized record, not from empty_record.
    SettingsRecord r{};
    EXPECT_EQ(questions_reading({c.line}, r), c.questions) << c.line;
  }
}

// Each line here has a group the reader refuses: a missing PARALLEL field, a bad changer type, a
// channel without a value, a bonus without a threshold, an empty or 256 percent, or token 0. The
// payment part must then match empty_record's byte for byte, so even the valid elements of a
// refused line are not kept.
TEST(PaymentRecords, RefusedGroupsStoreNothing) {
  const SettingsRecord empty = empty_record();
  for (const char* line : {"MC5*0*PARALLEL*1*0*1", "MC5*0*PARALLEL*1*2*1*0", "MC5*0*PARALLELVALUE*3*1",
                           "MC5*0*CARDINCENTIVE**5", "MC5*0*CARDINCENTIVE*100*", "MC5*0*CARDINCENTIVE*100*256",
                           "MC5*0*TOKEN*0*1*1*100"}) {
    SettingsRecord r{};
    questions_reading({line}, r);
    EXPECT_EQ(std::memcmp(&r.payment, &empty.payment, sizeof r.payment), 0) << line;
  }
}

// All seven lines are valid, so no question is asked. "00ab" shows that a key may be lower-case
// and shorter than sixteen digits. The CARD line's 3 goes to cashless_timeout. TOKEN 4 lands in
// index 3. Reading the bonus pair and max_change sets their presence bits.
TEST(PaymentRecords, ReadValues) {
  SettingsRecord r{};
  EXPECT_TRUE(questions_reading({"MC5*0*PARALLEL*0", "MC5*1*EXTCARD*00ab", "MC5*2*CARD****3",
                                 "MC5*3*CARDINCENTIVE*100*5", "MC5*4*PARALLELVALUE*3*1*20",
                                 "MC5*5*TOKEN*4**1*900", "MC5*6*PAYOUT**0*4294967289"},
                                r)
                  .empty());
  const PaymentSettings& p = r.payment;
  EXPECT_EQ(p.parallel_changer, kParallelIsSet);  // "MDB / Executive"
  EXPECT_EQ(p.ext_card_key.get(), 0xABu);
  EXPECT_EQ(p.ext_card_presence, kExtCardKeySet);
  EXPECT_EQ(p.cashless_timeout, 3);  // 15 seconds
  EXPECT_EQ(p.bonus_threshold, 100u);
  EXPECT_EQ(p.bonus_percent, 5);
  EXPECT_EQ(p.parallel_channels[2].value, 20u);
  EXPECT_EQ(p.parallel_channels[2].enabled, 1u);
  EXPECT_EQ(p.token_valued[3], 1);
  EXPECT_EQ(p.token_values[3], 900u);
  EXPECT_EQ(p.token_value_set, 1u << 3);
  EXPECT_EQ(p.credit_timeout, 0u);
  EXPECT_EQ(p.max_change, 4294967289u);  // the largest amount the element reader takes
  EXPECT_EQ(p.payment_presence, kCardBonusSet | kMaxChangeSet);
  // On writing, EXTCARD comes last, at MC5 counter 5, with the key widened to sixteen upper-case
  // digits. The written order therefore differs from the order in which the lines were read.
  EXPECT_EQ(mc5_lines(r).back(), "MC5*5*EXTCARD*00000000000000AB");
}

// Merging a file that disables a coin takes the file's choice over the document's.
TEST(PaymentRecords, CoinDisabledByTheFileIsDisabled) {
  // Coin 5 is set, enabled and worth 100 in the document. The file disables it and leaves its
  // value empty.
  SettingsRecord document = empty_record();
  document.payment.coin_table[5] = {100, kEntrySet | kEntryEnabled};
  ScriptedPrompter prompter;
  // Passing false merges the file into the existing document instead of replacing the document.
  ASSERT_TRUE(test::load_text(test::envelope({"MC5*0*COINVALUE*5*0", "MC5*1*BILLVALUE*2*1*0"}), prompter, document,
                              false));
  EXPECT_EQ(document.payment.coin_table[5].flags, kEntrySet);
  EXPECT_EQ(document.payment.coin_table[5].value, 100u);  // the line carried no value
  EXPECT_EQ(document.payment.bill_table[2].flags, kEntrySet | kEntryEnabled);
  EXPECT_EQ(document.payment.bill_table[2].value, 0u);  // 0 leaves the value as it was
}

}  // namespace
}  // namespace mervik
