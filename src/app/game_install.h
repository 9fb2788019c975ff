#pragma once
// What the program adds to the engine: the game's scenes and systems, and its tools.
#include <string>
#include <vector>

#include "platform/backend/host_options.h"

namespace wk {

class Engine;

inline constexpr const char* kFirstScene = "Boot";

const char* ProgramVersion();
// Registers every scene and adds the game's systems.
void InstallGame(Engine& engine);
// Runs a tool subcommand ("prefs", "csv-grid" …); returns its exit code.
int RunTool(const std::string& tool, const std::vector<std::string>& args, const HostOptions& options);

}  // namespace wk
