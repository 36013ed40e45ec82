#include "configurator/pages/page_forms.hpp"

#include "configurator/pages/machine_page_rows.hpp"

namespace mervik {

std::span<const form::PageForm* const> row_page_forms() {
  static const form::PageForm* const forms[] = {&machine_page_form()};
  return forms;
}

}  // namespace mervik
