/*
 * Writes a SettingsRecord as an EVA-DTS configuration file: a DXS header, then ST, the
 * identification lines and the record families in a fixed order, and G85, SE and DXE to close. The
 * RecordWriter carries a running CRC and line count from ST on. G85 and SE report them, and the
 * reader checks both against its own.
 */
#include "configurator/dts/config_writer.hpp"

#include <cstring>

#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_writer.hpp"

namespace mervik::config {

namespace {

bool write_identification(RecordWriter& w, const SettingsRecord& r) {
  const MachineSettings& m = r.machine;
  LineBuilder& line = w.scratch;
  const size_t vm_length = strnlen(m.vm_number, 20);
  if (vm_length > 0) {
    // A VM number is letters and digits and goes out as it is; the rare "*", "^", CR or
    // LF (from a hand-edited file) is escaped so that it cannot split the line.
    std::string_view vm(m.vm_number, vm_length);
    line.clear();
    line.append("IC1*");
    line.append_escaped(vm);
    // IC102 to IC105 stay empty, so the second copy lands in IC106, where the reader looks after
    // skipping four elements.
    line.append("*****");
    line.append_escaped(vm);
    if (!w.line(line)) return false;
  }
  line.clear();
  line.append("IC4");
  // An out-of-range value is left out of IC4. With only the currency, "**" leaves IC401 empty, and
  // with neither there is no IC4 line.
  bool point = m.decimal_point <= 3, currency = m.currency_code <= 0xFFFF;
  if (point) {
    line.append('*');
    line.append_unsigned(m.decimal_point);
  }
  if (currency) {
    line.append(point ? "*" : "**");
    line.append_hex(m.currency_code, 4);
  }
  return !(point || currency) || w.line(line);
}

}  // namespace

bool write_configuration(OutputSink& out, const SettingsRecord& r) {
  static const char kHeader[] = "DXS*MRV0000000*VA*V0/6*1\r\n";
  static const char kStart[] = "ST*001*0001\r\n";
  RecordWriter w(out);
  if (!write_line(out, kHeader, kUpToTerminator, nullptr, nullptr)) return false;
  // DXS stays outside both the CRC and the count. The count starts at 1 for the SE line, which
  // counts itself.
  w.crc = 0;
  w.lines = 1;  // the SE line that ends the set
  if (!write_line(out, kStart, kUpToTerminator, &w.crc, &w.lines)) return false;
  if (!write_identification(w, r)) return false;

  // The low nibble counts snack sections and the high nibble hot sections. Each is written for at
  // most two.
  const unsigned snack_sections = r.machine.section_layout & 0xF;
  const unsigned hot_sections = r.machine.section_layout >> 4;
  if (!write_machine_records(w, r)) return false;  // MACHINE, POWER, CONF, RECEPTACLE, DBL
  if (!write_payment_records(w, r)) return false;
  for (unsigned s = 0; s < snack_sections && s < 2; ++s) {
    if (!write_snack_section_records(w, r, s)) return false;
    if (!write_snack_debug_record(w, r, s)) return false;
  }
  for (unsigned s = 0; s < hot_sections && s < 2; ++s)
    if (!write_hot_section_records(w, r, s)) return false;
  if (!write_time_records(w, r)) return false;
  if (!write_eva_record(w, r)) return false;
  if (!write_messages_records(w, r)) return false;
  if (!write_periph_lan_records(w, r)) return false;
  if (!write_extcard_record(w, r)) return false;
  if (!write_terminal_modem_printer_records(w, r)) return false;
  if (!write_product_cells(w, r)) return false;
  if (!write_mobile_payment_records(w, r)) return false;

  LineBuilder& line = w.scratch;
  line.clear();
  line.append("G85*");
  line.append_hex(w.crc, 4);
  std::string_view g85 = line.finish();
  // G85 is counted as a line but kept out of the CRC it carries.
  if (!write_line(out, g85.data(), g85.size(), nullptr, &w.lines)) return false;
  line.clear();
  line.append("SE*");
  line.append_unsigned(w.lines);
  line.append("*0001");
  std::string_view se = line.finish();
  if (!write_line(out, se.data(), se.size(), nullptr, nullptr)) return false;
  return write_line(out, "DXE*1*1\r\n", kUpToTerminator, nullptr, nullptr);
}

}  // namespace mervik::config

namespace mervik {

bool write_configuration_file(int fd, const SettingsRecord& record) {
  config::FdSink sink(fd);
  bool ok = config::write_configuration(sink, record);
  // Flush runs even after a failed write, and the result is true only when both succeed.
  return sink.flush() && ok;
}

}  // namespace mervik
