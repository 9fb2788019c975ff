#pragma once
// A thrown pickup, a mana potion: one more on the mana potion button.
#include "field/loot_pickup.h"

namespace wk {

class ManaPotionManager final : public ComponentT<ManaPotionManager, LootPickup> {
public:
    ManaPotionManager();
    // Ready to be thrown again: falling, not yet credited.
    void Init() { Throw(); }
    // Back to its pool at once, without credit.
    void DeactivePotion() { Deactivate(); }
};

}  // namespace wk
