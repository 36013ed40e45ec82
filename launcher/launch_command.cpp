#include "launcher/launch_command.hpp"

namespace mervik {

std::string_view program_for(DtsFileKind kind) {
  return kind == DtsFileKind::Audit ? kAuditViewerProgram : kConfiguratorProgram;
}

bool build_launch_command(std::string_view own_path, std::string_view program_name,
                          std::string_view argument, LaunchCommand& command) {
  // The quoted form: "dir/name" "argument" and the terminator: six bytes of framing.
  constexpr size_t kFraming = 6;
  if (own_path.empty() || own_path.size() >= kCommandLimit) return false;
  size_t dir_length = own_path.rfind('/') + 1;  // 0 when there is no separator
  std::string_view dir = own_path.substr(0, dir_length);
  // Compared piecewise so that no sum can wrap.
  if (program_name.size() > kCommandLimit - kFraming - dir.size()) return false;
  if (argument.size() > kCommandLimit - kFraming - dir.size() - program_name.size()) return false;
  command.program.assign(dir).append(program_name);
  command.argument.assign(argument);
  return true;
}

}  // namespace mervik
