/*
 * Turns one parsed audit, AuditData, into a single JSON document. audit_json builds a fresh
 * AuditJsonWriter for each call, whose write() calls the section methods in a fixed order, and
 * that order is the order of keys in the output. Every method appends to the one shared JsonWriter
 * j_ and must close each object or array it opens, so the nesting stays balanced. Values the file
 * did not give become null or, for counter lines, a missing key. Money amounts are all written
 * with the same decimal count, decimals_.
 */
#include "audit/json/audit_json.hpp"

#include <cstdio>
#include <string_view>

#include "audit/reading/audit_events.hpp"
#include "audit/reading/audit_format.hpp"
#include "audit/reading/machine_totals.hpp"
#include "common/json_writer.hpp"

namespace mervik {

namespace {

using machine_totals::slot;

// The product counters, in the shape of the machine totals.
constexpr TotalLine kProductCounters[] = {
    {"paid_vends", slot(product::PA203), slot(product::PA204), slot(product::PA201), slot(product::PA202)},
    {"discounts", slot(product::PA207), slot(product::PA208), slot(product::PA205), slot(product::PA206)},
    {"surcharges", slot(product::PA211), slot(product::PA212), slot(product::PA209), slot(product::PA210)},
    {"test_vends", slot(product::PA303), slot(product::PA304), slot(product::PA301), slot(product::PA302)},
    {"free_vends", slot(product::PA403), slot(product::PA404), slot(product::PA401), slot(product::PA402)},
    {"mixed_vends_cash", slot(product::PA803), slot(product::PA804), slot(product::PA801), slot(product::PA802)},
};

// A count of a coin or bill: resettable and total slot.
struct CountPair {
  // The JSON key for the count; res and tot are slot indexes into a coin's or a bill's Counters.
  const char* key;
  uint8_t res, tot;
};

// count_pairs writes each entry as an object under its key, with "resettable" and "total".
const CountPair kCoinCounts[] = {
    {"accepted", coin::AcceptedRes, coin::AcceptedTot},
    {"to_cashbox", coin::CashboxRes, coin::CashboxTot},
    {"to_tube", coin::TubeRes, coin::TubeTot},
    {"dispensed", coin::DispensedRes, coin::DispensedTot},
    {"manually_dispensed", coin::ManualRes, coin::ManualTot},
    {"filled", coin::FilledRes, coin::FilledTot},
};

const CountPair kBillCounts[] = {
    {"accepted", bill::AcceptedRes, bill::AcceptedTot},
    {"to_stacker", bill::StackerRes, bill::StackerTot},
    {"to_recycler", bill::RecyclerRes, bill::RecyclerTot},
    {"dispensed", bill::DispensedRes, bill::DispensedTot},
    {"manually_dispensed", bill::ManualRes, bill::ManualTot},
    {"transferred_to_stacker", bill::TransferredRes, bill::TransferredTot},
    {"filled", bill::FilledRes, bill::FilledTot},
};

// The highest bit of a tube's filled and manually dispensed counts: the machine marks
// the counts of a maintenance visit with it.
constexpr uint32_t kMaintenanceMark = 0x80000000u;

class AuditJsonWriter {
 public:
  // A decimal point above 3 is written as null in machine(), but money is then formatted with 0
  // decimals.
  AuditJsonWriter(const AuditData& d, uint8_t language)
      : d_(d), lang_(language), decimals_(d.decimal_point <= 3 ? d.decimal_point : 0) {}

  std::string write() {
    j_.begin_object();
    j_.key("format").string("mervik-audit");
    j_.key("format_version").number(kAuditJsonFormatVersion);
    machine();
    devices();
    boards();
    readings();
    totals();
    cashless();
    coins();
    bills();
    products();
    events();
    last_configuration();
    j_.end_object();
    return j_.text();
  }

 private:
  // Values.
  void text_or_null(const std::string& s) {
    // An empty text and a missing one both come out as null.
    if (s.empty()) j_.null();
    else j_.string(s);
  }
  void version_or_null(uint32_t v) {
    // kAuditNone32 marks a version the file did not give.
    if (v == kAuditNone32) j_.null();
    else j_.string(format_fw_version(v));
  }
  template <size_t N>
  void count_or_null(const Counters<N>& c, size_t slot) {
    // A slot the file did not set is null even when value holds a number there.
    if (c.has(slot)) j_.unsigned_number(c.value[slot]);
    else j_.null();
  }
  template <size_t N>
  void money_or_null(const Counters<N>& c, size_t slot) {
    if (c.has(slot)) money(c.value[slot]);
    else j_.null();
  }
  void money(uint32_t amount) { j_.money(amount, decimals_); }

