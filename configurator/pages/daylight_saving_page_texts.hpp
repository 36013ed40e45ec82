#pragma once
// What the daylight-saving page says about a rule: the summer time offset and the
// two switching days ("the last sunday of March, 2:00" and "the last sunday of
// October, 3:00(+1:00)"). Without Qt.
#include <cstdint>
#include <string>

#include "configurator/model/dls_rule.hpp"

namespace mervik {

struct DlsTexts {
  std::string offset;  // "+1:00", "-0:30", "0:00"
  std::string summer;  // the switch to summer time
  std::string winter;  // the switch to winter time, with the offset in parentheses
};

// The texts of a rule; nullptr (no zone chosen) gives "-" for all three.
DlsTexts describe_dls_rule(const DlsRule* rule, uint8_t language_index);

}  // namespace mervik
