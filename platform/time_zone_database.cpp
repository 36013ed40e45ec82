/*
 * Turns POSIX TZ rules into ZoneRecord values: a bias in minutes, a daylight bias, and month,
 * week, weekday and time-of-day transition dates. For a database folder, read_time_zone_database
 * takes zone names from zone.tab (or zone1970.tab), checks each one as a relative path, reads at
 * most 1 MiB of that zone's TZif file, takes the rule from the footer after the version 2 data
 * blocks, and parses it. current_zone_record uses the same path for $TZ or the localtime file.
 * Rules with day-of-year dates and files without a footer yield nothing.
 */
#include "platform/time_zone_database.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace mervik {
namespace {

// A cursor over the rule text; every reader leaves it unchanged on failure.
struct RuleText {
  std::string_view text;
  size_t pos = 0;

  bool at_end() const { return pos >= text.size(); }
  char peek() const { return at_end() ? '\0' : text[pos]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos;
    return true;
  }
  // Reads at most max_digits digits: "123" with 2 gives 12 and stops before the 3. Without a digit
  // it gives 0 and false.
  bool number(int max_digits, int& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < static_cast<size_t>(max_digits) && text[pos] >= '0' &&
           text[pos] <= '9')
      value = value * 10 + (text[pos++] - '0');
    return pos > start;
  }
};

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// An abbreviation: three or more letters, or anything between "<" and ">".
bool read_name(RuleText& r) {
  if (r.take('<')) {
    size_t close = r.text.find('>', r.pos);
    // An empty "<>" is refused; "<ABC>" moves pos past the '>'.
    if (close == std::string_view::npos || close < r.pos + 1) return false;
    r.pos = close + 1;
    return true;
  }
  size_t start = r.pos;
  while (is_alpha(r.peek())) ++r.pos;
  return r.pos - start >= 3;
}

// [+-]hh[:mm[:ss]] in seconds; hours up to max_hours.
bool read_time(RuleText& r, int max_hours, long& seconds) {
  int sign = 1;
  if (r.take('-'))
    sign = -1;
  else
    r.take('+');
  int h = 0, m = 0, s = 0;
  // POSIX offsets are positive west of Greenwich: "-5:30" gives -19800 seconds. Seconds are read
  // only after minutes.
  if (!r.number(3, h) || h > max_hours) return false;
  if (r.take(':')) {
    if (!r.number(2, m) || m > 59) return false;
    if (r.take(':') && (!r.number(2, s) || s > 59)) return false;
  }
  seconds = sign * (h * 3600L + m * 60L + s);
  return true;
}

// Half a minute rounds away from zero: 90 and -90 seconds give 2 and -2 minutes, and 29 seconds
// gives 0.
long round_to_minutes(long seconds) { return seconds >= 0 ? (seconds + 30) / 60 : -((-seconds + 30) / 60); }

// "Mm.w.d[/time]"; day-of-year forms have no Windows equivalent.
bool read_date(RuleText& r, ZoneTransition& date) {
  if (!r.take('M')) return false;
  int month = 0, week = 0, day = 0;
  // Weekday runs 0 to 6 and week 1 to 5; a missing time means 02:00.
  if (!r.number(2, month) || month < 1 || month > 12 || !r.take('.') || !r.number(1, week) || week < 1 ||
      week > 5 || !r.take('.') || !r.number(1, day) || day > 6)
    return false;
  long time = 2 * 3600;
  if (r.take('/') && !read_time(r, 167, time)) return false;
  // The record holds a time of day: carry whole days into the weekday.
  long minutes = round_to_minutes(time);
  // Floor division, so a negative time moves to the day before. "/-1" is -60 minutes, so days is
  // -1 and minutes is 1380: 23:00, and weekday 0 becomes 6. "/26" gives 1560 minutes, so days is 1
  // and the time is 02:00 on the next weekday.
  long days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  minutes -= days * 1440;
  date.month = static_cast<uint16_t>(month);
  date.week = static_cast<uint16_t>(week);
  date.day_of_week = static_cast<uint16_t>(((day + days) % 7 + 7) % 7);
  date.hour = static_cast<uint16_t>(minutes / 60);
  date.minute = static_cast<uint16_t>(minutes % 60);
  return true;
}

std::string read_whole_file(const std::string& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  // An unopenable file and an empty one both give an empty string; a longer file is cut to limit
  // bytes.
  if (!in) return {};
  std::string data;
  data.resize(limit);
  in.read(data.data(), static_cast<std::streamsize>(limit));
  data.resize(static_cast<size_t>(in.gcount()));
  return data;
}

// TZif files are a few kilobytes; anything much larger is not one.
constexpr size_t kTzifLimit = 1 << 20;

std::optional<ZoneRecord> record_from_file(const std::string& path) {
  std::optional<std::string> rule = tzif_footer(read_whole_file(path, kTzifLimit));
  if (!rule) return std::nullopt;
  return parse_posix_rule(*rule);
}

// Big-endian. The caller must make sure bytes at to at+3 exist.
uint32_t be32(std::string_view s, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

// Size of a TZif data block after its 44-byte header, or 0 when the header is bad.
uint64_t block_size(std::string_view s, size_t header, int time_size) {
  // The 44-byte check keeps every be32 read below within the string.
  if (s.size() < header + 44 || s.substr(header, 4) != "TZif") return 0;
  uint64_t isut = be32(s, header + 20), isstd = be32(s, header + 24), leap = be32(s, header + 28),
           times = be32(s, header + 32), types = be32(s, header + 36), chars = be32(s, header + 40);
  // Counts are 32-bit, held in 64 bits so the sum cannot wrap. A header whose counts are all zero
  // gives 44.
  return 44 + times * time_size + times + types * 6 + chars + leap * (time_size + 4) + isstd + isut;
}

bool valid_zone_name(std::string_view name) {
  // Names end up in paths below the database folder. "Etc/GMT+5" passes; "/etc/x" and "../x" do
  // not.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (!(is_alpha(c) || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-' || c == '+')) return false;
  return true;
}

}  // namespace

