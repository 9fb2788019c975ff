#pragma once
// The desktop's games service: the local one, told this game's boards and achievements, drawing its screens
// with the game's UI kit on the scene being played.
#include <memory>
#include <string>

namespace wk {

class LocalGamesService;

// The local service on its file in `saveFolder` (empty: in memory), knowing the four boards and the thirty
// achievements by their identifiers from the settings, and showing its screens on the current scene.
std::unique_ptr<LocalGamesService> MakeLocalGamesService(const std::string& saveFolder);
// Makes the local service for the folder of the installed store (memory when the store is in memory) and
// installs it as the process-wide games service.
void InstallLocalGamesService();

}  // namespace wk
