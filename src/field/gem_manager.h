#pragma once
// A thrown pickup, a gem: one gem for the hero at the gem counter.
#include "field/loot_pickup.h"

namespace wk {

class GemManager final : public ComponentT<GemManager, LootPickup> {
public:
    GemManager();
    // Back to its pool at once, without credit.
    void DeactiveGem() { Deactivate(); }
};

}  // namespace wk
