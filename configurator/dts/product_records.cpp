// Product cells: PC1 (name, blocking), PC7 (prices) and the product MC5 records
// PRICEENDDATE, SELCONF, PRICECONF and LIFT.
#include <cstring>
#include <string>

#include "common/config_reader_messages.hpp"
#include "common/display_charset.hpp"
#include "common/element_readers.hpp"
#include "common/selection_code.hpp"
#include "configurator/dts/product_lines.hpp"
#include "configurator/dts/product_record_messages.hpp"
#include "configurator/dts/record_families.hpp"
#include "configurator/dts/record_table.hpp"

namespace mervik::config {

namespace {

// Names each element by its ProductCell member, so one table serves both parse_elements and
// write_record, which are both handed a ProductCell pointer.
#define C(member) MERVIK_FIELD(ProductCell, member)

// The order here is the order of values after the product identifier, both when SELCONF is read
// and when it is written. Reordering these entries changes the file format in both directions.
constexpr Element kSelconfElements[] = {
    number(C(article_id), 0, 65535, msg::selconf_article_bad).given_by(kArticleGiven),
    number(C(priority), 0, 255, msg::selconf_priority_bad).given_by(kPriorityGiven),
    number(C(icon), 0, 65535, msg::selconf_icon_bad).given_by(kIconGiven),
    number(C(fresh), 0, 1, msg::selconf_fresh_bad).biased(-1),
    number(C(tax), 0, 5, msg::selconf_tax_bad).biased(-1),
};
constexpr Record kSelconf{.name = "SELCONF", .keyed = true, .elements = kSelconfElements};

// The two LIFT values follow the snack identifier in this order, for reading and writing alike.
constexpr Element kLiftElements[] = {
    number(C(lift_position), 0, 30000, msg::lift_position_bad).biased(-1),
    number(C(lift_disabled), 0, 1, msg::lift_disabled_bad).biased(-1),
};
constexpr Record kLift{.name = "LIFT", .keyed = true, .elements = kLiftElements};

#undef C

// Masking the section with & 1 and taking the index modulo each array size keeps every code inside
// the arrays. A token code, or any kind not listed, falls through to the single token_cell.
ProductCell& cell_of(SettingsRecord& r, const SelectionCode& code) {
  ProductSettings& p = r.products;
  switch (code.kind) {
    case SelectionKind::Snack: return p.snack_cells[code.section & 1][code.index % kSnackCells];
    case SelectionKind::Hot: return p.hot_cells[code.section & 1][code.index % kHotCells];
    case SelectionKind::Combo: return p.combo_cells[code.index % kComboCells];
    case SelectionKind::Token: break;
  }
  return p.token_cell;
}

// The product as the messages name it ("SNACK1 1A", "HOT2 5", "DBL 1", "TERM"). Built
// for every product record read, so in a fixed buffer and without printf.
class ProductLabel {
 public:
  // A snack label is written in hex from index + 16, which undoes the writer's code - 16. For
  // example, index 10 gives 26 = 0x1A, so "SNACK1 1A" (row 1, column 10). Hot and combo labels are
  // one-based decimal: index 4 gives "HOT1 5".
  explicit ProductLabel(const SelectionCode& code) {
    static const char kHex[] = "0123456789ABCDEF";
    switch (code.kind) {
      case SelectionKind::Snack: {
        const unsigned cell = code.index + 16u;
        add(code.section ? "SNACK2 " : "SNACK1 ");
        add(kHex[cell >> 4 & 0xF]);
        add(kHex[cell & 0xF]);
        break;
      }
      case SelectionKind::Hot:
        add(code.section ? "HOT2 " : "HOT1 ");
        add_number(code.index + 1u);
        break;
      case SelectionKind::Combo:
        add("DBL ");
        add_number(code.index + 1u);
        break;
      case SelectionKind::Token: add("TERM"); break;
    }
  }
  MessageArg arg() const { return MessageArg(std::string_view(text_, size_)); }

