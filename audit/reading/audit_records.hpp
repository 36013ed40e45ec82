#pragma once
// The audit records as data: for each record id, its elements in order (number,
// kind, where the value goes, the message of a bad value) and the warning for
// elements beyond the last one we know. The reader walks these tables.
#include <cstdint>
#include <span>
#include <string_view>

#include "audit/reading/audit_data.hpp"
#include "common/message.hpp"
#include "common/segment_id.hpp"

namespace mervik::audit_records {

enum class Kind : uint8_t {
  Number,        // decimal counter into slot
  Flag,          // 0 or 1 into slot
  DateTime,      // date (YYMMDD / YYYYMMDD) and time (HHMM / HHMMSS): two elements, slots slot and slot + 1
  Text,          // 8-bit text of `width` characters into field
  WideText,      // 8-bit text of `width` characters into a UTF-16 field (machine code page)
  FwNumber,      // FW version number into a 32-bit field
  DecimalPoint,  // one digit 0 to 3
  Currency,      // up to four hexadecimal digits
  CoinKey,       // coin value: selects (or adds) the coin entry the next slots go to
  BillKey,       // bill value: the same for bills
  TubeIndex,     // tube number 0 to 15, mandatory: selects the tube (a bad one drops the line)
  RecyclerIndex, // recycler position 0 to 15, mandatory
  Block,         // state block number 1 or 2: tubes / recycler positions 0-7 or 8-15
  BlockCount,    // one count of the block: slot is its place 0 to 7 within the block
  Route,         // 0 (cashbox / stacker) or 1 (tube / recycler), applied to the entry of the key that follows
  UserGroup,     // user group 1 to 3: the next slots go to that group's counters
};

// Where the counter slots of a record go.
enum class Target : uint8_t {
  Machine,   // fields only
  Totals,    // AuditData::totals
  Dates,     // AuditData::dates
  Product,   // the product of the last PA1
  Coin,      // the coin entry of the key
  Bill,      // the bill entry of the key
  Tube,      // the tube of the index or block
  Recycler,  // the recycler position of the index or block
};

struct Element {
  uint8_t number;  // 1 for xx01
  Kind kind;
  uint16_t slot;  // counter slot, or width for texts
  const Message* error;
  // Fields of Text, WideText, FwNumber, DecimalPoint and Currency.
  void* (*field)(AuditData&) = nullptr;
  const Message* refused = nullptr;  // CoinKey / BillKey: the 17th different value
};

struct RecordSpec {
  std::string_view id;
  Target target;
  std::span<const Element> elements;
  const Message* beyond;  // "... and larger are not supported", or null: ignored silently
};

// Every id the audit reader knows: first the ones it reads by hand, in this order,
// then the table records.
enum HandRecord : uint8_t { DXS, ST, G85, SE, DXE, PA1, PA7, LA1, EA1, EA2, MA5, kFirstTableRecord };
std::span<const std::string_view> record_ids();
// The same ids, for the record-id reader.
const SegmentTable& record_id_table();

// The table record at a position of record_ids(), or null for a hand-read one.
const RecordSpec* table_record(size_t id_index);

}  // namespace mervik::audit_records
