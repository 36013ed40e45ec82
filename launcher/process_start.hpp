#pragma once
// Starting a program without waiting for it, and finding the launcher's own file.
#include <string>

#include "launcher/launch_command.hpp"

namespace mervik {

// The real path of the running executable (symbolic links resolved). False when it
// cannot be read or is kCommandLimit bytes or longer.
bool own_executable_path(std::string& path);

// Starts `command.program` with the argument vector {program, argument}: no shell, no
// PATH search. The new process inherits the environment, the current directory and
// the standard descriptors 0, 1 and 2, and no other descriptor. Does not wait for it.
bool start_detached(const LaunchCommand& command);

}  // namespace mervik
