// The audit reader: a file setting every record loads into the expected record; the
// envelope, element and once-only questions; real files of other makers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audit/reading/audit_messages.hpp"
#include "audit/reading/audit_reader.hpp"
#include "common/crc16.hpp"
#include "common/display_charset.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

namespace m = msg::audit;

// Product names and the config name are char16_t, so they are turned into UTF-8 to compare with
// string literals.
std::string utf8(const char16_t* s) { return utf16_to_utf8(s); }

TEST(AuditReader, EveryRecordLoadsIntoTheExpectedRecord) {
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(test::read_file(test::data_path("audit/every_record.DTS")), prompter, *data));
  // No question at all means the fixture passes the envelope, CRC and line-count checks and uses
  // no element the reader refuses.
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  const AuditData& d = *data;

  // Values rise by 7 from 1007, so a value stored in the wrong slot shows up. CA1501 and CA2201
  // fall outside that run.
  struct Total {
    uint16_t slot;
    uint32_t value;
  } totals[] = {
      {total::VA101, 1007}, {total::VA102, 1014}, {total::VA103, 1021}, {total::VA104, 1028},
      {total::VA105, 1035}, {total::VA106, 1042}, {total::VA107, 1049}, {total::VA108, 1056},
      {total::VA109, 1063}, {total::VA110, 1070}, {total::VA111, 1077}, {total::VA112, 1084},
      {total::VA201, 1091}, {total::VA202, 1098}, {total::VA203, 1105}, {total::VA204, 1112},
      {total::VA205, 1119}, {total::VA206, 1126}, {total::VA301, 1133}, {total::VA302, 1140},
      {total::VA303, 1147}, {total::VA304, 1154}, {total::CA201, 1161}, {total::CA202, 1168},
      {total::CA203, 1175}, {total::CA204, 1182}, {total::CA301, 1189}, {total::CA302, 1196},
      {total::CA303, 1203}, {total::CA304, 1210}, {total::CA305, 1217}, {total::CA306, 1224},
      {total::CA307, 1231}, {total::CA308, 1238}, {total::CA309, 1245}, {total::CA310, 1252},
      {total::CA311, 1259}, {total::CA312, 1266}, {total::CA401, 1273}, {total::CA402, 1280},
      {total::CA403, 1287}, {total::CA404, 1294}, {total::CA405, 1301}, {total::CA406, 1308},
      {total::CA407, 1315}, {total::CA408, 1322}, {total::CA409, 1329}, {total::CA410, 1336},
      {total::CA701, 1343}, {total::CA702, 1350}, {total::CA703, 1357}, {total::CA704, 1364},
      {total::CA705, 1371}, {total::CA706, 1378}, {total::CA707, 1385}, {total::CA708, 1392},
      {total::CA801, 1399}, {total::CA802, 1406}, {total::CA1001, 1413}, {total::CA1002, 1420},
      {total::CA1003, 1427}, {total::CA1004, 1434}, {total::CA1601, 1441}, {total::CA1602, 1448},
      {total::DA201, 1455}, {total::DA202, 1462}, {total::DA203, 1469}, {total::DA204, 1476},
      {total::DA301, 1483}, {total::DA302, 1490}, {total::DA401, 1497}, {total::DA402, 1504},
      {total::DA501, 1511}, {total::DA502, 1518}, {total::DA503, 1525}, {total::DA504, 1532},
      {total::DA505, 1539}, {total::DA506, 1546}, {total::DA507, 1553}, {total::DA508, 1560},
      {total::DA601, 1567}, {total::DA602, 1574}, {total::DA901, 1581}, {total::DA902, 1588},
      {total::DA1001, 1595}, {total::DA1002, 1602}, {total::DA1003, 1609}, {total::DA1004, 1616},
      {total::DA702_G1, 1623}, {total::DA703_G1, 1630}, {total::DA704_G1, 1637}, {total::DA705_G1, 1644},
      {total::DA706_G1, 1651}, {total::DA707_G1, 1658}, {total::DA708_G1, 1665}, {total::DA709_G1, 1672},
      {total::DA702_G2, 1679}, {total::DA703_G2, 1686}, {total::DA704_G2, 1693}, {total::DA705_G2, 1700},
      {total::DA706_G2, 1707}, {total::DA707_G2, 1714}, {total::DA708_G2, 1721}, {total::DA709_G2, 1728},
      {total::DA702_G3, 1735}, {total::DA703_G3, 1742}, {total::DA704_G3, 1749}, {total::DA705_G3, 1756},
      {total::DA706_G3, 1763}, {total::DA707_G3, 1770}, {total::DA708_G3, 1777}, {total::DA709_G3, 1784},
      {total::DB201, 1791}, {total::DB202, 1798}, {total::DB203, 1805}, {total::DB204, 1812},
      {total::DB301, 1819}, {total::DB302, 1826}, {total::DB401, 1833}, {total::DB402, 1840},
      {total::DB501, 1847}, {total::DB502, 1854}, {total::DB503, 1861}, {total::DB504, 1868},
      {total::DB505, 1875}, {total::DB506, 1882}, {total::DB507, 1889}, {total::DB508, 1896},
      {total::DB601, 1903}, {total::DB602, 1910}, {total::DB901, 1917}, {total::DB902, 1924},
      {total::DB1001, 1931}, {total::DB1002, 1938}, {total::DB1003, 1945}, {total::DB1004, 1952},
      {total::DB702_G1, 1959}, {total::DB703_G1, 1966}, {total::DB704_G1, 1973}, {total::DB705_G1, 1980},
      {total::DB706_G1, 1987}, {total::DB707_G1, 1994}, {total::DB708_G1, 2001}, {total::DB709_G1, 2008},
      {total::DB702_G2, 2015}, {total::DB703_G2, 2022}, {total::DB704_G2, 2029}, {total::DB705_G2, 2036},
      {total::DB706_G2, 2043}, {total::DB707_G2, 2050}, {total::DB708_G2, 2057}, {total::DB709_G2, 2064},
      {total::DB702_G3, 2071}, {total::DB703_G3, 2078}, {total::DB704_G3, 2085}, {total::DB705_G3, 2092},
      {total::DB706_G3, 2099}, {total::DB707_G3, 2106}, {total::DB708_G3, 2113}, {total::DB709_G3, 2120},
      {total::CA1501, 5850}, {total::CA2201, 1500},
  };
  // Presence is checked as well as the value, because an absent counter also reads 0.
  for (const Total& t : totals) {
    EXPECT_TRUE(d.totals.has(t.slot)) << t.slot;
    EXPECT_EQ(d.totals.value[t.slot], t.value) << t.slot;
  }

  EXPECT_STREQ(d.vm_serial, "SER-CB101");  // CB101 replaces ID101
  EXPECT_STREQ(d.vm_number, "NUM-ID106");
  EXPECT_EQ(d.fw_version, 1234u);
  EXPECT_STREQ(d.fw_version_text, "FW 5.10*b7");
  EXPECT_STREQ(d.fw_checksum, "CHK-ID105");
  EXPECT_EQ(d.decimal_point, 2);
  EXPECT_EQ(d.currency_code, 0x1978u);
  // The cashless-1 serial is a raw byte string. EXPECT_STREQ compares bytes, so device serials are
  // expected exactly as the file gives them, with no conversion.
  struct Device {
    int index;
    const char* serial;
    const char* model;
    uint32_t fw;
  } devices[] = {{kChanger, "CH-SER", "CH-MODEL", 310},
                 {kBillValidator, "BV-SER", "BV-MODEL", 205},
                 {kCashless1, "\xCA\xE0\xF0\xF2\xE0 1", "CL1-MODEL", 100},
                 {kCashless2, "CL2-SER", "CL2-MODEL", 101}};
  for (const Device& dev : devices) {
    EXPECT_STREQ(d.devices[dev.index].serial, dev.serial);
    EXPECT_STREQ(d.devices[dev.index].model, dev.model);
    EXPECT_EQ(d.devices[dev.index].fw_version, dev.fw);
  }

  // Coins: 50 and 10 stand at their tubes 0 and 1, 20 takes the place left free.
  struct Coin {
    // counts pairs a coin:: slot with its expected value. Slots not listed are not checked.
    size_t index;
    uint32_t value;
    uint8_t tube, routing;
    std::vector<std::pair<int, uint32_t>> counts;
  } coins[] = {
      {0, 50, 0, kRouteTube, {{coin::AcceptedRes, 11}, {coin::CashboxRes, 12}, {coin::TubeRes, 13},
                               {coin::AcceptedTot, 14}, {coin::CashboxTot, 15}, {coin::TubeTot, 16},
                               {coin::DispensedRes, 31}, {coin::ManualRes, 32}, {coin::DispensedTot, 33},
                               {coin::ManualTot, 34}, {coin::FilledRes, 41}, {coin::FilledTot, 42}}},
      {1, 10, 1, 0, {{coin::AcceptedRes, 21}, {coin::TubeTot, 26}}},
      {2, 20, kAuditNone8, kRouteCashbox, {{coin::AcceptedRes, 1}, {coin::TubeTot, 6}}},
  };
  for (const Coin& c : coins) {
    const CoinEntry& e = d.coins[c.index];
    EXPECT_EQ(e.value, c.value) << c.index;
    EXPECT_EQ(e.tube, c.tube) << c.index;
    EXPECT_EQ(e.routing, c.routing) << c.index;
    for (auto [slot, value] : c.counts) EXPECT_EQ(e.counts.value[slot], value) << c.index << " " << slot;
  }
  // Coin 10 gives only AcceptedRes and TubeTot in the fixture, so its other slots stay absent.
  EXPECT_FALSE(d.coins[1].counts.has(coin::FilledRes));
  // The fixture has three coins, so entry 3 stays cleared.
  EXPECT_EQ(d.coins[3].value, 0u);

  EXPECT_EQ(d.tubes[0].value[tube::CoinValue], 50u);
  EXPECT_EQ(d.tubes[0].value[tube::Count], 200u);  // CA1503 and CA1703 agree
  EXPECT_EQ(d.tubes[0].value[tube::Filled], 201u);
  EXPECT_EQ(d.tubes[0].value[tube::Manual], 202u);
  // Full reads as a 0/1 flag per tube: 1 for tube 0, 0 for tube 1.
  EXPECT_EQ(d.tubes[0].value[tube::Full], 1u);
  EXPECT_EQ(d.tubes[1].value[tube::Full], 0u);
  // The fixture fills tubes 0 to 7; tube 8 has no counter at all.
  EXPECT_EQ(d.tubes[7].value[tube::Count], 107u);
  EXPECT_FALSE(d.tubes[8].any());

  // Bills: 500 stands at recycler position 3; 100 takes the first free place.
  EXPECT_EQ(d.bills[3].value, 500u);
  EXPECT_EQ(d.bills[3].recycler, 3);
  EXPECT_EQ(d.bills[3].routing, kRouteTube);
  // All fourteen bill counters of the 500 bill, each from its own element.
  const std::pair<int, uint32_t> bill500[] = {
      {bill::AcceptedRes, 61},    {bill::StackerRes, 62},      {bill::RecyclerRes, 63},   {bill::AcceptedTot, 64},
      {bill::StackerTot, 65},     {bill::RecyclerTot, 66},     {bill::DispensedRes, 71},  {bill::ManualRes, 72},
      {bill::TransferredRes, 73}, {bill::DispensedTot, 74},    {bill::ManualTot, 75},     {bill::TransferredTot, 76},
      {bill::FilledRes, 81},      {bill::FilledTot, 82}};
  for (auto [slot, value] : bill500) EXPECT_EQ(d.bills[3].counts.value[slot], value) << slot;
  // The 100 bill has no recycler position, so it takes entry 0, the first entry left free.
  EXPECT_EQ(d.bills[0].value, 100u);
  EXPECT_EQ(d.bills[0].routing, kRouteCashbox);
  EXPECT_EQ(d.bills[0].counts.value[bill::AcceptedRes], 51u);
  EXPECT_EQ(d.bills[0].counts.value[bill::StackerTot], 54u);
  EXPECT_EQ(d.recycler[8].value[recycler::Count], 300u);  // block 2 starts at position 8
  EXPECT_EQ(d.recycler[15].value[recycler::Count], 307u);
  // Recycler position 3 holds the same 500 value as bills[3], whose recycler is 3.
  EXPECT_EQ(d.recycler[3].value[recycler::BillValue], 500u);
  EXPECT_EQ(d.recycler[3].value[recycler::Count], 7u);
  EXPECT_EQ(d.recycler[3].value[recycler::Full], 1u);

  // Products.
  const ProductEntry& cola = d.snack[0][0x1A - 16];
  // Snack section 0 is indexed by product number minus 16, so cell 0x1A is entry 10. The name
  // arrives as char16_t.
  EXPECT_EQ(utf8(cola.name), "Кола * 0.5");
  EXPECT_EQ(cola.status, kProductDefined);
  // PA201 to PA212 are consecutive slots holding 1 to 12, so the twelve PA2 elements map in order.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(cola.counts.value[product::PA201 + i], static_cast<uint32_t>(i + 1));
  EXPECT_EQ(cola.counts.value[product::PA301], 21u);
  EXPECT_EQ(cola.counts.value[product::PA404], 34u);
  // PA501 and PA502 keep the date and time as plain numbers in counters, not as formatted text.
  EXPECT_EQ(cola.counts.value[product::PA501], 230305u);
  EXPECT_EQ(cola.counts.value[product::PA502], 140700u);
  EXPECT_EQ(cola.counts.value[product::PA804], 44u);
  // Each block is one price list's counters: price, total and resettable count, and total and
  // resettable value.
  struct Block {
    int block;
    uint32_t price, tot_count, tot_value, res_count, res_value;
  } blocks[] = {{0, 250, 51, 52, 53, 54}, {2, 240, 61, 62, 63, 64}, {6, 230, 71, 72, 73, 74}};
  for (const Block& b : blocks) {
    const auto& c = cola.blocks[b.block];
    EXPECT_EQ(c.value[price::Price], b.price) << b.block;
    EXPECT_EQ(c.value[price::TotCount], b.tot_count) << b.block;
    EXPECT_EQ(c.value[price::TotValue], b.tot_value) << b.block;
    EXPECT_EQ(c.value[price::ResCount], b.res_count) << b.block;
    EXPECT_EQ(c.value[price::ResValue], b.res_value) << b.block;
  }
  EXPECT_EQ(cola.blocks[1].value[price::Price], 220u);  // LA1, list 1
  EXPECT_EQ(cola.blocks[1].value[price::ResCount], 81u);
  EXPECT_EQ(cola.blocks[1].value[price::TotCount], 82u);
  // LA1 gives counts without values, so TotValue stays absent on block 1.
  EXPECT_FALSE(cola.blocks[1].has(price::TotValue));
  EXPECT_FALSE(cola.blocks[3].any());

  // The second index of coffee and snack is the section; coffee[1][31] and snack[1][0x8B - 16]
  // (entry 123) lie in section 2.
  EXPECT_EQ(d.coffee[0][4].status, kProductBlocked);
  EXPECT_EQ(utf8(d.coffee[0][4].name), "TEA");
  EXPECT_EQ(utf8(d.coffee[1][31].name), "COCOA");
  EXPECT_EQ(d.snack[1][0x8B - 16].status, kProductDefined);
  EXPECT_EQ(utf8(d.virtual_products[1].name), "COMBO");
  EXPECT_EQ(d.virtual_products[4].status, kProductDefined);
  // Two snack and two coffee sections were seen, and at least one virtual product.
  EXPECT_EQ(d.snack_sections, 2);
  EXPECT_EQ(d.coffee_sections, 2);
  EXPECT_TRUE(d.virtual_present);

  // Events.
  const EventEntry& snack = d.events[60];
  // Event 60 got date, time and count from its line, plus kEventSeen and kEventActual.
  EXPECT_EQ(snack.flags, kEventSeen | kEventHasDate | kEventHasTime | kEventHasCount | kEventActual);
  EXPECT_EQ(snack.date, 230305u);
  EXPECT_EQ(snack.time, 140700u);
  EXPECT_EQ(snack.count, 5u);
  // Row 240 (EC_17/EC_18) has only a count, so only kEventSeen and kEventHasCount are set.
  EXPECT_EQ(d.events[240].flags, kEventSeen | kEventHasCount);
  EXPECT_EQ(d.events[240].count, 3u);
  // Row 241 has an eight-digit date. Its time 93015 is 09:30:15 with the leading zero dropped.
  EXPECT_EQ(d.events[241].date, 20231121u);
  EXPECT_EQ(d.events[241].time, 93015u);
  // EAR is not in the fixture, so row 0 has no flags.
  EXPECT_EQ(d.events[0].flags, 0);

  // Slot and value pairs for the EA3 to EA7 elements. EA501 holds an eight-digit date and the
  // others six digits or small counts.
  struct Date {
    int slot;
    uint32_t value;
  } dates[] = {{dates::EA301, 7},      {dates::EA302, 231127},   {dates::EA303, 101100}, {dates::EA305, 231026},
               {dates::EA306, 134200}, {dates::EA309, 8},        {dates::EA310, 9},      {dates::EA401, 200101},
               {dates::EA402, 80000},  {dates::EA501, 20230215}, {dates::EA502, 120000}, {dates::EA601, 231120},
               {dates::EA701, 4},      {dates::EA702, 11}};
  for (const Date& t : dates) {
    EXPECT_TRUE(d.dates.has(t.slot)) << t.slot;
    EXPECT_EQ(d.dates.value[t.slot], t.value) << t.slot;
  }
  // EA602 is not in the fixture, so it stays absent.
  EXPECT_FALSE(d.dates.has(dates::EA602));

  // Each power board's serial, firmware and checksum, indexed by the kBoard constants.
  struct Board {
    int index;
    const char* serial;
    uint32_t fw;
    const char* checksum;
  } boards[] = {{kBoardSnack1, "PB-S1", 204, "CS-S1"},
                {kBoardSnack2, "PB-S2", 205, "CS-S2"},
                {kBoardCoffee1, "PB-H1", 301, "CS-H1"},
                {kBoardCoffee2, "PB-H2", 302, "CS-H2"}};
  for (const Board& b : boards) {
    EXPECT_STREQ(d.power_boards[b.index].serial, b.serial);
    EXPECT_EQ(d.power_boards[b.index].fw_version, b.fw);
    EXPECT_STREQ(d.power_boards[b.index].checksum, b.checksum);
  }
  EXPECT_STREQ(d.receptacle.serial, "PB-KV");
  EXPECT_EQ(d.receptacle.fw_version, 401u);
  EXPECT_EQ(d.lift_fw[0], 111u);
  EXPECT_EQ(d.lift_fw[1], 112u);
  EXPECT_EQ(d.snack_opto_fw[0], 121u);
  EXPECT_EQ(d.snack_opto_fw[1], 122u);
  // The lift, snack opto and receptacle opto firmware are plain numbers, not text.
  EXPECT_EQ(d.receptacle_opto_fw, 131u);
  EXPECT_EQ(d.config_changed, 1);
  // last_config_name is char16_t, converted here for the comparison.
  EXPECT_EQ(utf8(d.last_config_name), "C1234567.DTS");
}

