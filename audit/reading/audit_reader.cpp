#include "audit/reading/audit_reader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "audit/reading/audit_events.hpp"
#include "audit/reading/audit_format.hpp"
#include "audit/reading/audit_messages.hpp"
#include "audit/reading/audit_records.hpp"
#include "common/crc16.hpp"
#include "common/display_charset.hpp"
#include "common/element_readers.hpp"
#include "common/segment_id.hpp"
#include "common/selection_code.hpp"

namespace mervik {

namespace {

namespace m = msg::audit;
using audit_records::Element;
using audit_records::Kind;
using audit_records::RecordSpec;
using audit_records::Target;

// A view of one Counters<N>, so one walker serves every counter group. A null view
// reads and checks values but keeps none (a line whose key was refused).
struct CounterRef {
  uint32_t* value = nullptr;
  uint32_t* present = nullptr;

  template <size_t N>
  static CounterRef of(Counters<N>& c) {
    return {c.value, c.present};
  }
  void set(size_t i, uint32_t v) const {
    if (!value) return;
    value[i] = v;
    present[i / 32] |= 1u << (i % 32);
  }
};

bool valid_date(uint32_t v, int digits) {
  if (digits != 6 && digits != 8) return false;
  unsigned day = v % 100, month = v / 100 % 100, year = v / 10000;
  static constexpr unsigned kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  return !(month == 2 && day == 29 && year % 4 != 0);
}

bool valid_time(uint32_t& v, int digits) {
  if (digits == 4) v *= 100;  // HHMM -> HHMM00
  else if (digits != 6) return false;
  return v / 10000 <= 23 && v / 100 % 100 <= 59 && v % 100 <= 59;
}

// PA702, the price list's type: read_text with room for two characters. The usual
// two capitals and their "*" are read in place; anything else (an escape, a line end,
// another length) by read_text.
int read_price_list_type(DtsReader& r, char (&type)[2]) {
  const uint8_t* const p = r.buffered_begin();
  if (r.buffered_end() - p >= 3 && p[2] == '*' && p[0] >= 'A' && p[0] <= 'Z' && p[1] >= 'A' && p[1] <= 'Z') {
    type[0] = static_cast<char>(p[0]);
    type[1] = static_cast<char>(p[1]);
    r.take_to(p + 3);
    r.line_ended = false;
    return 2;
  }
  return read_text(r, type, 2);
}

// The tube (or recycler) routing bit of a Route element's value.
uint8_t route_bit(uint32_t flag) { return flag == 1 ? kRouteTube : kRouteCashbox; }

// A price list's counts and values come in pairs (since reset, total), and each pair
// stays from one record: PA7 gives count and value, LA1 the count alone. A PA7 line
// that gives either of a pair replaces the whole pair; an LA1 count is taken only where
// no PA7 value stands beside it, since a count from one record beside the value of
// another would show "0 (166.00)". The price is the last line's.
void merge_price_line(Counters<price::kCount>& block, const Counters<price::kCount>& line, bool with_values) {
  if (line.has(price::Price)) block.set(price::Price, line.value[price::Price]);
  static constexpr struct {
    uint8_t count, value;
  } kPairs[] = {{price::ResCount, price::ResValue}, {price::TotCount, price::TotValue}};
  for (auto [count, value] : kPairs) {
    if (with_values) {
      if (!line.has(count) && !line.has(value)) continue;
      for (uint8_t slot : {count, value}) {
        block.value[slot] = 0;
        block.present[slot / 32] &= ~(1u << (slot % 32));
        if (line.has(slot)) block.set(slot, line.value[slot]);
      }
    } else if (line.has(count) && !block.has(value)) {
      block.set(count, line.value[count]);
    }
  }
}

class AuditLoader {
 public:
  AuditLoader(DtsReader& r, Prompter& p, AuditData& d) : r_(r), p_(p), d_(d) {}

  bool run();
  // After run(): the whole input was read and held no audit record at all (empty, or
  // only unknown lines). A load the user ended is no such input.
  bool no_records() const { return read_to_end_ && !seen_record_; }

 private:
  // Prompts. Each returns false when the load must end.
  // After a read error nothing is asked: the rest of the file was never seen, and the
  // load has failed.
  bool ask(const Message& text, std::initializer_list<MessageArg> args = {}) {
    const MessageArgs list(args.begin(), args.size());
    p_.line = r_.current_line();
    if (!r_.failed() && p_.ask_continue(text, list) == Answer::Yes) return true;
    stopped_ = true;
    return false;
  }
  bool warn(bool& enabled, const Message& text, std::initializer_list<MessageArg> args = {}) {
    if (r_.failed()) {
      stopped_ = true;
      return false;
    }
    if (!enabled) return true;
    const MessageArgs list(args.begin(), args.size());
    p_.line = r_.current_line();
    switch (p_.ask_once_only(text, list)) {
      case Answer::Yes: return true;
      case Answer::No: enabled = false; return true;
      case Answer::Cancel: break;
    }
    stopped_ = true;
    return false;
  }

