#pragma once
// The screen of the four leaderboards: each board with the player's best, rank and the moment it was set.
#include "platform/services/games_service.h"

namespace wk {

class GameObject;
class Scene;

// Opens the screen on the scene, reading the standings from the service; returns the panel.
GameObject& OpenLeaderboards(Scene& scene, GamesService& service = Games::Get());

}  // namespace wk