// Questions asked for small files; every answer Yes unless a script says otherwise.
struct PromptCase {
  // name is also the gtest parameter name, through the lambda at the end of the suite.
  const char* name;
  std::vector<std::string> lines;  // between ST and G85, or the whole file when raw
  // The exact question texts in the order asked; an empty list means no question.
  std::vector<std::string> expected;
  // When raw is false, audit_envelope builds the file around lines.
  bool raw = false;
};

class AuditPrompts : public ::testing::TestWithParam<PromptCase> {};

// Every case must still load, since the default answers never end the load.
TEST_P(AuditPrompts, AsksExactlyThese) {
  const PromptCase& c = GetParam();
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  std::string file;
  if (c.raw) {
    // Raw lines are joined with CRLF endings, as in real audit files.
    for (const std::string& l : c.lines) file += l + "\r\n";
  } else {
    file = audit_envelope(c.lines);
  }
  EXPECT_TRUE(load_audit_text(file, prompter, *data));
  EXPECT_EQ(prompter.texts(), c.expected);
}

// The suffix of questions where answering No hides later questions of that kind.
const std::string kAgain = "Do you want to show this warning in the future?";
// In BadLineCount, G85 "ccfc" brings no CRC question, so the control sum's hex compares without
// regard to case. DataAfterG85AskedOnce asks once for two lines after G85.
// ElementErrorsGoOnWithTheLine shows that a bad element asks and then the rest of the same line is
// still read. In TrailingEmptyElementsAreNotData, "VA3*1*2*3*4**" raises no VA305 question, while
// CA8's third element does.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuditPrompts,
    ::testing::Values(
        PromptCase{"WellFormed", {"ID1*1", "VA1*1*2"}, {}},
        PromptCase{"BadCrc",
                   {"DXS*X", "ST*001*0001", "VA1*1*2", "G85*1234", "SE*4*0001", "DXE*1*1"},
                   {"File control sum did not match. Do you want to continue file loading?"},
                   true},
        PromptCase{"ShortCrc",
                   {"DXS*X", "ST*001*0001", "G85*123", "SE*3*0001", "DXE*1*1"},
                   {"Incorrect file control sum format. Do you want to continue file loading?"},
                   true},
        PromptCase{"BadLineCount",
                   {"DXS*X", "ST*001*0001", "G85*ccfc", "SE*7*0001", "DXE*1*1"},
                   {"SE01 field does not match with lines number. Do you want to continue file loading?"},
                   true},
        PromptCase{"NoEnvelopeAtAll",
                   {"VA1*1"},
                   {"ST record is absent in the start of file. Do you want to continue file loading?",
                    "DXE record is absent at the end of file. Do you want to Accept the file?"},
                   true},
        PromptCase{"StWithoutDxs",
                   {"ST*001*0001", "G85*CCFC", "SE*3*0001", "DXE*1*1"},
                   {"DXS record is absent at the beginning of the file. Do you want to continue file loading?"},
                   true},
        PromptCase{"RepeatedEnvelope",
                   {"DXS*X", "ST*001*0001", "DXS*X", "ST*1", "G85*8DAC", "G85*0000", "SE*4*0001", "SE*1",
                    "DXE*1*1", "DXE*1*1"},
                   {"DXS identifier can be at the beginning of the file only. Do you want to show the same warnings in the future?",
                    "ST identifier can be at the beginning of the file only just after DXS. Do you want to show the same warnings in the future?",
                    "G85 record must be before SE line and can be once per file. Do you want to show the same warnings in the future?",
                    "SE01 field does not match with lines number. Do you want to continue file loading?",
                    "SE must be before DXE line and can be once per file. Do you want to show the same warnings in the future?",
                    "DXE must be at the end of file and can be once per file only. Do you want to show the same warnings in the future?"},
                   true},
        PromptCase{"DataAfterG85AskedOnce",
                   {"DXS*X", "ST*001*0001", "G85*CCFC", "VA1*1", "VA2*1", "SE*4*0001", "DXE*1*1"},
                   {"SE and DXE records only can be after G85 record. Do you want continue file loading?",
                    "SE01 field does not match with lines number. Do you want to continue file loading?"},
                   true},
        PromptCase{"SeAndDxeMissing",
                   {"DXS*X", "ST*001*0001", "DXE*1*1"},
                   {"SE line must be before DXE. Do you want to continue file loading?"},
                   true},
        PromptCase{"NoStarAndUnknownIds",
                   {"XYZ", "TA2*0*0"},
                   {"No * symbol in the line XYZ. Line will be ignored. Do you want to show the same warnings in the future?",
                    "Identifiyer \"TA2\" is not supported and will be ignored. " + kAgain}},
        PromptCase{"ProductLinesWithoutProduct",
                   {"PA2*1", "PA5*230101", "PA1*1A", "PA2*1"},
                   {"Product is not defined before PA2 line. Do you want to continue file loading?",
                    "Product is not defined before PA5 line. Do you want to continue file loading?"}},
        PromptCase{"ProductNumbers",
                   {"PA1*18B", "PA1*1A0", "PA1*C33", "PA1*C7", "PA1*T", "PA1*T1", "PA1*", "PA1*100", "PA1*1C"},
                   {"Product number error (PA101). Do you want to continue file loading?",
                    "Product number error (PA101). Do you want to continue file loading?",
                    "Product number error (PA101). Do you want to continue file loading?",
                    "Product number (PA101) is empty. This field is mandatory. Do you want to continue file loading?",
                    "Product number error (PA101). Do you want to continue file loading?",
                    "Product number error (PA101). Do you want to continue file loading?"}},
        PromptCase{"ElementErrorsGoOnWithTheLine",
                   {"VA1*1*x*3", "ID4*4*12345", "CA17*16*5", "EA3**20230230*2400", "PA1*1A******2"},
                   {"Total vends count error (VA102). Do you want to continue file loading?",
                    "Decimal point error (ID401). Do you want to continue file loading?",
                    "Currency code error (ID402). Do you want to continue file loading?",
                    "Coin number error (CA1701). Do you want to continue file loading?",
                    "The file date error (EA302-EA303). Do you want to continue file loading?",
                    "Product block flag error (PA107). Do you want to continue file loading?"}},
        PromptCase{"TimeWithoutDate",
                   {"EA4**1200", "EA1*EAR**1200", "EA1*EAR"},
                   {"VM installation date error (EA401-EA402). Do you want to continue file loading?",
                    "Event date error (EA102-EA103). Do you want to continue file loading?",
                    "No any data after event identifiyer EA101. The line will be ignored. Do you want to continue file loading?"}},
        PromptCase{"Events",
                   {"EA1*NOPE*230101", "EA2**1", "EA1*EAR*230101*1200*x"},
                   {"Unknown event identifiyer \"NOPE\" in the EA101 field. The line will be ignored. Do you want to continue file loading?",
                    "Event identifiyer error (EA201). The line will be ignored. Do you want to continue file loading?",
                    "EA104 and larger are not supported. " + kAgain}},
        PromptCase{"PaymentTypesAndLists",
                   {"PA7*1A*XX*1*5", "PA7*1A*DA*0*5", "PA7*1A*DB**5", "LA1*4*1A*5", "LA1*1**5"},
                   {"Payment type error (PA702). Do you want to continue file loading?",
                    "Pricelist number error (PA703). Do you want to continue file loading?",
                    "Pricelist number (PA703) is empty. This field is mandatory. Do you want to continue file loading?",
                    "Pricelist number error (LA101). Do you want to continue file loading?",
                    "Product number (LA102) is empty. This field is mandatory. Do you want to continue file loading?"}},
        // Only the record identifier is read in any case; the payment type is CA, DA or DB exactly.
        PromptCase{"PaymentTypeInLowerCase",
                   {"PA7*1A*ca*0*5", "PA7*1A*Da*1*5", "PA7*1A*db*1*5", "pa7*1A*CA*0*5"},
                   {"Payment type error (PA702). Do you want to continue file loading?",
                    "Payment type error (PA702). Do you want to continue file loading?",
                    "Payment type error (PA702). Do you want to continue file loading?"}},
        PromptCase{"LineEndsBeforeAMandatoryElement",
                   {"PA7*1A", "PA7*1A*CA", "LA1*1", "PA7*1A*CA*0", "LA1*0*1A"},
                   {"Payment type error (PA702). Do you want to continue file loading?",
                    "Pricelist number (PA703) is empty. This field is mandatory. Do you want to continue file loading?",
                    "Product number (LA102) is empty. This field is mandatory. Do you want to continue file loading?"}},
        PromptCase{"Ma5Numbering",
                   {"MA5*0*LASTCONF*0", "MA5*2*LASTCONF*0", "MA5*3*LASTCONF*0", "MA5**LASTCONF*0"},
                   {"MA5 block number does not match (MA501). Maybe the file was modified. " + kAgain,
                    "MA5 block number error (MA501). " + kAgain}},
        PromptCase{"Ma5Identifiers",
                   {"MA5*0*SOMETHING*1", "MA5*1*BOARDS*SNACK3*1", "MA5*2**1", "MA5*3*BOARDS", "MA5*4*BOARDS*HOT1",
                    "MA5*5*BOARDS*HOT1*S*1*C*X", "MA5*6*BOARDS*LIFT1**1*2"},
                   {"MA502 error. Value \"SOMETHING\" is not supported. " + kAgain,
                    "MA502 error. Value \"SNACK3\" is not supported. " + kAgain,
                    "MA5 identifiyer (MA502) is empty. The line will be ignored. Do you want to continue file loading?",
                    "No any data after MA502 identifiyer. The line will be ignored. Do you want to continue file loading?",
                    "No any data after power board type (MA503-BOARDS). The line will be ignored. Do you want to continue file loading?",
                    "MA507 and larger in MA5-BOARDS are not supported. " + kAgain,
                    "MA506 and larger in MA5-BOARDS-LIFT are not supported. " + kAgain}},
        PromptCase{"TrailingEmptyElementsAreNotData", {"VA3*1*2*3*4**", "CA8*1*2*5"},
                   {"CA803 and larger are not supported. " + kAgain}}),
    [](const auto& info) { return std::string(info.param.name); });

