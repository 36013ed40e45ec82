#include "configurator/dts/config_reader.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "common/config_reader_messages.hpp"
#include "common/crc16.hpp"
#include "common/element_readers.hpp"
#include "common/name_index.hpp"
#include "common/segment_id.hpp"
#include "configurator/dts/product_lines.hpp"
#include "configurator/dts/record_families.hpp"

namespace mervik {

using config::LoadContext;

namespace {

enum Segment { kDXS, kST, kG85, kSE, kDXE, kIC1, kIC4, kMC5, kPA7, kPC1, kPC7, kLC1 };
constexpr std::array<std::string_view, 12> kSegments = {"DXS", "ST",  "G85", "SE",  "DXE", "IC1",
                                                        "IC4", "MC5", "PA7", "PC1", "PC7", "LC1"};
constexpr SegmentTable kSegmentTable(kSegments);

// Envelope flags, expected MC5 number, the two VM numbers and the once-only switches.
struct LoadState {
  bool dxs = false, st = false, g85 = false, se = false, dxe = false;
  bool after_g85_asked = false;
  uint32_t expected_mc5 = 0;
  char ic101[21] = {}, ic106[21] = {};
  bool warn_dxs = true, warn_st = true, warn_g85 = true, warn_se = true, warn_dxe = true;
  bool warn_mc501 = true, warn_no_star = true, warn_unknown = true;
};

// IC101 or IC106: up to 20 characters; cut on Yes, emptied after a read error. A zero
// byte ("^00^") would end the number early, so it counts as a read error.
bool read_vm_number(LoadContext& ctx, char (&out)[21], const Message& error) {
  std::memset(out, 0, sizeof out);
  int n = read_text(ctx.reader, out, 20);
  if (n >= 0 && std::memchr(out, 0, std::min<size_t>(static_cast<size_t>(n), 20)) != nullptr) n = -1;
  if (n >= 0 && n <= 20) return true;
  if (n < 0) std::memset(out, 0, sizeof out);
  return ctx.ask(error);
}

bool read_ic1(LoadContext& ctx, LoadState& st) {
  if (!read_vm_number(ctx, st.ic101, msg::ic101_error)) return false;
  if (ctx.reader.line_ended || !skip_elements(ctx.reader, 4)) return true;
  return read_vm_number(ctx, st.ic106, msg::ic106_error);
}

bool read_ic4(LoadContext& ctx) {
  MachineSettings& m = ctx.record.machine;
  uint32_t value = 0;
  int n = read_decimal(ctx.reader, value);
  if (n == 1 && value < 4)
    m.decimal_point = static_cast<uint8_t>(value);
  else if (n != 0 && !ctx.ask(msg::ic401_error))
    return false;
  if (ctx.reader.line_ended) return true;
  n = read_hex(ctx.reader, value);
  if (n >= 1 && n <= 4)
    m.currency_code = value;
  else if (n != 0 && !ctx.ask(msg::ic402_error))
    return false;
  return true;
}

bool read_g85(LoadContext& ctx) {
  uint32_t value = 0;
  int n = read_hex(ctx.reader, value);
  if (n != 4 || value > 0xFFFF) {
    if (!ctx.ask(msg::g85_bad_format)) return false;
  } else if (value != ctx.reader.line_start_crc) {
    if (!ctx.ask(msg::g85_mismatch)) return false;
  }
  if (!ctx.reader.line_ended) {
    skip_line(ctx.reader);
    if (!ctx.ask(msg::g85_extra_elements)) return false;
  }
  return true;
}

bool read_se(LoadContext& ctx) {
  uint32_t value = 0;
  int n = read_decimal(ctx.reader, value);
  if (n < 1 || n > 6) return ctx.ask(msg::se01_bad_format);
  if (value != ctx.reader.lines_since_st) return ctx.ask(msg::se01_mismatch);
  return true;
}

bool read_mc5(LoadContext& ctx, LoadState& st) {
  uint32_t number = 0;
  int n = read_decimal(ctx.reader, number);
  if (n <= 0) {
    if (!ctx.warn_once(st.warn_mc501, msg::mc501_error)) return false;
  } else {
    if (number != st.expected_mc5 && !ctx.warn_once(st.warn_mc501, msg::mc501_mismatch)) return false;
    st.expected_mc5 = number + 1;
  }
  if (ctx.reader.line_ended) return ctx.ask(msg::mc502_missing);
  return dispatch_mc5_record(ctx);
}

// Handles one line by its identifier; false when the user ended the load.
bool handle_line(LoadContext& ctx, LoadState& st, int segment) {
  DtsReader& r = ctx.reader;
  switch (segment) {
    case kDXS:
      skip_line(r);
      if (st.dxs) return ctx.warn_once(st.warn_dxs, msg::dxs_not_at_start);
      st.dxs = true;
      return true;
    case kST:
      if (st.st) {
        skip_line(r);
        return ctx.warn_once(st.warn_st, msg::st_repeated);
      }
      // The CRC covers the file from the "S" of ST on.
      r.set_running_crc(crc16_update(0, "ST*", 3));
      r.lines_since_st = 1;
      skip_line(r);
      if (!st.dxs && !ctx.ask(msg::no_dxs_at_start)) return false;
      st.dxs = st.st = true;
      return true;
    case kG85:
      if (st.g85) {
        skip_line(r);
        return ctx.warn_once(st.warn_g85, msg::g85_repeated);
      }
      st.g85 = true;
      return read_g85(ctx);
    case kSE:
      if (st.se) {
        skip_line(r);
        return ctx.warn_once(st.warn_se, msg::se_repeated);
      }
      st.se = true;
      if (!st.g85) {
        st.g85 = true;
        if (!ctx.ask(msg::g85_missing_before_se)) return false;
      }
      return read_se(ctx);
    case kDXE:
      skip_line(r);
      if (st.dxe) return ctx.warn_once(st.warn_dxe, msg::dxe_repeated);
      st.dxe = true;
      if (!st.se) {
        st.se = st.g85 = true;
        return ctx.ask(msg::se_missing_before_dxe);
      }
      return true;
    case kIC1: return read_ic1(ctx, st);
    case kIC4: return read_ic4(ctx);
    case kMC5: return read_mc5(ctx, st);
    case kPC1: return config::parse_pc1_line(ctx);
    case kPC7:
    case kPA7: return config::parse_pc7_line(ctx);
    case kLC1: return true;
    default: return true;
  }
}

void normalise(SettingsRecord& record, const LoadState* st, const LoadContext* ctx) {
  MachineSettings& m = record.machine;
  if (m.section_layout == 0) {
    m.section_layout = m.sections_seen;
    m.sections_seen = 0;
  } else {
    m.sections_seen = 1;
  }
  if ((m.section_layout >> 4) >= 2) m.section_layout = static_cast<uint8_t>((m.section_layout & 0x0F) | 0x10);

  if (st && ctx) {
    const char* taken = ctx->first_eva_vm_exchange == 1 ? st->ic101 : st->ic106;
    if (taken[0] != 0) {
      std::memset(m.vm_number, 0, sizeof m.vm_number);
      std::memcpy(m.vm_number, taken, strnlen(taken, 20));
    }
  }
  m.vm_number[20] = 0;

  ProductSettings& p = record.products;
  for (auto& section : p.snack_cells)
    for (ProductCell& cell : section)
      if (cell.present > kCellPresent) cell.present = kCellAbsent;
  for (auto& section : p.hot_cells)
    for (ProductCell& cell : section)
      if (cell.present > kCellPresent) cell.present = kCellAbsent;
  for (unsigned i = 0; i < 3; ++i) {
    if (p.combo_cells[i].present > kCellPresent) m.combo_enabled[i] = 0;
    p.combo_cells[i].present = kCellPresent;
  }
  // B4 keeps its presence, but a blocked B4 ends like a blocked B1 to B3: present, its
  // combo switched off. The blocked state means something only while a file is read.
  if (p.combo_cells[3].present > kCellPresent) {
    m.combo_enabled[3] = 0;
    p.combo_cells[3].present = kCellPresent;
  }
  if (p.token_cell.present > kCellPresent) p.token_cell.present = kCellAbsent;

}

// The record parsers of every family, found by name: one index built on first use,
// since every MC5 line looks its parser up. A name that two families give keeps the
// first family's parser.
const config::RecordHandler* find_handler(std::string_view name) {
  static const NameIndex<const config::RecordHandler*> index = [] {
    using Table = std::span<const config::RecordHandler> (*)();
    const Table tables[] = {
        config::machine_record_handlers, config::product_record_handlers, config::time_record_handlers,
        config::payment_record_handlers, config::snack_record_handlers,   config::hot_record_handlers,
        config::communication_record_handlers,
    };
    std::vector<std::pair<std::string_view, const config::RecordHandler*>> all;
    for (Table table : tables)
      for (const config::RecordHandler& h : table()) all.emplace_back(h.name, &h);
    return NameIndex<const config::RecordHandler*>(all);
  }();
  const config::RecordHandler* const* handler = index.find(name);
  return handler ? *handler : nullptr;
}

// The usual record name where it stands among the buffered bytes: in upper case,
// without escapes, ended by "*" within its hundred characters. Empty for anything
// else, which read_text reads. The view lasts until the reader takes more bytes.
std::string_view record_name_in_place(DtsReader& r) {
  const uint8_t* const p = r.buffered_begin();
  const uint8_t* const limit = r.buffered_end() - p > 100 ? p + 100 : r.buffered_end();
  for (const uint8_t* q = p; q != limit; ++q) {
    const uint8_t c = *q;
    if (c == '*') {
      if (q == p) return {};
      r.take_to(q + 1);
      r.line_ended = false;
      return {reinterpret_cast<const char*>(p), static_cast<size_t>(q - p)};
    }
    if (c == '\r' || c == '\n' || c == '^' || (c >= 'a' && c <= 'z')) return {};
  }
  return {};
}

}  // namespace

bool dispatch_mc5_record(LoadContext& ctx) {
  char name[100];
  std::string_view record_name = record_name_in_place(ctx.reader);
  if (record_name.empty()) {
    int n = read_text(ctx.reader, name, sizeof name, true);
    if (n < 0) {
      skip_line(ctx.reader);
      return ctx.ask(msg::mc502_error);
    }
    record_name = std::string_view(name, std::min<size_t>(static_cast<size_t>(n), sizeof name));
    if (ctx.reader.line_ended) return ctx.ask(msg::mc502_no_data);
  }
  if (const config::RecordHandler* handler = find_handler(record_name)) {
    bool go_on = handler->parse(ctx);
    skip_line(ctx.reader);
    return go_on;
  }
  // Skipping the rest of the line may refill the buffer under a name read in place.
  if (record_name.data() != name) {
    std::memcpy(name, record_name.data(), record_name.size());
    record_name = std::string_view(name, record_name.size());
  }
  skip_line(ctx.reader);
  if (record_name == "BOARDS" || record_name.starts_with("UI")) return true;
  return ctx.warn_once(ctx.reader.beyond_version_warning, msg::mc502_unsupported,
                       {{MessageArg::bytes(record_name)}});
}

bool load_configuration(DtsReader* reader, Prompter& prompter, SettingsRecord& record, bool reset) {
  if (reset) make_empty_record(record);
  if (!reader) {
    normalise(record, nullptr, nullptr);
    return true;
  }
  LoadContext ctx(*reader, prompter, record);
  LoadState st;
  SegmentId id;
  for (;;) {
    read_segment_id(*reader, kSegmentTable, id);
    const bool known = id.result == SegmentResult::Known;
    if (!st.st && !(known && (id.index == kDXS || id.index == kST))) {
      if (!ctx.ask(msg::no_st_at_start)) return false;
      st.dxs = st.st = true;
    }
    if (st.g85 && known && id.index != kG85 && id.index != kSE && id.index != kDXE && !st.after_g85_asked) {
      st.after_g85_asked = true;
      if (!ctx.ask(msg::data_after_g85)) return false;
    }
    bool go_on = true;
    switch (id.result) {
      case SegmentResult::EndOfFile:
        if (reader->failed()) return false;  // a read error is no end of the file
        if (!st.dxe && !ctx.ask(msg::no_dxe_at_end)) return false;
        normalise(record, &st, &ctx);
        return true;
      case SegmentResult::Unknown:
        go_on = ctx.warn_once(st.warn_unknown, msg::unknown_record, {{MessageArg::bytes(id.view())}});
        break;
      case SegmentResult::NoStar:
        go_on = ctx.warn_once(st.warn_no_star, msg::line_without_star, {{MessageArg::bytes(id.view())}});
        break;
      case SegmentResult::Known:
        go_on = handle_line(ctx, st, id.index);
        skip_line(*reader);
        break;
    }
    if (!go_on) return false;
  }
}

bool merge_configuration(DtsReader& reader, Prompter& prompter, const SettingsRecord& document,
                         SettingsRecord& working) {
  working = document;
  working.machine.sections_seen = working.machine.section_layout;
  working.machine.section_layout = 0;
  if (!load_configuration(&reader, prompter, working, false)) return false;
  // Without a MACHINE record in the file the layout came from the document: it stays
  // set when it was set there, so the next save still writes it.
  if (document.machine.sections_seen != 0) working.machine.sections_seen = 1;
  return true;
}

bool load_configuration_file(int fd, Prompter& prompter, SettingsRecord& record, bool reset, int* read_error) {
  if (read_error) *read_error = 0;
  if (fd < 0) return load_configuration(nullptr, prompter, record, reset);
  DtsReader reader(fd);
  const bool loaded = load_configuration(&reader, prompter, record, reset);
  if (read_error) *read_error = reader.read_error();
  return loaded;
}

}  // namespace mervik
