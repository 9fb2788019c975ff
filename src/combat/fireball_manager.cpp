#include "combat/fireball_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wk {

void FireballManager::Update() {
    // The template is turned so that its own left axis points up the road.
    transform().Translate({-speed * Time::deltaTime(), 0, 0}, Space::Self);
    if (transform().localPosition().x > kLeaveX) DeactiveFireball();
}

}  // namespace wk
