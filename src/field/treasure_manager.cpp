#include "field/treasure_manager.h"

#include "field/pool_return.h"
#include "field/road_motion.h"
#include "platform/core/game_object.h"
#include "play/game_manager.h"

namespace wk {

void TreasureManager::Start() { UpdateSpeed(); }

void TreasureManager::Update() {
    RoadMotion::Scroll(transform(), speed);
    if (RoadMotion::HasLeft(transform())) DeactiveTreasure();
}

bool TreasureManager::OnMessage(std::string_view name) {
    if (name != "UpdateSpeed") return false;
    UpdateSpeed();
    return true;
}

void TreasureManager::UpdateSpeed() { speed = RoadMotion::LandSpeed(gameObject().scene()); }

void TreasureManager::DeactiveTreasure() {
    if (GameManager* game = GameManager::instance; game && game->treasurePool)
        ReturnToPool(*this, *game->treasurePool, 0);
}

}  // namespace wk
