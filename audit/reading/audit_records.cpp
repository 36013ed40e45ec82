// The audit records read from tables. One row per element the reader takes; the
// elements between rows are passed over.
#include <iterator>

#include "audit/reading/audit_messages.hpp"
#include "audit/reading/audit_records.hpp"

namespace mervik::audit_records {

namespace {
namespace m = msg::audit;

// Each row gives the element position, how the value is parsed (Kind), a per-kind number, the
// message for that element and, on rows that store straight into AuditData, a lambda that returns
// where the value goes. Elements 2 and 4 have no row here, so they are passed over. The Text rows
// return a char array and carry 20 or 12 as their third field. The FwNumber row returns the
// address of a single field and carries 0.
constexpr Element kID1[] = {
    {1, Kind::Text, 20, &m::e_id101, [](AuditData& d) -> void* { return d.vm_serial; }},
    {3, Kind::FwNumber, 0, &m::e_id103, [](AuditData& d) -> void* { return &d.fw_version; }},
    {5, Kind::Text, 12, &m::e_id105, [](AuditData& d) -> void* { return d.fw_checksum; }},
    {6, Kind::Text, 20, &m::e_id106, [](AuditData& d) -> void* { return d.vm_number; }},
};

// Both rows return the address of one AuditData field and carry 0 as their third field. The same
// holds for every non-Text row that has a lambda.
constexpr Element kID4[] = {
    {1, Kind::DecimalPoint, 0, &m::e_id401, [](AuditData& d) -> void* { return &d.decimal_point; }},
    {2, Kind::Currency, 0, &m::e_id402, [](AuditData& d) -> void* { return &d.currency_code; }},
};

// Element 1 returns d.vm_serial, the same array that ID1 element 1 returns, so both records locate
// the one serial field. The firmware element here is taken as Text into fw_version_text, unlike
// ID1's FwNumber into fw_version.
constexpr Element kCB1[] = {
    {1, Kind::Text, 20, &m::e_cb101, [](AuditData& d) -> void* { return d.vm_serial; }},
    {3, Kind::Text, 20, &m::e_cb103, [](AuditData& d) -> void* { return d.fw_version_text; }},
};

// The CA1, BA1, DA1 and DB1 tables have the same three rows. They differ only in the devices[]
// slot their lambdas return: kChanger here, then kBillValidator, kCashless1 and kCashless2. A
// table copied for another device needs its own slot in all three lambdas, or it writes into
// another device's serial, model and fw_version.
constexpr Element kCA1[] = {
    {1, Kind::Text, 20, &m::e_ca101, [](AuditData& d) -> void* { return d.devices[kChanger].serial; }},
    {2, Kind::Text, 20, &m::e_ca102, [](AuditData& d) -> void* { return d.devices[kChanger].model; }},
    {3, Kind::FwNumber, 0, &m::e_ca103, [](AuditData& d) -> void* { return &d.devices[kChanger].fw_version; }},
};

constexpr Element kBA1[] = {
    {1, Kind::Text, 20, &m::e_ba101, [](AuditData& d) -> void* { return d.devices[kBillValidator].serial; }},
    {2, Kind::Text, 20, &m::e_ba102, [](AuditData& d) -> void* { return d.devices[kBillValidator].model; }},
    {3, Kind::FwNumber, 0, &m::e_ba103, [](AuditData& d) -> void* { return &d.devices[kBillValidator].fw_version; }},
};

constexpr Element kDA1[] = {
    {1, Kind::Text, 20, &m::e_da101, [](AuditData& d) -> void* { return d.devices[kCashless1].serial; }},
    {2, Kind::Text, 20, &m::e_da102, [](AuditData& d) -> void* { return d.devices[kCashless1].model; }},
    {3, Kind::FwNumber, 0, &m::e_da103, [](AuditData& d) -> void* { return &d.devices[kCashless1].fw_version; }},
};

constexpr Element kDB1[] = {
    {1, Kind::Text, 20, &m::e_db101, [](AuditData& d) -> void* { return d.devices[kCashless2].serial; }},
    {2, Kind::Text, 20, &m::e_db102, [](AuditData& d) -> void* { return d.devices[kCashless2].model; }},
    {3, Kind::FwNumber, 0, &m::e_db103, [](AuditData& d) -> void* { return &d.devices[kCashless2].fw_version; }},
};

// From here on, rows pass no lambda. For Number rows the third field selects the destination from
// a set of named constants, here total::, with one constant per element: element 7 of VA1 goes to
// total::VA107. Adding an element takes both a row and a matching constant.
constexpr Element kVA1[] = {
    {1, Kind::Number, total::VA101, &m::e_va101},
    {2, Kind::Number, total::VA102, &m::e_va102},
    {3, Kind::Number, total::VA103, &m::e_va103},
    {4, Kind::Number, total::VA104, &m::e_va104},
    {5, Kind::Number, total::VA105, &m::e_va105},
    {6, Kind::Number, total::VA106, &m::e_va106},
    {7, Kind::Number, total::VA107, &m::e_va107},
    {8, Kind::Number, total::VA108, &m::e_va108},
    {9, Kind::Number, total::VA109, &m::e_va109},
    {10, Kind::Number, total::VA110, &m::e_va110},
    {11, Kind::Number, total::VA111, &m::e_va111},
    {12, Kind::Number, total::VA112, &m::e_va112},
};

constexpr Element kVA2[] = {
    {1, Kind::Number, total::VA201, &m::e_va201},
    {2, Kind::Number, total::VA202, &m::e_va202},
    {3, Kind::Number, total::VA203, &m::e_va203},
    {4, Kind::Number, total::VA204, &m::e_va204},
    {5, Kind::Number, total::VA205, &m::e_va205},
    {6, Kind::Number, total::VA206, &m::e_va206},
};

constexpr Element kVA3[] = {
    {1, Kind::Number, total::VA301, &m::e_va301},
    {2, Kind::Number, total::VA302, &m::e_va302},
    {3, Kind::Number, total::VA303, &m::e_va303},
    {4, Kind::Number, total::VA304, &m::e_va304},
};

constexpr Element kCA2[] = {
    {1, Kind::Number, total::CA201, &m::e_ca201},
    {2, Kind::Number, total::CA202, &m::e_ca202},
    {3, Kind::Number, total::CA203, &m::e_ca203},
    {4, Kind::Number, total::CA204, &m::e_ca204},
};

// All twelve elements, 1 to 12, have a row, so none is passed over.
constexpr Element kCA3[] = {
    {1, Kind::Number, total::CA301, &m::e_ca301},
    {2, Kind::Number, total::CA302, &m::e_ca302},
    {3, Kind::Number, total::CA303, &m::e_ca303},
    {4, Kind::Number, total::CA304, &m::e_ca304},
    {5, Kind::Number, total::CA305, &m::e_ca305},
    {6, Kind::Number, total::CA306, &m::e_ca306},
    {7, Kind::Number, total::CA307, &m::e_ca307},
    {8, Kind::Number, total::CA308, &m::e_ca308},
    {9, Kind::Number, total::CA309, &m::e_ca309},
    {10, Kind::Number, total::CA310, &m::e_ca310},
    {11, Kind::Number, total::CA311, &m::e_ca311},
    {12, Kind::Number, total::CA312, &m::e_ca312},
};

constexpr Element kCA4[] = {
    {1, Kind::Number, total::CA401, &m::e_ca401},
    {2, Kind::Number, total::CA402, &m::e_ca402},
    {3, Kind::Number, total::CA403, &m::e_ca403},
    {4, Kind::Number, total::CA404, &m::e_ca404},
    {5, Kind::Number, total::CA405, &m::e_ca405},
    {6, Kind::Number, total::CA406, &m::e_ca406},
    {7, Kind::Number, total::CA407, &m::e_ca407},
    {8, Kind::Number, total::CA408, &m::e_ca408},
    {9, Kind::Number, total::CA409, &m::e_ca409},
    {10, Kind::Number, total::CA410, &m::e_ca410},
};

constexpr Element kCA7[] = {
    {1, Kind::Number, total::CA701, &m::e_ca701},
    {2, Kind::Number, total::CA702, &m::e_ca702},
    {3, Kind::Number, total::CA703, &m::e_ca703},
    {4, Kind::Number, total::CA704, &m::e_ca704},
    {5, Kind::Number, total::CA705, &m::e_ca705},
    {6, Kind::Number, total::CA706, &m::e_ca706},
    {7, Kind::Number, total::CA707, &m::e_ca707},
    {8, Kind::Number, total::CA708, &m::e_ca708},
};

constexpr Element kCA8[] = {
    {1, Kind::Number, total::CA801, &m::e_ca801},
    {2, Kind::Number, total::CA802, &m::e_ca802},
};

constexpr Element kCA10[] = {
    {1, Kind::Number, total::CA1001, &m::e_ca1001},
    {2, Kind::Number, total::CA1002, &m::e_ca1002},
    {3, Kind::Number, total::CA1003, &m::e_ca1003},
    {4, Kind::Number, total::CA1004, &m::e_ca1004},
};

constexpr Element kCA16[] = {
    {1, Kind::Number, total::CA1601, &m::e_ca1601},
    {2, Kind::Number, total::CA1602, &m::e_ca1602},
};

// Coin tables open with a CoinKey row. It passes an explicit nullptr lambda so that the sixth
// field, its own too-many message, can follow. The Number rows after it select coin:: constants
// rather than total:: ones.
constexpr Element kCA11[] = {
    {1, Kind::CoinKey, 0, &m::e_ca1101, nullptr, &m::too_many_ca1101},
    {2, Kind::Number, coin::AcceptedRes, &m::e_ca1102},
    {3, Kind::Number, coin::CashboxRes, &m::e_ca1103},
    {4, Kind::Number, coin::TubeRes, &m::e_ca1104},
    {5, Kind::Number, coin::AcceptedTot, &m::e_ca1105},
    {6, Kind::Number, coin::CashboxTot, &m::e_ca1106},
    {7, Kind::Number, coin::TubeTot, &m::e_ca1107},
};

// Same layout as kCA11, with the key at element 1 and different coin:: constants.
constexpr Element kCA12[] = {
    {1, Kind::CoinKey, 0, &m::e_ca1201, nullptr, &m::too_many_ca1201},
    {2, Kind::Number, coin::DispensedRes, &m::e_ca1202},
    {3, Kind::Number, coin::ManualRes, &m::e_ca1203},
    {4, Kind::Number, coin::DispensedTot, &m::e_ca1204},
    {5, Kind::Number, coin::ManualTot, &m::e_ca1205},
};

constexpr Element kCA13[] = {
    {1, Kind::CoinKey, 0, &m::e_ca1301, nullptr, &m::too_many_ca1301},
    {2, Kind::Number, coin::FilledRes, &m::e_ca1302},
    {3, Kind::Number, coin::FilledTot, &m::e_ca1303},
};

// Bill tables follow the coin layout, with a BillKey row and bill:: constants.
constexpr Element kCA14[] = {
    {1, Kind::BillKey, 0, &m::e_ca1401, nullptr, &m::too_many_ca1401},
    {2, Kind::Number, bill::AcceptedRes, &m::e_ca1402},
    {3, Kind::Number, bill::StackerRes, &m::e_ca1403},
    {4, Kind::Number, bill::AcceptedTot, &m::e_ca1404},
    {5, Kind::Number, bill::StackerTot, &m::e_ca1405},
};

// CA19 selects bill::AcceptedRes, StackerRes, AcceptedTot and StackerTot, the same four constants
// kCA14 uses, so both records point at these fields. It adds the RecyclerRes and RecyclerTot pair.
constexpr Element kCA19[] = {
    {1, Kind::BillKey, 0, &m::e_ca1901, nullptr, &m::too_many_ca1901},
    {2, Kind::Number, bill::AcceptedRes, &m::e_ca1902},
    {3, Kind::Number, bill::StackerRes, &m::e_ca1903},
    {4, Kind::Number, bill::RecyclerRes, &m::e_ca1904},
    {5, Kind::Number, bill::AcceptedTot, &m::e_ca1905},
    {6, Kind::Number, bill::StackerTot, &m::e_ca1906},
    {7, Kind::Number, bill::RecyclerTot, &m::e_ca1907},
};

// Elements 4 and 7 add the TransferredRes and TransferredTot pair, which no other bill table
// selects.
constexpr Element kCA20[] = {
    {1, Kind::BillKey, 0, &m::e_ca2001, nullptr, &m::too_many_ca2001},
    {2, Kind::Number, bill::DispensedRes, &m::e_ca2002},
    {3, Kind::Number, bill::ManualRes, &m::e_ca2003},
    {4, Kind::Number, bill::TransferredRes, &m::e_ca2004},
    {5, Kind::Number, bill::DispensedTot, &m::e_ca2005},
    {6, Kind::Number, bill::ManualTot, &m::e_ca2006},
    {7, Kind::Number, bill::TransferredTot, &m::e_ca2007},
};

constexpr Element kCA21[] = {
    {1, Kind::BillKey, 0, &m::e_ca2101, nullptr, &m::too_many_ca2101},
    {2, Kind::Number, bill::FilledRes, &m::e_ca2102},
    {3, Kind::Number, bill::FilledTot, &m::e_ca2103},
};

// Element 1 is a total:: Number and element 2 is a Block row. Elements 3 to 10 are BlockCount rows
// whose third field runs 0 to 7: element 3 carries 0 and element 10 carries 7. All eight share the
// single message e_ca1503_ca1510.
constexpr Element kCA15[] = {
    {1, Kind::Number, total::CA1501, &m::e_ca1501},
    {2, Kind::Block, 0, &m::e_ca1502},
    {3, Kind::BlockCount, 0, &m::e_ca1503_ca1510},
    {4, Kind::BlockCount, 1, &m::e_ca1503_ca1510},
    {5, Kind::BlockCount, 2, &m::e_ca1503_ca1510},
    {6, Kind::BlockCount, 3, &m::e_ca1503_ca1510},
    {7, Kind::BlockCount, 4, &m::e_ca1503_ca1510},
    {8, Kind::BlockCount, 5, &m::e_ca1503_ca1510},
    {9, Kind::BlockCount, 6, &m::e_ca1503_ca1510},
    {10, Kind::BlockCount, 7, &m::e_ca1503_ca1510},
};

// Same layout as kCA15, with total::CA2201 and its own messages. kRecords lists kCA15 under
// Target::Tube and this table under Target::Recycler.
constexpr Element kCA22[] = {
    {1, Kind::Number, total::CA2201, &m::e_ca2201},
    {2, Kind::Block, 0, &m::e_ca2202},
    {3, Kind::BlockCount, 0, &m::e_ca2203_ca2210},
    {4, Kind::BlockCount, 1, &m::e_ca2203_ca2210},
    {5, Kind::BlockCount, 2, &m::e_ca2203_ca2210},
    {6, Kind::BlockCount, 3, &m::e_ca2203_ca2210},
    {7, Kind::BlockCount, 4, &m::e_ca2203_ca2210},
    {8, Kind::BlockCount, 5, &m::e_ca2203_ca2210},
    {9, Kind::BlockCount, 6, &m::e_ca2203_ca2210},
    {10, Kind::BlockCount, 7, &m::e_ca2203_ca2210},
};

// Element 1 is a TubeIndex row, followed by tube:: constants. Element 6 is a Flag row, not a
// Number.
constexpr Element kCA17[] = {
    {1, Kind::TubeIndex, 0, &m::e_ca1701},
    {2, Kind::Number, tube::CoinValue, &m::e_ca1702},
    {3, Kind::Number, tube::Count, &m::e_ca1703},
    {4, Kind::Number, tube::Filled, &m::e_ca1704},
    {5, Kind::Number, tube::Manual, &m::e_ca1705},
    {6, Kind::Flag, tube::Full, &m::e_ca1706},
};

// Recycler counterpart of kCA17. Elements 4 and 5 have no row, so the Flag row sits at element 6
// and only four elements are kept.
constexpr Element kCA23[] = {
    {1, Kind::RecyclerIndex, 0, &m::e_ca2301},
    {2, Kind::Number, recycler::BillValue, &m::e_ca2302},
    {3, Kind::Number, recycler::Count, &m::e_ca2303},
    {6, Kind::Flag, recycler::Full, &m::e_ca2306},
};

// The CoinKey sits at element 2, after a Route row at element 1, unlike the other coin tables,
// where the key is element 1.
constexpr Element kCA18[] = {
    {1, Kind::Route, 0, &m::e_ca1801},
    {2, Kind::CoinKey, 0, &m::e_ca1802, nullptr, &m::too_many_ca1802},
};

// Bill counterpart of kCA18, with the BillKey at element 2.
constexpr Element kCA24[] = {
    {1, Kind::Route, 0, &m::e_ca2401},
    {2, Kind::BillKey, 0, &m::e_ca2402, nullptr, &m::too_many_ca2402},
};

// The DA tables select total:: constants named after each element, one row per element with no
// gaps.
constexpr Element kDA2[] = {
    {1, Kind::Number, total::DA201, &m::e_da201},
    {2, Kind::Number, total::DA202, &m::e_da202},
    {3, Kind::Number, total::DA203, &m::e_da203},
    {4, Kind::Number, total::DA204, &m::e_da204},
};

constexpr Element kDA3[] = {
    {1, Kind::Number, total::DA301, &m::e_da301},
    {2, Kind::Number, total::DA302, &m::e_da302},
};

constexpr Element kDA4[] = {
    {1, Kind::Number, total::DA401, &m::e_da401},
    {2, Kind::Number, total::DA402, &m::e_da402},
};

constexpr Element kDA5[] = {
    {1, Kind::Number, total::DA501, &m::e_da501},
    {2, Kind::Number, total::DA502, &m::e_da502},
    {3, Kind::Number, total::DA503, &m::e_da503},
    {4, Kind::Number, total::DA504, &m::e_da504},
    {5, Kind::Number, total::DA505, &m::e_da505},
    {6, Kind::Number, total::DA506, &m::e_da506},
    {7, Kind::Number, total::DA507, &m::e_da507},
    {8, Kind::Number, total::DA508, &m::e_da508},
};

constexpr Element kDA6[] = {
    {1, Kind::Number, total::DA601, &m::e_da601},
    {2, Kind::Number, total::DA602, &m::e_da602},
};

constexpr Element kDA9[] = {
    {1, Kind::Number, total::DA901, &m::e_da901},
    {2, Kind::Number, total::DA902, &m::e_da902},
};

constexpr Element kDA10[] = {
    {1, Kind::Number, total::DA1001, &m::e_da1001},
    {2, Kind::Number, total::DA1002, &m::e_da1002},
    {3, Kind::Number, total::DA1003, &m::e_da1003},
    {4, Kind::Number, total::DA1004, &m::e_da1004},
};

// Element 1 is a UserGroup row. Elements 2 to 9 select the total:: constants ending in _G1.
constexpr Element kDA7[] = {
    {1, Kind::UserGroup, 0, &m::e_da701},
    {2, Kind::Number, total::DA702_G1, &m::e_da702},
    {3, Kind::Number, total::DA703_G1, &m::e_da703},
    {4, Kind::Number, total::DA704_G1, &m::e_da704},
    {5, Kind::Number, total::DA705_G1, &m::e_da705},
    {6, Kind::Number, total::DA706_G1, &m::e_da706},
    {7, Kind::Number, total::DA707_G1, &m::e_da707},
    {8, Kind::Number, total::DA708_G1, &m::e_da708},
    {9, Kind::Number, total::DA709_G1, &m::e_da709},
};

// The DB tables repeat the DA layouts element for element, selecting the DB-named total::
// constants instead.
constexpr Element kDB2[] = {
    {1, Kind::Number, total::DB201, &m::e_db201},
    {2, Kind::Number, total::DB202, &m::e_db202},
    {3, Kind::Number, total::DB203, &m::e_db203},
    {4, Kind::Number, total::DB204, &m::e_db204},
};

constexpr Element kDB3[] = {
    {1, Kind::Number, total::DB301, &m::e_db301},
    {2, Kind::Number, total::DB302, &m::e_db302},
};

constexpr Element kDB4[] = {
    {1, Kind::Number, total::DB401, &m::e_db401},
    {2, Kind::Number, total::DB402, &m::e_db402},
};

constexpr Element kDB5[] = {
    {1, Kind::Number, total::DB501, &m::e_db501},
    {2, Kind::Number, total::DB502, &m::e_db502},
    {3, Kind::Number, total::DB503, &m::e_db503},
    {4, Kind::Number, total::DB504, &m::e_db504},
    {5, Kind::Number, total::DB505, &m::e_db505},
    {6, Kind::Number, total::DB506, &m::e_db506},
    {7, Kind::Number, total::DB507, &m::e_db507},
    {8, Kind::Number, total::DB508, &m::e_db508},
};

constexpr Element kDB6[] = {
    {1, Kind::Number, total::DB601, &m::e_db601},
    {2, Kind::Number, total::DB602, &m::e_db602},
};

constexpr Element kDB9[] = {
    {1, Kind::Number, total::DB901, &m::e_db901},
    {2, Kind::Number, total::DB902, &m::e_db902},
};

constexpr Element kDB10[] = {
    {1, Kind::Number, total::DB1001, &m::e_db1001},
    {2, Kind::Number, total::DB1002, &m::e_db1002},
    {3, Kind::Number, total::DB1003, &m::e_db1003},
    {4, Kind::Number, total::DB1004, &m::e_db1004},
};

// Same layout as kDA7, with the UserGroup row at element 1 and the DB _G1 constants.
constexpr Element kDB7[] = {
    {1, Kind::UserGroup, 0, &m::e_db701},
    {2, Kind::Number, total::DB702_G1, &m::e_db702},
    {3, Kind::Number, total::DB703_G1, &m::e_db703},
    {4, Kind::Number, total::DB704_G1, &m::e_db704},
    {5, Kind::Number, total::DB705_G1, &m::e_db705},
    {6, Kind::Number, total::DB706_G1, &m::e_db706},
    {7, Kind::Number, total::DB707_G1, &m::e_db707},
    {8, Kind::Number, total::DB708_G1, &m::e_db708},
    {9, Kind::Number, total::DB709_G1, &m::e_db709},
};

// Product tables select product:: constants, one per element.
constexpr Element kPA2[] = {
    {1, Kind::Number, product::PA201, &m::e_pa201},
    {2, Kind::Number, product::PA202, &m::e_pa202},
    {3, Kind::Number, product::PA203, &m::e_pa203},
    {4, Kind::Number, product::PA204, &m::e_pa204},
    {5, Kind::Number, product::PA205, &m::e_pa205},
    {6, Kind::Number, product::PA206, &m::e_pa206},
    {7, Kind::Number, product::PA207, &m::e_pa207},
    {8, Kind::Number, product::PA208, &m::e_pa208},
    {9, Kind::Number, product::PA209, &m::e_pa209},
    {10, Kind::Number, product::PA210, &m::e_pa210},
    {11, Kind::Number, product::PA211, &m::e_pa211},
    {12, Kind::Number, product::PA212, &m::e_pa212},
};

constexpr Element kPA3[] = {
    {1, Kind::Number, product::PA301, &m::e_pa301},
    {2, Kind::Number, product::PA302, &m::e_pa302},
    {3, Kind::Number, product::PA303, &m::e_pa303},
    {4, Kind::Number, product::PA304, &m::e_pa304},
};

constexpr Element kPA4[] = {
    {1, Kind::Number, product::PA401, &m::e_pa401},
    {2, Kind::Number, product::PA402, &m::e_pa402},
    {3, Kind::Number, product::PA403, &m::e_pa403},
    {4, Kind::Number, product::PA404, &m::e_pa404},
};

// A single DateTime row at element 1. Its message is named for elements 1 and 2.
constexpr Element kPA5[] = {
    {1, Kind::DateTime, product::PA501, &m::e_pa501_pa502},
};

constexpr Element kPA8[] = {
    {1, Kind::Number, product::PA801, &m::e_pa801},
    {2, Kind::Number, product::PA802, &m::e_pa802},
    {3, Kind::Number, product::PA803, &m::e_pa803},
    {4, Kind::Number, product::PA804, &m::e_pa804},
};

// The DateTime rows at 2 and 5 carry messages named for 302–303 and 305–306. No row starts at
// elements 3, 4, 6, 7 or 8.
constexpr Element kEA3[] = {
    {1, Kind::Number, dates::EA301, &m::e_ea301},
    {2, Kind::DateTime, dates::EA302, &m::e_ea302_ea303},
    {5, Kind::DateTime, dates::EA305, &m::e_ea305_ea306},
    {9, Kind::Number, dates::EA309, &m::e_ea309},
    {10, Kind::Number, dates::EA310, &m::e_ea310},
};

// EA4, EA5 and EA6 each hold one DateTime row at element 1 with a dates:: constant and a message
// named for two elements.
constexpr Element kEA4[] = {
    {1, Kind::DateTime, dates::EA401, &m::e_ea401_ea402},
};

constexpr Element kEA5[] = {
    {1, Kind::DateTime, dates::EA501, &m::e_ea501_ea502},
};

constexpr Element kEA6[] = {
    {1, Kind::DateTime, dates::EA601, &m::e_ea601_ea602},
};

// Two Number rows selecting dates:: constants.
constexpr Element kEA7[] = {
    {1, Kind::Number, dates::EA701, &m::e_ea701},
    {2, Kind::Number, dates::EA702, &m::e_ea702},
};

// Each RecordSpec pairs a record id with the part of AuditData it feeds (Target), its element
// table and a message. Only ID1, ID4 and CB1 have nullptr as that message. Each message name
// carries the element number one past its table's last row: ns_va113 for VA1, whose rows stop at
// 12, and ns_ca2307 for CA23, whose rows stop at 6. The order here must match kIds from its
// twelfth entry on, because table_record maps by position.
constexpr RecordSpec kRecords[] = {
    {"ID1", Target::Machine, kID1, nullptr},
    {"ID4", Target::Machine, kID4, nullptr},
    {"CB1", Target::Machine, kCB1, nullptr},
    {"CA1", Target::Machine, kCA1, &m::ns_ca104},
    {"BA1", Target::Machine, kBA1, &m::ns_ba104},
    {"DA1", Target::Machine, kDA1, &m::ns_da104},
    {"DB1", Target::Machine, kDB1, &m::ns_db104},
    {"VA1", Target::Totals, kVA1, &m::ns_va113},
    {"VA2", Target::Totals, kVA2, &m::ns_va207},
    {"VA3", Target::Totals, kVA3, &m::ns_va305},
    {"CA2", Target::Totals, kCA2, &m::ns_ca205},
    {"CA3", Target::Totals, kCA3, &m::ns_ca313},
    {"CA4", Target::Totals, kCA4, &m::ns_ca411},
    {"CA7", Target::Totals, kCA7, &m::ns_ca709},
    {"CA8", Target::Totals, kCA8, &m::ns_ca803},
    {"CA10", Target::Totals, kCA10, &m::ns_ca1005},
    {"CA16", Target::Totals, kCA16, &m::ns_ca1603},
    {"CA11", Target::Coin, kCA11, &m::ns_ca1108},
    {"CA12", Target::Coin, kCA12, &m::ns_ca1206},
    {"CA13", Target::Coin, kCA13, &m::ns_ca1304},
    {"CA14", Target::Bill, kCA14, &m::ns_ca1406},
    {"CA19", Target::Bill, kCA19, &m::ns_ca1908},
    {"CA20", Target::Bill, kCA20, &m::ns_ca2008},
    {"CA21", Target::Bill, kCA21, &m::ns_ca2104},
    {"CA15", Target::Tube, kCA15, &m::ns_ca1511},
    {"CA22", Target::Recycler, kCA22, &m::ns_ca2211},
    {"CA17", Target::Tube, kCA17, &m::ns_ca1707},
    {"CA23", Target::Recycler, kCA23, &m::ns_ca2307},
    {"CA18", Target::Coin, kCA18, &m::ns_ca1803},
    {"CA24", Target::Bill, kCA24, &m::ns_ca2403},
    {"DA2", Target::Totals, kDA2, &m::ns_da205},
    {"DA3", Target::Totals, kDA3, &m::ns_da303},
    {"DA4", Target::Totals, kDA4, &m::ns_da403},
    {"DA5", Target::Totals, kDA5, &m::ns_da509},
    {"DA6", Target::Totals, kDA6, &m::ns_da603},
    {"DA9", Target::Totals, kDA9, &m::ns_da903},
    {"DA10", Target::Totals, kDA10, &m::ns_da1005},
    {"DA7", Target::Totals, kDA7, &m::ns_da710},
    {"DB2", Target::Totals, kDB2, &m::ns_db205},
    {"DB3", Target::Totals, kDB3, &m::ns_db303},
    {"DB4", Target::Totals, kDB4, &m::ns_db403},
    {"DB5", Target::Totals, kDB5, &m::ns_db509},
    {"DB6", Target::Totals, kDB6, &m::ns_db603},
    {"DB9", Target::Totals, kDB9, &m::ns_db903},
    {"DB10", Target::Totals, kDB10, &m::ns_db1005},
    {"DB7", Target::Totals, kDB7, &m::ns_db710},
    {"PA2", Target::Product, kPA2, &m::ns_pa213},
    {"PA3", Target::Product, kPA3, &m::ns_pa305},
    {"PA4", Target::Product, kPA4, &m::ns_pa405},
    {"PA5", Target::Product, kPA5, &m::ns_pa503},
    {"PA8", Target::Product, kPA8, &m::ns_pa805},
    {"EA3", Target::Dates, kEA3, &m::ns_ea311},
    {"EA4", Target::Dates, kEA4, &m::ns_ea403},
    {"EA5", Target::Dates, kEA5, &m::ns_ea503},
    {"EA6", Target::Dates, kEA6, &m::ns_ea603},
    {"EA7", Target::Dates, kEA7, &m::ns_ea703},
};

// Every record id the reader knows. The first 11, DXS to MA5, have no RecordSpec. Each later id
// sits at its RecordSpec's kRecords position plus 11: "ID1" is index 11 and kRecords[0]; "EA7" is
// index 66 and kRecords[55].
constexpr std::string_view kIds[] = {
    "DXS", "ST", "G85", "SE", "DXE", "PA1", "PA7", "LA1", "EA1", "EA2", "MA5", "ID1", "ID4", "CB1", "CA1", "BA1", "DA1", "DB1", "VA1", "VA2", "VA3", "CA2", "CA3", "CA4", "CA7", "CA8", "CA10", "CA16", "CA11", "CA12", "CA13", "CA14", "CA19", "CA20", "CA21", "CA15", "CA22", "CA17", "CA23", "CA18", "CA24", "DA2", "DA3", "DA4", "DA5", "DA6", "DA9", "DA10", "DA7", "DB2", "DB3", "DB4", "DB5", "DB6", "DB9", "DB10", "DB7", "PA2", "PA3", "PA4", "PA5", "PA8", "EA3", "EA4", "EA5", "EA6", "EA7",
};
}  // namespace

// With 67 ids and 56 specs, this holds only when kFirstTableRecord is 11. It compares counts only,
// so two ids or two specs in swapped order still compile, and the matching order has to be kept by
// hand.
static_assert(std::size(kIds) == kFirstTableRecord + std::size(kRecords));

// Maps an index into record_ids() to its RecordSpec. Returns nullptr for an id that has no table.
const RecordSpec* table_record(size_t id_index) {
  // Indices below kFirstTableRecord belong to the 11 ids without a table; index 5, "PA1", gives
  // nullptr. Indices from 67 up also give nullptr, so any size_t can be passed.
  if (id_index < kFirstTableRecord || id_index >= std::size(kIds)) return nullptr;
  // Subtracting the offset turns an id index into a kRecords index: 11 gives kRecords[0] ("ID1"),
  // and 28 gives kRecords[17] ("CA11").
  return &kRecords[id_index - kFirstTableRecord];
}

// Returns a view over all 67 ids. Their positions are the indices that table_record takes.
std::span<const std::string_view> record_ids() { return kIds; }

// The table is built from kIds at compile time as a function-local static. Every call returns a
// reference to that one object, which stays valid for the rest of the program.
const SegmentTable& record_id_table() {
  static constexpr SegmentTable table(kIds);
  return table;
}

}  // namespace mervik::audit_records
