// The time-zone list: the zone table (zone.tab) is read from a folder that $TZDIR can
// point anywhere. Every name it yields is used as a path below that folder, so no
// name may leave it; the table is written to a folder of its own for each input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/time_zone_database.hpp"

namespace {
char g_folder[] = "/tmp/mervik-zone-fuzz-XXXXXX";

const std::string& folder() {
  static std::string dir = [] {
    if (!mkdtemp(g_folder)) __builtin_trap();
    // Gone with the fuzzer: the table and its folder.
    std::atexit([] {
      std::remove((std::string(g_folder) + "/zone.tab").c_str());
      rmdir(g_folder);
    });
    return std::string(g_folder);
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view table(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : mervik::zone_table_names(table))
    if (name.find('\t') != std::string::npos || name.find('\n') != std::string::npos) __builtin_trap();

  // The database read from the folder (a file written, the table read back, each name
  // looked for) takes far longer than the table alone: one input in eight, chosen by
  // its last byte, goes through it, so that the table is parsed thousands of times a
  // second.
  if (size == 0 || (data[size - 1] & 7) != 0) return 0;
  const std::string path = folder() + "/zone.tab";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  for (const mervik::DatabaseZone& zone : mervik::read_time_zone_database(folder())) {
    // A zone file is only ever looked for inside the database folder.
    if (zone.name.empty() || zone.name.front() == '/' || zone.name.find("..") != std::string::npos) __builtin_trap();
  }
  return 0;
}