  // A date and time as stored: the year as written (two or four digits); the date's
  // or the time's fields null when the file gave only the other; null for neither.
  void date_time(bool has_date, uint32_t date, bool has_time, uint32_t time) {
    // Date and time arrive packed as decimal digits: date 123456 splits into year 12, month 34,
    // day 56, and time 93005 into hour 9, minute 30, second 5.
    if (!has_date && !has_time) {
      j_.null();
      return;
    }
    j_.begin_object();
    const uint32_t parts[] = {date / 10000, date / 100 % 100, date % 100, time / 10000, time / 100 % 100, time % 100};
    const char* keys[] = {"year", "month", "day", "hour", "minute", "second"};
    for (int i = 0; i < 6; ++i) {
      j_.key(keys[i]);
      // The first three parts belong to the date and the last three to the time, so each half goes
      // null on its own.
      if (i < 3 ? has_date : has_time) j_.unsigned_number(parts[i]);
      else j_.null();
    }
    j_.end_object();
  }
  void dates_slot(size_t date, size_t time) {
    // The values are read even when the slots are absent; date_time then ignores them.
    date_time(d_.dates.has(date), d_.dates.value[date], d_.dates.has(time), d_.dates.value[time]);
  }

  // A line of counters: its four values where it has them (a count it does not have
  // leaves its key out).
  template <size_t N>
  void counter_group(const Counters<N>& c, const TotalLine& line) {
    j_.key(line.key).begin_object();
    const struct {
      const char* key;
      TotalAmount amount;
      bool is_money;
    } fields[] = {{"resettable_count", line.res_count, false},
                  {"resettable_value", line.res_value, true},
                  {"total_count", line.tot_count, false},
                  {"total_value", line.tot_value, true}};
    for (const auto& f : fields) {
      // A line that has no slot for this amount leaves the key out, while a slot that is defined
      // but unset gives null.
      if (!f.amount.present()) continue;
      j_.key(f.key);
      // The first member of the amount is the slot index into the counters.
      const size_t slot = static_cast<size_t>(f.amount.first);
      if (f.is_money) money_or_null(c, slot);
      else count_or_null(c, slot);
    }
    j_.end_object();
  }
  template <size_t N, size_t K>
  void count_pairs(const Counters<N>& c, const CountPair (&pairs)[K]) {
    for (const CountPair& p : pairs) {
      j_.key(p.key).begin_object();
      j_.key("resettable");
      count_or_null(c, p.res);
      j_.key("total");
      count_or_null(c, p.tot);
      j_.end_object();
    }
  }

  void device(const char* key, const DeviceInfo& dev) {
    j_.key(key).begin_object();
    j_.key("serial_number");
    text_or_null(machine_text(dev.serial));
    j_.key("model");
    text_or_null(machine_text(dev.model));
    j_.key("fw_version");
    version_or_null(dev.fw_version);
    j_.end_object();
  }

  void board_fields(const PowerBoard& b) {
    j_.key("serial_number");
    text_or_null(machine_text(b.serial));
    j_.key("fw_version");
    version_or_null(b.fw_version);
    j_.key("fw_checksum");
    text_or_null(machine_text(b.checksum));
  }

  void machine() {
    j_.key("machine").begin_object();
    j_.key("serial_number");
    text_or_null(machine_text(d_.vm_serial));
    j_.key("programmed_number");
    text_or_null(machine_text(d_.vm_number));
    j_.key("fw_version");
    version_or_null(d_.fw_version);
    j_.key("fw_version_text");
    text_or_null(machine_text(d_.fw_version_text));
    j_.key("fw_checksum");
    text_or_null(machine_text(d_.fw_checksum));
    j_.key("decimal_point");
    // The same limit as decimals_: only 0 to 3 are written.
    if (d_.decimal_point <= 3) j_.unsigned_number(d_.decimal_point);
    else j_.null();
    // An identifier, not a quantity: four hexadecimal digits as the file writes it.
    j_.key("currency_code");
    if (d_.currency_code == kAuditNone32) {
      j_.null();
    } else {
      char code[16];
      // Four hex digits at least: 0x2A gives "002A". The 16-byte buffer also fits the eight digits
      // of a full 32-bit value.
      std::snprintf(code, sizeof code, "%04X", d_.currency_code);
      j_.string(code);
    }
    j_.key("snack_sections").unsigned_number(d_.snack_sections);
    j_.key("coffee_sections").unsigned_number(d_.coffee_sections);
    j_.end_object();
  }

