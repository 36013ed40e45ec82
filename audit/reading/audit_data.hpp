#pragma once
// AuditData: everything one audit file tells about a machine, as one fixed-size plain
// record. The reader fills it; the pages and the spreadsheet export only read it.
//
// Counters are unsigned 32-bit numbers in the file's units (money in the smallest
// currency unit). Each group of counters carries presence bits: a counter whose
// element was empty or absent keeps its bit clear and is shown as absent.
#include <cstddef>
#include <cstdint>

namespace mervik {

inline constexpr uint32_t kAuditNone32 = 0xFFFFFFFFu;  // "no value" of 32-bit fields
inline constexpr uint8_t kAuditNone8 = 0xFF;           // "no value" of one-byte fields

// N counters with their presence bits.
template <size_t N>
struct Counters {
  uint32_t value[N];
  uint32_t present[(N + 31) / 32];

  bool has(size_t i) const { return (present[i / 32] >> (i % 32)) & 1u; }
  void set(size_t i, uint32_t v) {
    value[i] = v;
    present[i / 32] |= 1u << (i % 32);
  }
  bool any() const {
    for (uint32_t word : present)
      if (word) return true;
    return false;
  }
};

// Machine totals, one slot per element, named by the element code. The two cashless
// devices have the same layout (DB... = DA... + kCashlessStride); the user-group
// counters of DA7/DB7 are one block of eight per group (G1 to G3).
namespace total {
enum : uint16_t {
  VA101, VA102, VA103, VA104, VA105, VA106, VA107, VA108, VA109, VA110, VA111, VA112,
  VA201, VA202, VA203, VA204, VA205, VA206,
  VA301, VA302, VA303, VA304,
  CA201, CA202, CA203, CA204,
  CA301, CA302, CA303, CA304, CA305, CA306, CA307, CA308, CA309, CA310, CA311, CA312,
  CA401, CA402, CA403, CA404, CA405, CA406, CA407, CA408, CA409, CA410,
  CA701, CA702, CA703, CA704, CA705, CA706, CA707, CA708,
  CA801, CA802,
  CA1001, CA1002, CA1003, CA1004,
  CA1501,
  CA1601, CA1602,
  CA2201,
  DA201, DA202, DA203, DA204,
  DA301, DA302,
  DA401, DA402,
  DA501, DA502, DA503, DA504, DA505, DA506, DA507, DA508,
  DA601, DA602,
  DA702_G1, DA703_G1, DA704_G1, DA705_G1, DA706_G1, DA707_G1, DA708_G1, DA709_G1,
  DA702_G2, DA703_G2, DA704_G2, DA705_G2, DA706_G2, DA707_G2, DA708_G2, DA709_G2,
  DA702_G3, DA703_G3, DA704_G3, DA705_G3, DA706_G3, DA707_G3, DA708_G3, DA709_G3,
  DA901, DA902,
  DA1001, DA1002, DA1003, DA1004,
  DB201, DB202, DB203, DB204,
  DB301, DB302,
  DB401, DB402,
  DB501, DB502, DB503, DB504, DB505, DB506, DB507, DB508,
  DB601, DB602,
  DB702_G1, DB703_G1, DB704_G1, DB705_G1, DB706_G1, DB707_G1, DB708_G1, DB709_G1,
  DB702_G2, DB703_G2, DB704_G2, DB705_G2, DB706_G2, DB707_G2, DB708_G2, DB709_G2,
  DB702_G3, DB703_G3, DB704_G3, DB705_G3, DB706_G3, DB707_G3, DB708_G3, DB709_G3,
  DB901, DB902,
  DB1001, DB1002, DB1003, DB1004,
  kCount
};
inline constexpr uint16_t kCashlessStride = DB201 - DA201;
inline constexpr uint16_t kUserGroupStride = DA702_G2 - DA702_G1;
}  // namespace total

// Audit dates and counts of EA3 to EA7. Dates are the number as read, YYMMDD or
// YYYYMMDD (so day = v % 100, month = v / 100 % 100, year = v / 10000 as written);
// times are hhmmss (an HHMM element is stored as HHMM00).
namespace dates {
enum : uint8_t {
  EA301,         // audit readings with reset
  EA302, EA303,  // the file's date and time
  EA305, EA306,  // previous audit date and time
  EA309,         // audit readings
  EA310,         // audit resets
  EA401, EA402,  // VM installation date and time
  EA501, EA502,  // last price change date and time
  EA601, EA602,  // last maintenance date and time
  EA701, EA702,  // VM reboots, resettable and total
  kCount
};
}  // namespace dates

// Counters of one coin value (CA11, CA12, CA13). Res = resettable, Tot = total.
namespace coin {
enum : uint8_t {
  AcceptedRes, AcceptedTot,    // CA1102, CA1105
  CashboxRes, CashboxTot,      // CA1103, CA1106
  TubeRes, TubeTot,            // CA1104, CA1107
  DispensedRes, DispensedTot,  // CA1202, CA1204
  ManualRes, ManualTot,        // CA1203, CA1205
  FilledRes, FilledTot,        // CA1302, CA1303
  kCount
};
}  // namespace coin

// Counters of one bill value (CA14, CA19, CA20, CA21).
namespace bill {
enum : uint8_t {
  AcceptedRes, AcceptedTot,        // CA1402 / CA1902, CA1404 / CA1905
  StackerRes, StackerTot,          // CA1403 / CA1903, CA1405 / CA1906
  RecyclerRes, RecyclerTot,        // CA1904, CA1907
  DispensedRes, DispensedTot,      // CA2002, CA2005
  ManualRes, ManualTot,            // CA2003, CA2006
  TransferredRes, TransferredTot,  // CA2004, CA2007
  FilledRes, FilledTot,            // CA2102, CA2103
  kCount
};
}  // namespace bill

// One changer tube (CA15, CA17). Filled and manually dispensed counts may carry the
// highest bit as the machine's maintenance mark.
namespace tube {
enum : uint8_t {
  CoinValue,  // CA1702
  Count,      // CA1503..CA1510 or CA1703
  Filled,     // CA1704
  Manual,     // CA1705
  Full,       // CA1706, 0 or 1
  kCount
};
}  // namespace tube

// One recycler position (CA22, CA23).
namespace recycler {
enum : uint8_t {
  BillValue,  // CA2302
  Count,      // CA2203..CA2210 or CA2303
  Full,       // CA2306, 0 or 1
  kCount
};
}  // namespace recycler

// Counters of one product (PA2, PA3, PA4, PA5, PA8), by element code.
namespace product {
enum : uint8_t {
  PA201, PA202, PA203, PA204, PA205, PA206, PA207, PA208, PA209, PA210, PA211, PA212,
  PA301, PA302, PA303, PA304,
  PA401, PA402, PA403, PA404,
  PA501, PA502,  // last vend date and time
  PA801, PA802, PA803, PA804,
  kCount
};
}  // namespace product

// One price-list block of a product (PA7, LA1).
namespace price {
enum : uint8_t {
  Price,     // PA704, LA103
  ResCount,  // PA707, LA104
  ResValue,  // PA708
  TotCount,  // PA705, LA105
  TotValue,  // PA706
  kCount
};
}  // namespace price

// Routing bits of a coin or bill (CA18, CA24): 1 cashbox / stacker, 2 tube / recycler.
inline constexpr uint8_t kRouteCashbox = 1, kRouteTube = 2;

inline constexpr size_t kCoinEntries = 16, kBillEntries = 16, kTubes = 16, kRecyclerPositions = 16;
inline constexpr size_t kSnackCellSlots = 128;      // row * 16 + column - 16, rows 1-8, columns 0-B
inline constexpr size_t kCoffeeSelections = 32;  // selection 1-32 at 0-31
inline constexpr size_t kVirtualProducts = 5;    // B1 to B4 at 0-3, T at 4
inline constexpr size_t kEventCount = 242;
inline constexpr size_t kPriceBlocks = 7;  // 0 cash; 1-3 cashless 1 groups 1-3; 4-6 cashless 2 groups 1-3

struct CoinEntry {
  uint32_t value;   // the coin value, 0 for a free entry
  uint8_t tube;     // the tube position this coin stands at, or kAuditNone8
  uint8_t routing;  // kRouteCashbox | kRouteTube
  Counters<coin::kCount> counts;
};

struct BillEntry {
  uint32_t value;     // the bill value, 0 for a free entry
  uint8_t recycler;   // the recycler position this bill stands at, or kAuditNone8
  uint8_t routing;    // kRouteCashbox (stacker) | kRouteTube (recycler)
  Counters<bill::kCount> counts;
};

enum ProductStatus : uint8_t { kProductUndefined = 0, kProductDefined = 1, kProductBlocked = 2 };

struct ProductEntry {
  char16_t name[21];  // zero-terminated
  uint8_t status;     // ProductStatus
  Counters<product::kCount> counts;
  Counters<price::kCount> blocks[kPriceBlocks];
};

inline constexpr uint8_t kEventSeen = 1, kEventHasDate = 2, kEventHasTime = 4, kEventHasCount = 8, kEventActual = 16;

struct EventEntry {
  uint8_t flags;  // kEvent... bits; kEventSeen once a line stored something in the entry
  uint32_t date;  // as in namespace dates
  uint32_t time;
  uint32_t count;
};

// Texts from the machine are kept as read (8-bit, zero-terminated); names of
// products and the configuration file are kept as UTF-16.
struct DeviceInfo {
  char serial[21];
  char model[21];
  uint32_t fw_version;  // kAuditNone32 when absent
};

struct PowerBoard {
  char serial[21];
  uint32_t fw_version;  // kAuditNone32 when absent
  char checksum[13];
};

enum Device : uint8_t { kChanger, kBillValidator, kCashless1, kCashless2, kDeviceCount };
enum BoardSection : uint8_t { kBoardSnack1, kBoardSnack2, kBoardCoffee1, kBoardCoffee2, kBoardCount };

struct AuditData {
  // Machine identity (ID1, CB1, ID4).
  char vm_serial[21];
  char vm_number[21];         // programmed number, ID106
  uint32_t fw_version;        // ID103, kAuditNone32 when absent
  char fw_version_text[21];   // CB103; shown instead of fw_version when not empty
  char fw_checksum[13];       // ID105
  uint8_t decimal_point;      // 0 to 3, else kAuditNone8
  uint32_t currency_code;     // up to 0xFFFF, kAuditNone32 when absent