// Seventeen different coin values are read; only the seventeenth is refused, with a single
// question.
TEST(AuditReader, SeventeenthCoinIsRefusedAndTheFirstSixteenKept) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 17; ++i) lines.push_back("CA11*" + std::to_string(i * 5) + "*" + std::to_string(i));
  lines.push_back("CA11*5*99");  // a known value still finds its entry
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(audit_envelope(lines), prompter, *data));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The program does not support more than 16 different coins "
                                                       "(CA1101). Do you want to continue file loading?"});
  // The first sixteen keep their file order: 5, 10, … 80.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(data->coins[i].value, static_cast<uint32_t>((i + 1) * 5));
  // CA11*5*99 finds entry 0 by value and overwrites its AcceptedRes with 99 instead of asking for
  // a seventeenth coin.
  EXPECT_EQ(data->coins[0].counts.value[coin::AcceptedRes], 99u);
}

TEST(AuditReader, CoinsAndBillsStandAtTheirTubeAndRecyclerPositions) {
  // Coins read in the order 100, 50, 20, 10; the tubes hold 10, 20, 10 and 50 (the
  // second 10 tube gets no coin: each coin takes one position, the first it matches).
  const std::vector<std::string> lines = {
      "CA11*100*1", "CA11*50*2", "CA11*20*3", "CA11*10*4", "CA17*0*10", "CA17*1*20", "CA17*2*10", "CA17*3*50",
      "CA14*500*5", "CA14*200*6", "CA23*1*200", "CA23*0*500"};
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(audit_envelope(lines), prompter, *data));
  struct Expected {
    uint32_t value;
    uint8_t tube;
    uint32_t accepted;
  } coins[] = {{10, 0, 4}, {20, 1, 3}, {100, kAuditNone8, 1}, {50, 3, 2}};
  for (size_t i = 0; i < std::size(coins); ++i) {
    EXPECT_EQ(data->coins[i].value, coins[i].value) << i;
    EXPECT_EQ(data->coins[i].tube, coins[i].tube) << i;
    EXPECT_EQ(data->coins[i].counts.value[coin::AcceptedRes], coins[i].accepted) << i;
  }
  // CA23*0*500 puts the 500 bill at recycler position 0, even though it was read first; 200 sits
  // at position 1 and keeps its CA14 count of 6.
  EXPECT_EQ(data->bills[0].value, 500u);
  EXPECT_EQ(data->bills[0].recycler, 0);
  EXPECT_EQ(data->bills[1].value, 200u);
  EXPECT_EQ(data->bills[1].counts.value[bill::AcceptedRes], 6u);
}

