// Reads arbitrary bytes as an audit file, answering every question Yes, and makes
// every page text the viewer could show from what was loaded, and its sales list, in a
// language chosen by the input: whatever a file holds, the pages never fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_reader.hpp"
#include "audit/sales/sales_listing.hpp"

namespace {
class YesPrompter : public mervik::Prompter {
 public:
  mervik::Answer ask_continue(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
  mervik::Answer ask_once_only(const mervik::Message&, mervik::MessageArgs) override { return mervik::Answer::Yes; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mervik;
  static auto audit = std::make_unique<AuditData>();
  YesPrompter prompter;
  DtsReader reader(data, size);
  (void)load_audit(reader, prompter, *audit);  // a refused load still leaves what was read
  const uint8_t lang = size > 0 ? data[0] % 4 : kEnglish;
  (void)vm_data_form(*audit, lang);
  (void)dates_form(*audit, lang);
  (void)powers_form(*audit, lang);
  (void)common_list(*audit, lang);
  (void)coins_list(*audit, lang);
  (void)bills_list(*audit, lang);
  (void)events_list(*audit, lang);
  (void)results_list(*audit, lang);
  for (AuditPage page : audit_tabs(*audit))
    if (is_product_page(page)) (void)products_list(*audit, page, {true, true}, lang);
  // The sales list of the file, as CSV and as a table.
  const MachineSales sales = machine_sales(*audit, lang);
  std::string csv;
  append_sales_csv_header(csv, lang);
  append_sales_csv_rows(csv, sales, lang);
  (void)sales_table({&sales, 1}, lang);
  return 0;
}
