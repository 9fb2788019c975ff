#pragma once
// Runs the program: sets up the engine and its systems for a windowed or headless run, plays frames, and
// carries out the run's screenshots, scene dumps and state digest.
#include <functional>
#include <string>

#include "platform/backend/host_options.h"

namespace wk {

class Engine;

// Runs until the window closes, a quit is asked for or the frame budget is spent. `installGame` registers the
// game's scenes; the scene named in the options (or `defaultScene`) is loaded first. Returns the exit code.
int RunHost(const HostOptions& options, const std::string& defaultScene,
            const std::function<void(Engine&)>& installGame);

// The folder of saves: the option's value, or the platform's preference folder.
std::string ResolveDataDir(const HostOptions& options);
// The folder of content: the option's value, or "assets" next to the executable (or one level up).
std::string ResolveAssetDir(const HostOptions& options);

}  // namespace wk
