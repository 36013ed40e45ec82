// The product pages (one per product section) and the errors page.
#include <cstdio>
#include <span>

#include "audit/pages/page_cells.hpp"
#include "audit/pages/page_messages.hpp"
#include "audit/pages/page_texts.hpp"
#include "audit/reading/product_counters.hpp"

namespace mervik {

namespace m = msg::page;
using namespace cells;

namespace {

// "count (value) / count (value)", resettable then total; an absent one is "-".
template <size_t N>
std::string counter_cell(const Counters<N>& c, size_t res_count, size_t res_value, size_t tot_count,
                         size_t tot_value, uint8_t decimal_point) {
  // Count and value are checked apart, so a half can show a count with a "-" value; with the
  // resettable count 5, its value absent and both totals absent, the cell is "5 (-) / - (-)".
  auto count = [&](size_t s) { return c.has(s) ? number(c.value[s]) : std::string("-"); };
  auto value = [&](size_t s) { return c.has(s) ? format_money(c.value[s], decimal_point) : std::string("-"); };
  return count(res_count) + " (" + value(res_value) + ") / " + count(tot_count) + " (" + value(tot_value) + ")";
}

struct ProductColumn {
  const Message* header;
  uint8_t res_count, res_value, tot_count, tot_value;
};

using namespace product;
// Both the header loop and the row loop in products_list walk this table, so its order sets the
// column order of both. Each entry gives the resettable count and value slots before the total
// ones.
const ProductColumn kCounterColumns[] = {
    {&m::col_paid_vends, kPaidVendSlots.res_count, kPaidVendSlots.res_value, kPaidVendSlots.tot_count,
     kPaidVendSlots.tot_value},
    {&m::col_discounts, PA207, PA208, PA205, PA206},
    {&m::col_surcharges, PA211, PA212, PA209, PA210}, {&m::col_tests, PA303, PA304, PA301, PA302},
    {&m::col_free, PA403, PA404, PA401, PA402},       {&m::col_mixed_cash, PA803, PA804, PA801, PA802},
};

std::string block_cell(const Counters<price::kCount>& block, uint8_t decimal_point) {
  return counter_cell(block, price::ResCount, price::ResValue, price::TotCount, price::TotValue, decimal_point);
}

// Shows only the block's price slot as money, or "-" when the price list gave no price.
std::string price_cell(const Counters<price::kCount>& block, uint8_t decimal_point) {
  return block.has(price::Price) ? format_money(block.value[price::Price], decimal_point) : std::string("-");
}

}  // namespace

// The products of a page, indexed as the file numbers them.
std::span<const ProductEntry> section_products(const AuditData& d, AuditPage page) {
  // These are the same five pages is_product_page accepts. Any other page gets an empty span, so
  // products_list then returns headers and no rows.
  switch (page) {
    case AuditPage::Snack1: return d.snack[0];
    case AuditPage::Snack2: return d.snack[1];
    case AuditPage::Coffee1: return d.coffee[0];
    case AuditPage::Coffee2: return d.coffee[1];
    case AuditPage::Virtual: return d.virtual_products;
    default: return {};
  }
}

// Snack indices are shifted by 16 and printed in hex, so index 0 gives "10" and index 27 gives 43,
// "2B". Virtual indices count down from 99, so index 3 gives "96" and the terminal index 4 gives
// "T". Coffee indices are one-based, so index 0 gives "1".
std::string product_cell_name(AuditPage page, size_t index) {
  char buffer[8];
  if (page == AuditPage::Snack1 || page == AuditPage::Snack2)
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(index + 16));
  else if (page == AuditPage::Virtual)
    return index == kTerminalIndex ? "T" : std::to_string(99 - index);  // B1 to B4 are 99 to 96
  else
    std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(index + 1));
  return buffer;
}

// Only the terminal virtual product gets a translated fixed name; every other name is converted
// from the stored UTF-16 and can be empty.
std::string product_name(const ProductEntry& p, AuditPage page, size_t index, uint8_t lang) {
  if (page == AuditPage::Virtual && index == kTerminalIndex) return text(msg::audit_terminal, lang);
  return wide_text(p.name);
}

