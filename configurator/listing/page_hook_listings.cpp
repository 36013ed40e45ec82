#include "configurator/listing/page_hook_listings.hpp"

#include <cstring>

#include "configurator/pages/autocollections_page_messages.hpp"
#include "configurator/pages/autocollections_page_rows.hpp"
#include "configurator/pages/machine_page_messages.hpp"
#include "configurator/pages/machine_page_rows.hpp"
#include "configurator/pages/time_ranges_page_messages.hpp"
#include "configurator/pages/time_ranges_page_rows.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik::listing {

namespace {

using Type = SettingValue::Type;

// The section counts while the file names its layout (a MACHINE record); the VM number.
void machine(int hook, const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::machine_page;
  const MachineSettings& mach = scope.record.machine;
  if (hook == kSectionLayoutHook && mach.sections_seen != 0) {
    add(out, scope, "machine.snack_sections", scope.text(m::snacks_number), std::to_string(mach.section_layout & 0x0F),
        integer_value(mach.section_layout & 0x0F));
    add(out, scope, "machine.hot_sections", scope.text(m::coffee_number), std::to_string(mach.section_layout >> 4),
        integer_value(mach.section_layout >> 4));
  }
  const size_t length = strnlen(mach.vm_number, sizeof mach.vm_number);
  if (hook == kVmNumberHook && length > 0) {
    const std::string number(mach.vm_number, length);
    add(out, scope, "machine.vm_number", scope.text(m::set_vm_number), number, text_value(Type::Text, number));
  }
}

// The six zone ends, while the first is a time.
void time_ranges(const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::time_ranges_page;
  const uint32_t* ranges = scope.record.time.time_ranges;
  if (ranges[0] >= 240000) return;
  Scope in_box = scope;
  in_box.box = scope.text(m::set_time_zones);
  for (unsigned i = 0; i < 6; ++i) {
    const MessageArg zone(i + 1);
    const std::string shown = time_text(ranges[i]);
    add(out, in_box, "time.time_ranges_" + std::to_string(i + 1), format_message(m::zone_label, scope.language, {&zone, 1}),
        shown, text_value(Type::Time, shown.size() == 7 ? "0" + shown : shown));
  }
}

// The weekdays ticked, Monday first, as the page's boxes stand.
void collection_days(const Scope& scope, std::vector<ListedSetting>& out) {
  namespace m = msg::autocollections_page;
  const uint8_t days = scope.record.time.collection_days;
  if (days > 127) return;
  const Message* names[7] = {&m::mon, &m::tue, &m::wed, &m::thu, &m::fri, &m::sat, &m::sun};
  const uint8_t bits[7] = {0x20, 0x10, 0x08, 0x04, 0x02, 0x01, 0x40};
  std::string shown;
  for (size_t i = 0; i < 7; ++i)
    if (days & bits[i]) shown += (shown.empty() ? "" : ", ") + scope.text(*names[i]);
  if (shown.empty()) shown = "-";
  add(out, scope, "time.collection_days", scope.text(m::collection_days), shown, integer_value(days));
}

}  // namespace

void describe_page_hook(const form::PageForm& form, const form::Row& hook, const Scope& scope,
                        std::vector<ListedSetting>& out) {
  if (&form == &machine_page_form()) return machine(hook.hook, scope, out);
  if (&form == &time_ranges_page_form()) return time_ranges(scope, out);
  if (&form == &autocollections_page_form()) return collection_days(scope, out);
}

}  // namespace mervik::listing