std::optional<ZoneRecord> parse_posix_rule(std::string_view rule) {
  RuleText r{rule};
  long std_offset = 0;
  if (!read_name(r) || !read_time(r, 24, std_offset)) return std::nullopt;
  ZoneRecord record;
  // "EST5EDT" gives an offset of 18000 seconds, so the bias is 300.
  record.bias = static_cast<int32_t>(round_to_minutes(std_offset));
  if (r.at_end()) return record;

  if (!read_name(r)) return std::nullopt;
  long dst_offset = std_offset - 3600;
  // A daylight offset is optional and defaults to one hour less than standard. For "EST5EDT" that
  // is 14400, so daylight_bias is 240 - 300 = -60.
  if (r.peek() != ',' && !r.at_end() && !read_time(r, 24, dst_offset)) return std::nullopt;
  record.daylight_bias = static_cast<int32_t>(round_to_minutes(dst_offset) - record.bias);
  if (r.at_end()) {
    // No dates: the POSIX default, the United States rule.
    record.daylight_date = {3, 2, 0, 2, 0};
    record.standard_date = {11, 1, 0, 2, 0};
    return record;
  }
  // Both dates are required, and nothing may follow them.
  if (!r.take(',') || !read_date(r, record.daylight_date) || !r.take(',') ||
      !read_date(r, record.standard_date) || !r.at_end())
    return std::nullopt;
  return record;
}

std::optional<std::string> tzif_footer(std::string_view s) {
  uint64_t v1 = block_size(s, 0, 4);
  // The version byte must be '2' or higher, since only those files carry the second block and a
  // footer.
  if (v1 == 0 || s.size() < 5 || s[4] < '2') return std::nullopt;
  if (v1 > s.size()) return std::nullopt;
  uint64_t v2 = block_size(s, v1, 8);
  // At least one byte must follow the second block, so s[start] is in range.
  if (v2 == 0 || v1 + v2 >= s.size()) return std::nullopt;
  size_t start = v1 + v2;
  if (s[start] != '\n') return std::nullopt;
  size_t end = s.find('\n', start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(s.substr(start + 1, end - start - 1));
}

std::string zone_display_name(int32_t bias, std::string_view zone_name) {
  // The bias is negated for display: 300 gives "(UTC-05:00) " and -330 gives "(UTC+05:30) ".
  long offset = -static_cast<long>(bias);
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "(UTC%c%02ld:%02ld) ", offset < 0 ? '-' : '+', std::labs(offset) / 60,
                std::labs(offset) % 60);
  return prefix + std::string(zone_name);
}

std::vector<std::string> zone_table_names(std::string_view table) {
  std::vector<std::string> names;
  std::istringstream lines{std::string(table)};
  for (std::string line; std::getline(lines, line);) {
    // getline splits at '\n' and the third field ends at the next tab, so no name holds either
    // character.
    if (line.empty() || line[0] == '#') continue;
    // country code(s), coordinates, zone name, comment: tab-separated.
    size_t first = line.find('\t'), second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    size_t end = line.find('\t', second + 1);
    names.push_back(line.substr(second + 1, end == std::string::npos ? std::string::npos : end - second - 1));
  }
  return names;
}

std::string time_zone_directory() {
  const char* dir = std::getenv("TZDIR");
  return dir != nullptr && dir[0] != '\0' ? dir : "/usr/share/zoneinfo";
}

std::vector<DatabaseZone> read_time_zone_database(const std::string& directory) {
  std::string table = read_whole_file(directory + "/zone.tab", kTzifLimit);
  // zone1970.tab is tried only when zone.tab is missing or empty.
  if (table.empty()) table = read_whole_file(directory + "/zone1970.tab", kTzifLimit);
  std::vector<std::string> names = zone_table_names(table);
  std::vector<DatabaseZone> zones;
  if (names.empty()) return zones;
  // UTC is added only when the table named at least one zone. Names that fail the check or have no
  // parsable footer are skipped.
  names.push_back("Etc/UTC");
  for (const std::string& name : names) {
    if (!valid_zone_name(name)) continue;
    std::optional<ZoneRecord> record = record_from_file(directory + "/" + name);
    if (!record) continue;
    zones.push_back({name, zone_display_name(record->bias, name), *record});
  }
  return zones;
}

std::optional<ZoneRecord> current_zone_record(const std::string& directory, const std::string& localtime_path) {
  const char* tz = std::getenv("TZ");
  if (tz != nullptr && tz[0] != '\0') {
    std::string_view value(tz);
    if (value.front() == ':') value.remove_prefix(1);
    // A name-like value whose file is missing or has no rule is next tried as a rule: "EST5EDT"
    // without a file of that name is parsed directly.
    if (valid_zone_name(value))
      if (auto record = record_from_file(directory + "/" + std::string(value))) return record;
    if (auto record = parse_posix_rule(value)) return record;
    // glibc reads an unknown TZ as UTC.
    return ZoneRecord{};
  }
  return record_from_file(localtime_path);
}

}  // namespace mervik
