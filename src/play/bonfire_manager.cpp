/*
 * Moves the bonfire by a stored speed, read from the scene at Start and again on each
 * "UpdateSpeed" message, and returns it to the pool past the road's end.
 */
#include "play/bonfire_manager.h"

#include "field/pool_return.h"
#include "field/road_motion.h"
#include "platform/core/game_object.h"
#include "play/game_manager.h"

namespace wk {

void BonfireManager::Start() { UpdateSpeed(); }

void BonfireManager::Update() {
    RoadMotion::Scroll(transform(), speed);
    if (!RoadMotion::HasLeft(transform())) return;
    // Without a running game or a pool it stays in the scene and keeps scrolling.
    if (GameManager* game = GameManager::instance; game && game->bonfirePool)
        ReturnToPool(*this, *game->bonfirePool, 0);
}

bool BonfireManager::OnMessage(std::string_view name) {
    if (name != "UpdateSpeed") return false;
    UpdateSpeed();
    return true;
}

void BonfireManager::UpdateSpeed() { speed = RoadMotion::LandSpeed(gameObject().scene()); }

}  // namespace wk