// The first answer, No, goes to the VA305 question. The later not-supported questions (VA208, the
// unknown ZZ9, EA703) are then not asked. The elements within range are still stored: VA206 is 6
// and EA702 is 2.
TEST(AuditReader, NoToOneNotSupportedWarningSilencesAllOfThem) {
  ScriptedPrompter prompter;
  prompter.script({Answer::No});
  auto data = std::make_unique<AuditData>();
  ASSERT_TRUE(load_audit_text(audit_envelope({"VA3*1*2*3*4*5", "VA2*1*2*3*4*5*6*7", "ZZ9*1", "EA7*1*2*3"}),
                              prompter, *data));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"VA305 and larger are not supported. " + kAgain});
  EXPECT_EQ(data->totals.value[total::VA206], 6u);
  EXPECT_EQ(data->dates.value[dates::EA702], 2u);
}

// The first case answers No to an element error, the others Cancel to a not-supported question.
// Each ends the load with false after exactly one question. Counters already read stay, and the
// VA3 line after the stop is never read.
TEST(AuditReader, NoOrCancelEndsTheLoad) {
  struct Case {
    Answer answer;
    const char* line;
  } cases[] = {{Answer::No, "VA1*x*5"}, {Answer::Cancel, "ZZ1*1"}, {Answer::Cancel, "VA1*1*2*3*4*5*6*7*8*9*10*11*12*13"}};
  for (const Case& c : cases) {
    ScriptedPrompter prompter(c.answer);
    auto data = std::make_unique<AuditData>();
    EXPECT_FALSE(load_audit_text(audit_envelope({"VA2*7", c.line, "VA3*9"}), prompter, *data)) << c.line;
    EXPECT_EQ(prompter.asked().size(), 1u) << c.line;
    EXPECT_EQ(data->totals.value[total::VA201], 7u) << c.line;  // what came before stays
    EXPECT_FALSE(data->totals.has(total::VA301)) << c.line;
  }
  // No to the missing DXE refuses the file.
  ScriptedPrompter prompter(Answer::No);
  auto data = std::make_unique<AuditData>();
  // The two lines have no G85, SE or DXE, so the question about the missing DXE decides, and No
  // refuses the file.
  EXPECT_FALSE(load_audit_text("DXS*X\r\nST*001*0001\r\n", prompter, *data));
}

