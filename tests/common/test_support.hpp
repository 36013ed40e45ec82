#pragma once
// Small helpers shared by the tests of every subsystem.
#include <fstream>
#include <sstream>
#include <string>

namespace mervik::test {

inline std::string data_path(const std::string& relative) { return std::string(MERVIK_TEST_DATA) + "/" + relative; }

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace mervik::test
