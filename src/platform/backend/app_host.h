#pragma once
// Runs the program: sets up the engine and its systems for a windowed or headless run, plays frames, and
// carries out the run's screenshots, scene dumps and state digest.
#include <functional>
#include <optional>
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
// The environment variable that names the content's folder when --assets does not.
inline constexpr const char* kAssetDirVariable = "WENDELKIN_ASSETS";
// The window icon, under the content's folder.
inline constexpr const char* kWindowIcon = "icon/wendelkin.png";
// The folder of content: --assets, else $WENDELKIN_ASSETS, else "assets" next to the executable (or one level
// up, in a build tree), else the data folder of the prefix the program is installed under.
std::string ResolveAssetDir(const HostOptions& options);
// Why the folder cannot be the game's content (missing, unreadable, or without its tables and pictures).
std::optional<std::string> ContentProblem(const std::string& assetDir);

}  // namespace wk
