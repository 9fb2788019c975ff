#pragma once
// A thrown pickup, a health potion: one more on the health potion button.
#include "field/loot_pickup.h"

namespace wk {

class PotionManager final : public ComponentT<PotionManager, LootPickup> {
public:
    PotionManager();
    // Ready to be thrown again: falling, not yet credited.
    void Init() { Throw(); }
    // Back to its pool at once, without credit.
    void DeactivePotion() { Deactivate(); }
};

}  // namespace wk