 private:
  // No bounds check is done here. The longest label, "SNACK2 " plus two hex digits, uses 9 of the
  // 12 bytes.
  void add(char c) { text_[size_++] = c; }
  void add(std::string_view s) {
    for (char c : s) add(c);
  }
  // Writes one digit below 10 and two otherwise, for example 12 gives '1','2'. The tens digit is
  // taken modulo 10, so only 1 to 99 print in full.
  void add_number(unsigned n) {  // 1 to 99
    if (n >= 10) add(static_cast<char>('0' + n / 10 % 10));
    add(static_cast<char>('0' + n % 10));
  }

  char text_[12];  // "SNACK2 1B" at most
  size_t size_ = 0;
};

// Reports which snack or hot section a line refers to. Combo and token codes report nothing.
void see_section(LoadContext& ctx, const SelectionCode& code) {
  if (code.kind == SelectionKind::Snack) ctx.see_snack_section(code.section);
  if (code.kind == SelectionKind::Hot) ctx.see_hot_section(code.section);
}

// Only an absent cell is promoted. A cell that PC1 marked kCellBlocked stays blocked when price or
// option lines for it arrive later.
void make_present(ProductCell& cell) {
  if (cell.present == kCellAbsent) cell.present = kCellPresent;
}

// Reads the selection identifier of a product record; on a bad one asks `bad` and
// skips the line. `ok` tells whether a cell was named.
bool read_product_code(LoadContext& ctx, SelectionCode& code, bool allow_combo, bool allow_token,
                       const Message& bad, bool& ok) {
  // A positive count means a cell was named. Zero (nothing there) and negative (unreadable) are
  // both treated as bad. The function returns false only when the answer to `bad` is no.
  int n = read_selection_code(ctx.reader, code, allow_combo, allow_token);
  ok = n > 0;
  if (ok) {
    see_section(ctx, code);
    return true;
  }
  skip_line(ctx.reader);
  return ctx.ask(bad);
}

bool parse_selconf(LoadContext& ctx) {
  SelectionCode code;
  bool ok = false;
  if (!read_product_code(ctx, code, true, true, msg::selconf_selection_bad, ok)) return false;
  if (!ok) return true;
  const MessageArg name = ProductLabel(code).arg();
  // The label is built before the emptiness check, so the insufficient-data prompt can name the
  // product.
  if (ctx.reader.line_ended) return ctx.ask(msg::selconf_insufficient, {{name}});
  ProductCell& cell = cell_of(ctx.record, code);
  ElementsResult result = parse_elements(ctx, kSelconf, &cell, 0, {{name}});
  // The cell becomes present only when parse_elements stored at least one value.
  if (result.stored > 0) make_present(cell);
  return result.go_on;
}

bool parse_lift(LoadContext& ctx) {
  SelectionCode code;
  int n = read_selection_code(ctx.reader, code, false, false);
  // Only snack products have a lift. Any other kind skips the line and prompts without naming a
  // product.
  if (n <= 0 || code.kind != SelectionKind::Snack) {
    skip_line(ctx.reader);
    return ctx.ask(msg::lift_selection_bad);
  }
  see_section(ctx, code);
  // A LIFT line with nothing after the identifier is accepted silently and changes no cell.
  if (ctx.reader.line_ended) return true;
  ProductCell& cell = cell_of(ctx.record, code);
  ElementsResult result = parse_elements(ctx, kLift, &cell, 0, {{ProductLabel(code).arg()}});
  if (result.accepted > 0) make_present(cell);
  return result.go_on;
}

// Zero means no end date and passes the test. For 240229: yy 24, mm 2, dd 29, and 24 % 4 == 0
// gives 29 days, so it is valid. The same day in year 23 fails. Year 00 counts as a leap year.
bool valid_date(uint32_t yymmdd) {
  if (yymmdd == 0) return true;
  const unsigned yy = yymmdd / 10000, mm = yymmdd / 100 % 100, dd = yymmdd % 100;
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mm < 1 || mm > 12 || dd < 1) return false;
  const unsigned length = mm == 2 && yy % 4 == 0 ? 29 : kDays[mm - 1];
  return dd <= length;
}

// The value is split as hh, mm and ss. For example 235959 passes, while 240000 fails on the hour.
bool valid_time(uint32_t hhmmss) { return hhmmss / 10000 <= 23 && hhmmss / 100 % 100 <= 59 && hhmmss % 100 <= 59; }

bool parse_price_end_date(LoadContext& ctx) {
  SelectionCode code;
  bool ok = false;
  // The token product's date and price rules are written too, so "T" is read back.
  if (!read_product_code(ctx, code, true, true, msg::enddate_selection_bad, ok)) return false;
  if (!ok) return true;
  const MessageArg name = ProductLabel(code).arg();
  uint32_t date = 0, time = 0;
  bool date_ok = false, time_ok = false;
  // Each field is optional on the line. One that is absent stays not-ok and draws its own prompt
  // below.
  if (!ctx.reader.line_ended) {
    int n = read_decimal(ctx.reader, date);
    date_ok = n == 6 && valid_date(date);
  }
  if (!ctx.reader.line_ended) {
    int n = read_decimal(ctx.reader, time);
    time_ok = n == 6 && valid_time(time);
  }
  // A zero date means no end date, so a zero date paired with a real time, such as 000000 and
  // 120000, is refused as a bad date.
  if (date_ok && time_ok && date == 0 && time != 0) date_ok = false;
  if (!date_ok && !ctx.ask(msg::enddate_date_bad, {{name}})) return false;
  if (!time_ok && !ctx.ask(msg::enddate_time_bad, {{name}})) return false;
  // Date and time are stored only as a pair. kEndDateGiven is what makes write_product_cell emit
  // the record again.
  if (date_ok && time_ok) {
    ProductCell& cell = cell_of(ctx.record, code);
    cell.price_end_date = date;
    cell.price_end_time = time;
    cell.price_flags |= kEndDateGiven;
    make_present(cell);
  }
  // Fields after the time are handed to ctx.beyond_version with 6 and the record name, and its
  // answer becomes the result.
  if (!ctx.reader.line_ended) return ctx.beyond_version(6, "PRICEENDDATE");
  return true;
}

// Only the low seven bits of each set count. These pass: zones 0x7F with days 0 or 0x7F, and zones
// 0 with days 0x7F. Zones 0x7F with days 0x01 does not pass.
bool block_all_week(const PriceRule& rule) {
  const unsigned zones = rule.block_zones & 0x7F, days = rule.block_days & 0x7F;
  return (zones == 0x7F && (days == 0 || days == 0x7F)) || (zones == 0 && days == 0x7F);
}

// Substitutes for the values read whenever "B" stands without a rule that already blocks all week.
constexpr PriceRule kBlockedRule{100, 0, 0, 0x7F, 0x7F};

bool parse_price_conf(LoadContext& ctx) {
  SelectionCode code;
  bool ok = false;
  if (!read_product_code(ctx, code, true, true, msg::priceconf_selection_bad, ok)) return false;
  if (!ok) return true;
  const MessageArg name = ProductLabel(code).arg();
  const MessageArgs args{&name, 1};
  DtsReader& r = ctx.reader;
  if (r.line_ended) return ctx.ask(msg::priceconf_insufficient, args);
  uint32_t list = 0;
  int n = read_decimal(r, list);
  // A negative or zero count, or a list above 3, is refused. Lists 0 to 3 index price_rules and
  // the kPriceRuleGiven0 bits.
  if (n <= 0 || list > 3) {
    skip_line(r);
    return ctx.ask(msg::priceconf_list_bad, args);
  }
  if (r.line_ended) return ctx.ask(msg::priceconf_insufficient, args);

  PriceRule rule{};
  bool rule_ok = true, blocked = false;
  uint32_t discount = 0;
  n = read_decimal(r, discount);
  const bool discount_given = n != 0;
  // After a bad discount, reading goes on so that every wrong mask still gets its own prompt.
  // rule_ok stays false, however.
  if (discount_given) {
    if (n < 0 || discount > 200) {
      rule_ok = false;
      if (!ctx.ask(msg::priceconf_discount_bad, args)) return false;
    }
    rule.discount = static_cast<uint8_t>(discount);
    const Message* set_messages[] = {&msg::priceconf_discount_zones_bad, &msg::priceconf_discount_days_bad,
                                     &msg::priceconf_block_zones_bad, &msg::priceconf_block_days_bad};
    uint8_t* sets[] = {&rule.discount_zones, &rule.discount_days, &rule.block_zones, &rule.block_days};
    for (int i = 0; i < 4; ++i) {
      if (r.line_ended) return ctx.ask(msg::priceconf_insufficient, args);
      if (read_binary_mask(r, *sets[i]) != 7) {
        rule_ok = false;
        if (!ctx.ask(*set_messages[i], args)) return false;
      }
    }
  } else if (r.line_ended || !skip_elements(r, 3)) {
    // Without a discount only the blocking option can follow, and it is missing.
    skip_line(r);
    return ctx.ask(msg::priceconf_insufficient, args);
  }
  // The blocking option: "B" blocks the product all week in this price list.
  char option = 0;
  n = r.line_ended ? 0 : read_text(r, &option, 1, true);
  if (n == 1 && option == 'B') {
    blocked = true;
  } else if (n != 0) {
    if (!ctx.ask(msg::priceconf_blocking_bad, args)) return false;
    rule_ok = false;
  } else if (!discount_given) {
    if (!ctx.ask(msg::priceconf_insufficient, args)) return false;
    rule_ok = false;
  }
  // "B" alone means blocked all week. When the five values read already block all
  // week (the writer adds "B" to such a rule), they are kept: the discount the user
  // set for the time the product is unblocked again is not lost on the way.
  if (blocked && !(rule_ok && discount_given && block_all_week(rule))) {
    rule = kBlockedRule;
    rule_ok = true;
  }
  if (rule_ok) {
    ProductCell& cell = cell_of(ctx.record, code);
    cell.price_rules[list] = rule;
    // For example, list 2 sets kPriceRuleGiven0 << 2. The writer checks the same bit to emit the
    // rule.
    cell.price_flags |= static_cast<uint16_t>(kPriceRuleGiven0 << list);
    make_present(cell);
  }
  if (!r.line_ended) return ctx.beyond_version(11, "PRICECONF");
  return true;
}

// Maps each MC5 record name to its parser. The table is exposed through product_record_handlers.
constexpr RecordHandler kHandlers[] = {
    {"SELCONF", parse_selconf},
    {"LIFT", parse_lift},
    {"PRICEENDDATE", parse_price_end_date},
    {"PRICECONF", parse_price_conf},
};

}  // namespace