PageList products_list(const AuditData& d, AuditPage page, ProductFilter filter, uint8_t lang) {
  PageList list;
  list.headers = {text(m::col_cell, lang), text(m::col_name, lang), text(m::col_status, lang),
                  text(m::col_last_vend, lang)};
  for (const ProductColumn& c : kCounterColumns) list.headers.push_back(text(*c.header, lang));
  list.headers.push_back(text(m::col_cash_price, lang));
  list.headers.push_back(text(m::col_cash_vends, lang));
  // These headers, three per user group, must stay in the order of the group loop below, which
  // pushes one price cell and two block cells per group.
  for (unsigned group = 1; group <= 3; ++group) {
    list.headers.push_back(text(m::col_group_price, lang, {MessageArg(group)}));
    list.headers.push_back(text(m::col_group_cards1, lang, {MessageArg(group)}));
    list.headers.push_back(text(m::col_group_cards2, lang, {MessageArg(group)}));
  }

  std::span<const ProductEntry> products = section_products(d, page);
  for (size_t i = 0; i < products.size(); ++i) {
    const ProductEntry& p = products[i];
    // Undefined slots are never listed. Blocked and unnamed products are then hidden unless the
    // filter asks for them.
    if (p.status == kProductUndefined) continue;
    bool blocked = p.status == kProductBlocked;
    std::string name = product_name(p, page, i, lang);
    if (blocked && !filter.show_blocked) continue;
    if (name.empty() && !filter.show_unnamed) continue;

    std::vector<std::string> row;
    row.reserve(list.headers.size());
    row.push_back(product_cell_name(page, i));
    row.push_back(name.empty() ? no_data(lang) : name);
    row.push_back(text(blocked ? msg::audit_status_blocked : msg::audit_status_ok, lang));
    // The last vend date and time are passed with their own presence bits, so either can show
    // without the other.
    row.push_back(format_audit_date(p.counts.has(PA501), p.counts.value[PA501], p.counts.has(PA502),
                                    p.counts.value[PA502], lang));
    for (const ProductColumn& c : kCounterColumns)
      row.push_back(counter_cell(p.counts, c.res_count, c.res_value, c.tot_count, c.tot_value, d.decimal_point));
    row.push_back(price_cell(p.blocks[kCashPriceBlock], d.decimal_point));
    row.push_back(block_cell(p.blocks[kCashPriceBlock], d.decimal_point));
    // Group g reads block g for cashless 1 and block g + 3 for cashless 2, so group 2 uses blocks
    // 2 and 5.
    for (size_t group = 1; group <= 3; ++group) {
      // One price per user group: the cashless 1 price list's, else the cashless 2 one's.
      const Counters<price::kCount>& priced =
          p.blocks[group].has(price::Price) ? p.blocks[group] : p.blocks[group + 3];
      row.push_back(price_cell(priced, d.decimal_point));
      row.push_back(block_cell(p.blocks[group], d.decimal_point));
      row.push_back(block_cell(p.blocks[group + 3], d.decimal_point));
    }
    list.rows.push_back(std::move(row));
  }
  return list;
}

PageList events_list(const AuditData& d, uint8_t lang) {
  PageList list;
  list.headers = {text(m::col_error, lang), text(m::col_last_error_date, lang), text(m::col_errors_count, lang),
                  text(m::col_actuality, lang)};
  // Every event slot is visited, and only entries marked seen become rows, in slot order. Their
  // date, time, count and actuality each rest on their own flag bit.
  for (size_t e = 0; e < kEventCount; ++e) {
    const EventEntry& event = d.events[e];
    if (!(event.flags & kEventSeen)) continue;
    list.rows.push_back({format_event_text(static_cast<unsigned>(e), lang),
                         format_audit_date(event.flags & kEventHasDate, event.date, event.flags & kEventHasTime,
                                           event.time, lang),
                         event.flags & kEventHasCount ? number(event.count) : no_data(lang),
                         text(event.flags & kEventActual ? msg::audit_actual : msg::audit_obsolete, lang)});
  }
  return list;
}

}  // namespace mervik
