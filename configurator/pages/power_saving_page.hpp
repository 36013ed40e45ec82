#pragma once
// The power-saving page: its rows alone (power_saving_page_rows.cpp).
#include "configurator/shell/row_page.hpp"

namespace mervik {

class PowerSavingPage : public RowPage {
  Q_OBJECT
 public:
  explicit PowerSavingPage(PageContext& context);
};

}  // namespace mervik
