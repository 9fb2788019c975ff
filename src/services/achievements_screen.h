#pragma once
// The achievements screen: each achievement locked, in progress with its steps, or unlocked with its date,
// six to a page.
#include "platform/services/games_service.h"

namespace wk {

class GameObject;
class Scene;

// Opens the screen on the scene at the first page, reading the achievements from the service; returns the panel.
GameObject& OpenAchievements(Scene& scene, GamesService& service = Games::Get());

}  // namespace wk
