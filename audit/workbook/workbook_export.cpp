/*
 * Writes a loaded audit as an XML Spreadsheet 2003 workbook, the XML format Excel opens, either to
 * a file descriptor or into a string. WorkbookWriter walks the audit data in a fixed order of
 * sheets and rows and emits every cell through small helpers, while Output collects the bytes and,
 * when given a descriptor, sends them out in blocks of 64 KiB. The first failed write stops all
 * further output, so export_workbook only has to check the final flush. Absent values become "-"
 * or the localized no-data text rather than empty cells.
 */
#include "audit/workbook/workbook_export.hpp"

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>
#include <unistd.h>

#include "audit/reading/audit_format.hpp"
#include "audit/reading/machine_totals.hpp"
#include "audit/reading/product_counters.hpp"
#include "audit/workbook/workbook_messages.hpp"
#include "common/display_charset.hpp"

namespace mervik {

namespace {

namespace wb = msg::workbook;

// Collects the workbook and hands it to the file in large blocks.
class Output {
 public:
  // Reserving past the flush mark lets a piece of up to 4096 bytes, appended just below the mark,
  // fit without reallocating; clear() later keeps this capacity.
  explicit Output(int fd) : fd_(fd) { buffer_.reserve(kFlushAt + 4096); }

  void put(std::string_view s) {
    if (!ok_) return;  // a failed write ends the export; nothing more is produced
    buffer_ += s;
    // With a negative descriptor nothing is ever flushed, so the whole workbook stays in buffer_
    // for workbook_text.
    if (fd_ >= 0 && buffer_.size() >= kFlushAt) flush();
  }
  // Text content with the characters XML reserves escaped; characters XML 1.0 does
  // not allow in a document become "?".
  void put_text(std::string_view s) {
    if (!ok_) return;
    for (char c : s) {
      switch (c) {
        case '&': buffer_ += "&amp;"; break;
        case '<': buffer_ += "&lt;"; break;
        case '>': buffer_ += "&gt;"; break;
        case '"': buffer_ += "&quot;"; break;
        default:
          // The byte is read as unsigned so UTF-8 bytes of 0x80 and above pass through intact;
          // 0x01 becomes "?", while tab, LF and CR stay. Apostrophes are left as they are, which
          // is enough inside text and double-quoted attributes.
          if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') buffer_ += '?';
          else buffer_ += c;
      }
    }
    if (fd_ >= 0 && buffer_.size() >= kFlushAt) flush();
  }
  // Writes until the buffer is empty and retries on EINTR; an error or a zero-byte write ends the
  // export. The buffer is cleared either way, and the result tells whether every write so far
  // succeeded.
  bool flush() {
    size_t done = 0;
    while (ok_ && done < buffer_.size()) {
      ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok_ = false;
      else done += static_cast<size_t>(n);
    }
    buffer_.clear();
    return ok_;
  }
  bool ok() const { return ok_; }
  // Lets workbook_text move the collected text out.
  std::string& text() { return buffer_; }

 private:
  static constexpr size_t kFlushAt = 64 * 1024;
  int fd_;
  bool ok_ = true;
  std::string buffer_;
};

// Every line of the workbook ends in CR LF.
constexpr std::string_view kCrLf = "\r\n";

class WorkbookWriter {
 public:
  WorkbookWriter(Output& out, const AuditData& d, uint8_t language) : out_(out), d_(d), lang_(language) {}

  void write();

 private:
  std::string_view tr(const Message& m) const { return message_text(m, lang_); }
  // format_money gets the audit's decimal_point, the same one the Money style below is built from.
  std::string money(uint32_t amount) const { return format_money(amount, d_.decimal_point); }

