#include "field/treasure_manager.h"

#include "platform/core/game_object.h"

namespace wk {

void TreasureManager::Update() {
    Scroll();
    if (transform().localPosition().x < kTipReachX) road->ChestWithinReach();
    if (HasLeft()) DeactiveTreasure();
}

void TreasureManager::DeactiveTreasure() { ReturnToPool(0); }

}  // namespace wk
