#pragma once
// A large audit file as a machine writes it: every product of both snack and both
// coffee sections with every counter and price list, every event, the cash records;
// the product and event blocks repeated until the file reaches the size asked for.
// A correct envelope around it all, so reading it asks nothing.
#include <cstdio>
#include <string>

#include "audit/reading/audit_events.hpp"
#include "common/crc16.hpp"

namespace mervik::bench {

inline std::string synthetic_audit(size_t target) {
  std::string body = "ST*001*0001\r\nID1*MRV12345*0*1234**CHK*VM42\r\nID4*2*1978\r\n";
  body += "VA1*586530*9612*586530*9592*41*2*41*2*0*0*0*0\r\nCA3*478905*316440*162465*0*478905*316440*162465*0*0*0*0*0\r\n";
  for (int coin : {5, 10, 20, 50, 100, 200}) body += "CA11*" + std::to_string(coin) + "*281*162*119*281*162*119\r\n";
  std::string block;
  char id[8];
  auto product = [&](const std::string& number, unsigned n) {
    const std::string v = std::to_string(n * 37 % 100000);
    block += "PA1*" + number + "*0*PRODUCT " + number + "****0\r\n";
    block += "PA2*" + v + "*" + v + "*" + v + "*" + v + "*1*2*3*4*5*6*7*8\r\n";
    block += "PA3*1*2*3*4\r\nPA4*5*6*7*8\r\nPA5*231127*101100\r\nPA8*9*10*11*12\r\n";
    block += "PA7*" + number + "*CA*0*150*" + v + "*" + v + "*" + v + "*" + v + "\r\n";
    for (int list = 1; list <= 3; ++list) {
      block += "PA7*" + number + "*DA*" + std::to_string(list) + "*140*1*2*3*4\r\n";
      block += "PA7*" + number + "*DB*" + std::to_string(list) + "*130*1*2*3*4\r\n";
    }
  };
  unsigned n = 0;
  for (const char* prefix : {"", "1"})
    for (int row = 1; row <= 8; ++row)
      for (int column = 0; column <= 11; ++column) {
        std::snprintf(id, sizeof id, "%s%X%X", prefix, row, column);
        product(id, ++n);
      }
  for (const char* prefix : {"C", "D"})
    for (int drink = 1; drink <= 32; ++drink) product(prefix + std::to_string(drink), ++n);
  for (size_t e = 0; e < kEventCount; ++e) {
    block += std::string("EA1*") + audit_events[e].ids[0] + "*231121*0926\r\n";
    block += std::string("EA2*") + audit_events[e].ids[0] + "*" + std::to_string(e) + "***1\r\n";
  }
  while (body.size() < target) body += block;
  size_t lines = 2;  // ST is in the body, SE follows
  for (char c : body) lines += c == '\n';
  lines -= 1;
  char g85[32];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc16_update(0, body.data(), body.size()));
  return "DXS*MRV0000001*VA*V0/6*1\r\n" + body + g85 + "SE*" + std::to_string(lines + 1) + "*0001\r\nDXE*1*1\r\n";
}

}  // namespace mervik::bench
