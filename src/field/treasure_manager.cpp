#include "field/treasure_manager.h"

namespace wk {

void TreasureManager::Update() {
    Scroll();
    if (HasLeft()) DeactiveTreasure();
}

void TreasureManager::DeactiveTreasure() { ReturnToPool(0); }

}  // namespace wk
