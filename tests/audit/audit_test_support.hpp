#pragma once
// Small audit files for tests: data lines wrapped in a correct envelope.
#include <cstdio>
#include <string>
#include <vector>

#include "audit/reading/audit_reader.hpp"
#include "common/crc16.hpp"

namespace mervik {

// DXS, ST, the lines, G85 with the right control sum, SE with the right count, DXE.
inline std::string audit_envelope(const std::vector<std::string>& lines) {
  std::string body = "ST*001*0001\r\n";
  for (const std::string& l : lines) body += l + "\r\n";
  const uint16_t crc = crc16_update(0, body.data(), body.size());
  char g85[32];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc);
  // Lines without "*" are not counted.
  size_t count = 3;
  for (const std::string& l : lines) count += l.find('*') != std::string::npos;
  return "DXS*MRV0000001*VA*V0/6*1\r\n" + body + g85 + "SE*" + std::to_string(count) +
         "*0001\r\nDXE*1*1\r\n";
}

inline bool load_audit_text(const std::string& text, Prompter& prompter, AuditData& data) {
  DtsReader reader(text.data(), text.size());
  return load_audit(reader, prompter, data);
}

}  // namespace mervik
