#pragma once
// The program's command line: options for a run, or a tool subcommand.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/host_options.h"

namespace wk {

struct CommandLine {
    enum class Action { Run, Help, Manual, Version, Tool, ToolHelp, Error };
    Action action = Action::Run;
    HostOptions options;
    std::string tool;                       // "prefs", "csv-grid" … for Action::Tool
    std::vector<std::string> toolArgs;      // what follows the tool's name
    std::string error;                      // one line, for Action::Error
    std::string autopilot;                  // a skill name: the autopilot plays this run
    std::string autopilotPlayer = "stops";  // its habit
};

// Parses argv (without the program name). Never throws; problems come back as Action::Error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The --help text.
void PrintUsage(std::ostream& out);
// The same text as a manual page in roff (wendelkin.6, what --man prints).
void PrintManPage(std::ostream& out, std::string_view version);
// A subcommand's own --help; false for a name that is no subcommand.
bool PrintToolUsage(std::string_view tool, std::ostream& out);

}  // namespace wk