bool write_product_cell(RecordWriter& w, const ProductCell& cell, std::string_view id, bool write_blocked_empty,
                        bool pc1_allowed) {
  LineBuilder& line = w.scratch;
  // An absent cell produces at most one line, "PC1*id******1": the id, an empty field, an empty
  // name, three empty fields and a blocked flag of 1. This matches the fields that parse_pc1_line
  // skips and reads.
  if (cell.present == kCellAbsent) {
    if (!(write_blocked_empty && pc1_allowed)) return true;
    line.clear();
    line.append("PC1*");
    line.append(id);
    line.append("******1");
    return w.line(line);
  }
  // The name line is dropped when the display conversion yields nothing. Its flag field is 0, so
  // reading it back gives kCellPresent.
  if (pc1_allowed && cell.name[0] != 0) {
    line.clear();
    line.append("PC1*");
    line.append(id);
    line.append("**");
    const size_t before = line.size();
    line.append_display_text(wide_view(cell.name, std::size(cell.name)));
    if (line.size() > before) {
      line.append("****0");
      if (!w.line(line)) return false;
    }
  }
  // Writes one PC7 line per price list that has a price. List 0 is tagged CA and the others DA.
  // For example, list 2 with price 150 gives "PC7*id*DA*2*150". parse_pc7_line skips the tag.
  for (unsigned k = 0; k < 4; ++k) {
    if (!(cell.price_flags & (kPriceGiven0 << k))) continue;
    line.clear();
    line.append("PC7*");
    line.append(id);
    line.append(k == 0 ? "*CA*" : "*DA*");
    line.append_unsigned(k);
    line.append('*');
    line.append_unsigned(cell.prices[k]);
    if (!w.line(line)) return false;
  }
  if (cell.price_flags & kEndDateGiven) {
    w.begin_mc5(line, "PRICEENDDATE");
    line.append('*');
    line.append(id);
    line.append('*');
    // Written with width 6 so that a zero date reads back as the six digits parse_price_end_date
    // requires.
    line.append_unsigned(cell.price_end_date, 6);
    line.append('*');
    line.append_unsigned(cell.price_end_time, 6);
    if (!w.mc5_line(line)) return false;
  }
  if (!write_record(w, kSelconf, &cell, 0, id)) return false;
  for (unsigned k = 0; k < 4; ++k) {
    if (!(cell.price_flags & (kPriceRuleGiven0 << k))) continue;
    const PriceRule& rule = cell.price_rules[k];
    w.begin_mc5(line, "PRICECONF");
    line.append('*');
    line.append(id);
    line.append('*');
    line.append_unsigned(k);
    line.append('*');
    line.append_unsigned(rule.discount);
    for (uint8_t set : {rule.discount_zones, rule.discount_days, rule.block_zones, rule.block_days}) {
      line.append('*');
      line.append_set7(set & 0x7F);
    }
    // A rule that already blocks all week gets "*B". parse_price_conf then keeps its five values
    // instead of swapping in kBlockedRule.
    if (block_all_week(rule)) line.append("*B");
    if (!w.mc5_line(line)) return false;
  }
  return write_record(w, kLift, &cell, 0, id);
}