  bool envelope_before_data();
  bool handle_dxs();
  bool handle_st();
  bool handle_g85();
  bool handle_se();
  bool handle_dxe();
  bool handle_table_record(const RecordSpec& spec);
  bool handle_cb1(const RecordSpec& spec);
  bool handle_pa1();
  bool handle_pa7();
  bool handle_la1();
  bool handle_event(bool ea2);
  bool handle_ma5();
  bool handle_boards();
  bool handle_lastconf();

  // Reads the elements of `elements` from the reader's position, which stands before
  // element `next`; passes over elements between rows; then checks the rest of the line.
  bool walk(std::span<const Element> elements, uint8_t next, const Message* beyond);
  bool read_element(const Element& e);
  bool read_counter(const Element& e, bool flag);
  struct DateTime {
    uint32_t date = 0, time = 0;
    bool has_date = false, has_time = false, empty = true;
  };
  // Reads a date element and a time element; asks `error` about a bad pair.
  bool read_date_time(const Message& error, DateTime& out);
  bool read_text_into(const Message& error, char* field, size_t width);
  bool select_key(const Element& e, bool bill);
  // Passes the rest of the line; if it still carries data, the record's warning.
  bool rest_of_line(const Message* beyond);
  bool skip_rest() {
    skip_line(r_);
    return true;
  }
  ProductEntry* product_of(const SelectionCode& code);
  bool read_product_number(ProductEntry*& product, const Message& error, const Message& empty);

  bool place_tube_block_counts();
  void order_coins_and_bills();

  DtsReader& r_;
  Prompter& p_;
  AuditData& d_;
  bool stopped_ = false;
  bool seen_record_ = false, read_to_end_ = false;
  // CA15's tube counts by position, and its line, placed when the load is done.
  Counters<kTubes> tube_block_counts_{};
  uint32_t tube_block_line_ = 0;
  bool warn_tube_counts_ = true;

  bool seen_dxs_ = false, seen_st_ = false, seen_g85_ = false, seen_se_ = false, seen_dxe_ = false;
  bool asked_after_g85_ = false;
  // Once-only switches; the shared "not supported" switch is r_.beyond_version_warning.
  bool warn_no_star_ = true, warn_dxs_ = true, warn_st_ = true, warn_g85_ = true, warn_se_ = true,
       warn_dxe_ = true, warn_ma501_ = true, warn_ma502_value_ = true;
  uint32_t next_ma5_ = 0;
  ProductEntry* current_product_ = nullptr;

