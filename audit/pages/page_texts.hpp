#pragma once
// What each page of the audit viewer shows, as texts: the tab set that the loaded
// data calls for, the fields of the form pages and the cells of the list pages.
// The viewer's widgets only display these; the tests read them without a window.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audit/reading/audit_data.hpp"
#include "common/message.hpp"

namespace mervik {

// The page kinds, numbered as the viewer has always numbered them.
enum class AuditPage : uint8_t {
  VmData = 0,
  Common = 1,
  Coins = 2,
  Bills = 3,
  Snack1 = 4,
  Snack2 = 5,
  Coffee1 = 6,
  Coffee2 = 7,
  Dates = 8,
  Events = 9,
  Powers = 10,
  Results = 11,
  Virtual = 12,
  Sales = 13,  // the chart of paid vends per product (the viewer only)
  History = 14,  // the machine's visits from the fleet history (the viewer only)
};

const Message& audit_page_title(AuditPage page);
bool is_product_page(AuditPage page);

// The tabs in their order: VM, Current data, Common audit, Coins, Bills, the product
// tabs the data has (snack 1, snack 2, coffee 1, coffee 2, virtual) followed by Sales
// when there is any, Errors, Power boards, Summary.
std::vector<AuditPage> audit_tabs(const AuditData& data);

// The file name behind the last '\' or '/'.
std::string_view file_name_part(std::string_view path);
// "Mervik VM audit", or "Mervik VM audit (file NAME)" once a file is loaded.
std::string audit_window_title(std::string_view file_name, uint8_t language_index);

// A form page: groups of labelled read-only fields; a group without a title has no frame.
struct PageField {
  std::string label;
  std::string value;
};
struct PageGroup {
  std::string title;
  std::vector<PageField> fields;
};
using PageForm = std::vector<PageGroup>;

// A list page: column headers and rows of cells.
struct PageList {
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
};

PageForm vm_data_form(const AuditData& data, uint8_t language_index);
PageForm dates_form(const AuditData& data, uint8_t language_index);
PageForm powers_form(const AuditData& data, uint8_t language_index);

PageList common_list(const AuditData& data, uint8_t language_index);
PageList coins_list(const AuditData& data, uint8_t language_index);
PageList bills_list(const AuditData& data, uint8_t language_index);
PageList events_list(const AuditData& data, uint8_t language_index);
PageList results_list(const AuditData& data, uint8_t language_index);

// The products of one product page; blocked products only with `show_blocked`,
// products without a name only with `show_unnamed`.
struct ProductFilter {
  bool show_blocked = false;
  bool show_unnamed = true;
};
PageList products_list(const AuditData& data, AuditPage page, ProductFilter filter, uint8_t language_index);

// The products of a product page, indexed as the file numbers them (empty for other pages).
std::span<const ProductEntry> section_products(const AuditData& data, AuditPage page);
// The virtual product T among the virtual products.
inline constexpr size_t kTerminalIndex = 4;
// A product's cell as its page shows it: snack cells "10" to "8B", coffee selections
// "1" to "32", the virtual products "99" to "96" and "T".
std::string product_cell_name(AuditPage page, size_t index);
// A product's name as read ("-TERMINAL-" for T); empty when the file gives none.
std::string product_name(const ProductEntry& product, AuditPage page, size_t index, uint8_t language_index);

}  // namespace mervik