bool write_product_cells(RecordWriter& w, const SettingsRecord& r) {
  const ProductSettings& p = r.products;
  // Token and combo products always carry their prices and options; a combo its name
  // too, when it has one (the combo page sets it).
  ProductCell cell = p.token_cell;
  cell.present = kCellPresent;
  if (!write_product_cell(w, cell, "T", false, false)) return false;
  for (unsigned i = 0; i < kComboCells; ++i) {
    cell = p.combo_cells[i];
    cell.present = kCellPresent;
    // The ids are "B1", "B2" and so on, two characters with no terminator, passed by explicit
    // length.
    const char id[] = {'B', static_cast<char>('1' + i)};
    if (!write_product_cell(w, cell, std::string_view(id, 2), false, true)) return false;
  }
  // The low nibble of section_layout gives the snack section count and the high nibble the hot
  // count. For example, 0x12 means two snack sections and one hot section. Both counts are capped
  // at 2 by the loops.
  const unsigned snack_sections = r.machine.section_layout & 0xF, hot_sections = r.machine.section_layout >> 4;
  for (unsigned s = 0; s < snack_sections && s < 2; ++s) {
    const bool blocked = (p.section_flags & snack_section_flag(s)) != 0;
    for (unsigned row = 1; row <= 8; ++row)
      for (unsigned column = 0; column < 12; ++column) {
        // Rows 1 to 8 and columns 0 to 11 give the codes 16 to 139. Subtracting 16 gives the array
        // index: row 2, column 11 is 43, so index 27, labelled "2B".
        const unsigned code = row * 16 + column;
        const std::string id = selection_id({SelectionKind::Snack, static_cast<uint8_t>(s), static_cast<uint8_t>(code - 16)});
        if (!write_product_cell(w, p.snack_cells[s][code - 16], id, blocked, true)) return false;
      }
  }
  for (unsigned s = 0; s < hot_sections && s < 2; ++s) {
    const bool blocked = (p.section_flags & hot_section_flag(s)) != 0;
    for (unsigned i = 0; i < kHotCells; ++i) {
      const std::string id = selection_id({SelectionKind::Hot, static_cast<uint8_t>(s), static_cast<uint8_t>(i)});
      if (!write_product_cell(w, p.hot_cells[s][i], id, blocked, true)) return false;
    }
  }
  return true;
}

