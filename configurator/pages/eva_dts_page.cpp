/*
 * Builds the EVA-DTS page entirely from its row form, with no hooks of its own.
 */
#include "configurator/pages/eva_dts_page.hpp"

#include "configurator/pages/eva_dts_page_rows.hpp"

namespace mervik {

EvaDtsPage::EvaDtsPage(PageContext& context) : RowPage(kEvaDtsPage, context, eva_dts_page_form()) { build(); }

}  // namespace mervik
