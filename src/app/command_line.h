#pragma once
// The program's command line: options for a run, or a tool subcommand.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/backend/host_options.h"

namespace wk {

struct CommandLine {
    enum class Action { Run, Help, Version, Tool, Error };
    Action action = Action::Run;
    HostOptions options;
    std::string tool;                   // "prefs", "csv-grid" … for Action::Tool
    std::vector<std::string> toolArgs;  // what follows the tool's name
    std::string error;                  // one line, for Action::Error
    std::string autopilot;              // a skill name: the autopilot plays this run
    std::string autopilotPlayer = "stops";  // its habit
};

// Parses argv (without the program name). Never throws; problems come back as Action::Error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The --help text.
void PrintUsage(std::ostream& out);

}  // namespace wk