  // Per line.
  CounterRef sink_;
  Target target_ = Target::Machine;
  uint16_t slot_offset_ = 0;
  int block_base_ = 0;
  uint8_t pending_route_ = 0;
};

bool AuditLoader::run() {
  clear_audit(d_);
  const SegmentTable& ids = audit_records::record_id_table();
  SegmentId id;
  for (;;) {
    read_segment_id(r_, ids, id);
    if (id.result == SegmentResult::EndOfFile) break;
    if (id.result == SegmentResult::NoStar) {
      if (!warn(warn_no_star_, m::no_star, {MessageArg::bytes(id.view())})) return false;
      continue;
    }
    if (id.result == SegmentResult::Unknown) {
      if (!warn(r_.beyond_version_warning, m::unknown_id, {MessageArg::bytes(id.view())})) return false;
      continue;
    }
    seen_record_ = true;
    bool ok;
    switch (id.index) {
      case audit_records::DXS: ok = handle_dxs(); break;
      case audit_records::ST: ok = handle_st(); break;
      case audit_records::G85: ok = envelope_before_data() && handle_g85(); break;
      case audit_records::SE: ok = envelope_before_data() && handle_se(); break;
      case audit_records::DXE: ok = envelope_before_data() && handle_dxe(); break;
      default: {
        ok = envelope_before_data();
        if (ok && seen_g85_ && !asked_after_g85_) {
          asked_after_g85_ = true;
          ok = ask(m::data_after_g85);
        }
        if (!ok) break;
        switch (id.index) {
          case audit_records::PA1: ok = handle_pa1(); break;
          case audit_records::PA7: ok = handle_pa7(); break;
          case audit_records::LA1: ok = handle_la1(); break;
          case audit_records::EA1: ok = handle_event(false); break;
          case audit_records::EA2: ok = handle_event(true); break;
          case audit_records::MA5: ok = handle_ma5(); break;
          default: ok = handle_table_record(*audit_records::table_record(static_cast<size_t>(id.index)));
        }
      }
    }
    if (!ok || stopped_) return false;
    skip_line(r_);
  }
  if (r_.failed()) return false;  // a read error is no end of the file
  read_to_end_ = true;
  if (!seen_record_) return false;  // an empty file, or one without a single audit record
  if (!seen_dxe_ && !ask(m::no_dxe)) return false;
  if (!place_tube_block_counts()) return false;
  order_coins_and_bills();
  return true;
}

// CA15 counts the coins of tube positions 0 to 15; CA17 gives each tube its number,
// coin and count. Without CA17 the CA15 counts stand at their positions. With CA17
// each tube is shown once, as CA17 numbers it: some changers number CA17's tubes from 1
// while CA15 counts from position 0 (sielaff.DTS), and a CA15 count then belongs to the
// tube one above. Where the two records count one tube differently, CA17's count is
// shown and the load report says so; a CA15 count of a tube that CA17 does not have
// stands on its own.
bool AuditLoader::place_tube_block_counts() {
  bool ca17 = false, ca17_zero = false;
  for (size_t t = 0; t < kTubes; ++t)
    if (d_.tubes[t].any()) {
      ca17 = true;
      ca17_zero = ca17_zero || t == 0;
    }
  size_t offset = 0;
  if (ca17 && !ca17_zero) {
    // Numbered from 1: position 0 counts coins, and every count, one up, lands on a
    // CA17 tube.
    bool fits = tube_block_counts_.has(0) && tube_block_counts_.value[0] != 0;
    for (size_t p = 0; fits && p < kTubes; ++p)
      if (tube_block_counts_.has(p) && tube_block_counts_.value[p] != 0 && (p + 1 == kTubes || !d_.tubes[p + 1].any()))
        fits = false;
    if (fits) offset = 1;
  }
  for (size_t p = 0; p + offset < kTubes; ++p) {
    if (!tube_block_counts_.has(p)) continue;
    Counters<tube::kCount>& tube = d_.tubes[p + offset];
    const uint32_t count = tube_block_counts_.value[p];
    if (!tube.has(tube::Count)) {
      // A 0 for a position that no CA17 tube has is no tube.
      if (count != 0 || tube.any() || !ca17) tube.set(tube::Count, count);
    } else if (tube.value[tube::Count] != count) {
      p_.line = tube_block_line_;
      const MessageArg args[] = {MessageArg(static_cast<unsigned>(p + offset)), MessageArg(count),
                                 MessageArg(tube.value[tube::Count])};
      if (warn_tube_counts_) {
        switch (p_.ask_once_only(m::tube_counts_differ, args)) {
          case Answer::Yes: break;
          case Answer::No: warn_tube_counts_ = false; break;
          case Answer::Cancel: stopped_ = true; return false;
        }
      }
    }
  }
  return true;
}

// A record other than DXS and ST before any ST: the ST is missing.
bool AuditLoader::envelope_before_data() {
  if (seen_st_) return true;
  if (!ask(m::no_st)) return false;
  seen_st_ = seen_dxs_ = true;
  return true;
}

bool AuditLoader::handle_dxs() {
  if (seen_dxs_ || seen_st_) return warn(warn_dxs_, m::dxs_repeated);
  seen_dxs_ = true;
  return true;
}

bool AuditLoader::handle_st() {
  if (seen_st_) return warn(warn_st_, m::st_repeated);
  if (!seen_dxs_ && !ask(m::no_dxs)) return false;
  seen_dxs_ = seen_st_ = true;
  // The control sum covers the file from the "S" of ST on.
  r_.set_running_crc(crc16_update(0, "ST*", 3));
  r_.lines_since_st = 1;
  return true;
}

bool AuditLoader::handle_g85() {
  if (seen_g85_) return warn(warn_g85_, m::g85_repeated);
  seen_g85_ = true;
  const uint16_t expected = r_.line_start_crc;
  uint32_t value = 0;
  int n = read_hex(r_, value);
  if (n != 4) {
    if (!ask(m::g85_bad_format)) return false;
  } else if (value != expected) {
    if (!ask(m::g85_mismatch)) return false;
  }
  if (!r_.line_ended && !ask(m::g85_extra)) return false;
  return true;
}

bool AuditLoader::handle_se() {
  if (seen_se_) return warn(warn_se_, m::se_repeated);
  seen_se_ = true;
  const uint32_t lines = r_.lines_since_st;
  if (!seen_g85_) {
    if (!ask(m::no_g85_before_se)) return false;
    seen_g85_ = true;
  }
  uint32_t value = 0;
  int n = read_decimal(r_, value);
  if (n < 1 || n > 6) return ask(m::se01_bad_format);
  if (value != lines) return ask(m::se01_mismatch);
  return true;
}

bool AuditLoader::handle_dxe() {
  if (seen_dxe_) return warn(warn_dxe_, m::dxe_repeated);
  seen_dxe_ = true;
  if (!seen_se_) {
    if (!ask(m::no_se_before_dxe)) return false;
    seen_se_ = seen_g85_ = true;
  }
  return true;
}

bool AuditLoader::handle_table_record(const RecordSpec& spec) {
  target_ = spec.target;
  slot_offset_ = 0;
  block_base_ = 0;
  pending_route_ = 0;
  switch (spec.target) {
    case Target::Totals: sink_ = CounterRef::of(d_.totals); break;
    case Target::Dates: sink_ = CounterRef::of(d_.dates); break;
    case Target::Product: {
      if (!current_product_) {
        static const Message* const kNoProduct[] = {&m::pa2_no_product, &m::pa3_no_product, &m::pa4_no_product,
                                                    &m::pa5_no_product, &m::pa8_no_product};
        const char digit = spec.id[2];
        const Message& text = *kNoProduct[digit == '8' ? 4 : digit - '2'];
        return ask(text) && skip_rest();
      }
      sink_ = CounterRef::of(current_product_->counts);
      break;
    }
    case Target::Tube:
    case Target::Recycler: sink_ = CounterRef::of(d_.totals); break;  // CA1501 / CA2201, then the tube's own
    default: sink_ = {}; break;
  }
  if (spec.id == "CB1") return handle_cb1(spec);
  if (spec.id == "CA15") tube_block_line_ = r_.current_line();
  return walk(spec.elements, 1, spec.beyond);
}

// Control boards that know no serial write CB101 as zeros ("0000000000000000"): that is
// no serial, and it may not replace the machine's ID101 (a fleet of such machines would
// otherwise share one serial).
bool AuditLoader::handle_cb1(const RecordSpec& spec) {
  char before[sizeof d_.vm_serial];
  std::memcpy(before, d_.vm_serial, sizeof before);
  const bool ok = walk(spec.elements, 1, spec.beyond);
  const std::string_view serial(d_.vm_serial);
  if (!serial.empty() && serial.find_first_not_of('0') == std::string_view::npos)
    std::memcpy(d_.vm_serial, before, sizeof before);
  return ok;
}

bool AuditLoader::walk(std::span<const Element> elements, uint8_t next, const Message* beyond) {
  // The usual line is a run of counters of up to eight digits each: read in one pass
  // over the buffered bytes. The first element that is anything else, and everything
  // after it, takes the loop below.
  size_t done = 0;
  if (!r_.line_ended) {
    const uint8_t* p = r_.buffered_begin();
    const uint8_t* const end = r_.buffered_end();
    const CounterRef sink = sink_;
    const unsigned offset = slot_offset_;
    for (; done < elements.size() && end - p >= 9; ++done) {
      const Element& e = elements[done];
      if (e.kind != Kind::Number || e.number != next) break;
      const uint8_t* q = p;
      uint32_t value = 0;
      for (unsigned digit; q - p < 8 && (digit = static_cast<unsigned>(*q) - '0') < 10; ++q) value = value * 10 + digit;
      const uint8_t c = *q;
      if (c != '*' && c != '\r' && c != '\n') break;
      if (q != p) sink.set(e.slot + offset, value);
      p = q + 1;
      next = static_cast<uint8_t>(e.number + 1);
      if (c != '*') {
        r_.take_to(p);
        r_.line_ended = true;
        return true;
      }
    }
    r_.take_to(p);
  }
  for (const Element& e : elements.subspan(done)) {
    if (r_.line_ended) return true;
    if (e.number > next && !skip_elements(r_, e.number - next)) return true;
    if (e.kind == Kind::Number) [[likely]] {
      // Most elements are counters: read here, without the trip through read_element.
      uint32_t value = 0;
      const int n = read_decimal(r_, value);
      if (n > 0) sink_.set(e.slot + slot_offset_, value);
      else if (n < 0 && !ask(*e.error)) return false;
      next = static_cast<uint8_t>(e.number + 1);
      continue;
    }
    if (!read_element(e)) return false;
    next = static_cast<uint8_t>(e.number + (e.kind == Kind::DateTime ? 2 : 1));
  }
  return rest_of_line(beyond);
}

bool AuditLoader::rest_of_line(const Message* beyond) {
  if (r_.line_ended) return true;
  // Trailing empty elements carry nothing and are passed over without a word.
  bool data = false;
  {
    ByteCursor in(r_);
    for (int c = in.next(); c >= 0 && c != '\r' && c != '\n'; c = in.next()) data = data || c != '*';
  }
  r_.line_ended = true;
  if (!data || !beyond) return true;
  return warn(r_.beyond_version_warning, *beyond);
}

bool AuditLoader::read_counter(const Element& e, bool flag) {
  uint32_t value = 0;
  int n = read_decimal(r_, value);
  if (n == 0) return true;
  if (n < 0 || (flag && value > 1)) return ask(*e.error);
  sink_.set(e.slot + slot_offset_, value);
  return true;
}

bool AuditLoader::read_text_into(const Message& error, char* field, size_t width) {
  char buffer[257];
  int n = read_text(r_, buffer, width);
  if (n == 0) return true;
  if (n < 0 || static_cast<size_t>(n) > width) {
    if (!ask(error)) return false;
    if (n < 0) return true;
  }
  const size_t kept = std::min(static_cast<size_t>(n), width);
  std::memset(field, 0, width + 1);
  std::memcpy(field, buffer, kept);
  return true;
}

bool AuditLoader::read_date_time(const Message& error, DateTime& out) {
  int nd = read_decimal(r_, out.date);
  int nt = 0;
  if (!r_.line_ended) nt = read_decimal(r_, out.time);
  out.has_date = nd > 0 && valid_date(out.date, nd);
  out.has_time = out.has_date && nt > 0 && valid_time(out.time, nt);  // a time belongs to its date
  out.empty = nd == 0 && nt == 0;
  const bool bad = (nd != 0 && !out.has_date) || (nt != 0 && !out.has_time);
  return !bad || ask(error);
}

bool AuditLoader::select_key(const Element& e, bool bill) {
  uint32_t value = 0;
  int n = read_decimal(r_, value);
  sink_ = {};
  if (n == 0) return true;
  if (n < 0 || value == 0) return ask(*e.error);
  auto pick = [&](auto& entries) -> decltype(&entries[0]) {
    for (auto& entry : entries)
      if (entry.value == value) return &entry;
    for (auto& entry : entries)
      if (entry.value == 0) {
        entry.value = value;
        return &entry;
      }
    return nullptr;
  };
  if (bill) {
    BillEntry* entry = pick(d_.bills);
    if (!entry) return ask(*e.refused);
    entry->routing |= pending_route_;
    sink_ = CounterRef::of(entry->counts);
  } else {
    CoinEntry* entry = pick(d_.coins);
    if (!entry) return ask(*e.refused);
    entry->routing |= pending_route_;
    sink_ = CounterRef::of(entry->counts);
  }
  return true;
}

bool AuditLoader::read_element(const Element& e) {
  switch (e.kind) {
    case Kind::Number: return read_counter(e, false);
    case Kind::Flag: return read_counter(e, true);
    case Kind::DateTime: {
      DateTime value;
      if (!read_date_time(*e.error, value)) return false;
      if (value.has_date) sink_.set(e.slot, value.date);
      if (value.has_time) sink_.set(e.slot + 1u, value.time);
      return true;
    }
    case Kind::Text: return read_text_into(*e.error, static_cast<char*>(e.field(d_)), e.slot);
    case Kind::WideText: {
      char buffer[257] = {};
      if (!read_text_into(*e.error, buffer, e.slot)) return false;
      if (buffer[0]) {
        auto* field = static_cast<char16_t*>(e.field(d_));
        copy_wide(machine_text_wide(buffer), field, e.slot + 1u);
      }
      return true;
    }
    case Kind::FwNumber: {
      uint32_t value = 0;
      int n = read_decimal(r_, value);
      if (n < 0) return ask(*e.error);
      if (n > 0) *static_cast<uint32_t*>(e.field(d_)) = value;
      return true;
    }
    case Kind::DecimalPoint: {
      uint32_t value = 0;
      int n = read_decimal(r_, value);
      if (n == 0) return true;
      if (n != 1 || value > 3) return ask(*e.error);
      *static_cast<uint8_t*>(e.field(d_)) = static_cast<uint8_t>(value);
      return true;
    }
    case Kind::Currency: {
      uint32_t value = 0;
      int n = read_hex(r_, value);
      if (n == 0) return true;
      if (n < 0 || n > 4) return ask(*e.error);
      *static_cast<uint32_t*>(e.field(d_)) = value;
      return true;
    }
    case Kind::CoinKey: return select_key(e, false);
    case Kind::BillKey: return select_key(e, true);
    case Kind::TubeIndex:
    case Kind::RecyclerIndex: {
      uint32_t value = 0;
      int n = read_decimal(r_, value);
      if (n <= 0 || value > 15) return ask(*e.error) && skip_rest();
      sink_ = e.kind == Kind::TubeIndex ? CounterRef::of(d_.tubes[value]) : CounterRef::of(d_.recycler[value]);
      return true;
    }
    case Kind::Block: {
      uint32_t value = 0;
      int n = read_decimal(r_, value);
      block_base_ = 0;
      if (n == 0) return true;  // one block: positions 0 to 7
      if (n < 0 || value < 1 || value > 2) {
        block_base_ = -1;  // the counts that follow have no place
        return ask(*e.error);
      }
      block_base_ = static_cast<int>(value - 1) * 8;
      return true;
    }
    case Kind::BlockCount: {
      uint32_t value = 0;
      int n = read_decimal(r_, value);
      if (n == 0) return true;
      if (n < 0) return ask(*e.error);
      if (block_base_ < 0) return true;
      const size_t position = static_cast<size_t>(block_base_) + e.slot;
      if (target_ == Target::Tube) tube_block_counts_.set(position, value);  // placed after the load
      else d_.recycler[position].set(recycler::Count, value);
      return true;
    }
    case Kind::Route: {
      uint32_t value = 0;
      int n = read_decimal(r_, value);
      if (n == 0) return true;
      if (n < 0 || value > 1) return ask(*e.error);
      pending_route_ = route_bit(value);
      return true;
    }
    case Kind::UserGroup: {
      uint32_t value = 0;
      int n = read_decimal(r_, value);
      if (n > 0 && value >= 1 && value <= 3) {
        slot_offset_ = static_cast<uint16_t>((value - 1) * total::kUserGroupStride);
        return true;
      }
      sink_ = {};  // the group's counters have no place
      if (n == 0) return true;
      return ask(*e.error);
    }
  }
  return true;
}

ProductEntry* AuditLoader::product_of(const SelectionCode& code) {
  switch (code.kind) {
    case SelectionKind::Snack:
      d_.snack_sections = std::max<uint8_t>(d_.snack_sections, static_cast<uint8_t>(code.section + 1));
      return &d_.snack[code.section][code.index];
    case SelectionKind::Hot:
      d_.coffee_sections = std::max<uint8_t>(d_.coffee_sections, static_cast<uint8_t>(code.section + 1));
      return &d_.coffee[code.section][code.index];
    case SelectionKind::Combo:
      d_.virtual_present = true;
      return &d_.virtual_products[code.index];
    case SelectionKind::Token:
      d_.virtual_present = true;
      return &d_.virtual_products[4];
  }
  return nullptr;
}

// A mandatory product number; a bad or empty one leaves `product` null.
bool AuditLoader::read_product_number(ProductEntry*& product, const Message& error, const Message& empty) {
  SelectionCode code;
  int n = read_selection_code(r_, code, true, true);
  product = nullptr;
  if (n < 0) return ask(error);
  if (n == 0) return ask(empty);
  product = product_of(code);
  if (product->status == kProductUndefined) product->status = kProductDefined;
  return true;
}

bool AuditLoader::handle_pa1() {
  ProductEntry* product = nullptr;
  current_product_ = nullptr;
  if (!read_product_number(product, m::e_pa101, m::pa101_empty)) return false;
  if (!product) return skip_rest();
  current_product_ = product;
  if (r_.line_ended || !skip_elements(r_, 1)) return true;  // PA102
  char name[21];
  int n = read_text(r_, name, 20);
  if (n < 0 || n > 20) {
    if (!ask(m::e_pa103)) return false;
  }
  if (n > 0) from_display_charset(std::string_view(name, std::min(n, 20)), product->name, 21);
  if (r_.line_ended || !skip_elements(r_, 3)) return true;  // PA104 to PA106
  uint32_t blocked = 0;
  n = read_decimal(r_, blocked);
  if (n < 0 || (n > 0 && blocked > 1)) return ask(m::e_pa107);
  if (n > 0) product->status = blocked ? kProductBlocked : kProductDefined;
  return true;  // further elements are ignored
}

bool AuditLoader::handle_pa7() {
  static constexpr Element kPrices[] = {
      {4, Kind::Number, price::Price, &m::e_pa704},    {5, Kind::Number, price::TotCount, &m::e_pa705},
      {6, Kind::Number, price::TotValue, &m::e_pa706}, {7, Kind::Number, price::ResCount, &m::e_pa707},
      {8, Kind::Number, price::ResValue, &m::e_pa708},
  };
  ProductEntry* product = nullptr;
  if (!read_product_number(product, m::e_pa701, m::pa701_empty)) return false;
  if (!product) return skip_rest();
  // A line that ends before a mandatory element lacks it just as an empty one does.
  if (r_.line_ended) return ask(m::e_pa702);
  // Record identifiers are read in any case, element values are not: "ca" is no CA.
  char type[2];
  int n = read_price_list_type(r_, type);
  int kind = -1;  // 0 cash, 1 cashless 1, 2 cashless 2
  if (n == 2 && type[0] == 'C' && type[1] == 'A') kind = 0;
  if (n == 2 && type[0] == 'D' && (type[1] == 'A' || type[1] == 'B')) kind = type[1] == 'A' ? 1 : 2;
  if (kind < 0) return ask(m::e_pa702) && skip_rest();
  if (r_.line_ended) return ask(m::pa703_empty);
  uint32_t list = 0;
  n = read_decimal(r_, list);
  sink_ = {};
  slot_offset_ = 0;
  Counters<price::kCount>* block = nullptr;
  if (n == 0) {
    if (!ask(m::pa703_empty)) return false;
  } else if (n < 0 || (kind == 0 && list != 0) || (kind > 0 && (list < 1 || list > 3))) {
    if (!ask(m::e_pa703)) return false;
  } else {
    block = &product->blocks[kind == 0 ? 0 : list + (kind == 2 ? 3 : 0)];
  }
  Counters<price::kCount> line{};
  if (block) sink_ = CounterRef::of(line);
  const bool ok = walk(kPrices, 4, &m::ns_pa709);
  if (block) merge_price_line(*block, line, true);
  return ok;
}

bool AuditLoader::handle_la1() {
  static constexpr Element kPrices[] = {
      {3, Kind::Number, price::Price, &m::e_la103},
      {4, Kind::Number, price::ResCount, &m::e_la104},
      {5, Kind::Number, price::TotCount, &m::e_la105},
  };
  uint32_t list = 0;
  int n = read_decimal(r_, list);
  if (n == 0) return ask(m::la101_empty) && skip_rest();
  if (n < 0 || list > 3) return ask(m::e_la101) && skip_rest();
  if (r_.line_ended) return ask(m::la102_empty);
  ProductEntry* product = nullptr;
  if (!read_product_number(product, m::e_la102, m::la102_empty)) return false;
  if (!product) return skip_rest();
  Counters<price::kCount> line{};
  sink_ = CounterRef::of(line);
  slot_offset_ = 0;
  const bool ok = walk(kPrices, 3, &m::ns_la106);
  merge_price_line(product->blocks[list], line, false);
  return ok;
}

bool AuditLoader::handle_event(bool ea2) {
  char id[21];
  int n = read_text(r_, id, 20, true);
  if (n <= 0 || n > 20) return ask(ea2 ? m::ea201_error : m::ea101_error) && skip_rest();
  const std::string_view text(id, static_cast<size_t>(n));
  const int number = find_audit_event(text);
  if (number < 0) return ask(ea2 ? m::ea201_unknown : m::ea101_unknown, {MessageArg::bytes(text)}) && skip_rest();
  if (r_.line_ended) return ask(ea2 ? m::ea201_no_data : m::ea101_no_data);
  // An event counts as seen (it gets a row) only once a line stored something in it:
  // an EA1 without a usable date holds nothing to show.
  EventEntry& event = d_.events[number];
  if (!ea2) {
    DateTime value;
    if (!read_date_time(m::e_ea102_ea103, value)) return false;
    if (value.has_date) {
      event.date = value.date;
      event.time = value.time;
      event.flags = static_cast<uint8_t>((event.flags & ~kEventHasTime) | kEventSeen | kEventHasDate |
                                         (value.has_time ? kEventHasTime : 0));
    } else if (value.empty && !ask(m::ea102_no_date)) {
      return false;
    }
    return rest_of_line(&m::ns_ea104);
  }
  uint32_t count = 0;
  n = read_decimal(r_, count);
  if (n < 0 && !ask(m::e_ea202)) return false;
  if (n > 0) {
    event.count = count;
    event.flags |= kEventSeen | kEventHasCount;
  }
  if (r_.line_ended || !skip_elements(r_, 2)) return true;  // EA203, EA204
  uint32_t actual = 0;
  n = read_decimal(r_, actual);
  if (n < 0 || (n > 0 && actual > 1)) {
    if (!ask(m::e_ea205)) return false;
  } else if (n > 0) {
    event.flags = static_cast<uint8_t>(actual ? event.flags | kEventSeen | kEventActual : (event.flags | kEventSeen) & ~kEventActual);
  }
  return rest_of_line(&m::ns_ea206);
}

bool AuditLoader::handle_ma5() {
  uint32_t number = 0;
  int n = read_decimal(r_, number);
  if (n <= 0) {
    if (!warn(warn_ma501_, m::ma501_error)) return false;
  } else {
    if (number != next_ma5_ && !warn(warn_ma501_, m::ma501_mismatch)) return false;
    next_ma5_ = number + 1;
  }
  if (r_.line_ended) return ask(m::ma502_empty);
  char name[101];
  n = read_text(r_, name, 100, true);
  if (n == 0) return ask(m::ma502_empty) && skip_rest();
  if (n < 0 || n > 100) return ask(m::ma502_error) && skip_rest();
  if (r_.line_ended) return ask(m::ma502_no_data);
  const std::string_view id(name, static_cast<size_t>(n));
  if (id == "BOARDS") return handle_boards();
  if (id == "LASTCONF") return handle_lastconf();
  return warn(warn_ma502_value_, m::ma502_unsupported, {MessageArg::bytes(id)}) && skip_rest();
}

bool AuditLoader::handle_boards() {
  char type[101];
  int n = read_text(r_, type, 100, true);
  if (n <= 0 || n > 100) return ask(m::ma503_boards_error) && skip_rest();
  const std::string_view board(type, static_cast<size_t>(n));
  PowerBoard* power = nullptr;
  uint32_t* version = nullptr;
  if (board == "SNACK1" || board == "SNACK2") {
    const uint8_t section = board == "SNACK1" ? 1 : 2;
    power = &d_.power_boards[section == 1 ? kBoardSnack1 : kBoardSnack2];
    d_.snack_sections = std::max(d_.snack_sections, section);
  } else if (board == "HOT1" || board == "HOT2") {
    const uint8_t section = board == "HOT1" ? 1 : 2;
    power = &d_.power_boards[section == 1 ? kBoardCoffee1 : kBoardCoffee2];
    d_.coffee_sections = std::max(d_.coffee_sections, section);
  } else if (board == "KVDOOR") {
    power = &d_.receptacle;
  } else if (board == "LIFT1" || board == "LIFT2") {
    version = &d_.lift_fw[board == "LIFT1" ? 0 : 1];
  } else if (board == "SNACK1OPTO" || board == "SNACK2OPTO") {
    version = &d_.snack_opto_fw[board == "SNACK1OPTO" ? 0 : 1];
  } else if (board == "KVRECOPT") {
    version = &d_.receptacle_opto_fw;
  } else {
    return warn(warn_ma502_value_, m::ma502_unsupported, {MessageArg::bytes(board)}) && skip_rest();
  }
  if (r_.line_ended) return ask(m::ma503_boards_no_data);
  if (power) {
    if (!read_text_into(m::e_ma504_boards, power->serial, 20)) return false;
    if (r_.line_ended) return true;
    uint32_t value = 0;
    n = read_decimal(r_, value);
    if (n < 0 && !ask(m::e_ma505_boards)) return false;
    if (n > 0) power->fw_version = value;
    if (r_.line_ended) return true;
    if (!read_text_into(m::e_ma506_boards, power->checksum, 12)) return false;
    return rest_of_line(&m::ns_ma507_boards);
  }
  if (!skip_elements(r_, 1)) return true;  // MA504
  uint32_t value = 0;
  n = read_decimal(r_, value);
  if (n < 0 && !ask(m::e_ma505_lift)) return false;
  if (n > 0) *version = value;
  return rest_of_line(&m::ns_ma506_boards_lift);
}

bool AuditLoader::handle_lastconf() {
  uint32_t flag = 0;
  int n = read_decimal(r_, flag);
  if (n < 0 || (n > 0 && flag > 1)) {
    if (!ask(m::e_ma503_lastconf)) return false;
  } else if (n > 0) {
    d_.config_changed = static_cast<uint8_t>(flag);
  }
  if (r_.line_ended) return true;
  char name[257] = {};
  if (!read_text_into(m::e_ma504_lastconf, name, 256)) return false;
  if (name[0]) copy_wide(machine_text_wide(name), d_.last_config_name, 257);
  return rest_of_line(&m::ns_ma505_lastconf);
}

// Coins that a changer tube holds stand at that tube's position, bills that a
// recycler position holds at that position; the others take the places left free.
void AuditLoader::order_coins_and_bills() {
  for (size_t t = 0; t < kTubes; ++t) {
    if (!d_.tubes[t].has(tube::CoinValue) || d_.tubes[t].value[tube::CoinValue] == 0) continue;
    for (CoinEntry& coin : d_.coins)
      if (coin.value == d_.tubes[t].value[tube::CoinValue] && coin.tube == kAuditNone8) {
        coin.tube = static_cast<uint8_t>(t);
        break;
      }
  }
  for (size_t i = 0; i < kCoinEntries; ++i)
    while (d_.coins[i].tube != kAuditNone8 && d_.coins[i].tube != i) std::swap(d_.coins[i], d_.coins[d_.coins[i].tube]);

  for (size_t p = 0; p < kRecyclerPositions; ++p) {
    if (!d_.recycler[p].has(recycler::BillValue) || d_.recycler[p].value[recycler::BillValue] == 0) continue;
    for (BillEntry& bill : d_.bills)
      if (bill.value == d_.recycler[p].value[recycler::BillValue] && bill.recycler == kAuditNone8) {
        bill.recycler = static_cast<uint8_t>(p);
        break;
      }
  }
  for (size_t i = 0; i < kBillEntries; ++i)
    while (d_.bills[i].recycler != kAuditNone8 && d_.bills[i].recycler != i)
      std::swap(d_.bills[i], d_.bills[d_.bills[i].recycler]);
}

}  // namespace

bool load_audit(DtsReader& reader, Prompter& prompter, AuditData& data) {
  AuditLoader loader(reader, prompter, data);
  return loader.run();
}

// An input without a single audit record (an empty file, or one of other lines only)
// is no audit file: the load fails, with ENODATA as its read error.
bool load_audit(int fd, Prompter& prompter, AuditData& data, int* read_error) {
  auto reader = std::make_unique<DtsReader>(fd);
  AuditLoader loader(*reader, prompter, data);
  const bool loaded = loader.run();
  if (read_error) *read_error = reader->read_error() ? reader->read_error() : loader.no_records() ? ENODATA : 0;
  return loaded;
}

}  // namespace mervik
