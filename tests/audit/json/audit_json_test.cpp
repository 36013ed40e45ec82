// The audit record as JSON: every counter in a place of its own, exact money, texts as
// valid UTF-8, what is null and what is left out, event texts in the chosen language.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audit/json/audit_json.hpp"
#include "audit/reading/audit_events.hpp"
#include "common/message.hpp"
#include "tests/audit/json_tree.hpp"

namespace mervik {
namespace {

using test::JsonNode;

// Builds the record on the heap and runs clear_audit on it, so each test starts from the cleared
// state and sets only the fields it checks.
std::unique_ptr<AuditData> empty_record() {
  auto data = std::make_unique<AuditData>();
  clear_audit(*data);
  return data;
}

// On a parse failure the check fails with the raw JSON printed, and an empty node of kind Missing
// is returned so later lookups fail their comparisons rather than crash.
JsonNode to_json(const AuditData& data, uint8_t language = kEnglish) {
  std::optional<JsonNode> json = test::parse_json(audit_json(data, language));
  EXPECT_TRUE(json) << audit_json(data, language);
  return json ? *json : JsonNode{};
}

// The paths of every number leaf whose literal is `literal`.
void find_number(const JsonNode& node, const std::string& literal, const std::string& path,
                 std::vector<std::string>& found) {
  // The root's path is the empty string, so a top-level member appears as ".totals" and a nested
  // one as ".totals.paid_vends".
  if (node.kind == JsonNode::Number && node.text == literal) found.push_back(path);
  // A price list is named by its payment and list, not by its place in the array.
  for (size_t i = 0; i < node.items.size(); ++i) {
    const JsonNode& item = node.items[i];
    // Gives paths such as "[cashless2 2]" for price lists and "[0]" for other array items.
    const std::string name =
        item.has("payment") ? item["payment"].text + " " + item["list"].text : std::to_string(i);
    find_number(item, literal, path + "[" + name + "]", found);
  }
  for (const auto& [key, value] : node.members) find_number(value, literal, path + "." + key, found);
}

// Slots 0 to count - 1 but the ones in `except`.
std::vector<size_t> slots(size_t count, std::initializer_list<size_t> except = {}) {
  // For example slots(4, {1}) gives 0, 2, 3; with no exceptions it gives every slot below count.
  std::vector<size_t> list;
  for (size_t slot = 0; slot < count; ++slot)
    if (std::find(except.begin(), except.end(), slot) == except.end()) list.push_back(slot);
  return list;
}

// Sets each of the counters alone to a value no other field has and checks that it
// reaches the JSON exactly once, in a place no other counter of the group shares.
void expect_each_in_its_own_place(const char* group, const std::vector<size_t>& slots,
                                   const std::function<void(AuditData&, size_t slot, uint32_t value)>& set) {
  // Paths already claimed by earlier slots of this group; a failed insert means two slots write to
  // the same place.
  std::set<std::string> places;
  for (size_t slot : slots) {
    auto data = empty_record();
    data->decimal_point = 0;  // money and counts alike as plain numbers
    // Each slot gets its own value, e.g. slot 12 gives 7000012; with the decimal point at 0 it is
    // written as that plain literal, which std::to_string matches.
    const uint32_t value = 7000000 + static_cast<uint32_t>(slot);
    set(*data, slot, value);
    std::vector<std::string> found;
    find_number(to_json(*data), std::to_string(value), "", found);
    // No hit means the counter is lost, two hits mean it is written twice; ASSERT returns from the
    // whole helper, so later slots of the group go unchecked after a failure.
    ASSERT_EQ(found.size(), 1u) << group << " slot " << slot;
    EXPECT_TRUE(places.insert(found[0]).second) << group << " slot " << slot << " shares " << found[0];
  }
}

TEST(AuditJson, EveryCounterOfTheRecordHasAPlaceOfItsOwn) {
  expect_each_in_its_own_place("totals", slots(total::kCount),
                               [](AuditData& d, size_t slot, uint32_t v) { d.totals.set(slot, v); });
  // The counts of the readings; the dates have a shape of their own (tested below).
  expect_each_in_its_own_place("readings", {dates::EA301, dates::EA309, dates::EA310, dates::EA701, dates::EA702},
                               [](AuditData& d, size_t slot, uint32_t v) { d.dates.set(slot, v); });
  // PA501 and PA502 are left out because the dates test below reads PA502 as a time split into
  // fields, not as one number.
  expect_each_in_its_own_place("product", slots(product::kCount, {product::PA501, product::PA502}),
                               [](AuditData& d, size_t slot, uint32_t v) {
                                 // Without a status the entry is not written at all, as the empty
                                 // snack1 section in the absent-values test shows.
                                 d.snack[0][0].status = kProductDefined;
                                 d.snack[0][0].counts.set(slot, v);
                               });
  // The slot runs over all blocks: slot / price::kCount picks the block and slot % price::kCount
  // the counter inside it, so slot price::kCount + 2 is counter 2 of block 1.
  expect_each_in_its_own_place("price list", slots(kPriceBlocks * price::kCount),
                               [](AuditData& d, size_t slot, uint32_t v) {
                                 d.coffee[1][31].status = kProductBlocked;
                                 d.coffee[1][31].blocks[slot / price::kCount].set(slot % price::kCount, v);
                               });
  expect_each_in_its_own_place("coin", slots(coin::kCount), [](AuditData& d, size_t slot, uint32_t v) {
    // A coin value is set so the coin gets an entry; the cleared record has an empty coin list.
    d.coins[3].value = 25;
    d.coins[3].counts.set(slot, v);
  });
  expect_each_in_its_own_place("bill", slots(bill::kCount), [](AuditData& d, size_t slot, uint32_t v) {
    d.bills[15].value = 500;
    d.bills[15].counts.set(slot, v);
  });
  // The full flags are booleans.
  expect_each_in_its_own_place("tube", slots(tube::kCount, {tube::Full}),
                               [](AuditData& d, size_t slot, uint32_t v) { d.tubes[7].set(slot, v); });
  // As with tubes, the recycler's Full flag is a boolean and is left out.
  expect_each_in_its_own_place("recycler", slots(recycler::kCount, {recycler::Full}),
                               [](AuditData& d, size_t slot, uint32_t v) { d.recycler[9].set(slot, v); });
}

TEST(AuditJson, DatesKeepTheirFieldsAndTheYearAsWritten) {
  auto data = empty_record();
  // 230305 splits into year 23, month 3, day 5 and 140700 into 14:07:00; the numbers lose their
  // leading zeros and the year keeps the two digits it was written with.
  data->dates.set(dates::EA302, 230305);
  data->dates.set(dates::EA303, 140700);
  // An eight-digit date keeps its four-digit year, 2021; no time is set, so the hour is null.
  data->dates.set(dates::EA601, 20211231);
  data->snack[0][5].status = kProductDefined;
  data->snack[0][5].counts.set(product::PA502, 93000);  // a time without its date
  const JsonNode json = to_json(*data);
  const JsonNode& audit = json["readings"]["audit_date"];
  EXPECT_EQ((std::vector<std::string>{audit["year"].text, audit["month"].text, audit["day"].text, audit["hour"].text,
                                      audit["minute"].text, audit["second"].text}),
            (std::vector<std::string>{"23", "3", "5", "14", "7", "0"}));
  const JsonNode& maintenance = json["readings"]["maintenance_date"];
  EXPECT_EQ(maintenance["year"].text, "2021");
  EXPECT_TRUE(maintenance["hour"].is_null());
  // A date never set is null as a whole, not an object of null fields.
  EXPECT_TRUE(json["readings"]["installation_date"].is_null());
  const JsonNode& last_vend = json["products"]["snack1"][0]["last_vend"];
  EXPECT_TRUE(last_vend["year"].is_null());
  EXPECT_EQ(last_vend["hour"].text, "9");
  EXPECT_EQ(last_vend["minute"].text, "30");
}

TEST(AuditJson, MoneyIsExactWithTheFilesDecimalPoint) {
  struct Case {
    uint32_t amount;
    uint8_t decimal_point;
    const char* literal;
  } cases[] = {
      {12345, 2, "123.45"}, {5, 2, "0.05"},   {0, 2, "0.00"},         {4294967295u, 2, "42949672.95"},
      {7, 3, "0.007"},      {120, 1, "12.0"}, {12345, 0, "12345"},    {12345, kAuditNone8, "12345"},
  };
  for (const Case& c : cases) {
    auto data = empty_record();
    data->decimal_point = c.decimal_point;
    data->totals.set(total::VA101, c.amount);
    // The coin value is never zero, so the coin list is not left empty by the amount 0 case.
    data->coins[0].value = c.amount ? c.amount : 1;
    const JsonNode json = to_json(*data);
    EXPECT_EQ(json["totals"]["paid_vends"]["total_value"].text, c.literal) << c.amount;
    EXPECT_EQ(json["totals"]["paid_vends"]["total_value"].kind, JsonNode::Number);
    // Only a decimal point above 3 is expected as null; 0 to 3 must appear as that number.
    if (c.decimal_point > 3) EXPECT_TRUE(json["machine"]["decimal_point"].is_null());
    else EXPECT_EQ(json["machine"]["decimal_point"].text, std::to_string(c.decimal_point));
  }
}

TEST(AuditJson, TextsArriveAsUtf8WhateverTheirBytes) {
  auto data = empty_record();
  // A product name read from the display set, a serial number in Windows-1251, and
  // characters JSON must escape.
  const std::u16string name = u"Кофе \"Мокко\"\\";
  std::copy(name.begin(), name.end(), data->coffee[0][0].name);
  data->coffee[0][0].status = kProductDefined;
  const char serial[] = "\xCA\xEE\xF4\xE5 1";  // "Кофе 1" in Windows-1251
  // std::end includes the terminating zero, so the copied serial stops there.
  std::copy(std::begin(serial), std::end(serial), data->vm_serial);
  const char model[] = "A\tB\x01";
  // The tab and the 0x01 byte must leave the writer escaped, since the test reader rejects raw
  // control characters, and come back unchanged after decoding.
  std::copy(std::begin(model), std::end(model), data->devices[kChanger].model);
  const JsonNode json = to_json(*data);
  EXPECT_EQ(json["products"]["coffee1"][0]["name"].text, "Кофе \"Мокко\"\\");
  EXPECT_EQ(json["products"]["coffee1"][0]["selection"].text, "C1");
  EXPECT_EQ(json["machine"]["serial_number"].text, "Кофе 1");
  EXPECT_EQ(json["devices"]["changer"]["model"].text, "A\tB\x01");
}

TEST(AuditJson, AbsentValuesAreNullAndUnmentionedEntriesLeftOut) {
  auto data = empty_record();
  // Index 0x8B - 0x10 = 0x7B of the second snack section, which the test expects to appear as
  // selection 18B.
  data->snack[1][0x8B - 0x10].status = kProductBlocked;  // 18B
  data->snack[1][0x8B - 0x10].blocks[5].set(price::Price, 150);  // cashless 2, user group 2
  data->virtual_products[4].status = kProductDefined;             // T
  data->events[240].flags = kEventSeen | kEventHasCount;
  data->events[240].count = 3;
  // A currency code of 0 is still written, zero-padded to four digits.
  data->currency_code = 0;
  const JsonNode json = to_json(*data);

  const JsonNode& m = json["machine"];
  EXPECT_TRUE(m["serial_number"].is_null());
  EXPECT_TRUE(m["fw_version"].is_null());
  EXPECT_EQ(m["currency_code"].text, "0000");
  // A counter never read is present as null; the missing key below is a different case.
  EXPECT_TRUE(json["totals"]["paid_vends"]["total_count"].is_null());
  EXPECT_FALSE(json["totals"]["cash_in"].has("total_count"));  // a value-only total has no count key
  EXPECT_TRUE(json["last_configuration"]["changed"].is_null());

  // Only the blocked entry appears; entries without a status are left out.
  ASSERT_EQ(json["products"]["snack2"].items.size(), 1u);
  const JsonNode& blocked = json["products"]["snack2"][0];
  EXPECT_EQ(blocked["selection"].text, "18B");
  EXPECT_EQ(blocked["blocked"].text, "true");
  ASSERT_EQ(blocked["price_lists"].items.size(), 1u);
  const JsonNode& list = blocked["price_lists"][0];
  EXPECT_EQ(list["payment"].text, "cashless2");
  EXPECT_EQ(list["list"].text, "2");
  EXPECT_EQ(list["price"].text, "150");
  EXPECT_TRUE(list["total_count"].is_null());
  EXPECT_EQ(json["products"]["virtual"][0]["selection"].text, "T");
  // Sections with no defined or blocked entry become empty arrays rather than missing keys.
  for (const char* section : {"snack1", "coffee1", "coffee2"})
    EXPECT_TRUE(json["products"][section].items.empty()) << section;

  EXPECT_TRUE(json["coins"]["entries"].items.empty());
  EXPECT_TRUE(json["coins"]["tubes"].items.empty());
  // Event 240 is listed because kEventSeen is set; without kEventActual its actual flag is false,
  // and with no date last_date is null.
  ASSERT_EQ(json["events"].items.size(), 1u);
  const JsonNode& event = json["events"][0];
  EXPECT_EQ(event["number"].text, "240");
  EXPECT_EQ(event["ids"].items.size(), 2u);  // EC_17 and EC_18
  EXPECT_EQ(event["count"].text, "3");
  EXPECT_TRUE(event["last_date"].is_null());
  EXPECT_EQ(event["actual"].text, "false");
}

TEST(AuditJson, EventTextsInTheChosenLanguageKeysInEnglish) {
  auto data = empty_record();
  data->events[60].flags = kEventSeen | kEventActual;
  // Only the event text follows the language; the ids and the actual flag must be the same in
  // every language.
  for (uint8_t language : {kRussian, kEnglish, kGerman, kFrench}) {
    const JsonNode json = to_json(*data, language);
    EXPECT_EQ(json["events"][0]["text"].text, message_text(audit_events[60].text, language));
    EXPECT_EQ(json["events"][0]["actual"].text, "true");
    EXPECT_EQ(json["events"][0]["ids"][0].text, "EJ_001");
  }
}

TEST(AuditJson, MaintenanceMarkOfTheTubeCountsIsItsOwnFlag) {
  auto data = empty_record();
  // The top bit is the maintenance mark: it shows as filled_maintenance true and is stripped from
  // the count, which stays 12.
  data->tubes[2].set(tube::Filled, 0x80000000u | 12);
  data->tubes[2].set(tube::Manual, 4);
  data->tubes[2].set(tube::Full, 1);
  const JsonNode json = to_json(*data);
  // Tube 2 is the only tube with data, so it is the first element and its position field carries
  // the index 2.
  const JsonNode& t = json["coins"]["tubes"][0];
  EXPECT_EQ(t["position"].text, "2");
  EXPECT_EQ(t["filled"].text, "12");
  EXPECT_EQ(t["filled_maintenance"].text, "true");
  EXPECT_EQ(t["manually_dispensed"].text, "4");
  EXPECT_EQ(t["manually_dispensed_maintenance"].text, "false");
  EXPECT_EQ(t["full"].text, "true");
  // A counter never set stays null, unlike Full, which became a boolean.
  EXPECT_TRUE(t["count"].is_null());
}

}  // namespace
}  // namespace mervik