// The first load sets VA101, a coffee section, the decimal point and the currency code. None of
// them survives the second load into the same record.
TEST(AuditReader, EachLoadStartsFromAClearedRecord) {
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(audit_envelope({"VA1*5", "PA1*C3*0*X", "ID4*2*1"}), prompter, *data));
  ASSERT_TRUE(load_audit_text(audit_envelope({"VA2*6"}), prompter, *data));
  EXPECT_FALSE(data->totals.has(total::VA101));
  EXPECT_EQ(data->coffee_sections, 0);
  EXPECT_EQ(data->decimal_point, kAuditNone8);
  EXPECT_EQ(data->currency_code, kAuditNone32);
}

// Files of other makers: every question is the reader's own and answering Yes
// loads what is readable.
TEST(AuditReader, RealWorldFilesLoad) {
  const std::string crc_question = "File control sum did not match. Do you want to continue file loading?";
  const std::string se_question = "SE01 field does not match with lines number. Do you want to continue file loading?";
  const std::string no_dxe = "DXE record is absent at the end of file. Do you want to Accept the file?";
  struct Case {
    const char* file;
    // The expected number of times each of the three questions appears for the file.
    int crc_questions, se_questions, no_dxe_questions;
  } cases[] = {
      {"animo.DTS", 0, 0, 0},
      {"rhevendors.DTS", 0, 1, 0},  // its SE01 leaves out the 20 EA2 lines
      {"animo2.DTS", 0, 0, 1},      // cut short: no G85, SE, DXE
      {"sielaff.DTS", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;
    ASSERT_TRUE(load_audit_text(test::read_file(test::data_path(std::string("realworld/") + c.file)), prompter, *data));
    const auto texts = prompter.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), crc_question), c.crc_questions);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), se_question), c.se_questions);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), no_dxe), c.no_dxe_questions);
    // Each question's message is looked up by identity in the reader's message table, so text
    // built outside that table fails.
    for (const Question& q : prompter.asked()) {
      const auto& table = msg::audit::reader_messages;
      EXPECT_NE(std::find(std::begin(table), std::end(table), q.message), std::end(table)) << q.text();
    }
  }
}

