#pragma once
// A thrown pickup, a key: one key for the hero at the key counter.
#include "field/loot_pickup.h"

namespace wk {

class KeyManager final : public ComponentT<KeyManager, LootPickup> {
public:
    KeyManager();
    // Back to its pool at once, without credit.
    void DeactiveKey() { Deactivate(); }
};

}  // namespace wk