  void devices() {
    j_.key("devices").begin_object();
    device("changer", d_.devices[kChanger]);
    device("bill_validator", d_.devices[kBillValidator]);
    device("cashless1", d_.devices[kCashless1]);
    device("cashless2", d_.devices[kCashless2]);
    j_.end_object();
  }

  void boards() {
    j_.key("boards").begin_object();
    const char* snack_keys[] = {"snack1", "snack2"};
    // The two snack boards sit at consecutive indexes from kBoardSnack1, and the lift and optical
    // versions are indexed by the same s.
    for (int s = 0; s < 2; ++s) {
      j_.key(snack_keys[s]).begin_object();
      board_fields(d_.power_boards[kBoardSnack1 + s]);
      j_.key("lift_fw_version");
      version_or_null(d_.lift_fw[s]);
      j_.key("optical_fw_version");
      version_or_null(d_.snack_opto_fw[s]);
      j_.end_object();
    }
    j_.key("coffee1").begin_object();
    board_fields(d_.power_boards[kBoardCoffee1]);
    j_.end_object();
    j_.key("coffee2").begin_object();
    board_fields(d_.power_boards[kBoardCoffee2]);
    j_.end_object();
    j_.key("receptacle").begin_object();
    board_fields(d_.receptacle);
    j_.key("optical_fw_version");
    version_or_null(d_.receptacle_opto_fw);
    j_.end_object();
    j_.end_object();
  }

  void readings() {
    j_.key("readings").begin_object();
    j_.key("audit_date");
    // Each date comes from a pair of slots, the first for the date and the second for the time.
    dates_slot(dates::EA302, dates::EA303);
    j_.key("previous_audit_date");
    dates_slot(dates::EA305, dates::EA306);
    j_.key("readings_with_reset");
    count_or_null(d_.dates, dates::EA301);
    j_.key("readings");
    count_or_null(d_.dates, dates::EA309);
    j_.key("resets");
    count_or_null(d_.dates, dates::EA310);
    j_.key("installation_date");
    dates_slot(dates::EA401, dates::EA402);
    j_.key("price_change_date");
    dates_slot(dates::EA501, dates::EA502);
    j_.key("maintenance_date");
    dates_slot(dates::EA601, dates::EA602);
    j_.key("reboots").begin_object();
    j_.key("resettable");
    count_or_null(d_.dates, dates::EA701);
    j_.key("total");
    count_or_null(d_.dates, dates::EA702);
    j_.end_object();
    j_.end_object();
  }

  // The machine totals as the file gave them: the worked-out lines of the pages are
  // left out (they follow from these numbers).
  void totals() {
    j_.key("totals").begin_object();
    for (const TotalLine& line : machine_totals::kMachine)
      if (!line.worked_out()) counter_group(d_.totals, line);
    j_.end_object();
  }

  void cashless() {
    using namespace machine_totals;
    j_.key("cashless").begin_array();
    // Devices and groups are 1-based in the output. Each line is shifted to the slots of its
    // device, or of its device and group, in the same totals counters.
    for (int device = 0; device < kDevices; ++device) {
      j_.begin_object();
      j_.key("device").number(device + 1);
      for (const TotalLine& line : kCashless) counter_group(d_.totals, line.shifted(device_shift(device)));
      j_.key("user_groups").begin_array();
      for (int group = 0; group < kUserGroups; ++group) {
        j_.begin_object();
        j_.key("group").number(group + 1);
        for (const TotalLine& line : kUserGroup) counter_group(d_.totals, line.shifted(group_shift(device, group)));
        j_.end_object();
      }
      j_.end_array();
      j_.end_object();
    }
    j_.end_array();
  }

  void routing(uint8_t bits, const char* one, const char* two) {
    // Only the low two bits count. 1 or 2 alone gives the caller's names, both bits give "both",
    // and neither gives null.
    switch (bits & 3) {
      case kRouteCashbox: j_.string(one); break;
      case kRouteTube: j_.string(two); break;
      case kRouteCashbox | kRouteTube: j_.string("both"); break;
      default: j_.null();
    }
  }

