#pragma once
// The saved-game picker: the entries with their covers, descriptions and dates, a new one when allowed, and a
// delete button on each when allowed.
#include <vector>

#include "platform/services/games_service.h"

namespace wk {

class GameObject;
class Scene;

// Opens the picker on the scene over `entries`. `done` is called once: Selected with the entry chosen (a fresh
// entry with a new name for "New saved game"), or UserCanceled when the picker is closed. Deleting asks the
// player first, then the service, and shows the picker again.
GameObject& OpenSavedGamePicker(Scene& scene, GamesService& service, const SavedGamePicker& picker,
                                std::vector<SavedGameEntry> entries, GamesService::Picked done);

}  // namespace wk