TEST(AuditReader, RealWorldFigures) {
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(test::read_file(test::data_path("realworld/rhevendors.DTS")), prompter, *data));
  const AuditData& d = *data;
  EXPECT_EQ(d.totals.value[total::VA101], 586530u);
  EXPECT_EQ(d.decimal_point, 2);
  // Entry 0 holds the coin of tube 0, and coin 50 is at entry 3.
  EXPECT_EQ(d.coins[0].value, 5u);  // tube 0 holds the 5
  EXPECT_EQ(d.coins[3].value, 50u);
  EXPECT_EQ(d.tubes[0].value[tube::Full], 1u);
  EXPECT_STREQ(d.devices[kChanger].serial, "00511000-004");
  // Row 196 got a date from this file.
  EXPECT_EQ(d.events[196].flags & kEventHasDate, kEventHasDate);  // EBM_1
  EXPECT_EQ(d.dates.value[dates::EA302], 231127u);
  // "CA" with a price list other than 0 is asked about and not taken; "DA" list 1 is.
  const ProductEntry& cell11 = d.snack[0][0x11 - 16];
  EXPECT_FALSE(cell11.blocks[0].has(price::TotCount));
  // Block 1 holds the DA list 1 figures: price 60, total count 176 and resettable value 10500.
  EXPECT_EQ(cell11.blocks[1].value[price::Price], 60u);
  EXPECT_EQ(cell11.blocks[1].value[price::TotCount], 176u);
  EXPECT_EQ(cell11.blocks[1].value[price::ResValue], 10500u);
  // Product "1" is no cell number of ours.
  const auto texts = prompter.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "Product number error (PA101). Do you want to continue file loading?"),
            texts.end());
}

