/*
 * Builds, for `config show` and `config diff`, the listing of what a settings record sets.
 * list_settings works on a copy of the record, first settling the stored zeros the pages show as
 * machine defaults. It then walks the tab pages of the record's section layout and gives each a
 * Scope over that copy. A page with a row form is described by describe_form and then
 * describe_after_form; any other page is described by describe_page. page_key and type_name supply
 * the stable English names that the listing prints.
 */
#include "configurator/listing/settings_listing.hpp"

#include <cctype>
#include <memory>

#include "configurator/listing/hook_listing.hpp"
#include "configurator/listing/row_listing.hpp"
#include "configurator/model/document_state.hpp"
#include "configurator/pages/page_forms.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/row_logic.hpp"

namespace mervik::listing {

namespace {

// Returns the first row form whose `pages` contains the page, since one form can serve several
// pages; null means the page is left to describe_page.
const form::PageForm* form_of(int page) {
  for (const form::PageForm* form : row_page_forms())
    for (int p : form->pages)
      if (p == page) return form;
  return nullptr;
}

}  // namespace

std::string page_key(int page) {
  const PageInfo* info = page_info(page);
  // An unknown page gets an empty key.
  if (!info) return {};
  std::string key;
  // Each run of non-alphanumeric characters becomes a single '_', and none is added while the key
  // is still empty. For the title "Coffee 1: Temp." the key is "coffee_1_temp", with the trailing
  // '_' from the final '.' trimmed below.
  for (char c : std::string_view(info->title.text[kEnglish])) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    } else if (!key.empty() && key.back() != '_') {
      key.push_back('_');
    }
  }
  while (!key.empty() && key.back() == '_') key.pop_back();
  return key;
}

const char* type_name(SettingValue::Type type) {
  switch (type) {
    case SettingValue::Type::Integer:
      return "integer";
    case SettingValue::Type::Money:
      return "money";
    case SettingValue::Type::Choice:
      return "choice";
    case SettingValue::Type::Flag:
      return "flag";
    case SettingValue::Type::Text:
      return "text";
    case SettingValue::Type::Time:
      return "time";
    case SettingValue::Type::Hex:
      return "hex";
    case SettingValue::Type::Address:
      return "address";
  }
  // Reached only for a value outside the listed enumerators.
  return "integer";
}

SettingsListing list_settings(const SettingsRecord& original, uint8_t language_index) {
  // The pages show a stored 0 of some fields as the machine's default; the listing
  // shows what they show, from a copy.
  auto record = std::make_unique<SettingsRecord>(original);
  // Settles both sections of every row on the copy, so the caller's record is never changed.
  for (const form::PageForm* form : row_page_forms())
    for (const form::Row& row : form->rows)
      for (unsigned section = 0; section < 2; ++section) form::settle_zero(row, record.get(), section);

  SettingsListing listing;
  listing.money_decimals = decimals_after_load(record->machine.decimal_point);
  // Keeps only the pages that a form or a page describer can list.
  const std::vector<int> pages = tab_pages(record->machine.section_layout, true,
                                           [](int page) { return form_of(page) != nullptr || describes_page(page); });
  for (int page : pages) {
    const PageInfo* info = page_info(page);
    Scope scope{*record, info->section.index, listing.money_decimals, language_index, {}};
    ListedPage listed{page, page_key(page), std::string(message_text(info->title, language_index)), {}};
    // Form pages also get describe_after_form, which lists settings that come after the form's
    // rows.
    if (const form::PageForm* form = form_of(page)) {
      describe_form(*form, scope, listed.settings);
      describe_after_form(page, scope, listed.settings);
    } else
      describe_page(page, scope, listed.settings);
    // Pages that set nothing are dropped, so every listed page has at least one setting.
    if (!listed.settings.empty()) listing.pages.push_back(std::move(listed));
  }
  return listing;
}

}  // namespace mervik::listing
