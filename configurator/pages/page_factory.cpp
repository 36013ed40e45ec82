#include "configurator/pages/page_factory.hpp"

#include "configurator/pages/machine_page.hpp"
#include "configurator/shell/page_table.hpp"

namespace mervik {

Page* create_settings_page(int number, PageContext& context) {
  switch (number) {
    case kMachinePage: return new MachinePage(context);
    default: return nullptr;
  }
}

bool settings_page_exists(int number) { return number == kMachinePage; }

}  // namespace mervik