// A CB1 without a serial (empty, or zeros as some control boards write) keeps the
// machine's ID101; a CB1 with one replaces it as before.
TEST(AuditReader, OnlyARealCb1SerialReplacesTheMachineSerial) {
  // Each case gives lines and the vm_serial expected after loading. An all-zero, empty or "0" CB1
  // serial leaves ID101 in place, whichever line comes first. With no ID1, it leaves vm_serial
  // empty. "4711000" has non-zero characters, so it replaces ID101.
  const struct {
    std::vector<std::string> lines;
    const char* serial;
  } cases[] = {
      {{"ID1*SIE90517939", "CB1*0000000000000000*0000*0.15.1"}, "SIE90517939"},
      {{"ID1*SIE90517939", "CB1**0000*0.15.1"}, "SIE90517939"},
      {{"ID1*SIE90517939", "CB1*0"}, "SIE90517939"},
      {{"CB1*0000000000000000", "ID1*SIE90517939"}, "SIE90517939"},
      {{"CB1*0000000000000000"}, ""},
      {{"ID1*SIE90517939", "CB1*CB-4711"}, "CB-4711"},
      {{"ID1*SIE90517939", "CB1*4711000"}, "4711000"},
  };
  // The last line names the case in a failure.
  for (const auto& c : cases) {
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;
    ASSERT_TRUE(load_audit_text(audit_envelope(c.lines), prompter, *data));
    EXPECT_STREQ(data->vm_serial, c.serial) << c.lines.back();
  }
}

