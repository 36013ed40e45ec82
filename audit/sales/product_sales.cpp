/*
 * Gathers a machine's sales from its audit data: the serial, machine number, audit date and time
 * and the decimal point, then one entry per listed product of every audit tab. Each entry takes
 * the cash price from price block kCashPriceBlock and the four paid-vend counters named by
 * kPaidVendSlots. Counters that were never read stay empty, so callers can show them apart from
 * zero.
 */
#include "audit/sales/product_sales.hpp"

#include "audit/reading/audit_format.hpp"
#include "audit/reading/product_counters.hpp"

namespace mervik {

namespace {

// An unset slot gives an empty optional, so a missing counter is not shown as 0.
template <size_t N>
std::optional<uint32_t> counter(const Counters<N>& c, size_t slot) {
  return c.has(slot) ? std::optional<uint32_t>(c.value[slot]) : std::nullopt;
}

}  // namespace

std::string MachineSales::money(std::optional<uint32_t> amount) const {
  return amount ? format_money(*amount, decimal_point) : std::string();
}

MachineSales machine_sales(const AuditData& d, uint8_t lang) {
  MachineSales sales;
  sales.serial = machine_text(d.vm_serial);
  sales.vm_number = machine_text(d.vm_number);
  sales.date = counter(d.dates, dates::EA302);
  sales.time = counter(d.dates, dates::EA303);
  sales.decimal_point = d.decimal_point;
  for (AuditPage page : audit_tabs(d)) {
    std::span<const ProductEntry> products = section_products(d, page);
    for (size_t i = 0; i < products.size(); ++i) {
      const ProductEntry& p = products[i];
      // Undefined products are skipped, but i still counts them, so the cell names keep their
      // product numbers.
      if (p.status == kProductUndefined) continue;
      // Block 0 of the product's price lists holds the cash price.
      const Counters<price::kCount>& cash = p.blocks[kCashPriceBlock];
      sales.products.push_back({page, product_cell_name(page, i), product_name(p, page, i, lang),
                                counter(cash, price::Price), counter(p.counts, kPaidVendSlots.res_count),
                                counter(p.counts, kPaidVendSlots.res_value), counter(p.counts, kPaidVendSlots.tot_count),
                                counter(p.counts, kPaidVendSlots.tot_value)});
    }
  }
  return sales;
}

}  // namespace mervik
