#include "combat/fireball_manager.h"

#include "field/pool_return.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "play/game_manager.h"

namespace wk {

void FireballManager::Update() {
    // The template is turned so that its own left axis points up the road.
    transform().Translate({-kFlightSpeed * Time::deltaTime(), 0, 0}, Space::Self);
    if (transform().localPosition().x > kLeaveX) DeactiveFireball();
}

bool FireballManager::OnMessage(std::string_view name) {
    if (name != "UpdateSpeed") return false;
    UpdateSpeed();
    return true;
}

void FireballManager::DeactiveFireball() {
    if (GameManager* game = GameManager::instance; game && game->fireballPool)
        ReturnToPool(*this, *game->fireballPool, 0);
}

}  // namespace wk