  DeviceInfo devices[kDeviceCount];

  Counters<total::kCount> totals;

  CoinEntry coins[kCoinEntries];
  Counters<tube::kCount> tubes[kTubes];
  BillEntry bills[kBillEntries];
  Counters<recycler::kCount> recycler[kRecyclerPositions];

  ProductEntry snack[2][kSnackCellSlots];
  ProductEntry coffee[2][kCoffeeSelections];
  ProductEntry virtual_products[kVirtualProducts];

  uint8_t snack_sections;   // 0 to 2
  uint8_t coffee_sections;  // 0 to 2
  bool virtual_present;     // a virtual product was read

  EventEntry events[kEventCount];
  Counters<dates::kCount> dates;

  // Boards (MA5 BOARDS).
  PowerBoard power_boards[kBoardCount];
  uint32_t lift_fw[2];         // LIFT1, LIFT2
  uint32_t snack_opto_fw[2];   // SNACK1OPTO, SNACK2OPTO
  PowerBoard receptacle;       // KVDOOR (its checksum is kept too)
  uint32_t receptacle_opto_fw; // KVRECOPT

  // Last loaded configuration (MA5 LASTCONF).
  uint8_t config_changed;        // 0 or 1, else kAuditNone8
  char16_t last_config_name[257];
};

// Clears the record to its no-value state: zero, then every no-value field all ones.
void clear_audit(AuditData& data);

}  // namespace mervik
