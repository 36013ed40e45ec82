/*
 * Builds the cell dialog's row tables once and hands out read-only views of them. make_rows lays
 * the groups out in display order, splits them into columns with column(), and tags each row with
 * a Step. Storing follows the Step order (cell, name, date, icon, article, priority, lift,
 * prices), not a row's place on screen. Each price list adds the same five rows through
 * add_price_list_rows. cell_dialog_rows keeps the four snack and wide combinations in a static
 * table.
 */
#include "configurator/catalogue/cell_dialog_rows.hpp"

#include <vector>

#include "configurator/catalogue/cell_form.hpp"
#include "configurator/catalogue/cell_messages.hpp"

namespace mervik {

namespace {

namespace m = msg::cell;
using namespace form;

// Pairs a CellForm member with the name its row goes by.
#define CELL_BOUND(member, name) ::mervik::form::Bound{MERVIK_FIELD(::mervik::CellForm, member), name}

// Article and icon use the 32-bit "don't change" value of their CellForm fields and 0 for "No".
// Their "Set:" item takes a number that choice_set checks against 1..65535.
constexpr Item kArticleItems[] = {dont_change_item(msg::shell::dont_change, kFormDontChange32), pick(m::no, 0),
                                  set_item(m::set_colon)};
constexpr Item kIconItems[] = {dont_change_item(msg::shell::dont_change, kFormDontChange32), pick(m::no, 0),
                               set_item(m::set_colon)};
// These three CellForm fields are one byte wide and read 0 as "don't change", so their "don't
// change" item carries 0 and the real choices start at 1. In the lift usage list, spiral is 2 and
// pusher 1, matching CellForm::lift_usage.
constexpr Item kFreshItems[] = {dont_change_item(msg::shell::dont_change, 0), pick(m::any, 1), pick(m::fresh, 2)};
constexpr Item kLiftUsageItems[] = {dont_change_item(msg::shell::dont_change, 0), pick(m::spiral, 2),
                                    pick(m::pusher, 1)};
// The tax list maps straight onto CellForm::tax: 0 is "don't change" and 1 to 6 are the rates.
constexpr Item kTaxItems[] = {dont_change_item(m::tax_dont_change, 0), pick(m::tax_1, 1), pick(m::tax_2, 2),
                              pick(m::tax_3, 3), pick(m::tax_4, 4), pick(m::tax_5, 5), pick(m::tax_6, 6)};

// Storing order: cell, name, best before date, icon, article, priority, lift, prices.
enum Step : uint8_t { kCell = 1, kName, kDate, kIcon, kArticle, kPriority, kLift, kPrices, kRest };

}  // namespace

// k must be 0..3, the size of every table below, and picks the same position in each.
void add_price_list_rows(std::vector<Row>& rows, unsigned k) {
  static constexpr const Message* kTitles[] = {&m::cash, &m::card1, &m::card2, &m::card3};
  static constexpr const Message* kNames[] = {&m::cash_price, &m::card1_price, &m::card2_price, &m::card3_price};
  static constexpr const Message* kErrors[] = {&m::incorrect_cash_discount, &m::incorrect_card1_discount,
                                               &m::incorrect_card2_discount, &m::incorrect_card3_discount};
  static constexpr Bound kPriceFields[] = {CELL_BOUND(prices[0], "cash_price"), CELL_BOUND(prices[1], "card1_price"),
                                      CELL_BOUND(prices[2], "card2_price"), CELL_BOUND(prices[3], "card3_price")};
  static constexpr Bound kDiscounts[] = {CELL_BOUND(discount[0], "cash_discount"),
                                         CELL_BOUND(discount[1], "card1_discount"),
                                         CELL_BOUND(discount[2], "card2_discount"),
                                         CELL_BOUND(discount[3], "card3_discount")};
  rows.push_back(box(*kTitles[k]));
  rows.push_back(money(m::set_price, kPriceFields[k], *kNames[k]).at_step(kPrices));
  // The discount is a percentage from 0 to 200. The 100 it shows when unset is the value with
  // which price_after_discount leaves a price unchanged.
  rows.push_back(number(m::set_discounts, kDiscounts[k], 0, 200, kFormDontChange16, *kErrors[k])
                     .with_unit(m::percent)
                     .unset_shows(100)
                     .at_step(kPrices));
  // kHookPeriods0 to kHookPeriods3 are consecutive, so adding k reaches this list's hook.
  rows.push_back(hook(kHookPeriods0 + static_cast<int>(k)).at_step(kPrices));
  rows.push_back(box_end());
}

namespace {

std::vector<Row> make_rows(bool snack, bool wide) {
  // Narrow (PRODDIALOG): the cell | its options and cash, card 1 | cards 2 and 3.
  // Wide (PRODDIALOG_HORIZ): the cell | its options | cash, card 1 | cards 2 and 3.
  std::vector<Row> rows;
  // kCell is the first step, so the cell number is stored before every other group.
  rows.push_back(hook(kHookCellNumber).at_step(kCell));
  rows.push_back(display_text(m::name, CELL_BOUND(name, "name"), 20, m::name_too_long, m::name_bad_symbols)
                     .at_step(kName));
  // The product picker shares the name's step, the field it can fill in.
  rows.push_back(hook(kHookSelectProduct).at_step(kName));
  rows.push_back(hook(kHookBestBefore).at_step(kDate));
  rows.push_back(choice_set(m::article, CELL_BOUND(article, "article"), kArticleItems, Kind::Number, 1, 65535,
                            m::incorrect_article)
                     .at_step(kArticle));
  // The dictionary check runs in the same step as the article field it checks.
  rows.push_back(hook(kHookArticleCheck).at_step(kArticle));
  rows.push_back(box(m::priority_group));
  rows.push_back(number(m::set_priority, CELL_BOUND(priority, "priority"), 0, 255, kFormDontChange16,
                        m::incorrect_priority)
                     .at_step(kPriority));
  rows.push_back(box_end());
  // The icon rows sit after the priority box on screen but carry kIcon, which is stored before
  // kArticle and kPriority.
  rows.push_back(choice_set(m::icon, CELL_BOUND(icon, "icon"), kIconItems, Kind::Number, 1, 65535, m::incorrect_icon)
                     .at_step(kIcon));
  rows.push_back(hook(kHookIconNames).at_step(kIcon));
  rows.push_back(hook(kHookIconCheck).at_step(kIcon));
  rows.push_back(column());
  // Temperature and tax carry kRest, the last step, so they are stored after the prices.
  rows.push_back(choice(m::temperature, CELL_BOUND(fresh, "fresh"), kFreshItems).at_step(kRest));
  rows.push_back(list(m::tax, CELL_BOUND(tax, "tax"), kTaxItems, m::tax).at_step(kRest));
  // Only snack sections get the lift position and lift usage rows.
  if (snack) {
    rows.push_back(box(m::lift));
    rows.push_back(number(m::set_position, CELL_BOUND(lift_position, "lift_position"), 0, 30000, kFormDontChange16,
                          m::incorrect_lift)
                       .with_unit(m::mm)
                       .at_step(kLift));
    rows.push_back(box_end());
    rows.push_back(choice(m::lift_usage, CELL_BOUND(lift_usage, "lift_usage"), kLiftUsageItems).at_step(kLift));
  }
  // Only the wide layout breaks here, which gives cash and card 1 a column of their own.
  if (wide) rows.push_back(column());
  add_price_list_rows(rows, 0);
  add_price_list_rows(rows, 1);
  rows.push_back(column());
  add_price_list_rows(rows, 2);
  add_price_list_rows(rows, 3);
  return rows;
}

}  // namespace

// The tables are built on the first call. The two bools index them as 0 or 1, and the span points
// into static storage that lasts until the program ends.
std::span<const Row> cell_dialog_rows(bool snack, bool wide) {
  static const std::vector<Row> tables[2][2] = {{make_rows(false, false), make_rows(false, true)},
                                                {make_rows(true, false), make_rows(true, true)}};
  return tables[snack][wide];
}

}  // namespace mervik
