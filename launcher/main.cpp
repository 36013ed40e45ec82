// Mervik_DTS: opens an EVA-DTS file with the right program. It looks at the record
// ids at the start of the file and starts the audit viewer for an audit file and the
// configurator for anything else, passing the file argument on unchanged. It shows
// nothing and always exits with 0: whatever goes wrong is for the started program to
// report, and a start that fails has no one to report to.
#include <string>

#include "common/file_classification.hpp"
#include "launcher/launch_command.hpp"
#include "launcher/process_start.hpp"

int main(int argc, char** argv) {
  using namespace mervik;
  if (argc < 2) return 0;
  const std::string file = argv[1];  // further arguments are ignored

  std::string own_path;
  if (!own_executable_path(own_path)) return 0;
  LaunchCommand command;
  if (!build_launch_command(own_path, program_for(classify_dts_file(file)), file, command)) return 0;
  start_detached(command);
  return 0;
}