  void marked_count(const Counters<tube::kCount>& t, size_t slot, const char* key, const char* mark_key) {
    j_.key(key);
    // The maintenance mark is masked off the count: 0x80000005 gives 5, with the mark key true.
    if (t.has(slot)) j_.unsigned_number(t.value[slot] & ~kMaintenanceMark);
    else j_.null();
    // The mark key is never null: it is false when the slot is absent.
    j_.key(mark_key).boolean(t.has(slot) && (t.value[slot] & kMaintenanceMark));
  }

  void coins() {
    j_.key("coins").begin_object();
    j_.key("tubes_value");
    money_or_null(d_.totals, total::CA1501);
    j_.key("entries").begin_array();
    for (const CoinEntry& c : d_.coins) {
      // An entry whose value is 0 is skipped.
      if (c.value == 0) continue;
      j_.begin_object();
      j_.key("value");
      money(c.value);
      j_.key("tube");
      if (c.tube != kAuditNone8) j_.unsigned_number(c.tube);
      else j_.null();
      j_.key("routing");
      routing(c.routing, "cashbox", "tube");
      count_pairs(c.counts, kCoinCounts);
      j_.end_object();
    }
    j_.end_array();
    j_.key("tubes").begin_array();
    for (size_t t = 0; t < kTubes; ++t) {
      const Counters<tube::kCount>& tube_counts = d_.tubes[t];
      // Tubes with no counter set are left out, and position is the 0-based index, so the numbers
      // can have gaps.
      if (!tube_counts.any()) continue;
      j_.begin_object();
      j_.key("position").unsigned_number(t);
      j_.key("coin_value");
      money_or_null(tube_counts, tube::CoinValue);
      j_.key("count");
      count_or_null(tube_counts, tube::Count);
      marked_count(tube_counts, tube::Filled, "filled", "filled_maintenance");
      marked_count(tube_counts, tube::Manual, "manually_dispensed", "manually_dispensed_maintenance");
      j_.key("full");
      // Only the value 1 means full; any other stored value gives false.
      if (tube_counts.has(tube::Full)) j_.boolean(tube_counts.value[tube::Full] == 1);
      else j_.null();
      j_.end_object();
    }
    j_.end_array();
    j_.end_object();
  }

  void bills() {
    j_.key("bills").begin_object();
    j_.key("recycler_value");
    money_or_null(d_.totals, total::CA2201);
    j_.key("entries").begin_array();
    for (const BillEntry& b : d_.bills) {
      if (b.value == 0) continue;
      j_.begin_object();
      j_.key("value");
      money(b.value);
      j_.key("recycler_position");
      if (b.recycler != kAuditNone8) j_.unsigned_number(b.recycler);
      else j_.null();
      j_.key("routing");
      routing(b.routing, "stacker", "recycler");
      count_pairs(b.counts, kBillCounts);
      j_.end_object();
    }
    j_.end_array();
    j_.key("recycler").begin_array();
    for (size_t p = 0; p < kRecyclerPositions; ++p) {
      const Counters<recycler::kCount>& position = d_.recycler[p];
      if (!position.any()) continue;
      j_.begin_object();
      j_.key("position").unsigned_number(p);
      j_.key("bill_value");
      money_or_null(position, recycler::BillValue);
      j_.key("count");
      count_or_null(position, recycler::Count);
      j_.key("full");
      if (position.has(recycler::Full)) j_.boolean(position.value[recycler::Full] == 1);
      else j_.null();
      j_.end_object();
    }
    j_.end_array();
    j_.end_object();
  }

  void price_list(size_t block, const Counters<price::kCount>& b) {
    j_.begin_object();
    // Block 0 is cash, blocks 1 to 3 are cashless1 and the blocks after them are cashless2. The
    // list number restarts at 1 for each device, so block 5 gives (5 - 1) % 3 + 1 = 2 on
    // cashless2, and cash has list 0.
    j_.key("payment").string(block == 0 ? "cash" : block <= 3 ? "cashless1" : "cashless2");
    j_.key("list").unsigned_number(block == 0 ? 0 : (block - 1) % 3 + 1);
    j_.key("price");
    money_or_null(b, price::Price);
    j_.key("resettable_count");
    count_or_null(b, price::ResCount);
    j_.key("resettable_value");
    money_or_null(b, price::ResValue);
    j_.key("total_count");
    count_or_null(b, price::TotCount);
    j_.key("total_value");
    money_or_null(b, price::TotValue);
    j_.end_object();
  }

