// The list pages: each planogram cell as its cell dialog shows it, each combo product as
// the combo page does, each recipe as the recipe list does.
#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "common/display_charset.hpp"
#include "configurator/catalogue/cell_dialog_rows.hpp"
#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/combo_form.hpp"
#include "configurator/catalogue/combo_messages.hpp"
#include "configurator/catalogue/combo_page_rows.hpp"
#include "configurator/catalogue/planogram.hpp"
#include "configurator/catalogue/recipe_text.hpp"
#include "configurator/catalogue/planogram_messages.hpp"
#include "configurator/listing/hook_listing.hpp"
#include "configurator/listing/listing_messages.hpp"
#include "configurator/listing/row_listing.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/soluble_names.hpp"

namespace mervik::listing {

namespace {

namespace c = msg::cell;
using Type = SettingValue::Type;

// "2024-12-31 23:59:00" for the best-before date, or "Disable".
void best_before(const CellForm& form, const Scope& scope, std::vector<ListedSetting>& out) {
  if (form.end_choice == kFormDontChange8) return;
  std::string shown = scope.text(msg::shell::choice_disable);
  SettingValue value = flag_value(false);
  if (form.end_choice == kEndDateSet) {
    char date[40];
    std::snprintf(date, sizeof date, "20%02u-%02u-%02u %s", form.end_date / 10000 % 100, form.end_date / 100 % 100,
                  form.end_date % 100, time_text(form.end_time).c_str());
    shown = date;
    value = text_value(Type::Text, shown);
  }
  add(out, scope, "best_before", scope.text(c::best_before), shown, value);
}

// The discount and blocking periods of price list k, beside its discount.
void periods(const CellForm& form, unsigned k, const Scope& scope, std::vector<ListedSetting>& out) {
  if (form.discount[k] == kFormDontChange16) return;
  const std::string list = std::to_string(k);
  add(out, scope, "discount_period_" + list, scope.text(c::discounts),
      describe_period(form.periods[2 * k], scope.record.time.time_ranges, scope.language),
      integer_value(form.periods[2 * k].zones << 8 | form.periods[2 * k].days));
  add(out, scope, "blocking_period_" + list, scope.text(c::blockings),
      describe_period(form.periods[2 * k + 1], scope.record.time.time_ranges, scope.language),
      integer_value(form.periods[2 * k + 1].zones << 8 | form.periods[2 * k + 1].days));
}

// The rows of a cell's form, its best-before date and periods; the box titles of the
// dialog come after the cell's own ("Cell 1A / Cash / Set price").
// `skip`: the fields shown elsewhere; `hooks`: whether the date and periods are listed.
void describe_cell_rows(std::span<const form::Row> rows, const CellForm& form, const Scope& cell_scope,
                        std::vector<ListedSetting>& out, const std::vector<uint32_t>& skip = {}, bool hooks = true) {
  Scope scope = cell_scope;
  scope.base = &form;
  scope.section = 0;
  for (const form::Row& row : rows) {
    if ((!hooks && row.kind == form::Kind::Hook) ||
        (row.bound.field.width != 0 && std::find(skip.begin(), skip.end(), row.bound.field.offset) != skip.end()))
      continue;
    switch (row.kind) {
      case form::Kind::BoxBegin:
        scope.box = cell_scope.box + " / " + scope.text(*row.label);
        break;
      case form::Kind::BoxEnd:
        scope.box = cell_scope.box;
        break;
      case form::Kind::Hook:
        if (row.hook == kHookBestBefore) best_before(form, scope, out);
        if (row.hook >= kHookPeriods0 && row.hook <= kHookPeriods3)
          periods(form, static_cast<unsigned>(row.hook - kHookPeriods0), scope, out);
        break;
      default:
        describe_row(row, scope, out);
        break;
    }
  }
}

// The fields the combo page binds: the cell dialog shows the rest of a combo's cell.
std::vector<uint32_t> bound_offsets(std::span<const form::Row> rows) {
  std::vector<uint32_t> offsets;
  for (const form::Row& row : rows)
    if (row.bound.field.width != 0) offsets.push_back(row.bound.field.offset);
  return offsets;
}

void planogram(PlanogramSection section, const Scope& scope, std::vector<ListedSetting>& out) {
  // Cells left out of the planogram: kept, or blocked on the machine.
  if (scope.record.products.section_flags & section_flag(section))
    add(out, scope, "products.empty_cells", scope.text(msg::planogram::not_specified),
        scope.text(msg::shell::choice_disable), flag_value(true));
  for (unsigned number : cell_numbers(section)) {
    const ProductCell& cell = section_cell(scope.record, section, number);
    if (!cell.present) continue;
    const CellForm form = cell_form_of(cell);
    const std::string cell_text = cell_number_text(section, number);
    Scope cell_scope = scope;
    cell_scope.box = without_colon(scope.text(c::cell_number)) + " " + cell_text;
    cell_scope.key_prefix = "cell_" + cell_text + ".";
    const size_t before = out.size();
    describe_cell_rows(cell_dialog_rows(!section.hot, false), form, cell_scope, out);
    // A cell in the planogram whose every value is "don't change" still has its line.
    if (out.size() == before)
      add(out, cell_scope, "present", "", scope.text(msg::shell::dont_change), flag_value(true));
  }
}

const Message* const kComponentTitles[] = {&msg::combo::first, &msg::combo::second, &msg::combo::third,
                                           &msg::combo::fourth};

void combos(const Scope& scope, std::vector<ListedSetting>& out) {
  for (unsigned combo = 0; combo < 4; ++combo) {
    const ComboForm form = combo_form_of(scope.record, combo);
    Scope combo_scope = scope;
    combo_scope.box = without_colon(scope.text(msg::combo::number)) + " " + std::to_string(combo + 1);
    combo_scope.key_prefix = "combo_" + std::to_string(combo + 1) + ".";
    combo_scope.base = &form;
    combo_scope.section = 0;
    std::vector<ListedSetting> rows;
    for (const form::Row& row : combo_page_rows()) {
      if (row.kind == form::Kind::Hook && row.hook >= kHookComponent0 && row.hook < kHookComponent0 + 4) {
        const auto i = static_cast<size_t>(row.hook - kHookComponent0);
        const Component part = shown_component(scope.record.machine.combo_products[combo][i], static_cast<unsigned>(i));
        if (part.kind == ComponentKind::DontChange) continue;
        std::string shown = combo_scope.text(component_kind_label(part.kind));
        if (part.kind != ComponentKind::No) shown += " " + cell_number_text(section_of(part.kind), part.number);
        add(rows, combo_scope, "component_" + std::to_string(i + 1), combo_scope.text(*kComponentTitles[i]), shown,
            text_value(Type::Text, shown));
      }
    }
    // The cell part of the page (prices, periods, date) is the cell dialog's.
    std::vector<ListedSetting> cell;
    describe_cell_rows(combo_page_rows(), form.cell, combo_scope, cell);
    // What a file carries of a combo beyond the page: article, priority, fresh, tax.
    static const std::vector<uint32_t> on_page = bound_offsets(combo_page_rows());
    describe_cell_rows(cell_dialog_rows(false, false), form.cell, combo_scope, cell, on_page, false);
    if (rows.empty() && cell.empty()) continue;
    out.insert(out.end(), rows.begin(), rows.end());
    out.insert(out.end(), cell.begin(), cell.end());
  }
}

// One line per column of the recipe list, under the drink's cell number.
void recipes(unsigned hot, const Scope& scope, std::vector<ListedSetting>& out) {
  const TextList list = recipe_list(scope.record, hot, builtin_soluble_names(scope.language), scope.language);
  for (size_t r = 0; r < list.rows.size(); ++r) {
    Scope drink = scope;
    drink.box = list.rows[r].empty() ? std::string() : list.headers[0] + " " + list.rows[r][0];
    drink.key_prefix = "drink_" + std::to_string(list.numbers[r]) + ".";
    for (size_t column = 1; column < list.rows[r].size() && column < list.headers.size(); ++column)
      add(out, drink, "column_" + std::to_string(column), list.headers[column], list.rows[r][column],
          text_value(Type::Text, list.rows[r][column]));
  }
}

// The token product: the printer page sets its tax; the rest a file may carry is
// listed with the tokens.
void token_product(const Scope& scope, std::vector<ListedSetting>& out) {
  const ProductCell& cell = scope.record.products.token_cell;
  if (!cell.present) return;
  const CellForm form = cell_form_of(cell);
  Scope token = scope;
  token.box = scope.text(msg::listing::token_product);
  token.key_prefix = "token_product.";
  const std::vector<uint32_t> shown_elsewhere = {static_cast<uint32_t>(offsetof(CellForm, tax))};
  describe_cell_rows(cell_dialog_rows(false, false), form, token, out, shown_elsewhere);
}

}  // namespace

void describe_after_form(int page, const Scope& scope, std::vector<ListedSetting>& out) {
  if (page == kTokensPage) token_product(scope, out);
}

bool describes_page(int page) {
  switch (page) {
    case kSnack1PlanogramPage:
    case kSnack2PlanogramPage:
    case kCoffee1PlanogramPage:
    case kCoffee2PlanogramPage:
    case kCoffee1RecipesPage:
    case kCoffee2RecipesPage:
    case kComboPage:
      return true;
    default:
      return false;
  }
}

void describe_page(int page, const Scope& scope, std::vector<ListedSetting>& out) {
  switch (page) {
    case kSnack1PlanogramPage:
      return planogram({false, 0}, scope, out);
    case kSnack2PlanogramPage:
      return planogram({false, 1}, scope, out);
    case kCoffee1PlanogramPage:
      return planogram({true, 0}, scope, out);
    case kCoffee2PlanogramPage:
      return planogram({true, 1}, scope, out);
    case kCoffee1RecipesPage:
      return recipes(0, scope, out);
    case kCoffee2RecipesPage:
      return recipes(1, scope, out);
    case kComboPage:
      return combos(scope, out);
    default:
      return;
  }
}

}  // namespace mervik::listing