std::span<const RecordHandler> product_record_handlers() { return kHandlers; }

bool parse_pc1_line(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  SelectionCode code;
  // Combo codes are accepted here but the token is not, matching the writer, which sends no PC1
  // line for "T".
  int n = read_selection_code(r, code, true, false);
  if (n < 0) return ctx.ask(msg::pc101_bad);
  if (n == 0) return ctx.ask(msg::pc101_missing);
  see_section(ctx, code);
  char raw[20];
  size_t name_length = 0;
  uint32_t blocked = 0;
  if (!r.line_ended && skip_elements(r, 1)) {
    n = read_text(r, raw, sizeof raw);
    if (n < 0) return ctx.ask(msg::pc103_bad);
    // The name is clamped to the 20-byte buffer before it is scanned and converted.
    name_length = static_cast<size_t>(n) < sizeof raw ? static_cast<size_t>(n) : sizeof raw;
    // A zero byte ("^00^") would end the stored name early: the name cannot be kept.
    if (std::memchr(raw, 0, name_length) != nullptr) return ctx.ask(msg::pc103_bad);
    if (!r.line_ended && skip_elements(r, 3)) {
      n = read_decimal(r, blocked);
      if (n < 0 || blocked > 1) return ctx.ask(msg::pc107_bad);
    }
  }
  ProductCell& cell = cell_of(ctx.record, code);
  // The whole cell is cleared, including prices, rules and options that earlier lines set. Those
  // lines must therefore come after the product's PC1 line to survive it.
  std::memset(&cell, 0, sizeof cell);
  const bool combo = code.kind == SelectionKind::Combo;
  if (blocked == 1) {
    cell.present = kCellBlocked;
    // The blocked cell also marks its section. write_product_cells reads that flag to write
    // blocked lines for the section's empty cells.
    if (code.kind == SelectionKind::Snack) ctx.record.products.section_flags |= snack_section_flag(code.section);
    if (code.kind == SelectionKind::Hot) ctx.record.products.section_flags |= hot_section_flag(code.section);
    // A blocked combo keeps its name. Other blocked cells store none.
    if (!combo) return true;
  } else {
    cell.present = kCellPresent;
  }
  from_display_charset(std::string_view(raw, name_length), cell.name, std::size(cell.name));
  return true;
}

