/*
 * Numbers the cells of snack and hot sections, converts cell numbers to and from text, reaches a
 * section's cells in the settings record, and builds the list texts and the same-article check on
 * top of these. Snack cells use two hexadecimal digits, row then column, from 0x10 to 0x8B with
 * the column at most B; hot cells run from 1 to kHotCells. planogram_list and check_same_articles
 * both walk cell_numbers in order and skip cells marked kCellAbsent.
 */
#include "configurator/catalogue/planogram.hpp"

#include <cstring>

#include "common/display_charset.hpp"
#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/planogram_messages.hpp"
#include "common/money_text.hpp"

namespace mervik {

namespace {

namespace m = msg::planogram;

std::string text(const Message& message, uint8_t language) { return std::string(message_text(message, language)); }

// Only snack sections get a lift column.
bool has_lift(PlanogramSection s) { return !s.hot; }

// The name ends at the first zero or at the array's size, so a name filling the array is taken
// whole.
std::u16string cell_name(const ProductCell& c) {
  size_t n = 0;
  while (n < std::size(c.name) && c.name[n] != 0) ++n;
  return std::u16string(c.name, n);
}

}  // namespace

bool valid_cell_number(PlanogramSection s, unsigned number) {
  if (s.hot) return number >= 1 && number <= kHotCells;
  // The low hex digit is the column: 0x1B is valid, while 0x1C, 0x0F and 0x8C are not.
  return number >= 0x10 && number <= 0x8B && (number & 0xF) <= 0xB;
}

std::vector<unsigned> cell_numbers(PlanogramSection s) {
  std::vector<unsigned> numbers;
  for (unsigned n = s.hot ? 1 : 0x10; n <= (s.hot ? kHotCells : 0x8Bu); ++n)
    if (valid_cell_number(s, n)) numbers.push_back(n);
  return numbers;
}

unsigned step_cell_number(PlanogramSection s, unsigned number, int step) {
  const unsigned first = s.hot ? 1 : 0x10, last = s.hot ? kHotCells : 0x8B;
  // An invalid number gives the first cell when below the range and the last cell otherwise,
  // whatever the step.
  if (!valid_cell_number(s, number)) return number < first ? first : last;
  for (unsigned n = number;;) {
    // Reaching the end in the step's direction returns the starting number; snack 0x1B with step
    // +1 skips 0x1C..0x1F and gives 0x20.
    if ((step > 0 && n == last) || (step < 0 && n == first)) return number;
    n = step > 0 ? n + 1 : n - 1;
    if (valid_cell_number(s, n)) return n;
  }
}

std::string cell_number_text(PlanogramSection s, unsigned number) {
  return format_text(s.hot ? "%u" : "%X", {{MessageArg(number)}});
}

std::optional<unsigned> parse_cell_number(PlanogramSection s, std::u16string_view typed) {
  // Spaces around the text are trimmed; an empty or all-space text gives nothing.
  size_t begin = typed.find_first_not_of(u' '), end = typed.find_last_not_of(u' ');
  if (begin == std::u16string_view::npos) return std::nullopt;
  typed = typed.substr(begin, end - begin + 1);
  // At most two digits are accepted.
  if (typed.size() > 2) return std::nullopt;
  unsigned value = 0;
  for (char16_t c : typed) {
    unsigned digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (!s.hot && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else if (!s.hot && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else return std::nullopt;
    // Digits are read in base 16 for snacks and base 10 for drinks, and hex letters are refused
    // for drinks: "1b" gives 0x1B for a snack and nothing for a drink.
    value = value * (s.hot ? 10 : 16) + digit;
  }
  if (!valid_cell_number(s, value)) return std::nullopt;
  return value;
}

unsigned cell_number_for_hex_message(PlanogramSection s, unsigned number) {
  // Drink 12 becomes 1 * 16 + 2 = 0x12, which %X prints as 12.
  return s.hot ? (number / 10) * 16 + number % 10 : number;
}

ProductCell& section_cell(SettingsRecord& r, PlanogramSection s, unsigned number) {
  // Snack arrays start at code 0x10, so 0x10 is element 0 and 0x8B element 123, invalid columns
  // included; drinks start at 1.
  return s.hot ? r.products.hot_cells[s.index][number - 1] : r.products.snack_cells[s.index][number - 16];
}
const ProductCell& section_cell(const SettingsRecord& r, PlanogramSection s, unsigned number) {
  return s.hot ? r.products.hot_cells[s.index][number - 1] : r.products.snack_cells[s.index][number - 16];
}
unsigned first_free_cell(const SettingsRecord& r, PlanogramSection s) {
  const std::vector<unsigned> numbers = cell_numbers(s);
  for (unsigned n : numbers)
    if (section_cell(r, s, n).present == kCellAbsent) return n;
  return numbers.front();
}

uint32_t section_flag(PlanogramSection s) { return s.hot ? hot_section_flag(s.index) : snack_section_flag(s.index); }

// Rule k supplies slot 2k (discount) and slot 2k+1 (blocking), the order kSlotTitles uses;
// set_cell_periods writes them back the same way.
std::array<Period, 8> cell_periods(const ProductCell& cell) {
  std::array<Period, 8> p{};
  for (unsigned k = 0; k < 4; ++k) {
    const PriceRule& rule = cell.price_rules[k];
    p[2 * k] = {rule.discount_zones, rule.discount_days};
    p[2 * k + 1] = {rule.block_zones, rule.block_days};
  }
  return p;
}

void set_cell_periods(ProductCell& cell, const std::array<Period, 8>& p) {
  for (unsigned k = 0; k < 4; ++k) {
    PriceRule& rule = cell.price_rules[k];
    rule.discount_zones = p[2 * k].zones;
    rule.discount_days = p[2 * k].days;
    rule.block_zones = p[2 * k + 1].zones;
    rule.block_days = p[2 * k + 1].days;
  }
}

TextList planogram_list(const SettingsRecord& r, PlanogramSection s, const ListEnv& env) {
  const uint8_t lang = env.language;
  TextList list;
  list.headers = {text(m::col_cell, lang), text(m::col_name, lang), text(m::col_best_before, lang)};
  if (has_lift(s)) list.headers.push_back(text(m::col_lift, lang));
  for (const Message* h : {&m::col_article, &m::col_priority, &m::col_icon, &m::col_fresh, &m::col_tax,
                           &m::col_cash_price, &m::col_cash_disc, &m::col_cash_block})
    list.headers.push_back(text(*h, lang));
  for (unsigned k = 1; k <= 3; ++k)
    for (const Message* h : {&m::col_card_price, &m::col_card_disc, &m::col_card_block})
      list.headers.push_back(format_message(*h, lang, {{MessageArg(k)}}));

  const std::string dont_change = text(m::dont_change_cell, lang);
  for (unsigned number : cell_numbers(s)) {
    const ProductCell& c = section_cell(r, s, number);
    if (c.present == kCellAbsent) continue;
    std::vector<std::string> row;
    row.push_back(cell_number_text(s, number));
    const std::u16string name = cell_name(c);
    row.push_back(name.empty() ? dont_change : utf16_to_utf8(name));
    // The best-before column reads dont_change without kEndDateGiven and disabled for date 0;
    // otherwise price_end_date is split as yymmdd into day, month and two-digit year, and
    // price_end_time as hhmmss.
    if (!(c.price_flags & kEndDateGiven)) row.push_back(dont_change);
    else if (c.price_end_date == 0) row.push_back(text(m::disabled, lang));
    else
      row.push_back(format_text("%02u.%02u.20%02u %u:%02u:%02u",
                                {{MessageArg(c.price_end_date % 100), MessageArg(c.price_end_date / 100 % 100),
                                  MessageArg(c.price_end_date / 10000), MessageArg(c.price_end_time / 10000),
                                  MessageArg(c.price_end_time / 100 % 100), MessageArg(c.price_end_time % 100)}}));
    if (has_lift(s)) {
      // lift_position 0 means not set; otherwise the stored value is one more than the millimetres
      // shown, so 121 shows as 120 mm, and lift_disabled 1 or 2 adds a pusher or spiral note.
      std::string lift = c.lift_position == 0 ? dont_change : std::to_string(c.lift_position - 1u) + " " +
                                                                  text(msg::cell::mm, lang);
      if (c.lift_disabled == 1 || c.lift_disabled == 2)
        lift += ", " + text(c.lift_disabled == 2 ? msg::cell::spiral : msg::cell::pusher, lang);
      row.push_back(std::move(lift));
    }
    // A given value is shown by its low 16 bits, 0 being shown as no; without its given bit the
    // column reads dont_change.
    auto given = [&](uint32_t value, uint32_t bit) {
      if (!(value & bit)) return dont_change;
      return (value & 0xFFFF) == 0 ? text(msg::cell::no, lang) : std::to_string(value & 0xFFFF);
    };
    row.push_back(given(c.article_id, kArticleGiven));
    row.push_back(c.priority & kPriorityGiven ? std::to_string(c.priority & 0xFF) : dont_change);
    row.push_back(given(c.icon, kIconGiven));
    row.push_back(c.fresh == 1 ? text(msg::cell::any, lang) : c.fresh == 2 ? text(msg::cell::fresh, lang) : dont_change);
    static constexpr const Message* kTaxes[] = {&msg::cell::tax_1, &msg::cell::tax_2, &msg::cell::tax_3,
                                                &msg::cell::tax_4, &msg::cell::tax_5, &msg::cell::tax_6};
    row.push_back(c.tax >= 1 && c.tax <= 6 ? text(*kTaxes[c.tax - 1], lang) : dont_change);
    const std::array<Period, 8> periods = cell_periods(c);
    for (unsigned k = 0; k < 4; ++k) {
      // Each price and each rule has its own given bit; a rule without its bit fills both its
      // discount and its blocking columns with dont_change.
      row.push_back(c.price_flags & (kPriceGiven0 << k) ? format_money(c.prices[k], env.money_decimals) : dont_change);
      if (c.price_flags & (kPriceRuleGiven0 << k)) {
        row.push_back(format_message(m::discount_with_period, lang, {{MessageArg(c.price_rules[k].discount)}}) +
                      describe_period(periods[2 * k], env.time_ranges, lang));
        row.push_back(describe_period(periods[2 * k + 1], env.time_ranges, lang));
      } else {
        row.push_back(dont_change);
        row.push_back(dont_change);
      }
    }
    list.rows.push_back(std::move(row));
    list.numbers.push_back(number);
  }
  return list;
}

// Each present cell with a given article id is compared with every later present cell; equal
// article_id values include the given bit, so the later cell has it too.
std::optional<ArticleConflict> check_same_articles(const SettingsRecord& r, PlanogramSection s) {
  const std::vector<unsigned> numbers = cell_numbers(s);
  for (size_t i = 0; i < numbers.size(); ++i) {
    const ProductCell& a = section_cell(r, s, numbers[i]);
    if (a.present == kCellAbsent || !(a.article_id & kArticleGiven)) continue;
    for (size_t j = i + 1; j < numbers.size(); ++j) {
      const ProductCell& b = section_cell(r, s, numbers[j]);
      if (b.present == kCellAbsent || b.article_id != a.article_id) continue;
      const Message* difference = nullptr;
      // Bits 0x000F and 0x00F0 of price_flags are compared whole, so cells differing in which of
      // these bits are set already differ; the values are then compared only where the first cell
      // gives them.
      const uint16_t price_bits = 0x000F, rule_bits = 0x00F0;
      bool prices_differ = (a.price_flags & price_bits) != (b.price_flags & price_bits);
      bool rules_differ = (a.price_flags & rule_bits) != (b.price_flags & rule_bits);
      for (unsigned k = 0; k < 4; ++k) {
        if ((a.price_flags & (kPriceGiven0 << k)) && a.prices[k] != b.prices[k]) prices_differ = true;
        // Rules are compared byte by byte over the whole PriceRule.
        if ((a.price_flags & (kPriceRuleGiven0 << k)) &&
            std::memcmp(&a.price_rules[k], &b.price_rules[k], sizeof(PriceRule)) != 0)
          rules_differ = true;
      }
      // Only the first difference in this order is reported: prices, icons, rules, temperature
      // condition, tax, name.
      if (prices_differ) difference = &m::same_article_prices;
      else if (a.icon != b.icon) difference = &m::same_article_icons;
      else if (rules_differ) difference = &m::same_article_rules;
      else if (a.fresh != b.fresh) difference = &m::same_article_fresh;
      else if (a.tax != b.tax) difference = &m::same_article_taxes;
      else if (cell_name(a) != cell_name(b)) difference = &m::same_article_names;
      // The first conflicting pair in cell order ends the check, with both numbers converted for
      // the message's %X.
      if (difference)
        return ArticleConflict{difference, cell_number_for_hex_message(s, numbers[i]),
                               cell_number_for_hex_message(s, numbers[j])};
    }
  }
  return std::nullopt;
}

}  // namespace mervik