  // Cells.
  void row_start() { out_.put("<Row ss:StyleID=\"Default\">"); }
  void row_end() {
    out_.put("</Row>");
    out_.put(kCrLf);
  }
  void text(std::string_view s) {
    out_.put("<Cell><Data ss:Type=\"String\">");
    out_.put_text(s);
    out_.put("</Data></Cell>");
  }
  void header(std::string_view s) {
    out_.put("<Cell ss:StyleID=\"greyBackground\"><Data ss:Type=\"String\">");
    out_.put_text(s);
    out_.put("</Data></Cell>");
  }
  // The value goes out unescaped, so callers pass only formatted numbers.
  void number_cell(std::string_view style, std::string_view value) {
    out_.put("<Cell ss:StyleID=\"");
    out_.put(style);
    out_.put("\"><Data ss:Type=\"Number\">");
    out_.put(value);
    out_.put("</Data></Cell>");
  }
  void integer(uint32_t v) { number_cell("Integer", std::to_string(v)); }
  void money_cell(uint32_t v) { number_cell("Money", money(v)); }
  void version(uint32_t v) { number_cell("Versform", format_fw_version(v)); }
  void no_data() { text(tr(msg::audit_no_data)); }
  void dash() { text("-"); }
  // A counter missing from the audit shows as "-" rather than as 0.
  template <size_t N>
  void count_or_dash(const Counters<N>& c, size_t slot) {
    if (c.has(slot)) integer(c.value[slot]);
    else dash();
  }
  template <size_t N>
  void money_or_dash(const Counters<N>& c, size_t slot) {
    if (c.has(slot)) money_cell(c.value[slot]);
    else dash();
  }
  void text_or_no_data(std::string_view s) {
    if (s.empty()) no_data();
    else text(s);
  }
  // kAuditNone32 marks a version the audit did not supply.
  void version_or_no_data(uint32_t v) {
    if (v == kAuditNone32) no_data();
    else version(v);
  }

  // Leaves the row open; the caller adds the value cells and then calls row_end.
  void titled_row(const Message& title) {
    row_start();
    text(tr(title));
  }
  // The sheet name passes through put_text because it sits inside an attribute; each width yields
  // one Column element, in order.
  void sheet_start(const Message& name, std::initializer_list<int> widths) {
    out_.put("<Worksheet ss:Name=\"");
    out_.put_text(tr(name));
    out_.put("\">");
    out_.put(kCrLf);
    out_.put("<Table>");
    out_.put(kCrLf);
    // The first column names its index: without it LibreOffice Calc lays the widths of
    // every sheet after the first on the wrong columns (Excel reads both alike).
    bool first = true;
    for (int w : widths) {
      out_.put(first ? "<Column ss:Index=\"1\" ss:Width=\"" : "<Column ss:Width=\"");
      out_.put(std::to_string(w) + "\" />");
      out_.put(kCrLf);
      first = false;
    }
  }
  void sheet_end() {
    out_.put("</Table>");
    out_.put(kCrLf);
    out_.put("</Worksheet>");
    out_.put(kCrLf);
  }
  template <size_t N>
  void header_row(const Message (&titles)[N]) {
    row_start();
    for (const Message& t : titles) header(tr(t));
    row_end();
  }

  void prologue();
  void styles();
  void vm_sheet();
  void current_sheet();
  void common_sheet();
  void coins_sheet();
  void bills_sheet();
  void product_sheet(const Message& name, const ProductEntry* entries, size_t count, int kind);
  void errors_sheet();

