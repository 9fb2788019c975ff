#pragma once
// `wendelkin simulate`: many headless runs played by the autopilot, one process a run on every core, and the
// report of how the game played.
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/host_options.h"

namespace wk {

// Returns the exit code: 0 when every run finished, 1 when one failed, 2 for bad arguments.
int RunSimulateCommand(const std::vector<std::string>& args, const HostOptions& options, std::ostream& out,
                       std::ostream& err);

}  // namespace wk
