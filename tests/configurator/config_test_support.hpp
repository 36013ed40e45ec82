#pragma once
// Helpers for the configuration file tests: write a record to text, load text into
// a record, and wrap record lines in a valid envelope.
#include <algorithm>
#include <string>
#include <vector>

#include "common/crc16.hpp"
#include "common/display_charset.hpp"
#include "common/dts_reader.hpp"
#include "common/prompter.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik::test {

inline std::string write_to_string(const SettingsRecord& record) {
  config::StringSink sink;
  EXPECT_TRUE(config::write_configuration(sink, record));
  return sink.text;
}

inline SettingsRecord empty_record() {
  SettingsRecord r{};
  make_empty_record(r);
  return r;
}

// Loads text into the record; returns the load's result.
inline bool load_text(const std::string& text, Prompter& prompter, SettingsRecord& record, bool reset = true) {
  DtsReader reader(text.data(), text.size());
  return load_configuration(&reader, prompter, record, reset);
}

// A complete file around the given lines (without line ends), with a correct CRC and
// line count, as the writer would make it. `uncounted`: lines the reader does not
// count (short lines without "*").
inline std::string envelope(const std::vector<std::string>& lines, size_t uncounted = 0) {
  std::string body = "ST*001*0001\r\n";
  for (const std::string& l : lines) body += l + "\r\n";
  uint16_t crc = crc16_update(0, body.data(), body.size());
  char g85[16];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc);
  const size_t counted = lines.size() + 3 - uncounted;  // ST, the lines, G85, SE
  return "DXS*MRV0000000*VA*V0/6*1\r\n" + body + g85 + "SE*" + std::to_string(counted) + "*0001\r\nDXE*1*1\r\n";
}

// Loads lines in an envelope into an empty record, answering with the prompter.
inline bool load_lines(const std::vector<std::string>& lines, ScriptedPrompter& prompter, SettingsRecord& record) {
  return load_text(envelope(lines), prompter, record, true);
}

// The lines of a file's text, without line ends.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// A line's elements: the parts between its "*".
inline std::vector<std::string> split_elements(const std::string& line) {
  std::vector<std::string> elements;
  for (size_t start = 0;;) {
    const size_t star = line.find('*', start);
    elements.push_back(line.substr(start, star - start));
    if (star == std::string::npos) return elements;
    start = star + 1;
  }
}

// The written line of a record, split at "*": [0] "MC5", [1] its sequence number, [2]
// the record's name, then its elements. `record` is the name, or the name with the
// first elements that pick one line ("LAN*4", "HOTTEMP*1"). Empty when the file has no
// such line.
inline std::vector<std::string> written_record(const std::string& file, const std::string& record) {
  const std::vector<std::string> key = split_elements(record);
  for (const std::string& line : lines_of(file)) {
    if (line.rfind("MC5*", 0) != 0) continue;
    std::vector<std::string> elements = split_elements(line);
    if (elements.size() >= key.size() + 2 && std::equal(key.begin(), key.end(), elements.begin() + 2))
      return elements;
  }
  return {};
}

// A written line from the record's name on, without "MC5" and the sequence number:
// "PARALLEL*1*1*1*1".
inline std::string record_text(const std::vector<std::string>& elements) {
  std::string text;
  for (size_t i = 2; i < elements.size(); ++i) text += (i > 2 ? "*" : "") + elements[i];
  return text;
}

}  // namespace mervik::test