// A price list's count and value pairs each come from one record: a PA7 pair is never
// split by a later LA1 count, and a PA7 that gives either of a pair replaces both.
TEST(AuditReader, PriceListCountsStayWithTheirValues) {
  // The expected presence and value of one count and its value for a price list.
  struct Pair {
    bool has_count;
    uint32_t count;
    bool has_value;
    uint32_t value;
  };
  const struct {
    std::vector<std::string> lines;
    Pair res, tot;
    uint32_t price;
  } cases[] = {
      // PA7 then LA1 of the same list (rhevendors.DTS): PA7's pairs stay, LA1's price wins.
      {{"PA1*10*50", "PA7*10*DA*1*50*332*16600*330*16500", "LA1*1*10*55*0*7"},
       {true, 330, true, 16500}, {true, 332, true, 16600}, 55},
      // LA1 first: PA7 replaces its counts with its pairs.
      {{"PA1*10*50", "LA1*1*10*50*9*9", "PA7*10*DA*1*50*332*16600*330*16500"},
       {true, 330, true, 16500}, {true, 332, true, 16600}, 50},
      // LA1 alone: counts without values.
      {{"PA1*10*50", "LA1*1*10*50*4*8"}, {true, 4, false, 0}, {true, 8, false, 0}, 50},
      // A PA7 that gives the resettable count alone replaces LA1's pair as a whole.
      {{"PA1*10*50", "LA1*1*10*50*4*8", "PA7*10*DA*1*50***5"}, {true, 5, false, 0}, {true, 8, false, 0}, 50},
      // A PA7 without counts leaves the pairs as they were.
      {{"PA1*10*50", "PA7*10*DA*1*50*332*16600*330*16500", "PA7*10*DA*1*60"},
       {true, 330, true, 16500}, {true, 332, true, 16600}, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;
    ASSERT_TRUE(load_audit_text(audit_envelope(c.lines), prompter, *data));
    // Product 10 is cell 0x10, entry 0 of snack section 0. Block 1 is price list 1, the list both
    // DA*1 and LA1*1 refer to.
    const Counters<price::kCount>& b = data->snack[0][0].blocks[1];
    EXPECT_EQ(b.value[price::Price], c.price);
    const struct {
      const Pair& want;
      uint8_t count, value;
    } pairs[] = {{c.res, price::ResCount, price::ResValue}, {c.tot, price::TotCount, price::TotValue}};
    for (const auto& p : pairs) {
      EXPECT_EQ(b.has(p.count), p.want.has_count);
      EXPECT_EQ(b.has(p.value), p.want.has_value);
      // An absent counter reads as 0.
      EXPECT_EQ(b.value[p.count], p.want.has_count ? p.want.count : 0u);
      EXPECT_EQ(b.value[p.value], p.want.has_value ? p.want.value : 0u);
    }
  }
}

// An empty input, or one without a single audit record, is no audit file: the load
// fails and says why (ENODATA), whatever the user answers.
TEST(AuditReader, AnInputWithoutAuditRecordsCannotBeRead) {
  // The three inputs are empty, blank lines only, and lines whose identifiers are no audit
  // records. Each goes through both load_audit_text and the descriptor-based load_audit.
  for (const std::string& text : {std::string(), std::string("\r\n\r\n"), std::string("HELLO*1\r\nXX9*2\r\n")}) {
    SCOPED_TRACE(text);
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;
    EXPECT_FALSE(load_audit_text(text, prompter, *data));
    // The text is written to a temporary file so that load_audit reads it through a descriptor and
    // reports the cause in read_error.
    const std::string path = testing::TempDir() + "no_records.DTS";
    std::ofstream(path, std::ios::binary) << text;
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int read_error = 0;
    EXPECT_FALSE(load_audit(fd, prompter, *data, &read_error));
    EXPECT_EQ(read_error, ENODATA);
    ::close(fd);
  }
  // A load the user ends before any record is no empty input: no read error.
  {
    const std::string path = testing::TempDir() + "ended.DTS";
    std::ofstream(path, std::ios::binary) << "HELLO*1\r\nID1*4711\r\n";
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter cancel;
    cancel.script({Answer::Cancel});
    // read_error starts at -1 so the test shows load_audit writes 0 when the user ends the load.
    int read_error = -1;
    EXPECT_FALSE(load_audit(fd, cancel, *data, &read_error));
    EXPECT_EQ(read_error, 0);
    ::close(fd);
  }
  // One record is enough to be an audit file (asked about, but read).
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  // A bare VA1 line without the envelope is asked about and still loads.
  EXPECT_TRUE(load_audit_text("VA1*5\r\n", prompter, *data));
}

// CA15 counts tube positions from 0, CA17 numbers its tubes itself (from 1 with some
// changers): each tube is shown once, CA17's count where the two differ, and the
// difference is in the load report.
TEST(AuditReader, TubeCountsOfCa15AndCa17ShowEachTubeOnce) {
  struct Tube {
    uint32_t value, count;
    // shown tells whether the tube has any present counter; value and count are checked either
    // way.
    bool shown = true;
  };
  // A tube with no counters, which reads 0 for both.
  const Tube kNoTube{0, 0, false};
  const struct {
    std::vector<std::string> lines;
    std::vector<Tube> tubes;  // at 0, 1, ...
    std::vector<std::string> reported;
  } cases[] = {
      // CA15 alone: its positions are the tubes.
      {{"CA15*500*1*90*135*0*0"}, {{0, 90}, {0, 135}, {0, 0}, {0, 0}, kNoTube}, {}},
      // Both from 0 and agreeing.
      {{"CA15*500*1*90*135", "CA17*0*5*90", "CA17*1*10*135"}, {{5, 90}, {10, 135}, kNoTube}, {}},
      // CA17 from 1 (sielaff.DTS): CA15's counts belong one up; a difference is reported.
      {{"CA15*500*1*90*135*60*0*0*0*0*0", "CA17*1*5*91", "CA17*2*10*135", "CA17*3*20*60"},
       {kNoTube, {5, 91}, {10, 135}, {20, 60}, kNoTube},
       {"Tube 1: 90 coins in CA15, 91 in CA17. The count of CA17 is shown. Do you want to show this warning in the "
        "future?"}},
      // From 0 with a tube CA17 does not have: it stands on its own.
      {{"CA15*500*1*90*135*7", "CA17*0*5*90", "CA17*1*10*135"}, {{5, 90}, {10, 135}, {0, 7}, kNoTube}, {}},
      // From 0, disagreeing: CA17's count.
      {{"CA15*500*1*90", "CA17*0*5*80"}, {{5, 80}, kNoTube}, {"Tube 0: 90 coins in CA15, 80 in CA17. The count of CA17 is "
                                                     "shown. Do you want to show this warning in the future?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front());
    auto data = std::make_unique<AuditData>();
    ScriptedPrompter prompter;
    ASSERT_TRUE(load_audit_text(audit_envelope(c.lines), prompter, *data));
    for (size_t t = 0; t < c.tubes.size(); ++t) {
      const Tube& want = c.tubes[t];
      const Counters<tube::kCount>& tube = data->tubes[t];
      // Each tube is checked for presence and for its coin value and count, up to the last listed
      // position.
      EXPECT_EQ(tube.any(), want.shown) << t;
      EXPECT_EQ(tube.value[tube::CoinValue], want.value) << t;
      EXPECT_EQ(tube.value[tube::Count], want.count) << t;
    }
    EXPECT_EQ(prompter.texts(), c.reported);
  }
  // sielaff.DTS: no tube 0 any more, tubes 1 to 4 with CA17's counts, three differences.
  auto data = std::make_unique<AuditData>();
  ScriptedPrompter prompter;
  ASSERT_TRUE(load_audit_text(test::read_file(test::data_path("realworld/sielaff.DTS")), prompter, *data));
  EXPECT_FALSE(data->tubes[0].any());
  // Tubes 1 to 4 of sielaff.DTS with CA17's counts, after the one-up shift.
  const uint32_t counts[] = {91, 135, 61, 42};
  for (size_t t = 1; t <= 4; ++t) EXPECT_EQ(data->tubes[t].value[tube::Count], counts[t - 1]) << t;
  const auto texts = prompter.texts();
  // Three tubes differ between CA15 and CA17, so three tube questions are asked.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& q) { return q.starts_with("Tube "); }), 3);
}

// The real files on the points where the reader's results were wrong before, and the
// product lines it refuses (what `mervik audit sales` counts as left out).
TEST(AuditReader, RealWorldSerialsCountsAndLeftOutProducts) {
  ScriptedPrompter prompter;
  // prompter is reset before each load so the questions counted belong to the last file only.
  auto load = [&prompter](const char* file) {
    auto data = std::make_unique<AuditData>();
    prompter = ScriptedPrompter();
    EXPECT_TRUE(load_audit_text(test::read_file(test::data_path(std::string("realworld/") + file)), prompter, *data));
    return data;
  };
  // Counts refused product lines by message identity: a wrong product number or an empty one.
  auto product_lines_refused = [&prompter] {
    const auto& asked = prompter.asked();
    return std::count_if(asked.begin(), asked.end(), [](const Question& q) {
      return q.message == &msg::audit::e_pa101 || q.message == &msg::audit::pa101_empty;
    });
  };
  // sielaff.DTS: its CB1 carries zeros; the serial is ID101's.
  EXPECT_STREQ(load("sielaff.DTS")->vm_serial, "SIE90517939");
  // rhevendors.DTS: "LA1*1*10*50*0" after "PA7*10*DA*1*50*332*16600*332*16600" showed
  // "0 (166.00)"; PA7's pairs stay.
  auto rhevendors = load("rhevendors.DTS");
  // Cell 0x10 is entry 0, and block 1 is price list 1.
  const Counters<price::kCount>& cell10 = rhevendors->snack[0][0].blocks[1];
  // The later LA1 line has count 0, but PA7 gave 332 and 16600 as one pair, and both stay.
  EXPECT_EQ(cell10.value[price::ResCount], 332u);
  EXPECT_EQ(cell10.value[price::ResValue], 16600u);
  // Its products 1 to 9 are no cells of ours: each PA1 line is asked about, once.
  EXPECT_EQ(product_lines_refused(), 9);
}

}  // namespace
}  // namespace mervik
