/*
 * Builds the combo page's row list once and hands out a view of it. The rows run in three columns,
 * and each row with a Step carries the storing order listed at that enum.
 */
#include "configurator/catalogue/combo_page_rows.hpp"

#include <vector>

#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/combo_form.hpp"
#include "configurator/catalogue/combo_messages.hpp"

namespace mervik {

namespace {

namespace m = msg::combo;
using namespace form;

// Binds a ComboForm member to the field name its row is known by.
#define COMBO_BOUND(member, name) ::mervik::form::Bound{MERVIK_FIELD(::mervik::ComboForm, member), name}

// Enable stores 0 or 1, the range that combo_form_of shows.
constexpr Item kEnableItems[] = {dont_change_item(msg::shell::dont_change, kFormDontChange8),
                                 pick(msg::shell::choice_disable, 0), pick(msg::shell::choice_enable, 1)};
// Set on the coffee button takes a number in 1..16, and Disable stores 0.
constexpr Item kButtonItems[] = {dont_change_item(msg::shell::dont_change, kFormDontChange8),
                                 pick(msg::shell::choice_disable, 0), set_item(msg::cell::set_colon)};
// For the icon, No stores 0 and Set takes 1..65535; don't change uses the 32-bit marker.
constexpr Item kIconItems[] = {dont_change_item(msg::shell::dont_change, kFormDontChange32), pick(msg::cell::no, 0),
                               set_item(msg::cell::set_colon)};

// Storing order: enable, coffee button, components, name, best before date, icon, prices.
enum Step : uint8_t { kEnable = 1, kButton, kComponents, kName, kDate, kIcon };

std::vector<Row> make_rows() {
  std::vector<Row> rows;
  rows.push_back(hook(kHookComboNumber));
  rows.push_back(choice(m::enable, COMBO_BOUND(enabled, "combo_enabled"), kEnableItems).in_columns(3).at_step(kEnable));
  rows.push_back(choice_set(m::coffee_button, COMBO_BOUND(coffee_button, "combo_coffee_button"), kButtonItems,
                            Kind::Number, 1, 16, m::incorrect_button)
                     .in_columns(3)
                     .at_step(kButton));
  rows.push_back(display_text(msg::cell::name, COMBO_BOUND(cell.name, "name"), 20, msg::cell::name_too_long,
                              msg::cell::name_bad_symbols)
                     .at_step(kName));
  for (int i = 0; i < 4; ++i) rows.push_back(hook(kHookComponent0 + i).at_step(kComponents));
  // The first column holds the number, enable, button, name and components; the second holds best
  // before, icon and lists 0 and 1; the third holds lists 2 and 3.
  rows.push_back(column());
  rows.push_back(hook(kHookBestBefore).at_step(kDate));
  rows.push_back(choice_set(m::icon, COMBO_BOUND(cell.icon, "icon"), kIconItems, Kind::Number, 1, 65535,
                            msg::cell::incorrect_icon)
                     .at_step(kIcon));
  add_price_list_rows(rows, 0);
  add_price_list_rows(rows, 1);
  rows.push_back(column());
  add_price_list_rows(rows, 2);
  add_price_list_rows(rows, 3);
  return rows;
}

}  // namespace

std::span<const Row> combo_page_rows() {
  // Built on the first call and kept for the program's life, so the returned span stays valid.
  static const std::vector<Row> rows = make_rows();
  return rows;
}

}  // namespace mervik
