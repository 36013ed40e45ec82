/*
 * Puts an AuditData record into its no-value state: one memset zeroes every counter, presence bit,
 * text and flag, then each field whose empty marker is all ones gets that marker.
 */
#include "audit/reading/audit_data.hpp"

#include <cstring>
#include <type_traits>

namespace mervik {

static_assert(std::is_trivially_copyable_v<AuditData>, "AuditData is copied and cleared as a block");

void clear_audit(AuditData& data) {
  std::memset(&data, 0, sizeof data);
  data.fw_version = kAuditNone32;
  data.decimal_point = kAuditNone8;
  data.currency_code = kAuditNone32;
  for (DeviceInfo& d : data.devices) d.fw_version = kAuditNone32;
  for (CoinEntry& c : data.coins) c.tube = kAuditNone8;
  for (BillEntry& b : data.bills) b.recycler = kAuditNone8;
  for (PowerBoard& b : data.power_boards) b.fw_version = kAuditNone32;
  for (uint32_t& v : data.lift_fw) v = kAuditNone32;
  for (uint32_t& v : data.snack_opto_fw) v = kAuditNone32;
  data.receptacle.fw_version = kAuditNone32;
  data.receptacle_opto_fw = kAuditNone32;
  // This value is neither 0 nor 1, so dates_form shows no status.
  data.config_changed = kAuditNone8;
}

}  // namespace mervik
