/*
 * Builds the empty record by zeroing the whole block, then setting each of the seven settings
 * families to its own "don't change" pattern.
 */
#include "configurator/model/settings_record.hpp"

namespace mervik {

void make_empty_record(SettingsRecord& record) {
  std::memset(&record, 0, sizeof record);
  clear_to_dont_change(record.machine);
  clear_to_dont_change(record.time);
  clear_to_dont_change(record.payment);
  clear_to_dont_change(record.communication);
  clear_to_dont_change(record.snack);
  clear_to_dont_change(record.hot);
  clear_to_dont_change(record.products);
}

}  // namespace mervik
