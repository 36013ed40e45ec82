#pragma once
// The product cells of one planogram section as the planogram page lists them: the
// cell numbers a section has, the row texts, and the rule that cells of one article
// agree on prices, icons, rules, temperature condition, tax and name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/message.hpp"
#include "configurator/catalogue/period_text.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik {

// Snack section 0/1 (cells 10..8B hexadecimal) or hot section 0/1 (drinks 1..32).
struct PlanogramSection {
  bool hot = false;
  unsigned index = 0;
};

// Whether a number is a cell of the section: a snack code with row 1..8 and column
// 0..B, a drink 1..32.
bool valid_cell_number(PlanogramSection s, unsigned number);
std::vector<unsigned> cell_numbers(PlanogramSection s);
// The next valid number from `number` by `step` (+1 or -1), staying at the ends.
unsigned step_cell_number(PlanogramSection s, unsigned number, int step);
// "1B" for a snack cell, "7" for a drink.
std::string cell_number_text(PlanogramSection s, unsigned number);
// The number as typed: hexadecimal for snacks, decimal for drinks; nothing when it
// is no cell of the section.
std::optional<unsigned> parse_cell_number(PlanogramSection s, std::u16string_view text);
// The cell number as the "%X" of the messages shows it: a drink's decimal digits read
// as hexadecimal, so that drink 12 is shown as 12.
unsigned cell_number_for_hex_message(PlanogramSection s, unsigned number);

ProductCell& section_cell(SettingsRecord& r, PlanogramSection s, unsigned number);
const ProductCell& section_cell(const SettingsRecord& r, PlanogramSection s, unsigned number);
// The cell "Add" proposes: the first one without a product, or the first of all when
// every cell holds one.
unsigned first_free_cell(const SettingsRecord& r, PlanogramSection s);
uint32_t section_flag(PlanogramSection s);

// The eight periods of a cell's price rules (cash discount, cash blocking, card 1 ...).
std::array<Period, 8> cell_periods(const ProductCell& cell);
void set_cell_periods(ProductCell& cell, const std::array<Period, 8>& periods);

// A list page's texts: column headings and one row of cells per item.
struct TextList {
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
  std::vector<unsigned> numbers;  // the cell (or drink) of each row
};

struct ListEnv {
  uint8_t language = kEnglish;
  unsigned money_decimals = 2;
  const uint32_t* time_ranges = nullptr;  // the document's, for the period texts
};

// The section's present cells in cell order.
TextList planogram_list(const SettingsRecord& r, PlanogramSection s, const ListEnv& env);

// The first difference between two present cells of the section with the same given
// article id, or nothing when they all agree.
struct ArticleConflict {
  const Message* message = nullptr;
  unsigned first = 0, second = 0;  // as the message's %X shows them
};
std::optional<ArticleConflict> check_same_articles(const SettingsRecord& r, PlanogramSection s);

}  // namespace mervik
