#pragma once
// A fleet's audits as the machines write them, one file per machine and day: every
// machine sells a few units of each product a day (a fixed pseudo-random pattern),
// and its totals grow by them. One machine's counters can be reset and another's
// board replaced on chosen days: their totals then start again from a few units.
// The generator knows what was really sold, so the history's sums can be checked.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "common/crc16.hpp"

namespace mervik::test {

struct FleetPlan {
  int machines = 50;
  int products = 6;           // snack cells 10, 11, ... and one hot drink C1
  int reset_machine = -1;     // counters reset just before this machine's audit of reset_day
  int reset_day = 0;
  int board_machine = -1;     // board replaced (totals from a few units) on board_day
  int board_day = 0;
  int first_year = 2024;      // day 0 is the first of January
};

class FleetGenerator {
 public:
  explicit FleetGenerator(FleetPlan plan)
      : plan_(plan), totals_(static_cast<size_t>(plan.machines * plan.products), 0) {
    for (int m = 0; m < plan_.machines; ++m)
      for (int p = 0; p < plan_.products; ++p) at(totals_, m, p) = 1000 + 37 * m + 11 * p;  // an older history
  }

  // Moves to day `d` (0, 1, 2 ... in turn): the totals grow by that day's sales.
  void advance_to(int d) {
    day_ = d;
    for (int m = 0; m < plan_.machines; ++m) {
      const bool restart = (m == plan_.reset_machine && d == plan_.reset_day) ||
                           (m == plan_.board_machine && d == plan_.board_day);
      for (int p = 0; p < plan_.products; ++p) {
        if (d == 0) continue;
        if (restart) at(totals_, m, p) = 0;
        at(totals_, m, p) += sold(m, d, p);
      }
    }
  }

  // Units of product p that machine m sold between its audits of day d-1 and d.
  static int64_t sold(int m, int d, int p) {
    uint32_t x = static_cast<uint32_t>(m * 7919 + d * 104729 + p * 1299709) * 2654435761u;
    x ^= x >> 15;
    return (m % 17 == 16 && d > 300) ? 0 : x % 9;  // a few machines stop selling late in the year
  }
  static int64_t price(int p) { return 50 + 10 * p; }  // cents

  std::string serial(int m) const {
    char s[16];
    std::snprintf(s, sizeof s, "GEN%04d", m);
    return s;
  }
  static std::string cell(int p, int products) { return p == products - 1 ? "C1" : std::to_string(10 + p); }
  std::string cell(int p) const { return cell(p, plan_.products); }
  // The same as the product page shows it: the hot drink C1 as "1".
  std::string page_cell(int p) const { return p == plan_.products - 1 ? "1" : cell(p); }
  int64_t total(int m, int p) const { return at(totals_, m, p); }

  // "YYYY-MM-DD" of day d.
  std::string day_text(int d) const {
    std::tm t{};
    t.tm_year = plan_.first_year - 1900;
    t.tm_mday = 1 + d;
    t.tm_hour = 12;
    std::time_t when = timegm(&t);
    gmtime_r(&when, &t);
    char s[16];
    std::strftime(s, sizeof s, "%Y-%m-%d", &t);
    return s;
  }

  // The audit file of machine m on the current day, with its envelope.
  std::string audit(int m) const {
    const std::string day = day_text(day_);
    const std::string yymmdd = day.substr(2, 2) + day.substr(5, 2) + day.substr(8, 2);
    char time[8];
    std::snprintf(time, sizeof time, "%02d%02d", 8 + m % 10, m % 60);
    std::string body = "ST*001*0001\r\n";
    auto line = [&](const std::string& l) { body += l + "\r\n"; };
    line("ID1*" + serial(m) + "*0*1234**CHK*VM" + std::to_string(m));
    line("ID4*2*1978");
    int64_t count = 0, value = 0;
    for (int p = 0; p < plan_.products; ++p) {
      count += total(m, p);
      value += total(m, p) * price(p);
    }
    const std::string c = std::to_string(count), v = std::to_string(value);
    line("VA1*" + v + "*" + c + "*" + v + "*" + c);
    // Half the value in coins to the cashbox, a quarter to the tubes, the rest bills.
    line("CA3*0*0*0*0*" + v + "*" + std::to_string(value / 2) + "*" + std::to_string(value / 4) + "*" +
         std::to_string(value - value / 2 - value / 4));
    for (int p = 0; p < plan_.products; ++p) {
      const std::string n = std::to_string(total(m, p)), pv = std::to_string(total(m, p) * price(p));
      line("PA1*" + cell(p) + "*" + std::to_string(price(p)) + "*PRODUCT " + std::to_string(p));
      line("PA2*" + n + "*" + pv + "*" + n + "*" + pv);
      line("PA7*" + cell(p) + "*CA*0*" + std::to_string(price(p)) + "*" + n + "*" + pv + "*" + n + "*" + pv);
    }
    line("EA3*" + std::to_string(day_ + 1) + "*" + yymmdd + "*" + time);
    size_t lines = 2;
    for (char ch : body) lines += ch == '\n';
    char g85[32];
    std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc16_update(0, body.data(), body.size()));
    return "DXS*MRV0000001*VA*V0/6*1\r\n" + body + g85 + "SE*" + std::to_string(lines) + "*0001\r\nDXE*1*1\r\n";
  }

 private:
  int64_t& at(std::vector<int64_t>& v, int m, int p) const { return v[static_cast<size_t>(m * plan_.products + p)]; }
  const int64_t& at(const std::vector<int64_t>& v, int m, int p) const {
    return v[static_cast<size_t>(m * plan_.products + p)];
  }

  FleetPlan plan_;
  std::vector<int64_t> totals_;
  int day_ = 0;
};

}  // namespace mervik::test
