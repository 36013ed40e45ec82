// The tab set, the window title and the three form pages (VM, current data, power boards).
#include "audit/pages/page_texts.hpp"


#include "audit/pages/page_cells.hpp"
#include "audit/pages/page_messages.hpp"

namespace mervik {

namespace m = msg::page;
using namespace cells;

// The table is indexed by the page's enum number, so its fifteen entries must stay in AuditPage
// order, VmData 0 through History 14; any other value reads outside it.
const Message& audit_page_title(AuditPage page) {
  static constexpr const Message* kTitles[] = {
      &m::tab_vm,     &m::tab_common, &m::tab_coins,  &m::tab_bills,  &m::tab_nolta1,
      &m::tab_nolta2, &m::tab_hot1,   &m::tab_hot2,   &m::tab_dates,  &m::tab_errors,
      &m::tab_powers, &m::tab_summary, &m::tab_virtual, &m::tab_sales, &m::tab_history,
  };
  return *kTitles[static_cast<size_t>(page)];
}

// These five pages are the ones section_products gives products for, and the ones audit_tabs
// follows with the Sales tab.
bool is_product_page(AuditPage page) {
  switch (page) {
    case AuditPage::Snack1:
    case AuditPage::Snack2:
    case AuditPage::Coffee1:
    case AuditPage::Coffee2:
    case AuditPage::Virtual: return true;
    default: return false;
  }
}

// The first five tabs are always present. With one snack section, no coffee and no virtual
// products, the result is VM, Dates, Common, Coins, Bills, Snack1, Sales, Events, Powers, Results.
// History is never added here.
std::vector<AuditPage> audit_tabs(const AuditData& data) {
  std::vector<AuditPage> tabs{AuditPage::VmData, AuditPage::Dates, AuditPage::Common, AuditPage::Coins,
                              AuditPage::Bills};
  if (data.snack_sections >= 1) tabs.push_back(AuditPage::Snack1);
  if (data.snack_sections == 2) tabs.push_back(AuditPage::Snack2);
  if (data.coffee_sections >= 1) tabs.push_back(AuditPage::Coffee1);
  if (data.coffee_sections == 2) tabs.push_back(AuditPage::Coffee2);
  if (data.virtual_present) tabs.push_back(AuditPage::Virtual);
  // None of the five fixed tabs is a product page, so the last tab is one exactly when some
  // product tab was pushed above.
  if (is_product_page(tabs.back())) tabs.push_back(AuditPage::Sales);
  tabs.insert(tabs.end(), {AuditPage::Events, AuditPage::Powers, AuditPage::Results});
  return tabs;
}

std::string_view file_name_part(std::string_view path) {
  // Either separator counts, so C:\data/m.txt gives "m.txt". Without a separator the whole path is
  // returned, and a trailing separator gives an empty view; the result still points into the
  // caller's string.
  size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string audit_window_title(std::string_view file_name, uint8_t lang) {
  // An empty name selects the title that takes no file argument.
  if (file_name.empty()) return text(m::window_title, lang);
  return text(m::window_title_file, lang, {MessageArg(file_name)});
}

namespace {

// Date and time presence are passed separately, so format_audit_date decides how to show a date
// without a time, or a time without a date.
std::string date_text(const AuditData& d, size_t date_slot, size_t time_slot, uint8_t lang) {
  return format_audit_date(d.dates.has(date_slot), d.dates.value[date_slot], d.dates.has(time_slot),
                           d.dates.value[time_slot], lang);
}

std::string date_count(const AuditData& d, size_t slot, uint8_t lang) {
  return d.dates.has(slot) ? number(d.dates.value[slot]) : no_data(lang);
}

// Money totals use the file's decimal point. An absent total shows the no-data text rather than
// the "-" the product cells use.
std::string total_money(const AuditData& d, size_t slot, uint8_t lang) {
  return d.totals.has(slot) ? format_money(d.totals.value[slot], d.decimal_point) : no_data(lang);
}

PageGroup device_group(const DeviceInfo& device, const Message& title, uint8_t lang) {
  return {text(title, lang),
          {{text(m::serial_number, lang), machine_or_no_data(device.serial, lang)},
           {text(m::model, lang), machine_or_no_data(device.model, lang)},
           {text(m::fw_version, lang), fw_or_no_data(device.fw_version, lang)}}};
}

}  // namespace

PageForm vm_data_form(const AuditData& d, uint8_t lang) {
  // The CB103 text wins when it is not empty. Only when it is empty is the numeric ID103 version,
  // which may be kAuditNone32, formatted.
  std::string fw = machine_text(d.fw_version_text);
  if (fw.empty()) fw = fw_or_no_data(d.fw_version, lang);
  // Only 0 to 3 are shown; kAuditNone8 and any other value show the no-data text.
  std::string decimal_point = d.decimal_point <= 3 ? number(d.decimal_point) : no_data(lang);
  PageForm form;
  // The first group has an empty title, so it is drawn without a frame.
  form.push_back({"",
                  {{text(m::serial_number, lang), machine_or_no_data(d.vm_serial, lang)},
                   {text(m::vm_number, lang), machine_or_no_data(d.vm_number, lang)},
                   {text(m::fw_version, lang), fw},
                   {text(m::fw_checksum, lang), machine_or_no_data(d.fw_checksum, lang)},
                   {text(m::decimal_point, lang), decimal_point},
                   {text(m::currency_code, lang), format_currency_code(d.currency_code, lang)},
                   {text(m::snacks_number, lang), format_section_count(d.snack_sections)},
                   {text(m::coffee_number, lang), format_section_count(d.coffee_sections)}}});
  // The device groups follow in Device enum order: changer, bill validator, cashless 1, cashless
  // 2.
  form.push_back(device_group(d.devices[kChanger], m::group_changer, lang));
  form.push_back(device_group(d.devices[kBillValidator], m::group_validator, lang));
  form.push_back(device_group(d.devices[kCashless1], m::group_cashless1, lang));
  form.push_back(device_group(d.devices[kCashless2], m::group_cashless2, lang));
  return form;
}

PageForm dates_form(const AuditData& d, uint8_t lang) {
  PageForm form;
  form.push_back({"",
                  {{text(m::audit_file_date, lang), date_text(d, dates::EA302, dates::EA303, lang)},
                   {text(m::coins_in_tubes, lang), total_money(d, total::CA1501, lang)},
                   {text(m::bills_in_recycler, lang), total_money(d, total::CA2201, lang)},
                   {text(m::previous_reading, lang), date_text(d, dates::EA305, dates::EA306, lang)},
                   {text(m::readings_with_reset, lang), date_count(d, dates::EA301, lang)},
                   {text(m::readings, lang), date_count(d, dates::EA309, lang)},
                   {text(m::resets, lang), date_count(d, dates::EA310, lang)},
                   {text(m::installing_date, lang), date_text(d, dates::EA401, dates::EA402, lang)},
                   {text(m::price_change_date, lang), date_text(d, dates::EA501, dates::EA502, lang)},
                   {text(m::maintenance_date, lang), date_text(d, dates::EA601, dates::EA602, lang)}}});
  form.push_back({text(m::group_reboots, lang),
                  {{text(m::current_colon, lang), date_count(d, dates::EA701, lang)},
                   {text(m::total_colon, lang), date_count(d, dates::EA702, lang)}}});
  std::string name = wide_text(d.last_config_name);
  std::string status;
  // The status stays empty when there is no name, or when config_changed is kAuditNone8 or any
  // value other than 0 and 1.
  if (!name.empty() && d.config_changed == 1) status = text(msg::audit_config_modified, lang);
  if (!name.empty() && d.config_changed == 0) status = text(msg::audit_config_not_modified, lang);
  form.push_back({text(m::group_last_config, lang),
                  {{text(m::config_file, lang), name.empty() ? no_data(lang) : name},
                   {text(m::config_status, lang), status}}});
  return form;
}

PageForm powers_form(const AuditData& d, uint8_t lang) {
  auto board = [&](const PowerBoard& b) {
    return std::vector<PageField>{{text(m::serial_number, lang), machine_or_no_data(b.serial, lang)},
                                  {text(m::fw_version, lang), fw_or_no_data(b.fw_version, lang)},
                                  {text(m::fw_checksum, lang), machine_or_no_data(b.checksum, lang)}};
  };
  PageForm form;
  const Message* snack_titles[] = {&m::group_snack1, &m::group_snack2};
  // Both snack groups, and the coffee groups below, are built whatever the section counts.
  // kBoardSnack1 + s relies on kBoardSnack2 following kBoardSnack1, and s also indexes the lift
  // and snack optical arrays.
  for (int s = 0; s < 2; ++s) {
    PageGroup group{text(*snack_titles[s], lang), board(d.power_boards[kBoardSnack1 + s])};
    group.fields.push_back({text(m::lift_version, lang), fw_or_no_data(d.lift_fw[s], lang)});
    group.fields.push_back({text(m::optical_version, lang), fw_or_no_data(d.snack_opto_fw[s], lang)});
    form.push_back(std::move(group));
  }
  form.push_back({text(m::group_coffee1, lang), board(d.power_boards[kBoardCoffee1])});
  form.push_back({text(m::group_coffee2, lang), board(d.power_boards[kBoardCoffee2])});
  // The receptacle group is built by hand rather than with board, giving serial, firmware and the
  // separate optical version in place of a checksum.
  form.push_back({text(m::group_receptacle, lang),
                  {{text(m::serial_number, lang), machine_or_no_data(d.receptacle.serial, lang)},
                   {text(m::fw_version, lang), fw_or_no_data(d.receptacle.fw_version, lang)},
                   {text(m::optical_version, lang), fw_or_no_data(d.receptacle_opto_fw, lang)}}});
  return form;
}

}  // namespace mervik