bool parse_pc7_line(LoadContext& ctx) {
  DtsReader& r = ctx.reader;
  SelectionCode code;
  // The token product's prices travel in PC7 lines too, so "T" is accepted here.
  int n = read_selection_code(r, code, true, true);
  if (n < 0) return ctx.ask(msg::pc701_bad);
  if (n == 0) return ctx.ask(msg::pc701_missing);
  see_section(ctx, code);
  // A PC7 line that stops after the identifier is accepted and changes nothing.
  if (r.line_ended || !skip_elements(r, 1)) return true;  // no price list: nothing to take
  uint32_t list = 0, price = 0;
  n = read_decimal(r, list);
  if (n < 0 || list > 3) return ctx.ask(msg::pc703_bad);
  if (n == 0) return ctx.ask(msg::pc703_missing);
  if (r.line_ended) return ctx.ask(msg::pc704_missing);
  n = read_decimal(r, price);
  if (n == 0) return ctx.ask(msg::pc704_missing);
  if (n < 0) return ctx.ask(msg::pc704_bad);
  ProductCell& cell = cell_of(ctx.record, code);
  // The price itself has no range check. Only the list number is bounded, to 0 to 3.
  cell.prices[list] = price;
  cell.price_flags |= static_cast<uint16_t>(kPriceGiven0 << list);
  make_present(cell);
  return true;
}

}  // namespace mervik::config
