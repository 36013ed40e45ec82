#pragma once
// Random whole SettingsRecords that a configuration file carries both ways: every
// field either inside the range its record writes and reads, or "don't change".
// The payment and communication families and the snack and hot sections are drawn
// from their record tables, so a field added to a table is covered without touching
// this file; the parts a table does not describe (coin and bill tables, the parallel
// changer, addresses, passwords, the machine and time records, product cells) have
// their own drawing below. Whole-record tests check that together they cover every
// byte that travels.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "common/display_charset.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_table.hpp"
#include "configurator/model/settings_record.hpp"
#include "tests/configurator/random_section_settings.hpp"
#include "tests/configurator/section_bytes.hpp"

namespace mervik::test {

class RecordGenerator {
 public:
  // `set_percent`: how many of the fields are set; the rest stay "don't change".
  explicit RecordGenerator(uint32_t seed, int set_percent = 75) : rng_(seed), set_percent_(set_percent) {
    make_empty_record(empty_);
  }

  SettingsRecord make() {
    SettingsRecord r = empty_;
    machine(r);
    time(r);
    for (const config::Record* record : config::payment_record_tables()) table_record(r, *record);
    for (const config::Record* record : config::communication_record_tables()) table_record(r, *record);
    payment_extras(r.payment);
    communication_extras(r.communication);
    sections(r);
    products(r);
    return r;
  }

  // Values whose presence bit is clear carry nothing: they become the empty record's.
  static SettingsRecord canonical(SettingsRecord r) {
    SettingsRecord empty{};
    make_empty_record(empty);
    for (auto tables : {config::payment_record_tables(), config::communication_record_tables()})
      for (const config::Record* record : tables) {
        const unsigned instances = record->instance_count ? record->instance_count : 1;
        for (unsigned i = 0; i < instances; ++i)
          for (const config::Element& e : record->elements)
            if (e.presence_bit && !(config::load_number(&r, e.presence, 0) & (e.presence_bit << i)))
              std::memcpy(reinterpret_cast<unsigned char*>(&r) + e.field.offset + size_t{e.field.stride} * i,
                          reinterpret_cast<const unsigned char*>(&empty) + e.field.offset + size_t{e.field.stride} * i,
                          e.field.width);
      }
    return r;
  }

  // What a load makes of a written record: combos 1 to 3 are always present.
  static SettingsRecord as_loaded(SettingsRecord r) {
    for (unsigned i = 0; i < 3; ++i) r.products.combo_cells[i].present = kCellPresent;
    return r;
  }

 private:
  int64_t draw(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(rng_); }
  uint64_t draw64() { return std::uniform_int_distribution<uint64_t>()(rng_); }
  bool chance(int percent) { return draw(0, 99) < percent; }
  bool set() { return chance(set_percent_); }

  // 8-bit text: printable, with the characters that travel escaped among them.
  std::string text8(size_t min, size_t max) {
    static const char kChars[] = "ABCXYZabcxyz0189 .-_*^:/";
    std::string s(static_cast<size_t>(draw(static_cast<int64_t>(min), static_cast<int64_t>(max))), 'A');
    for (char& c : s) c = kChars[draw(0, sizeof kChars - 2)];
    return s;
  }
  // Display text: characters the display set holds, each by the byte that names it.
  std::u16string display(size_t min, size_t max) {
    std::u16string s;
    const auto n = static_cast<size_t>(draw(static_cast<int64_t>(min), static_cast<int64_t>(max)));
    while (s.size() < n) {
      const auto byte = static_cast<uint8_t>(draw(0x20, 0xFF));
      const char16_t c = display_charset[byte];
      std::string back;
      to_display_charset(std::u16string_view(&c, 1), back);
      if (byte != 0x7F && back.size() == 1 && static_cast<uint8_t>(back[0]) == byte) s += c;
    }
    return s;
  }
  uint32_t time_of_day() {
    return static_cast<uint32_t>(draw(0, 23) * 10000 + draw(0, 59) * 100 + draw(0, 59));
  }

  void table_record(SettingsRecord& r, const config::Record& record) {
    const unsigned instances = record.instance_count ? record.instance_count : 1;
    for (unsigned i = 0; i < instances; ++i) {
      // Presence bits first: fields sharing one bit (the card bonus pair) are set together.
      for (const config::Element& e : record.elements)
        if (e.presence_bit && set())
          config::store_number(&r, e.presence, 0, config::load_number(&r, e.presence, 0) | (e.presence_bit << i));
      for (const config::Element& e : record.elements) element(r, e, i);
    }
  }