  void product(const std::string& selection, const ProductEntry& p) {
    j_.begin_object();
    j_.key("selection").string(selection);
    j_.key("name");
    text_or_null(wide_text(p.name));
    j_.key("blocked").boolean(p.status == kProductBlocked);
    j_.key("last_vend");
    // PA501 and PA502 hold the date and time of the product's last vend.
    date_time(p.counts.has(product::PA501), p.counts.value[product::PA501], p.counts.has(product::PA502),
              p.counts.value[product::PA502]);
    for (const TotalLine& line : kProductCounters) counter_group(p.counts, line);
    j_.key("price_lists").begin_array();
    for (size_t block = 0; block < kPriceBlocks; ++block)
      if (p.blocks[block].any()) price_list(block, p.blocks[block]);
    j_.end_array();
    j_.end_object();
  }

  // The products of one section under their selection numbers as the files write them.
  template <typename Selection>
  void section(const char* key, const ProductEntry* entries, size_t count, Selection selection) {
    j_.key(key).begin_array();
    for (size_t i = 0; i < count; ++i)
      if (entries[i].status != kProductUndefined) product(selection(i), entries[i]);
    j_.end_array();
  }

  static std::string hex(size_t n) {
    char buffer[8];
    // Uppercase hexadecimal with no prefix: 0x1A gives "1A".
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(n));
    return buffer;
  }

  void products() {
    j_.key("products").begin_object();
    // Snack1 selections start at hex 10, so index 0 gives "10" and index 5 gives "15". Snack2
    // starts at "110".
    section("snack1", d_.snack[0], kSnackCellSlots, [](size_t i) { return hex(i + 0x10); });
    section("snack2", d_.snack[1], kSnackCellSlots, [](size_t i) { return hex(i + 0x110); });
    section("coffee1", d_.coffee[0], kCoffeeSelections, [](size_t i) { return "C" + std::to_string(i + 1); });
    section("coffee2", d_.coffee[1], kCoffeeSelections, [](size_t i) { return "D" + std::to_string(i + 1); });
    section("virtual", d_.virtual_products, kVirtualProducts,
            [](size_t i) { return i == 4 ? std::string("T") : "B" + std::to_string(i + 1); });
    j_.end_object();
  }

  void events() {
    j_.key("events").begin_array();
    for (size_t n = 0; n < kEventCount; ++n) {
      const EventEntry& e = d_.events[n];
      // Only events the file reported are written, numbered by their index in the table.
      if (!(e.flags & kEventSeen)) continue;
      j_.begin_object();
      j_.key("number").unsigned_number(n);
      j_.key("ids").begin_array();
      // Null entries in the event's id list are skipped.
      for (const char* id : audit_events[n].ids)
        if (id) j_.string(id);
      j_.end_array();
      j_.key("text").string(format_event_text(static_cast<unsigned>(n), lang_));
      j_.key("last_date");
      // The flag bits are tested as bools, so any set bit gives the date or time part.
      date_time(e.flags & kEventHasDate, e.date, e.flags & kEventHasTime, e.time);
      j_.key("count");
      if (e.flags & kEventHasCount) j_.unsigned_number(e.count);
      else j_.null();
      // actual is true when kEventActual is set and false otherwise, never null.
      j_.key("actual").boolean(e.flags & kEventActual);
      j_.end_object();
    }
    j_.end_array();
  }

  void last_configuration() {
    j_.key("last_configuration").begin_object();
    j_.key("file_name");
    text_or_null(wide_text(d_.last_config_name));
    j_.key("changed");
    // Only 0 and 1 are taken as booleans; any other stored value gives null.
    if (d_.config_changed <= 1) j_.boolean(d_.config_changed == 1);
    else j_.null();
    j_.end_object();
  }

  JsonWriter j_;
  // A reference: the AuditData must outlive the writer, which audit_json ensures by using it
  // within the call.
  const AuditData& d_;
  uint8_t lang_;
  int decimals_;
};

}  // namespace

// Each call builds a new writer, so no JSON state is carried from one call to the next.
std::string audit_json(const AuditData& data, uint8_t language_index) {
  return AuditJsonWriter(data, language_index).write();
}

}  // namespace mervik
