#pragma once
// The EVA-DTS page: its rows alone (eva_dts_page_rows.cpp).
#include "configurator/shell/row_page.hpp"

namespace mervik {

class EvaDtsPage : public RowPage {
  Q_OBJECT
 public:
  explicit EvaDtsPage(PageContext& context);
};

}  // namespace mervik