  Output& out_;
  const AuditData& d_;
  uint8_t lang_;
};

void WorkbookWriter::prologue() {
  // A UTF-8 byte order mark, then the XML declaration and the mso-application instruction that
  // marks the file as an Excel sheet.
  out_.put("\xEF\xBB\xBF");
  out_.put("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n");
  out_.put("<?mso-application progid=\"Excel.Sheet\"?>\r\n");
  out_.put(
      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
      "xmlns:html=\"http://www.w3.org/TR/REC-html40\" "
      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
      "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n");
  out_.put("<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\r\n<Author />\r\n"
           "<LastAuthor />\r\n</DocumentProperties>\r\n");
  out_.put("<ExcelWorkbook xmlns=\"urn:schemas-microsoft-com:office:excel\">\r\n"
           "<ProtectStructure>False</ProtectStructure>\r\n<ProtectWindows>False</ProtectWindows>\r\n"
           "</ExcelWorkbook>\r\n");
}

void WorkbookWriter::styles() {
  out_.put("<Styles>\r\n");
  out_.put(
      "<Style ss:ID=\"Default\" ss:Name=\"Normal\">\r\n<Alignment ss:Vertical=\"Bottom\" />\r\n<Borders />\r\n"
      "<Font ss:FontName=\"Times New Roman\" x:Family=\"Swiss\" ss:Size=\"11\" ss:Color=\"#000000\" />\r\n"
      "<Interior />\r\n<NumberFormat />\r\n<Protection />\r\n</Style>\r\n");
  out_.put(
      "<Style ss:ID=\"BoldColumn\">\r\n"
      "<Font ss:FontName=\"Times New Roman\" x:Family=\"Swiss\" ss:Size=\"11\" ss:Color=\"#000000\" ss:Bold=\"1\" />\r\n"
      "</Style>\r\n");
  out_.put("<Style ss:ID=\"StringLiteral\">\r\n<NumberFormat ss:Format=\"@\" />\r\n</Style>\r\n");
  out_.put("<Style ss:ID=\"Decimal\">\r\n<NumberFormat ss:Format=\"#,##0\" />\r\n</Style>\r\n");
  out_.put("<Style ss:ID=\"Integer\">\r\n<NumberFormat ss:Format=\"0\" />\r\n</Style>\r\n");
  out_.put(
      "<Style ss:ID=\"IntegerGreen\">\r\n<Font ss:Color=\"#00FF00\" />\r\n<NumberFormat ss:Format=\"0\" />\r\n"
      "</Style>\r\n");
  out_.put("<Style ss:ID=\"Versform\">\r\n<NumberFormat ss:Format=\"#,##0.00\" />\r\n</Style>\r\n");
  // The Money format is "#,##" followed by zero as format_money writes it, so the shown decimals
  // follow the audit's decimal point like the Money cells.
  out_.put("<Style ss:ID=\"Money\">\r\n<NumberFormat ss:Format=\"#,##" + money(0) + "\" />\r\n</Style>\r\n");
  out_.put("<Style ss:ID=\"DateLiteral\">\r\n<NumberFormat ss:Format=\"mm/dd/yyyy;@\" />\r\n</Style>\r\n");
  out_.put(
      "<Style ss:ID=\"greyBackground\">\r\n"
      "<Font ss:FontName=\"Arial\" x:Family=\"Swiss\" ss:Size=\"10\" ss:Color=\"#FFFFFF\" ss:Bold=\"0\" />\r\n"
      "<Interior ss:Color=\"#C0C0C0\" ss:Pattern=\"Solid\" />\r\n</Style>\r\n");
  out_.put(
      "<Style ss:ID=\"smallFont\">\r\n"
      "<Font ss:FontName=\"Arial\" x:Family=\"Swiss\" ss:Size=\"8\" ss:Color=\"#000000\" ss:Bold=\"0\" />\r\n"
      "<Interior />\r\n</Style>\r\n");
  out_.put("</Styles>\r\n");
}

// Each text_row, version_row or titled_row call takes the next title from wb::vm_rows, so the
// order of rows here has to stay in step with that array.
void WorkbookWriter::vm_sheet() {
  sheet_start(wb::sheet[0], {200, 200});
  const Message* title = wb::vm_rows;
  auto text_row = [&](std::string_view value) {
    titled_row(*title++);
    text_or_no_data(value);
    row_end();
  };
  auto version_row = [&](uint32_t v) {
    titled_row(*title++);
    version_or_no_data(v);
    row_end();
  };
  text_row(machine_text(d_.vm_serial));
  text_row(machine_text(d_.vm_number));
  // A firmware version given as text wins over the numeric one.
  if (d_.fw_version_text[0]) text_row(machine_text(d_.fw_version_text));
  else version_row(d_.fw_version);
  text_row(machine_text(d_.fw_checksum));
  titled_row(*title++);
  // Only decimal point counts 0 to 3 are shown; a larger one is written as no data.
  if (d_.decimal_point <= 3) integer(d_.decimal_point);
  else no_data();
  row_end();
  text_row(format_currency_code(d_.currency_code, lang_));
  // Zero to two sections are valid; any other count is shown as the bad-count text instead of a
  // number.
  for (uint8_t count : {d_.snack_sections, d_.coffee_sections}) {
    titled_row(*title++);
    if (count <= 2) integer(count);
    else text(tr(msg::audit_bad_section_count));
    row_end();
  }
  for (const DeviceInfo& dev : d_.devices) {
    text_row(machine_text(dev.serial));
    text_row(machine_text(dev.model));
    version_row(dev.fw_version);
  }
  // Each power board gives three rows and the first two boards one more for the lift firmware;
  // with three boards that makes 4 + 4 + 3 = 11 rows.
  for (int b = 0; b < kBoardCount; ++b) {
    const PowerBoard& board = d_.power_boards[b];
    text_row(machine_text(board.serial));
    version_row(board.fw_version);
    text_row(machine_text(board.checksum));
    if (b < 2) version_row(d_.lift_fw[b]);
  }
  text_row(machine_text(d_.receptacle.serial));
  version_row(d_.receptacle.fw_version);
  version_row(d_.snack_opto_fw[0]);
  version_row(d_.snack_opto_fw[1]);
  version_row(d_.receptacle_opto_fw);
  sheet_end();
}

void WorkbookWriter::current_sheet() {
  sheet_start(wb::sheet[1], {200, 100});
  const Message* title = wb::current_rows;
  const auto& t = d_.totals;
  const auto& ds = d_.dates;
  // The two CA totals are money cells when present and no data otherwise.
  for (uint16_t slot : {total::CA1501, total::CA2201}) {
    titled_row(*title++);
    if (t.has(slot)) money_cell(t.value[slot]);
    else no_data();
    row_end();
  }
  auto date_row = [&](size_t date, size_t time) {
    titled_row(*title++);
    // A time index of 0 means the row has no time part.
    text(format_audit_date(ds.has(date), ds.value[date], time && ds.has(time), time ? ds.value[time] : 0, lang_));
    row_end();
  };
  auto count_row = [&](size_t slot) {
    titled_row(*title++);
    if (ds.has(slot)) integer(ds.value[slot]);
    else no_data();
    row_end();
  };
  date_row(dates::EA302, dates::EA303);
  date_row(dates::EA305, dates::EA306);
  count_row(dates::EA301);
  count_row(dates::EA309);
  count_row(dates::EA310);
  date_row(dates::EA401, dates::EA402);
  date_row(dates::EA501, dates::EA502);
  date_row(dates::EA601, dates::EA602);
  count_row(dates::EA701);
  count_row(dates::EA702);
  titled_row(*title++);
  text_or_no_data(wide_text(d_.last_config_name));
  row_end();
  titled_row(*title++);
  // 0 shows No and 1 shows Yes; any other value shows no data.
  if (d_.config_changed <= 1) text(tr(d_.config_changed ? msg::audit_yes : msg::audit_no));
  else no_data();
  row_end();
  sheet_end();
}

void WorkbookWriter::common_sheet() {
  sheet_start(wb::sheet[2], {200, 200, 200, 200, 200, 200, 200, 200, 200, 200});
  header_row(wb::common_header);
  // A worked-out amount that does not fit a cell's 32 bits is written as "-", as one
  // with an absent operand.
  auto cell = [&](TotalAmount a, bool is_count) {
    // Absent operands and sums too large for 32 bits both give "-": 4,294,967,296, one above
    // UINT32_MAX, already does.
    const std::optional<uint64_t> v = a.present() ? total_amount(d_.totals, a) : std::nullopt;
    if (!v || *v > UINT32_MAX) return dash();
    if (is_count) integer(static_cast<uint32_t>(*v));
    else money_cell(static_cast<uint32_t>(*v));
  };
  // The build fails if the titles and the row table differ in length, which keeps each title
  // beside its row.
  static_assert(std::size(wb::common_rows) == machine_totals::kCommonRows, "one title per common audit row");
  const Message* title = wb::common_rows;
  for (const TotalRow& r : machine_totals::kCommonRowTable) {
    titled_row(*title++);
    // Each row gives reset count, reset value, total count and total value, in that order.
    cell(r.line.res_count, true);
    cell(r.line.res_value, false);
    cell(r.line.tot_count, true);
    cell(r.line.tot_value, false);
    row_end();
  }
  sheet_end();
}

void WorkbookWriter::coins_sheet() {
  sheet_start(wb::sheet[3], {50, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  header_row(wb::coin_columns);
  static constexpr uint8_t kCounts[] = {coin::AcceptedRes,  coin::AcceptedTot,  coin::CashboxRes, coin::CashboxTot,
                                        coin::TubeRes,      coin::TubeTot,      coin::DispensedRes, coin::DispensedTot,
                                        coin::ManualRes,    coin::ManualTot,    coin::FilledRes,  coin::FilledTot};
  for (const CoinEntry& c : d_.coins) {
    // Coin slots of value 0 get no row.
    if (c.value == 0) continue;
    row_start();
    if (c.tube != kAuditNone8) integer(c.tube);
    else dash();
    money_cell(c.value);
    switch (c.routing) {
      case kRouteCashbox: text(tr(msg::audit_route_cashbox)); break;
      case kRouteTube: text(tr(msg::audit_route_tube)); break;
      // A coin routed to both places shows "?"; with no routing bit the cell is no data.
      case kRouteCashbox | kRouteTube: text("?"); break;
      default: no_data();
    }
    // The tube column is "-" for coins with no tube or routed only to the cashbox. A tube flagged
    // full with a count of 0 shows the tube failure text, a full one shows full, and any other
    // shows its count.
    if (c.tube == kAuditNone8 || c.routing == kRouteCashbox) {
      dash();
    } else {
      const auto& tube = d_.tubes[c.tube];
      const bool full = tube.has(tube::Full) && tube.value[tube::Full];
      if (full && tube.has(tube::Count) && tube.value[tube::Count] == 0) text(tr(msg::audit_tube_failure));
      else if (full) text(tr(msg::audit_full));
      else count_or_dash(tube, tube::Count);
    }
    for (uint8_t slot : kCounts) count_or_dash(c.counts, slot);
    row_end();
  }
  // Counts of each tube; the ones the machine marks for maintenance (highest bit) in green.
  for (int which = 0; which < 2; ++which) {
    // Row 0 shows each tube's Filled count and row 1 its Manual count, one cell per tube.
    titled_row(wb::tube_rows[which]);
    const size_t slot = which == 0 ? tube::Filled : tube::Manual;
    for (const auto& tube : d_.tubes) {
      if (!tube.has(slot)) {
        dash();
        continue;
      }
      const uint32_t v = tube.value[slot];
      // The high bit is masked off before writing: 0x80000005 is shown as 5 in green.
      if (v & 0x80000000u) number_cell("IntegerGreen", std::to_string(v & 0x7FFFFFFFu));
      else integer(v);
    }
    row_end();
  }
  sheet_end();
}

void WorkbookWriter::bills_sheet() {
  sheet_start(wb::sheet[4], {50, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  header_row(wb::bill_columns);
  static constexpr uint8_t kCounts[] = {bill::AcceptedRes,    bill::AcceptedTot,    bill::StackerRes,  bill::StackerTot,
                                        bill::RecyclerRes,    bill::RecyclerTot,    bill::DispensedRes, bill::DispensedTot,
                                        bill::ManualRes,      bill::ManualTot,      bill::TransferredRes,
                                        bill::TransferredTot, bill::FilledRes,      bill::FilledTot};
  for (const BillEntry& b : d_.bills) {
    // As for coins, empty bill slots are skipped; the stacker and recycler take the places of the
    // cashbox and the tube.
    if (b.value == 0) continue;
    row_start();
    if (b.recycler != kAuditNone8) integer(b.recycler);
    else dash();
    money_cell(b.value);
    switch (b.routing) {
      case kRouteCashbox: text(tr(msg::audit_route_stacker)); break;
      case kRouteTube: text(tr(msg::audit_route_recycler)); break;
      case kRouteCashbox | kRouteTube: text("?"); break;
      default: no_data();
    }
    // Recycler state follows the same rules as a coin tube's.
    if (b.recycler == kAuditNone8 || b.routing == kRouteCashbox) {
      dash();
    } else {
      const auto& rec = d_.recycler[b.recycler];
      const bool full = rec.has(recycler::Full) && rec.value[recycler::Full];
      if (full && rec.has(recycler::Count) && rec.value[recycler::Count] == 0) text(tr(msg::audit_rec_failure));
      else if (full) text(tr(msg::audit_full));
      else count_or_dash(rec, recycler::Count);
    }
    for (uint8_t slot : kCounts) count_or_dash(b.counts, slot);
    row_end();
  }
  sheet_end();
}

// kind: 0 snack (cells in hexadecimal), 1 coffee (1 to 32), 2 virtual (B1-B4 as 99-96, T).
void WorkbookWriter::product_sheet(const Message& name, const ProductEntry* entries, size_t count, int kind) {
  sheet_start(name, {50,  200, 200, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  header_row(wb::product_columns);
  static constexpr uint8_t kCounters[] = {
      kPaidVendSlots.res_count, kPaidVendSlots.res_value, kPaidVendSlots.tot_count, kPaidVendSlots.tot_value,
      product::PA207, product::PA208, product::PA205, product::PA206,  // discounts
      product::PA211, product::PA212, product::PA209, product::PA210,  // surcharges
  };
  static constexpr uint8_t kValues = 0b1010;  // of each group of four, the 2nd and 4th are values
  for (size_t i = 0; i < count; ++i) {
    const ProductEntry& p = entries[i];
    // Undefined products get no row, but the number column still shows each shown product's own
    // slot number.
    if (p.status == kProductUndefined) continue;
    row_start();
    // Only index 4 of the virtual list is the terminal line, numbered "T".
    const bool token = kind == 2 && i == 4;
    if (kind == 0) {
      char cell[8];
      // Snack cells are numbered from 0x10: index 0 shows "10" and index 15 shows "1F".
      std::snprintf(cell, sizeof cell, "%X", static_cast<unsigned>(i + 16));
      text(cell);
    } else if (kind == 1) {
      integer(static_cast<uint32_t>(i + 1));
    } else if (token) {
      text("T");
    } else {
      // Other virtual products count down from 99: index 0 is 99 and index 3 is 96.
      integer(static_cast<uint32_t>(99 - i));
    }
    if (token) text(tr(msg::audit_terminal));
    else text_or_no_data(wide_text(p.name));
    text(tr(p.status == kProductBlocked ? msg::audit_status_blocked : msg::audit_status_ok));
    const auto& c = p.counts;
    // The date cell is filled when either the date or the time counter is present.
    if (c.has(product::PA501) || c.has(product::PA502))
      text(format_audit_date(c.has(product::PA501), c.value[product::PA501], c.has(product::PA502),
                             c.value[product::PA502], lang_));
    else
      no_data();
    for (size_t k = 0; k < std::size(kCounters); ++k) {
      // Bit k % 4 of kValues picks the cell type: k = 5 gives bit 1, which is set, so PA208 is
      // money; k = 4 gives bit 0, which is clear, so PA207 is a count.
      if ((kValues >> (k % 4)) & 1) money_or_dash(c, kCounters[k]);
      else count_or_dash(c, kCounters[k]);
    }
    count_or_dash(c, product::PA303);
    count_or_dash(c, product::PA301);
    count_or_dash(c, product::PA403);
    count_or_dash(c, product::PA401);
    count_or_dash(c, product::PA803);
    money_or_dash(c, product::PA804);
    count_or_dash(c, product::PA801);
    money_or_dash(c, product::PA802);
    auto block = [&](const Counters<price::kCount>& b) {
      count_or_dash(b, price::ResCount);
      money_or_dash(b, price::ResValue);
      count_or_dash(b, price::TotCount);
      money_or_dash(b, price::TotValue);
    };
    // The cash block writes its price and then its four counters.
    money_or_dash(p.blocks[kCashPriceBlock], price::Price);
    block(p.blocks[kCashPriceBlock]);
    for (int group = 1; group <= 3; ++group) {
      // One price per user group: the cashless 1 list, else the cashless 2 one.
      const auto& priced = p.blocks[group].has(price::Price) ? p.blocks[group] : p.blocks[group + 3];
      money_or_dash(priced, price::Price);
      // Both cashless blocks of the group write their four counters, even when only one of them
      // supplied the price.
      block(p.blocks[group]);
      block(p.blocks[group + 3]);
    }
    row_end();
  }
  sheet_end();
}

void WorkbookWriter::errors_sheet() {
  sheet_start(wb::sheet[10], {200, 100, 100, 100});
  header_row(wb::error_columns);
  for (size_t n = 0; n < kEventCount; ++n) {
    const EventEntry& e = d_.events[n];
    // Only events flagged as seen get a row; the event's index picks its text.
    if (!(e.flags & kEventSeen)) continue;
    row_start();
    text(format_event_text(static_cast<unsigned>(n), lang_));
    text(format_audit_date(e.flags & kEventHasDate, e.date, e.flags & kEventHasTime, e.time, lang_));
    if (e.flags & kEventHasCount) integer(e.count);
    else no_data();
    // The last column tells actual events from obsolete ones by the kEventActual flag.
    text(tr((e.flags & kEventActual) ? msg::audit_actual : msg::audit_obsolete));
    row_end();
  }
  sheet_end();
}

void WorkbookWriter::write() {
  prologue();
  styles();
  vm_sheet();
  current_sheet();
  common_sheet();
  coins_sheet();
  bills_sheet();
  // Snack and coffee sheets appear only for sections that exist: one section gives sheet 5 or 7,
  // and a second adds sheet 6 or 8.
  if (d_.snack_sections >= 1) product_sheet(wb::sheet[5], d_.snack[0], kSnackCellSlots, 0);
  if (d_.snack_sections == 2) product_sheet(wb::sheet[6], d_.snack[1], kSnackCellSlots, 0);
  if (d_.coffee_sections >= 1) product_sheet(wb::sheet[7], d_.coffee[0], kCoffeeSelections, 1);
  if (d_.coffee_sections == 2) product_sheet(wb::sheet[8], d_.coffee[1], kCoffeeSelections, 1);
  if (d_.virtual_present) product_sheet(wb::sheet[9], d_.virtual_products, kVirtualProducts, 2);
  // The errors sheet keeps sheet[10] whichever sheets were skipped before it.
  errors_sheet();
  out_.put("</Workbook>\r\n");
}

}  // namespace

bool export_workbook(int fd, const AuditData& data, uint8_t language_index) {
  Output out(fd);
  WorkbookWriter(out, data, language_index).write();
  // The last flush sends the remaining bytes; false means some write failed and the file is
  // incomplete. The descriptor is left open for the caller.
  return out.flush();
}

std::string workbook_text(const AuditData& data, uint8_t language_index) {
  Output out(-1);
  WorkbookWriter(out, data, language_index).write();
  // The buffer is moved out since the local Output ends here; with no descriptor no write was
  // tried, so nothing can have failed.
  return std::move(out.text());
}

}  // namespace mervik
