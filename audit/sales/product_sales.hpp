#pragma once
// What a machine sold, product by product: the numbers of the product pages (paid
// vends and cash price), with the machine and the audit date, for the sales list of
// many files and the viewer's sales chart.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_data.hpp"

namespace mervik {

struct ProductSales {
  AuditPage section;                // the product page that shows the product
  std::string product;              // its cell as that page shows it ("1A", "5", "99", "T")
  std::string name;                 // as read ("-TERMINAL-" for T); empty when unnamed
  std::optional<uint32_t> price;    // cash price, smallest currency unit
  std::optional<uint32_t> res_count, res_value;  // paid vends since the last reset
  std::optional<uint32_t> tot_count, tot_value;  // paid vends in total
};

struct MachineSales {
  std::string serial;     // ID101 or CB101, as read; empty when absent
  std::string vm_number;  // ID106
  std::optional<uint32_t> date, time;  // EA302 and EA303 as stored
  uint8_t decimal_point;  // ID401, 0 to 3, else no decimal point
  std::vector<ProductSales> products;

  // An amount in currency units with the file's decimal point ("12.50"), as the
  // pages and the workbook write it; empty when absent.
  std::string money(std::optional<uint32_t> amount) const;
};

// One entry per defined or blocked product of every product page the data has, in
// page order and then product-number order.
MachineSales machine_sales(const AuditData& data, uint8_t language_index);

}  // namespace mervik