  void element(SettingsRecord& r, const config::Element& e, unsigned instance) {
    using config::Form;
    auto* field = reinterpret_cast<unsigned char*>(&r) + e.field.offset + size_t{e.field.stride} * instance;
    switch (e.form) {
      case Form::Skipped:
      case Form::Selection: return;
      case Form::Text:
        if (set()) {
          const std::string t = text8(std::max<size_t>(1, e.min_chars), e.field.width - 1u);
          std::memset(field, 0, e.field.width);
          std::memcpy(field, t.data(), t.size());
        }
        return;
      case Form::DisplayText:
        if (set()) copy_wide(display(1, e.field.width / 2 - 1u), reinterpret_cast<char16_t*>(field), e.field.width / 2);
        return;
      case Form::QuotedText: {
        if (e.newer_form) return;  // the older element draws the text and its companion
        std::u16string t = set() ? display(0, e.field.width / 2 - 1u) : u"";
        if (t.size() + 2 <= e.field.width / 2 - 1u && chance(20)) t = u"\"" + t + u"\"";
        copy_wide(t, reinterpret_cast<char16_t*>(field), e.field.width / 2);
        config::store_number(&r, e.companion, instance, draw(0, 1));
        return;
      }
      default: break;
    }
    if (e.presence_bit) {
      const uint32_t bit = e.presence_bit << instance;
      int64_t value = 0;
      if (e.field.width == 8)
        value = static_cast<int64_t>(draw64());
      else
        value = draw(std::max<int64_t>(e.read_min, 0), std::min<int64_t>(e.read_max, 4294967289));
      if (config::load_number(&r, e.presence, 0) & bit) config::store_number(&r, e.field, instance, value);
      return;
    }
    if (!set()) return;  // keeps the empty record's value
    int64_t low = std::max(e.write_min, e.read_min), high = std::min(e.write_max, e.read_max);
    if (e.form == Form::Decimal) high = std::min<int64_t>(high, 4294967289);  // what read_decimal takes
    if (e.form == Form::NumberOrNone) high = e.write_max;                    // "N" included
    int64_t value = e.field.width == 8 && high == INT64_MAX ? static_cast<int64_t>(draw64() >> 1) : draw(low, high);
    if (e.form == Form::Hex && e.field.width == 8 && e.write_max < INT64_MAX) value = draw(0, e.write_max);
    if (e.adjust_write) value = e.adjust_write(value);
    config::store_number(&r, e.field, instance, value - e.bias);
  }

  void money_table(MoneyTableEntry (&table)[kMoneyTableEntries]) {
    for (unsigned i = 0; i < kMoneyTableEntries; ++i) {
      if (!set()) continue;
      table[i].flags = kEntrySet | (chance(50) ? kEntryEnabled : 0u);
      if (i > 0) table[i].value = static_cast<uint32_t>(draw(1, 4294967289));
    }
  }

  void payment_extras(PaymentSettings& p) {
    money_table(p.coin_table);
    money_table(p.bill_table);
    switch (draw(0, 2)) {
      case 0: break;  // don't change
      case 1: p.parallel_changer = kParallelIsSet; break;
      default:
        p.parallel_changer = static_cast<uint8_t>(kParallelIsSet | kParallelUsed | (draw(0, 7) << 1));
        // Some channels are left "don't change": the file then carries no line for them.
        for (MoneyTableEntry& c : p.parallel_channels)
          if (set()) c = {static_cast<uint32_t>(draw(0, 4294967289)), kEntrySet | (chance(50) ? kEntryEnabled : 0u)};
    }
  }

  void address(uint8_t (&a)[4]) {
    for (uint8_t& b : a) b = static_cast<uint8_t>(draw(0, 255));
  }

  void communication_extras(CommunicationSettings& c) {
    for (unsigned k = 0; k < 3; ++k)
      if (set()) {
        address(c.lan_addresses[k]);
        c.lan_address_flags = static_cast<uint8_t>(c.lan_address_flags | (1u << k));
      }
    if (set()) {
      address(c.server_addresses[kEthernetServer]);
      c.server_ports[kEthernetServer] = static_cast<uint32_t>(draw(0, 65535));
    }
    for (uint8_t (*password)[4] : {&c.cashier_password, &c.admin_password})
      if (set())
        for (uint8_t& part : *password) part = static_cast<uint8_t>(draw(0, 99));
  }

