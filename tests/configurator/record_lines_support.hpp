#pragma once
// Helpers for the record-family tests: the MC5 lines a record is written as, and the
// questions one line raises when it is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/configurator/config_test_support.hpp"

namespace mervik::test {

// The MC5 lines of the written record, in order, without line ends.
inline std::vector<std::string> mc5_lines(const SettingsRecord& record) {
  std::vector<std::string> out;
  for (const std::string& line : lines_of(write_to_string(record)))
    if (line.rfind("MC5*", 0) == 0) out.push_back(line);
  return out;
}

// Reads the lines into `record` (made empty first) and returns the English texts of
// every question asked, answering Yes to all.
inline std::vector<std::string> questions_reading(const std::vector<std::string>& lines, SettingsRecord& record) {
  ScriptedPrompter prompter;
  EXPECT_TRUE(load_lines(lines, prompter, record));
  return prompter.texts();
}

}  // namespace mervik::test