  void machine(SettingsRecord& r) {
    MachineSettings& m = r.machine;
    const auto hots = static_cast<unsigned>(draw(0, 1));  // a load keeps one hot section at most
    const auto snacks = static_cast<unsigned>(draw(hots ? 0 : 1, 2));
    m.section_layout = static_cast<uint8_t>(snacks | hots << 4);
    m.sections_seen = 1;
    if (set()) m.decimal_point = static_cast<uint8_t>(draw(0, 3));
    if (set()) m.currency_code = static_cast<uint32_t>(draw(0, 0xFFFF));
    if (set()) {
      const std::string vm = text8(1, 20);
      std::memset(m.vm_number, 0, sizeof m.vm_number);
      for (size_t i = 0; i < vm.size(); ++i) m.vm_number[i] = vm[i] == '*' || vm[i] == '^' ? 'V' : vm[i];
    }
    if (set()) m.power_saving = static_cast<uint8_t>(draw(0, 1));
    if (set()) m.power_saving_start = time_of_day();
    if (set()) m.power_saving_end = time_of_day();
    if (set()) m.wake_by_button = static_cast<uint8_t>(draw(0, 1));
    if (set()) m.payment_protocol = static_cast<uint8_t>(draw(0, 3));
    for (uint8_t* flag : {&m.return_credit_on_vend_failure, &m.return_credit_on_board_failure, &m.vend_button,
                          &m.snack_sell_digits, &m.hot_confirmation, &m.show_errors, &m.date_format})
      if (set()) *flag = static_cast<uint8_t>(draw(0, 1));
    if (set()) m.product_display_timeout = static_cast<uint8_t>(draw(1, 99));  // a 0 reads as 5
    if (set()) m.buzzer_volume = static_cast<uint8_t>(draw(0, 4));
    if (set()) m.proximity_sensitivity = static_cast<uint8_t>(draw(0, 8));
    if (set()) m.keyboard_lighting = static_cast<uint8_t>(draw(0, 2));
    if (set()) m.receptacle_empty_time = static_cast<uint16_t>(draw(1, 300));
    if (set()) m.receptacle_full_time = static_cast<uint16_t>(draw(1, 300));
    for (unsigned i = 0; i < 4; ++i) {
      if (set()) m.combo_enabled[i] = static_cast<uint8_t>(draw(0, 1));
      if (set()) m.combo_coffee_button[i] = static_cast<uint8_t>(draw(0, 16));
      for (uint32_t& component : m.combo_products[i]) {
        if (!set()) continue;
        const auto section = static_cast<uint32_t>(draw(0, 1));
        component = chance(50) ? (section << 16) | static_cast<uint32_t>(draw(1, 8) * 16 + draw(0, 11))
                               : 0x01000000u | (section << 16) | static_cast<uint32_t>(draw(1, 32));
      }
    }
    for (unsigned s = 0; s < snacks; ++s)
      if (set()) m.snack_debug_mode[s] = static_cast<uint8_t>(draw(0, 1));
    if (set()) copy_wide(display(1, 20), m.display_text, std::size(m.display_text));
    if (set()) m.primary_language = static_cast<uint8_t>(draw(0, 8));
    if (set()) m.secondary_language = static_cast<uint8_t>(draw(0, 9));
  }

  void time(SettingsRecord& r) {
    TimeSettings& t = r.time;
    if (set()) {
      for (uint32_t& end : t.time_ranges) end = time_of_day();
      std::sort(std::begin(t.time_ranges), std::end(t.time_ranges));
    }
    if (set()) {
      DlsRule& rule = t.dls_rule;
      rule.valid = 1;
      rule.shift = chance(20) ? 0 : static_cast<int32_t>(draw(-1440, 1440));
      if (rule.shift != 0) {
        const auto start = static_cast<uint8_t>(draw(1, 11));
        auto transition = [&](uint8_t month) {
          return DlsTransition{month, static_cast<uint8_t>(draw(1, 5)), static_cast<uint8_t>(draw(0, 6)),
                               static_cast<uint8_t>(draw(0, 23)), static_cast<uint8_t>(draw(0, 59))};
        };
        rule.start = transition(start);
        rule.end = transition(static_cast<uint8_t>(draw(start + 1, 12)));
      }
    }
    if (set()) t.collection_days = static_cast<uint8_t>(draw(0, 0x7F));
    for (uint32_t& collection : t.collection_times)
      if (set()) collection = time_of_day();
  }

  // The snack and hot sections of the layout; the others stay empty, as a load leaves them.
  void sections(SettingsRecord& r) {
    randomize_snack_sections(r, rng_);
    randomize_hot_sections(r, rng_);
    const unsigned snacks = r.machine.section_layout & 0xF, hots = r.machine.section_layout >> 4;
    for (unsigned s = snacks; s < 2; ++s) restore_section(r.snack, empty_.snack, s);
    for (unsigned s = hots; s < 2; ++s) restore_section(r.hot, empty_.hot, s);
  }

  // A few cells of the layout's sections with a name and prices.
  void products(SettingsRecord& r) {
    const unsigned snacks = r.machine.section_layout & 0xF, hots = r.machine.section_layout >> 4;
    auto fill = [&](ProductCell& cell) {
      if (!chance(10)) return;
      cell.present = kCellPresent;
      copy_wide(display(0, 20), cell.name, std::size(cell.name));
      for (unsigned k = 0; k < 4; ++k)
        if (set()) {
          cell.prices[k] = static_cast<uint32_t>(draw(0, 4294967289));
          cell.price_flags = static_cast<uint16_t>(cell.price_flags | (kPriceGiven0 << k));
        }
    };
    for (unsigned s = 0; s < snacks; ++s)
      for (unsigned row = 1; row <= 8; ++row)
        for (unsigned column = 0; column < 12; ++column) fill(r.products.snack_cells[s][row * 16 + column - 16]);
    for (unsigned s = 0; s < hots; ++s)
      for (ProductCell& cell : r.products.hot_cells[s]) fill(cell);
  }

  std::mt19937 rng_;
  int set_percent_;
  SettingsRecord empty_;
};

}  // namespace mervik::test
